/*
 * Translates between the form's keys and Qt's, in both directions, through the one table
 * keyNames(). keySequence goes from a binding to Qt's code, inputForKeyEvent from a Qt event to
 * the form's key and then to the view's input. The assertions stop the build if a code listed here
 * differs from Qt's.
 */
#include "frontend/qt/key_map.h"

#include <QKeyEvent>

namespace {

// The form's key table names Qt's key codes by number; they are Qt's own.
static_assert(Qt::Key_Left == 0x01000012 && Qt::Key_Right == 0x01000014 && Qt::Key_Up == 0x01000013
              && Qt::Key_Down == 0x01000015 && Qt::Key_PageUp == 0x01000016
              && Qt::Key_PageDown == 0x01000017 && Qt::Key_Home == 0x01000010
              && Qt::Key_Space == 0x20 && Qt::Key_Return == 0x01000004
              && Qt::Key_Enter == 0x01000005 && Qt::Key_Escape == 0x01000000
              && Qt::Key_F1 == 0x01000030 && Qt::Key_F5 == 0x01000034 && Qt::Key_A == 0x41
              && Qt::Key_B == 0x42 && Qt::Key_C == 0x43 && Qt::Key_F == 0x46 && Qt::Key_K == 0x4b
              && Qt::Key_L == 0x4c && Qt::Key_P == 0x50 && Qt::Key_Q == 0x51 && Qt::Key_S == 0x53
              && Qt::Key_W == 0x57 && Qt::Key_Z == 0x5a);

} // namespace

QKeySequence keySequence(const wellen::KeyBinding &binding)
{
    // The key's enumerator indexes the table, so its rows must stand in the enumerator's order.
    const int key = wellen::keyNames()[static_cast<std::size_t>(binding.key)].qtKey;
    Qt::KeyboardModifiers modifiers;
    if (binding.ctrl)
        modifiers |= Qt::ControlModifier;
    if (binding.shift)
        modifiers |= Qt::ShiftModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

std::optional<wellen::Input> inputForKeyEvent(wellen::View view, const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Alt and Meta combinations give no input, so Alt+F5 is not taken for F5.
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    for (const wellen::KeyName &name : wellen::keyNames()) {
        // An alternative of 0 means none; without that test an event with key code 0 would match
        // such a row.
        if (name.qtKey == event.key()
            || (name.qtKeyAlternative != 0 && name.qtKeyAlternative == event.key()))
            return wellen::inputForKey(view, name.key, (modifiers & Qt::ControlModifier) != 0,
                                       (modifiers & Qt::ShiftModifier) != 0);
    }
    return std::nullopt;
}
