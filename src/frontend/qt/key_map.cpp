#include "frontend/qt/key_map.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace {

// Qt's key for each of the form's keys; Return and the keypad's Enter are both Enter.
constexpr std::pair<wellen::Key, int> kQtKeys[] = {
    {wellen::Key::ArrowLeft, Qt::Key_Left},
    {wellen::Key::ArrowRight, Qt::Key_Right},
    {wellen::Key::ArrowUp, Qt::Key_Up},
    {wellen::Key::ArrowDown, Qt::Key_Down},
    {wellen::Key::PageUp, Qt::Key_PageUp},
    {wellen::Key::PageDown, Qt::Key_PageDown},
    {wellen::Key::Home, Qt::Key_Home},
    {wellen::Key::Space, Qt::Key_Space},
    {wellen::Key::Enter, Qt::Key_Return},
    {wellen::Key::Enter, Qt::Key_Enter},
    {wellen::Key::Escape, Qt::Key_Escape},
    {wellen::Key::F1, Qt::Key_F1},
    {wellen::Key::F5, Qt::Key_F5},
    {wellen::Key::B, Qt::Key_B},
    {wellen::Key::C, Qt::Key_C},
    {wellen::Key::F, Qt::Key_F},
    {wellen::Key::K, Qt::Key_K},
    {wellen::Key::P, Qt::Key_P},
    {wellen::Key::Q, Qt::Key_Q},
    {wellen::Key::S, Qt::Key_S},
    {wellen::Key::W, Qt::Key_W},
    {wellen::Key::Z, Qt::Key_Z},
};
// Every key once, Enter twice.
static_assert(std::size(kQtKeys) == wellen::kKeys + 1);

} // namespace

QKeySequence keySequence(const wellen::KeyBinding &binding)
{
    int key = 0;
    for (const auto &[ours, qt] : kQtKeys) {
        if (ours == binding.key) {
            key = qt;
            break;
        }
    }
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
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    for (const auto &[ours, qt] : kQtKeys) {
        if (qt == event.key())
            return wellen::inputForKey(view, ours, (modifiers & Qt::ControlModifier) != 0,
                                       (modifiers & Qt::ShiftModifier) != 0);
    }
    return std::nullopt;
}
