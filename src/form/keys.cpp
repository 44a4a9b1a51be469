#include "form/keys.h"

#include <array>
#include <iterator>

namespace wellen {

namespace {

// The window: the classroom commands beside the controls and the menu's shortcuts.
constexpr KeyBinding kWindowKeys[] = {
    {Key::ArrowLeft, true, false, {Input::StepBack}},
    {Key::ArrowUp, true, false, {Input::MoveEnd, +kKeyboardEndStep}},
    {Key::ArrowDown, true, false, {Input::MoveEnd, -kKeyboardEndStep}},
    {Key::W, false, false, {Input::ToggleStandingWave}},
    {Key::P, false, false, {Input::Pulse, kSwitch}},
    {Key::K, false, false, {Input::Nodes, kSwitch}},
    {Key::Z, false, false, {Input::Seconds, kSwitch}},
    {Key::S, true, false, {Input::SavePicture}},
    {Key::S, true, true, {Input::SaveSvg}},
    {Key::C, true, false, {Input::CopyPicture}},
    {Key::Q, true, false, {Input::Ende}},
    {Key::F5, false, false, {Input::Presentation}},
    {Key::F1, false, false, {Input::Help}},
};

// The presentation view: single keys, as a presenter's remote sends them (next and previous
// slide, Home, B for a black screen, Esc and F5 to end the show).
constexpr KeyBinding kPresentationKeys[] = {
    {Key::Space, false, false, {Input::Lauf}},
    {Key::Enter, false, false, {Input::Lauf}},
    {Key::B, false, false, {Input::Lauf}},
    {Key::ArrowRight, false, false, {Input::Step}},
    {Key::PageDown, false, false, {Input::Step}},
    {Key::ArrowLeft, false, false, {Input::StepBack}},
    {Key::PageUp, false, false, {Input::StepBack}},
    {Key::Home, false, false, {Input::Reset}},
    {Key::ArrowUp, false, false, {Input::MoveEnd, +kKeyboardEndStep}},
    {Key::ArrowDown, false, false, {Input::MoveEnd, -kKeyboardEndStep}},
    {Key::W, false, false, {Input::ToggleStandingWave}},
    {Key::P, false, false, {Input::Pulse, kSwitch}},
    {Key::K, false, false, {Input::Nodes, kSwitch}},
    {Key::Z, false, false, {Input::Seconds, kSwitch}},
    // f and c without leaving the picture: the letter raises, with Shift it lowers.
    {Key::F, false, false, {Input::ChangeF, +1}},
    {Key::F, false, true, {Input::ChangeF, -1}},
    {Key::C, false, false, {Input::ChangeC, +1}},
    {Key::C, false, true, {Input::ChangeC, -1}},
    {Key::Escape, false, false, {Input::LeavePresentation}},
    {Key::F5, false, false, {Input::LeavePresentation}},
};

} // namespace

const char *keyValue(Key key)
{
    static constexpr const char *values[]
        = {"ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "PageUp", "PageDown", "Home",
           " ",         "Enter",      "Escape",  "F1",        "F5",     "b",        "c",
           "f",         "k",          "p",       "q",         "s",      "w",        "z"};
    static_assert(std::size(values) == kKeys);
    return values[static_cast<std::size_t>(key)];
}

std::string keyText(const KeyBinding &binding)
{
    static constexpr const char *names[] = {"Pfeil links",
                                            "Pfeil rechts",
                                            "Pfeil hoch",
                                            "Pfeil runter",
                                            "Bild auf",
                                            "Bild ab",
                                            "Pos1",
                                            "Leertaste",
                                            "Eingabe",
                                            "Esc",
                                            "F1",
                                            "F5",
                                            "B",
                                            "C",
                                            "F",
                                            "K",
                                            "P",
                                            "Q",
                                            "S",
                                            "W",
                                            "Z"};
    static_assert(std::size(names) == kKeys);
    return std::string(binding.ctrl ? "Strg+" : "") + (binding.shift ? "Umschalt+" : "")
           + names[static_cast<std::size_t>(binding.key)];
}

std::span<const KeyBinding> keyBindings(View view)
{
    if (view == View::Presentation)
        return kPresentationKeys;
    return kWindowKeys;
}

std::optional<Input> inputForKey(View view, Key key, bool ctrl, bool shift)
{
    for (const KeyBinding &binding : keyBindings(view)) {
        if (binding.key == key && binding.ctrl == ctrl && binding.shift == shift)
            return binding.input;
    }
    return std::nullopt;
}

} // namespace wellen
