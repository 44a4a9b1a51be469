#pragma once

#include "model/situation.h"

#include <string>
#include <string_view>
#include <vector>

namespace wellen {

/// A situation as a link keeps it, in the address's fragment:
/// `f=15&c=20&laenge=300&ende=fest&richtung=unten&t=25&puls=0&knoten=0&sekunden=0&weiter=0`:
/// every key of the situation written, the options of the menu that have a link key (menu.h) as
/// their rows say, the numbers when not 0, and `sperre=N` only when set.
std::string stateFragment(const Situation &state);

/// What a fragment says, read leniently: the state with every key it understands (values out of
/// range clamped to the range), the rest from `start`; and one short German phrase for each part
/// it ignored or changed. Nothing of the fragment is ever more than text.
struct ReadLink
{
    Situation state;
    std::vector<std::string> ignored;
    /// Keys given more than once (each named once): a strict reader refuses them.
    std::vector<std::string> repeated;
};
/// With or without its leading '#'. Keys may come in any order; a repeated key counts last.
ReadLink readStateFragment(std::string_view fragment, const Situation &start = startSituation());

/// The ignored parts in one line for the page: "Nicht übernommen: …"; empty when none.
std::string ignoredLine(const std::vector<std::string> &ignored);

} // namespace wellen
