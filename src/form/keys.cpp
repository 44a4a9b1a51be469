#include "form/keys.h"

#include "form/menu.h"
#include "texts/fine_frequency.h"
#include "texts/texts.h"

#include <array>
#include <iterator>
#include <vector>

namespace wellen {

namespace {

// The window: the classroom commands beside the controls and the menu's shortcuts; the menu's
// single letters come from its table (menu.h).
constexpr KeyBinding kWindowKeys[] = {
    {Key::ArrowLeft, true, false, {Input::StepBack}},
    {Key::ArrowUp, true, false, {Input::MoveEnd, +kKeyboardEndStep}},
    {Key::ArrowDown, true, false, {Input::MoveEnd, -kKeyboardEndStep}},
    // The fine tuning: 0.1 Hz a press.
    {Key::ArrowRight, false, true, {Input::FineF, +1}},
    {Key::ArrowLeft, false, true, {Input::FineF, -1}},
    {Key::S, true, false, {Input::SavePicture}},
    {Key::S, true, true, {Input::SaveSvg}},
    {Key::C, true, false, {Input::CopyPicture}},
    {Key::Q, true, false, {Input::Quit}},
    {Key::Z, true, false, {Input::Undo}},
    {Key::F5, false, false, {Input::Presentation}},
    {Key::F1, false, false, {Input::Help}},
    // A lesson's sequence: Shift with the keys that step, a larger step.
    {Key::PageUp, false, true, {Input::PreviousSituation}},
    {Key::PageDown, false, true, {Input::NextSituation}},
    // The chosen handle of the probes and the ruler, a pixel at a time.
    {Key::ArrowLeft, true, true, {Input::MoveHandle, -1}},
    {Key::ArrowRight, true, true, {Input::MoveHandle, +1}},
    {Key::S, false, true, {Input::StopwatchReset}},
};

// The presentation view: single keys, as a presenter's remote sends them (next and previous
// slide, Home, B for a black screen, Esc and F5 to end the show); the menu's letters as in the
// window.
constexpr KeyBinding kPresentationKeys[] = {
    {Key::Space, false, false, {Input::Lauf}},
    {Key::Enter, false, false, {Input::Lauf}},
    {Key::B, false, false, {Input::Lauf}},
    {Key::ArrowRight, false, false, {Input::Step}},
    {Key::PageDown, false, false, {Input::Step}},
    {Key::ArrowLeft, false, false, {Input::StepBack}},
    {Key::PageUp, false, false, {Input::StepBack}},
    // A lesson's sequence: Shift with the remote's keys (Shift with the arrows tunes f finely).
    {Key::PageDown, false, true, {Input::NextSituation}},
    {Key::PageUp, false, true, {Input::PreviousSituation}},
    {Key::Home, false, false, {Input::Reset}},
    {Key::A, false, false, {Input::Restore}},
    {Key::ArrowUp, false, false, {Input::MoveEnd, +kKeyboardEndStep}},
    {Key::ArrowDown, false, false, {Input::MoveEnd, -kKeyboardEndStep}},
    // f and c without leaving the picture: the letter raises, with Shift it lowers.
    {Key::F, false, false, {Input::ChangeF, +1}},
    {Key::F, false, true, {Input::ChangeF, -1}},
    {Key::C, false, false, {Input::ChangeC, +1}},
    {Key::C, false, true, {Input::ChangeC, -1}},
    {Key::ArrowRight, false, true, {Input::FineF, +1}},
    {Key::ArrowLeft, false, true, {Input::FineF, -1}},
    {Key::Escape, false, false, {Input::LeavePresentation}},
    {Key::F5, false, false, {Input::LeavePresentation}},
    {Key::Z, true, false, {Input::Undo}},
    {Key::ArrowLeft, true, true, {Input::MoveHandle, -1}},
    {Key::ArrowRight, true, true, {Input::MoveHandle, +1}},
    {Key::S, false, true, {Input::StopwatchReset}},
};

// Qt's codes are those of its Qt::Key (key_map.cpp checks them against Qt's own); Return and
// the keypad's Enter are both Enter. A letter's code is its capital's.
constexpr KeyName kOwnKeyNames[] = {
    {Key::ArrowLeft, "ArrowLeft", T("Pfeil links"), 0x01000012},
    {Key::ArrowRight, "ArrowRight", T("Pfeil rechts"), 0x01000014},
    {Key::ArrowUp, "ArrowUp", T("Pfeil hoch"), 0x01000013},
    {Key::ArrowDown, "ArrowDown", T("Pfeil runter"), 0x01000015},
    {Key::PageUp, "PageUp", T("Bild auf"), 0x01000016},
    {Key::PageDown, "PageDown", T("Bild ab"), 0x01000017},
    {Key::Home, "Home", T("Pos1"), 0x01000010},
    {Key::Space, " ", T("Leertaste"), 0x20},
    {Key::Enter, "Enter", T("Eingabe"), 0x01000004, 0x01000005},
    {Key::Escape, "Escape", T("Esc"), 0x01000000},
    {Key::F1, "F1", Text{"F1"}, 0x01000030},
    {Key::F5, "F5", Text{"F5"}, 0x01000034},
};
constexpr const char *kLowerCase[]
    = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
       "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
constexpr const char *kUpperCase[]
    = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
       "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr std::size_t kLetters = std::size(kLowerCase);
static_assert(std::size(kOwnKeyNames) + kLetters == kKeys);
static_assert(static_cast<std::size_t>(Key::A) == std::size(kOwnKeyNames));

constexpr std::array<KeyName, kKeys> allKeyNames()
{
    std::array<KeyName, kKeys> names{};
    std::size_t i = 0;
    for (const KeyName &name : kOwnKeyNames)
        names[i++] = name;
    for (std::size_t letter = 0; letter < kLetters; ++letter, ++i)
        names[i] = {static_cast<Key>(i), kLowerCase[letter], Text{kUpperCase[letter]},
                    0x41 + static_cast<int>(letter)};
    return names;
}
constexpr std::array<KeyName, kKeys> kKeyNames = allKeyNames();
constexpr bool inKeyOrder()
{
    for (std::size_t i = 0; i < kKeys; ++i) {
        if (static_cast<std::size_t>(kKeyNames[i].key) != i)
            return false;
    }
    return true;
}
static_assert(inKeyOrder());

// A view's table, then the menu's letters, each switching its option over or giving its command.
std::vector<KeyBinding> withMenuLetters(std::span<const KeyBinding> own)
{
    std::vector<KeyBinding> bindings(own.begin(), own.end());
    for (const MenuEntry &entry : menuEntries()) {
        if (entry.key)
            bindings.push_back(
                {*entry.key, false, false, {entry.input, entry.option ? kSwitch : 0}});
    }
    return bindings;
}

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
    return std::string(binding.ctrl ? T("Strg+").view() : "")
           + std::string(binding.shift ? T("Umschalt+").view() : "")
           + kKeyNames[static_cast<std::size_t>(binding.key)].german;
}

std::span<const KeyBinding> keyBindings(View view)
{
    static const std::vector<KeyBinding> window = withMenuLetters(kWindowKeys);
    static const std::vector<KeyBinding> presentation = withMenuLetters(kPresentationKeys);
    return view == View::Presentation ? presentation : window;
}

std::string drawingAreaHint()
{
    std::string options;
    std::string command;
    std::string others;
    std::vector<std::string> letters;
    for (const MenuEntry &entry : menuEntries()) {
        if (entry.key && entry.option)
            letters.emplace_back(kKeyNames[static_cast<std::size_t>(*entry.key)].german);
        else if (entry.key && entry.input == Input::FindEigenmode)
            command = kKeyNames[static_cast<std::size_t>(*entry.key)].german;
        else if (entry.key) // the other commands by their letter and text: "S: Stoppuhr …"
            others += std::string(" ") + kKeyNames[static_cast<std::size_t>(*entry.key)].german
                      + ": " + std::string(entry.text) + ".";
    }
    for (std::size_t i = 0; i < letters.size(); ++i)
        options += std::string(i == 0                    ? std::string_view()
                               : i + 1 == letters.size() ? T(" und ").view()
                                                         : ", ")
                   + letters[i];
    return fill(texts::kDrawingAreaHint, {options, command}) + others;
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
