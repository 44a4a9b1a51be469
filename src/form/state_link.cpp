/*
 * Turns a situation into the key=value parts of a link's fragment and reads such a fragment back.
 * Both directions walk menuEntries() for the options, so a menu row with a link key is written and
 * read without code of its own here. The reader starts from a given situation, overwrites it part
 * by part, and only after the last part settles which values go together, since keys may come in
 * any order. What it refuses or corrects is collected as phrases, which ignoredLine joins for
 * display and readSequence treats as faults.
 */
#include "form/state_link.h"

#include "form/fine_tuning.h"
#include "form/menu.h"
#include "form/texts.h"
#include "model/wave.h"
#include "texts/fine_frequency.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace wellen {

namespace {

// What is quoted back from the fragment: short, and only printable ASCII (the rest as '?'), so
// that neither length nor characters of a crafted link reach the page beyond a phrase.
std::string quoted(std::string_view text)
{
    std::string out = "„";
    for (std::size_t i = 0; i < text.size() && i < 24; ++i) {
        // Unsigned, so that bytes from 0x80 on compare as large values and fail the upper bound.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    }
    if (text.size() > 24)
        out += "…";
    return out + "“";
}

// A number of the situation that a link names, with its range.
struct NumberKey
{
    std::string_view key;
    // A pointer to member, so that one branch in readStateFragment can store any of these numbers.
    std::int32_t Situation::*field;
    Range range;
};
// Only whole values of f pass through this table; one with a point or a comma is handled before
// it. Numbers that belong to options come from the menu rows instead.
constexpr NumberKey kNumberKeys[] = {{"f", &Situation::f, kFrequencyRange},
                                     {"c", &Situation::c, kSpeedRange},
                                     {"laenge", &Situation::laenge, kLengthRange},
                                     {"t", &Situation::t, kStepRange}};

} // namespace

std::string stateFragment(const Situation &s)
{
    // sequenceLine counts on these six parts coming first; a key added among them or moved would
    // make it drop or keep the wrong ones.
    std::string fragment
        = "f=" + hertzText(frequencyTenths(s), '.') + "&c=" + std::to_string(s.c) + "&laenge="
          + std::to_string(s.laenge) + "&ende=" + std::string(endWords(s.ende).link) + "&richtung="
          + std::string(directionWords(s.richtung).link) + "&t=" + std::to_string(s.t);
    for (const MenuEntry &entry : menuEntries()) {
        if (entry.number && entry.linkKey) {
            // Written when not 0; with a reflecting source also 0, which it would not start
            // with when read.
            const std::int32_t value = s.*entry.number;
            // readStateFragment gives a reflecting source kDampingWithSource when no damping is
            // named, so a damping of 0 left out here would come back as that value.
            const bool zeroMeant = entry.number == &Situation::daempfung && s.erreger;
            if (value != 0 || zeroMeant) {
                fragment += '&';
                fragment += entry.linkKey;
                fragment += '=';
                fragment += std::to_string(value);
            }
            // Rows with a number end here, whether written or not; the code below reads
            // entry.flag, which is meant for the other rows.
            continue;
        }
        if (entry.linkKey && (entry.linkAlways || s.*entry.flag)) {
            // A row with linkAlways is written as =0 too; the others appear only when on, and
            // their absence leaves the reader's start value.
            fragment += '&';
            fragment += entry.linkKey;
            fragment += s.*entry.flag ? "=1" : "=0";
        }
    }
    if (s.sperre > 0)
        fragment += "&sperre=" + std::to_string(s.sperre);
    return fragment;
}

ReadLink readStateFragment(std::string_view fragment, const Situation &start)
{
    ReadLink read{start, {}, {}};
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    // A link of more parts than there are keys is not ours; the rest is not looked at.
    constexpr int kMostParts = 32;
    int parts = 0;
    // Used only to notice repeated keys. The keys outside the menu are listed by hand, so a new
    // one of that kind has to be added here as well as to the branches below.
    std::vector<std::string_view> known{"f", "c", "laenge", "ende", "richtung", "t", "sperre"};
    for (const MenuEntry &entry : menuEntries()) {
        if (entry.linkKey)
            known.emplace_back(entry.linkKey);
    }
    // Views into the fragment, good for this call only; repeated gets copies, as it outlives the
    // call.
    std::vector<std::string_view> seen;
    bool dampingNamed = false;
    while (!fragment.empty()) {
        const std::size_t amp = fragment.find('&');
        const std::string_view part = fragment.substr(0, amp);
        fragment = amp == std::string_view::npos ? std::string_view() : fragment.substr(amp + 1);
        if (part.empty())
            continue;
        // Empty parts, as in "a&&b", are not counted, but sprache is. The 33rd part ends the
        // reading, and what was read before it stays.
        if (++parts > kMostParts) {
            read.ignored.push_back(T("der Rest"));
            break;
        }
        const std::size_t eq = part.find('=');
        // Without '=' the key is the whole part and the value is empty, which the branches below
        // refuse.
        const std::string_view key = part.substr(0, eq);
        const std::string_view value
            = eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1);
        // The page's language (sprache=en): chosen by the page before it reads the situation,
        // and no part of the situation.
        if (key == "sprache")
            continue;
        // A key counts as seen even if its value is refused later. A third mention adds nothing,
        // as the key is already in repeated.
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
            // The whole value must be used up, so "12x" is refused, and so is "+5", as from_chars
            // takes no plus sign. A number too large for long long is still a number and passes.
            if (value.empty() || end != value.data() + value.size()
                || (error != std::errc() && error != std::errc::result_out_of_range)) {
                read.ignored.push_back(std::string(key) + "=" + quoted(value));
                return std::nullopt;
            }
            // from_chars leaves n at 0 when out of range, so the sign decides which end of the
            // range is meant.
            if (error == std::errc::result_out_of_range)
                n = value.starts_with('-') ? minimum : maximum;
            const int kept = static_cast<int>(std::clamp<long long>(n, minimum, maximum));
            // After an overflow n was set to a limit and equals kept, so the error has to be asked
            // for separately. With a range of 0 to 100, "250" keeps 100 and is reported as „250“ →
            // 100.
            if (kept != n || error != std::errc())
                read.ignored.push_back(std::string(key) + "=" + quoted(value) + " → "
                                       + std::to_string(kept));
            return kept;
        };
        // A frequency in tenths ("f=10.3"), held to the scroll bar's range.
        if (key == "f" && value.find_first_of(".,") != std::string_view::npos) {
            const std::optional<std::int64_t> tenths = readFrequencyTenths(value);
            if (!tenths) {
                read.ignored.push_back("f=" + quoted(value));
                continue;
            }
            const auto kept = static_cast<std::int32_t>(std::clamp<std::int64_t>(
                *tenths, kFrequencyTenthsRange.minimum, kFrequencyTenthsRange.maximum));
            if (kept != *tenths)
                read.ignored.push_back("f=" + quoted(value) + " → " + hertzText(kept, '.'));
            // 103 tenths, from "10.3", become 10 whole hertz and 3 tenths.
            read.state.f = kept / kTenthsPerHertz;
            read.state.zehntel = kept % kTenthsPerHertz;
            continue;
        }
        // Clears tenths left by start or an earlier f, so that f=10.3&f=12 gives 12 and not 12.3.
        if (key == "f")
            read.state.zehntel = 0;
        const auto number = std::find_if(std::begin(kNumberKeys), std::end(kNumberKeys),
                                         [&](const NumberKey &n) { return n.key == key; });
        if (number != std::end(kNumberKeys)) {
            if (const std::optional<int> kept = whole(number->range.minimum, number->range.maximum))
                read.state.*number->field = *kept;
            continue;
        }
        // The word's place in its table is the number handed to assign, so the order of kEndWords
        // and kDirectionWords must match endModeOf and directionOf. The comparison is exact,
        // capitals included.
        const auto word = [&](const auto &words, auto assign) {
            for (std::size_t i = 0; i < words.size(); ++i) {
                if (value == words[i].link) {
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
        // A flag with another value falls through to the end and is quoted there whole, as the
        // search for numbered rows skips flags.
        if (flag != options.end() && (value == "0" || value == "1")) {
            read.state.*flag->flag = value == "1";
            continue;
        }
        if (key == "sperre" && (value == "0" || value == "1" || value == "2")) {
            read.state.sperre = value[0] - '0';
            continue;
        }
        const auto numbered = std::find_if(options.begin(), options.end(), [&](const MenuEntry &e) {
            return e.number != nullptr && e.linkKey != nullptr && key == e.linkKey;
        });
        if (numbered != options.end()) {
            if (const std::optional<int> kept = whole(numbered->minimum, numbered->maximum)) {
                read.state.*numbered->number = *kept;
                // A clamped damping counts as named, an unreadable one does not and leaves the
                // default below in force.
                dampingNamed = dampingNamed || numbered->number == &Situation::daempfung;
            }
            continue;
        }
        read.ignored.push_back(quoted(part));
    }
    // A boundary needs its second medium's speed, which counts only with it; the reflecting
    // source and the damping do not go with it.
    Situation &state = read.state;
    const bool boundary = state.ende == kUebergang;
    if (boundary && state.c2 == 0) {
        // Half the first speed, at least 1: c=20 gives 10, and c=1 would give 0, the value that
        // means no second medium.
        state.c2 = std::max(1, state.c / 2);
        read.ignored.push_back(
            fill(T("ende=uebergang ohne c2 → c2=%1"), {std::to_string(state.c2)}));
    } else if (!boundary && state.c2 != 0) {
        read.ignored.push_back(
            fill(T("c2=%1 (nur mit ende=uebergang)"), {std::to_string(state.c2)}));
        state.c2 = 0;
    }
    // Must come before the default damping at the end, which would otherwise be set for a source
    // that a boundary rules out.
    if (boundary && state.erreger) {
        state.erreger = false;
        read.ignored.push_back(T("erreger=1 (nicht mit ende=uebergang)"));
    }
    if (boundary && state.daempfung > 0) {
        read.ignored.push_back(
            fill(T("daempfung=%1 (nicht mit ende=uebergang)"), {std::to_string(state.daempfung)}));
        state.daempfung = 0;
    }
    // Tenths of a hertz only where something can resonate.
    if (state.zehntel != 0 && !tunesFinely(state)) {
        read.ignored.push_back(fill(
            T("f=%1 → %2 (Zehntel nur mit erreger=1 und ende=fest oder ende=lose)"),
            {hertzText(kTenthsPerHertz * state.f + state.zehntel, '.'), std::to_string(state.f)}));
        state.zehntel = 0;
    }
    // A reflecting source without a damping named gets the one it starts with in the program.
    if (state.erreger && !dampingNamed)
        state.daempfung = kDampingWithSource;
    return read;
}

std::string ignoredLine(const std::vector<std::string> &ignored)
{
    if (ignored.empty())
        return {};
    std::string line = std::string(texts::kLinkIgnored);
    // Names eight parts at most; a ninth brings only the ellipsis.
    for (std::size_t i = 0; i < ignored.size() && i < 8; ++i) {
        line += i == 0 ? " " : ", ";
        line += ignored[i];
    }
    if (ignored.size() > 8)
        line += " …";
    return line;
}

} // namespace wellen
