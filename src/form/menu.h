#pragma once

#include "form/exports.h"
#include "form/input.h"
#include "form/keys.h"
#include "model/situation.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wellen {

/// The menus of the window and the page, in this order.
enum class Menu { File, View, Sequence, Help };
inline constexpr Menu kMenus[] = {Menu::File, Menu::View, Menu::Sequence, Menu::Help};

/// One entry of the menu: a command, or an option that is switched on and off (a check mark).
/// Each row is the one description of its entry: the window builds its menu and its remembered
/// settings from the rows, the page's menu is made from them when the page is built, and the
/// link, wellen-frame's flags and the help read their options here. Rows are in the order the
/// link and wellen-frame's help list the options; `position` places an entry in its menu.
struct MenuEntry
{
    Menu menu;
    int position;        ///< where the entry stands in its menu, lowest first
    const char *name;    ///< the window's action and the page's element: "bildSpeichern"
    Text text;           ///< as the menu shows it (without " …")
    Input::Kind input;   ///< what the entry gives (an option: switched on 1, off 0)
    bool option = false; ///< switched on and off, with a check mark; off at start
    bool asks = false;   ///< asks for more before it acts: the menu adds " …"
    bool separatorBefore = false;
    /// For an option switched on and off: its flag in the situation.
    bool Situation::*flag = nullptr;
    bool redraws = false;          ///< the frame shown changes with the option
    const char *linkKey = nullptr; ///< kept in a link: "puls" (puls=1)
    /// A link names the option also when it is off (puls=0); newer options only when on, so
    /// that the links of a situation without them stay as they were.
    bool linkAlways = false;
    const char *settingsKey = nullptr; ///< kept by the window between starts
    const char *toolFlag = nullptr;    ///< wellen-frame's flag: "pulse" for --pulse
    const char *toolHelp = nullptr;    ///< the flag's meaning in wellen-frame --help
    /// For a number set in a small dialog (an entry that asks): its field in the situation and
    /// its range; the link and wellen-frame take it as a value (written into a link when not 0).
    std::int32_t Situation::*number = nullptr;
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    Text question = {}; ///< what the dialog asks
    /// For a command that saves a file made from the frame shown alone: what it saves;
    /// wellen-frame writes it with --toolFlag FILE.
    const FileExport *file = nullptr;
    /// A letter that gives the entry's input in the window (wherever the focus is but in a text
    /// field, unless "Buchstabentasten ausschalten") and in the presentation: an option's
    /// switches it over.
    std::optional<Key> key = std::nullopt;
};

/// Every entry, in the table's order.
std::span<const MenuEntry> menuEntries();
/// The entry that gives this input; null when there is none.
const MenuEntry *menuEntry(Input::Kind input);
/// The entries of one menu, in the order they stand there.
std::vector<const MenuEntry *> entriesOf(Menu menu);
/// The entry's text as the menu shows it: with " …" where it asks for more.
std::string menuText(const MenuEntry &entry);
/// The menu's title.
std::string_view menuTitle(Menu menu);

} // namespace wellen
