#pragma once

#include "form/keys.h"

#include <QKeySequence>

#include <optional>

class QKeyEvent;

/// A binding of the form's key tables as a Qt key sequence (Ctrl is Cmd on a Mac keyboard).
QKeySequence keySequence(const wellen::KeyBinding &binding);

/// The input a key event gives in a view, by the form's key table.
std::optional<wellen::Input> inputForKeyEvent(wellen::View view, const QKeyEvent &event);
