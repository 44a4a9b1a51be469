#pragma once

#include "form/input.h"
#include "model/wave.h"

#include <bitset>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wellen {

/// A situation as a link keeps it, in the address's fragment:
/// `f=15&c=20&laenge=300&ende=fest&richtung=unten&t=25&puls=0&knoten=0&sekunden=0&weiter=0`.
struct LinkState
{
    int f;
    int c;
    int laenge;
    EndMode ende;
    Direction richtung;
    int t;
    /// The options of the menu that have a link key (menu.h), by their input; the rest is off.
    std::bitset<kInputKinds> options;
    /// `sperre=1`: presses in the drawing area do not move the end (a prepared link on a
    /// tablet, where a stray tap would); written into a link only when set.
    bool sperre = false;
    /// The numbers of the menu (menu.h, `number`) by their input; absent: 0.
    std::map<Input::Kind, std::int32_t> numbers;

    /// The program's start: the scroll bars' start values, the start length, step 0.
    LinkState();
};

/// The highest step a link may name.
inline constexpr int kLinkLastStep = kLastNamedStep;

/// The fragment of a situation, every key written.
std::string stateFragment(const LinkState &state);

/// What a fragment says, read leniently: the state with every key it understands (values out of
/// range clamped to the range), the rest from `start`; and one short German phrase for each part
/// it ignored or changed. Nothing of the fragment is ever more than text.
struct ReadLink
{
    LinkState state;
    std::vector<std::string> ignored;
    /// Keys given more than once (each named once): a strict reader refuses them.
    std::vector<std::string> repeated;
};
/// With or without its leading '#'. Keys may come in any order; a repeated key counts last.
ReadLink readStateFragment(std::string_view fragment, const LinkState &start = LinkState());

/// The ignored parts in one line for the page: "Nicht übernommen: …"; empty when none.
std::string ignoredLine(const std::vector<std::string> &ignored);

} // namespace wellen
