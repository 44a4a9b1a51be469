/*
 * Decides which input a key press gives in each of the two views and how each key is named. Two
 * binding tables, one for the window and one for the presentation, are searched by key and
 * modifiers; a third table holds the names and is indexed directly by the number of the key. That
 * direct indexing works only while the rows stand in the order of the enumeration, which is
 * checked at compile time. All tables are constant, so nothing here has to be set up first.
 */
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
    {Key::W, false, false, {Input::StandingWave, kSwitch}},
    {Key::P, false, false, {Input::Pulse, kSwitch}},
    {Key::K, false, false, {Input::Nodes, kSwitch}},
    {Key::Z, false, false, {Input::Seconds, kSwitch}},
    {Key::L, false, false, {Input::DistinctLines, kSwitch}},
    {Key::R, false, false, {Input::SourceReflects, kSwitch}},
    {Key::E, false, false, {Input::FindEigenmode}},
    {Key::U, false, false, {Input::Boundary, kSwitch}},
    {Key::S, true, false, {Input::SavePicture}},
    {Key::S, true, true, {Input::SaveSvg}},
    {Key::C, true, false, {Input::CopyPicture}},
    {Key::Q, true, false, {Input::Quit}},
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
    {Key::A, false, false, {Input::Restore}},
    {Key::ArrowUp, false, false, {Input::MoveEnd, +kKeyboardEndStep}},
    {Key::ArrowDown, false, false, {Input::MoveEnd, -kKeyboardEndStep}},
    {Key::W, false, false, {Input::StandingWave, kSwitch}},
    {Key::P, false, false, {Input::Pulse, kSwitch}},
    {Key::K, false, false, {Input::Nodes, kSwitch}},
    {Key::Z, false, false, {Input::Seconds, kSwitch}},
    {Key::L, false, false, {Input::DistinctLines, kSwitch}},
    {Key::R, false, false, {Input::SourceReflects, kSwitch}},
    {Key::E, false, false, {Input::FindEigenmode}},
    {Key::U, false, false, {Input::Boundary, kSwitch}},
    // f and c without leaving the picture: the letter raises, with Shift it lowers.
    {Key::F, false, false, {Input::ChangeF, +1}},
    {Key::F, false, true, {Input::ChangeF, -1}},
    {Key::C, false, false, {Input::ChangeC, +1}},
    {Key::C, false, true, {Input::ChangeC, -1}},
    {Key::Escape, false, false, {Input::LeavePresentation}},
    {Key::F5, false, false, {Input::LeavePresentation}},
};

// Qt's codes are those of its Qt::Key (key_map.cpp checks them against Qt's own); Return and
// the keypad's Enter are both Enter.
constexpr KeyName kKeyNames[] = {
    {Key::ArrowLeft, "ArrowLeft", "Pfeil links", 0x01000012},
    {Key::ArrowRight, "ArrowRight", "Pfeil rechts", 0x01000014},
    {Key::ArrowUp, "ArrowUp", "Pfeil hoch", 0x01000013},
    {Key::ArrowDown, "ArrowDown", "Pfeil runter", 0x01000015},
    {Key::PageUp, "PageUp", "Bild auf", 0x01000016},
    {Key::PageDown, "PageDown", "Bild ab", 0x01000017},
    {Key::Home, "Home", "Pos1", 0x01000010},
    {Key::Space, " ", "Leertaste", 0x20},
    {Key::Enter, "Enter", "Eingabe", 0x01000004, 0x01000005},
    {Key::Escape, "Escape", "Esc", 0x01000000},
    {Key::F1, "F1", "F1", 0x01000030},
    {Key::F5, "F5", "F5", 0x01000034},
    {Key::A, "a", "A", 0x41},
    {Key::B, "b", "B", 0x42},
    {Key::C, "c", "C", 0x43},
    {Key::E, "e", "E", 0x45},
    {Key::F, "f", "F", 0x46},
    {Key::K, "k", "K", 0x4b},
    {Key::L, "l", "L", 0x4c},
    {Key::P, "p", "P", 0x50},
    {Key::Q, "q", "Q", 0x51},
    {Key::R, "r", "R", 0x52},
    {Key::S, "s", "S", 0x53},
    {Key::U, "u", "U", 0x55},
    {Key::W, "w", "W", 0x57},
    {Key::Z, "z", "Z", 0x5a},
};
// A key added to the enumeration without a row here, or a row without a key, stops the build. It
// also has to hold before the order is checked, since that loop reads kKeys rows.
static_assert(std::size(kKeyNames) == kKeys);
// Compares each row's key with the row's own index: ArrowLeft must be row 0, ArrowRight row 1, and
// so on to Z in row 25. Two swapped rows have the right count but fail here.
constexpr bool inKeyOrder()
{
    for (std::size_t i = 0; i < kKeys; ++i) {
        if (static_cast<std::size_t>(kKeyNames[i].key) != i)
            return false;
    }
    return true;
}
// keyValue and keyText index the table without searching, so a wrong order would give a key
// another key's name.
static_assert(inKeyOrder());

} // namespace

// The span refers to a table that lasts as long as the program, so callers may keep it.
std::span<const KeyName> keyNames()
{
    return kKeyNames;
}

// Indexes the name table by the key's number, with no range check: the argument must be one of the
// enumerators.
const char *keyValue(Key key)
{
    return kKeyNames[static_cast<std::size_t>(key)].value;
}

std::string keyText(const KeyBinding &binding)
{
    // The first part is made a std::string so that + joins texts; the bare literals could not be
    // added. Ctrl comes before Shift: S with both gives "Strg+Umschalt+S", ArrowUp with Ctrl alone
    // "Strg+Pfeil hoch".
    return std::string(binding.ctrl ? "Strg+" : "") + (binding.shift ? "Umschalt+" : "")
           + kKeyNames[static_cast<std::size_t>(binding.key)].german;
}

std::span<const KeyBinding> keyBindings(View view)
{
    if (view == View::Presentation)
        return kPresentationKeys;
    return kWindowKeys;
}

// Searches the view's table from the top and returns a copy of the first matching binding's input,
// its value included. There is no parameter for Alt or other modifiers, so a caller has to drop
// keys held with them before asking.
std::optional<Input> inputForKey(View view, Key key, bool ctrl, bool shift)
{
    for (const KeyBinding &binding : keyBindings(view)) {
        // Both modifiers must match exactly, released ones too. In the window, Ctrl+S gives
        // SavePicture, Ctrl+Shift+S gives SaveSvg, and S alone gives nothing; in the presentation,
        // F raises f and Shift+F lowers it.
        if (binding.key == key && binding.ctrl == ctrl && binding.shift == shift)
            return binding.input;
    }
    return std::nullopt;
}

} // namespace wellen
