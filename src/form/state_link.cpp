/*
 * Turns a LinkState into the text of a link and back. stateFragment() writes the fixed keys and
 * then walks the menu's rows; readStateFragment() starts from a given state, lets the parts of the
 * fragment overwrite its values one by one, and collects a phrase for what it drops or changes.
 * Only after the last part does it settle values that depend on each other, such as the end and
 * the second medium's speed. Both directions share the word tables and the menu's link keys, so a
 * new row with a link key needs no change here.
 */
#include "form/state_link.h"

#include "form/menu.h"
#include "form/texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace wellen {

namespace {

// The end's item, and the boundary between two media (with its c2).
constexpr std::array<std::string_view, 4> kEndWords{"unendlich", "fest", "lose", "uebergang"};
// The position in the table is the item number: itemOf() indexes it when writing and directionOf()
// turns the index back when reading, so the order must not change on its own. The same holds for
// kEndWords with endModeOf().
constexpr std::array<std::string_view, 2> kDirectionWords{"oben", "unten"};

// What is quoted back from the fragment: short, and only printable ASCII (the rest as '?'), so
// that neither length nor characters of a crafted link reach the page beyond a phrase.
std::string quoted(std::string_view text)
{
    std::string out = "„";
    for (std::size_t i = 0; i < text.size() && i < 24; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    }
    if (text.size() > 24)
        out += "…";
    return out + "“";
}

// Ties a plain number's field to its limits through a member pointer, so one branch of the reader
// can clamp and store all four.
struct Range
{
    int LinkState::*field;
    int minimum;
    int maximum;
};

} // namespace

LinkState::LinkState()
    : f(barSpec(ScrollBarId::SB_f).start)
    , c(barSpec(ScrollBarId::SB_c).start)
    , laenge(kStartLength)
    , ende(kUnendlichLang)
    , richtung(kNachOben)
    , t(0)
{ }

std::string stateFragment(const LinkState &s)
{
    std::string fragment = "f=" + std::to_string(s.f) + "&c=" + std::to_string(s.c)
                           + "&laenge=" + std::to_string(s.laenge)
                           + "&ende=" + std::string(kEndWords[itemOf(s.ende)])
                           + "&richtung=" + std::string(kDirectionWords[itemOf(s.richtung)])
                           + "&t=" + std::to_string(s.t);
    for (const MenuEntry &entry : menuEntries()) {
        if (entry.number && entry.linkKey) {
            // Written when not 0; with a reflecting source also 0, which it would not start
            // with when read.
            const auto given = s.numbers.find(entry.input);
            // The reader gives a reflecting source without a named damping kDampingWithSource, so
            // a damping of 0 has to stand in the link to come back as 0.
            const bool zeroMeant
                = entry.input == Input::Damping && s.options[Input::SourceReflects];
            if (given != s.numbers.end() && (given->second != 0 || zeroMeant)) {
                fragment += '&';
                fragment += entry.linkKey;
                fragment += '=';
                fragment += std::to_string(given->second);
            }
            continue;
        }
        // An option that is off and not linkAlways is left out; the reader then keeps what its
        // `start` holds for it.
        if (entry.linkKey && (entry.linkAlways || s.options[entry.input])) {
            fragment += '&';
            fragment += entry.linkKey;
            fragment += s.options[entry.input] ? "=1" : "=0";
        }
    }
    if (s.sperre)
        fragment += "&sperre=1";
    return fragment;
}

// Each part is offered in turn to the plain numbers, the two word keys, the menu's options, sperre
// and the menu's numbers; the first that takes it ends the pass with `continue`, and what nobody
// takes is reported whole. An unreadable value leaves the state as it was, so "f=15&f=x" keeps 15.
ReadLink readStateFragment(std::string_view fragment, const LinkState &start)
{
    ReadLink read{start, {}, {}};
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    const Range ranges[] = {
        {&LinkState::f, barSpec(ScrollBarId::SB_f).minimum, barSpec(ScrollBarId::SB_f).maximum},
        {&LinkState::c, barSpec(ScrollBarId::SB_c).minimum, barSpec(ScrollBarId::SB_c).maximum},
        {&LinkState::laenge, kLengthMinimum, kLengthMaximum},
        {&LinkState::t, 0, kLinkLastStep},
    };
    const std::pair<std::string_view, const Range *> numbers[]
        = {{"f", &ranges[0]}, {"c", &ranges[1]}, {"laenge", &ranges[2]}, {"t", &ranges[3]}};
    // A link of more parts than there are keys is not ours; the rest is not looked at.
    constexpr int kMostParts = 32;
    int parts = 0;
    std::vector<std::string_view> known{"f", "c", "laenge", "ende", "richtung", "t", "sperre"};
    for (const MenuEntry &entry : menuEntries()) {
        if (entry.linkKey)
            known.emplace_back(entry.linkKey);
    }
    std::vector<std::string_view> seen;
    while (!fragment.empty()) {
        const std::size_t amp = fragment.find('&');
        const std::string_view part = fragment.substr(0, amp);
        // The last part has no '&' behind it: npos + 1 wraps to 0, and substr would hand back the
        // same text again instead of an empty rest.
        fragment = amp == std::string_view::npos ? std::string_view() : fragment.substr(amp + 1);
        if (part.empty())
            continue;
        // Empty parts were skipped above and do not count: "f=15&&c=20" has two.
        if (++parts > kMostParts) {
            read.ignored.push_back("der Rest");
            break;
        }
        const std::size_t eq = part.find('=');
        const std::string_view key = part.substr(0, eq);
        const std::string_view value
            = eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1);
        // Only known keys are tracked, so an unknown one given twice shows up among the ignored
        // parts but not as repeated.
        if (std::find(known.begin(), known.end(), key) != known.end()) {
            if (std::find(seen.begin(), seen.end(), key) == seen.end())
                seen.push_back(key);
            else if (std::find(read.repeated.begin(), read.repeated.end(), key)
                     == read.repeated.end())
                read.repeated.emplace_back(key);
        }
        // A whole number, clamped to its range (and named when it was not in it); nothing when
        // the value is no number.
        const auto whole = [&](int minimum, int maximum) -> std::optional<int> {
            long long n = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
            // The number must fill the whole value: "12x" stops early and is refused. For a number
            // too large for long long, from_chars still moves past all its digits, so it passes
            // this test and is clamped below.
            if (value.empty() || end != value.data() + value.size()
                || (error != std::errc() && error != std::errc::result_out_of_range)) {
                read.ignored.push_back(std::string(key) + "=" + quoted(value));
                return std::nullopt;
            }
            // from_chars leaves n untouched on overflow, so the sign alone decides which limit is
            // meant.
            if (error == std::errc::result_out_of_range)
                n = value.starts_with('-') ? minimum : maximum;
            const int kept = static_cast<int>(std::clamp<long long>(n, minimum, maximum));
            // After an overflow n already equals the limit, so the error has to be asked for as
            // well. A value such as t=-3 is kept as 0 and reported as "t=„-3“ → 0".
            if (kept != n || error != std::errc())
                read.ignored.push_back(std::string(key) + "=" + quoted(value) + " → "
                                       + std::to_string(kept));
            return kept;
        };
        const auto number = std::find_if(std::begin(numbers), std::end(numbers),
                                         [&](const auto &n) { return n.first == key; });
        if (number != std::end(numbers)) {
            const Range &range = *number->second;
            if (const std::optional<int> kept = whole(range.minimum, range.maximum))
                read.state.*range.field = *kept;
            continue;
        }
        const auto word = [&](const auto &words, auto assign) {
            for (std::size_t i = 0; i < words.size(); ++i) {
                if (value == words[i]) {
                    assign(static_cast<int>(i));
                    return;
                }
            }
            read.ignored.push_back(std::string(key) + "=" + quoted(value));
        };
        if (key == "ende") {
            word(kEndWords, [&](int i) { read.state.ende = endModeOf(i); });
            continue;
        }
        if (key == "richtung") {
            word(kDirectionWords, [&](int i) { read.state.richtung = directionOf(i); });
            continue;
        }
        const auto options = menuEntries();
        const auto flag = std::find_if(options.begin(), options.end(), [&](const MenuEntry &e) {
            return e.number == nullptr && e.linkKey != nullptr && key == e.linkKey;
        });
        // A value other than 0 or 1 is not taken here; puls=2 falls through to the end and is
        // reported as ignored.
        if (flag != options.end() && (value == "0" || value == "1")) {
            read.state.options[flag->input] = value == "1";
            continue;
        }
        if (key == "sperre" && (value == "0" || value == "1")) {
            read.state.sperre = value == "1";
            continue;
        }
        const auto numbered = std::find_if(options.begin(), options.end(), [&](const MenuEntry &e) {
            return e.number != nullptr && e.linkKey != nullptr && key == e.linkKey;
        });
        if (numbered != options.end()) {
            // Stored even when the value kept is 0, so the contains() test at the end can tell a
            // damping of 0 from none named.
            if (const std::optional<int> kept = whole(numbered->minimum, numbered->maximum))
                read.state.numbers[numbered->input] = *kept;
            continue;
        }
        // The key is unknown here, so the whole part goes through quoted(). The phrases above may
        // copy the key as it stands, because it has matched a fixed word by then.
        read.ignored.push_back(quoted(part));
    }
    // A boundary needs its second medium's speed, which counts only with it; the reflecting
    // source and the damping do not go with it.
    const bool boundary = read.state.ende == kUebergang;
    const auto c2 = read.state.numbers.find(Input::Boundary);
    if (boundary && c2 == read.state.numbers.end()) {
        // Half the first medium's speed, rounded down: c = 15 offers 7. The max keeps c = 1 from
        // offering 0.
        const int offered = std::max(1, read.state.c / 2);
        read.state.numbers[Input::Boundary] = offered;
        read.ignored.push_back("ende=uebergang ohne c2 → c2=" + std::to_string(offered));
    } else if (!boundary && c2 != read.state.numbers.end()) {
        // The phrase is made before the erase, which invalidates the iterator c2.
        read.ignored.push_back("c2=" + std::to_string(c2->second) + " (nur mit ende=uebergang)");
        read.state.numbers.erase(c2);
    }
    if (boundary && read.state.options[Input::SourceReflects]) {
        read.state.options[Input::SourceReflects] = false;
        read.ignored.push_back("erreger=1 (nicht mit ende=uebergang)");
    }
    // contains() comes first because operator[] would insert an entry of 0 for a damping that was
    // not named. A damping of 0 stays without a word.
    if (boundary && read.state.numbers.contains(Input::Damping)
        && read.state.numbers[Input::Damping] > 0) {
        read.ignored.push_back("daempfung=" + std::to_string(read.state.numbers[Input::Damping])
                               + " (nicht mit ende=uebergang)");
        read.state.numbers.erase(Input::Damping);
    }
    // A reflecting source without a damping named gets the one it starts with in the program.
    if (read.state.options[Input::SourceReflects] && !read.state.numbers.contains(Input::Damping))
        read.state.numbers[Input::Damping] = kDampingWithSource;
    return read;
}

std::string ignoredLine(const std::vector<std::string> &ignored)
{
    if (ignored.empty())
        return {};
    std::string line = std::string(texts::kLinkIgnored);
    // Names at most eight phrases; a ninth or later one shows only as the closing " …".
    for (std::size_t i = 0; i < ignored.size() && i < 8; ++i) {
        line += i == 0 ? " " : ", ";
        line += ignored[i];
    }
    if (ignored.size() > 8)
        line += " …";
    return line;
}

} // namespace wellen
