/*
 * Writes a lesson's sequence as text, packs that text into a link's fragment, and reads both forms
 * back. sequenceFragment percent-encodes what sequenceText joins from sequenceLine;
 * readSequenceFragment decodes it and hands it to readSequence, so a file and a link pass the same
 * checks. readSequence builds on the lenient readStateFragment and turns whatever that reports as
 * ignored or repeated into an error, and a single error empties the entries. Sequence keeps
 * entries in memory with a position and a change counter, and does no parsing itself.
 */
#include "form/sequence.h"

#include "form/printable.h"
#include "form/state_link.h"
#include "texts/texts.h"

#include <algorithm>

namespace wellen {

namespace {

namespace t = texts;

// The writer and the readers share these two keys. The first must open the fragment; the second is
// looked for among the parts behind the text.
constexpr std::string_view kSequenceKey = "abfolge=";
constexpr std::string_view kShownKey = "nr=";

// Spaces and tabs around a word or a title.
std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    // Blanks alone end here, so the search from the back below is certain to find a character.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Characters, not bytes: every byte that does not continue a UTF-8 sequence.
std::size_t characters(std::string_view text)
{
    // A continuation byte has 10 as its top two bits. "ä" is C3 A4, of which only C3 is counted.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xc0u) != 0x80u;
    }));
}

// In a link's fragment, every byte but letters, digits and "-._~=" as %XX: the '&' between the
// fragment's own parts, the line breaks and the titles' spaces and letters included.
std::string percentEncoded(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // Unsigned, as a byte above 0x7F may be negative as a char, and c >> 4 would then index
        // before kHex.
        const auto c = static_cast<unsigned char>(ch);
        // '%' is not in the list and becomes %25, so percentDecoded can take each '%' as the start
        // of an escape.
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
                          || c == '-' || c == '.' || c == '_' || c == '~' || c == '=';
        if (kept) {
            out += ch;
            continue;
        }
        // High half first: a line feed, 0x0A, becomes %0A.
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 0xfu];
    }
    return out;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// False where a '%' is not followed by two hex digits.
bool percentDecoded(std::string_view text, std::string &out)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%4" at the end fails, while "%41" gives 4 * 16 +
        // 1 = 65, 'A'.
        const int high = i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
        // On failure out still holds what was decoded before the fault.
        if (high < 0 || low < 0)
            return false;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

} // namespace

std::string sequenceLine(const Situation &situation)
{
    // The six keys every link has, then the parts in which the situation is not the start's.
    const auto parts = [](const std::string &fragment) {
        std::vector<std::string> split;
        // With no '&' left, amp is the size and at moves past it, which ends the loop. The <= lets
        // an '&' at the very end yield a last, empty piece.
        for (std::size_t at = 0; at <= fragment.size();) {
            const std::size_t amp = std::min(fragment.find('&', at), fragment.size());
            split.push_back(fragment.substr(at, amp - at));
            at = amp + 1;
        }
        return split;
    };
    const std::vector<std::string> start = parts(stateFragment(startSituation()));
    std::string line;
    std::size_t part = 0;
    for (const std::string &piece : parts(stateFragment(situation))) {
        // Counting to six works because stateFragment writes those keys first and in a fixed
        // order. A later piece is dropped only if the start's fragment has the very same text:
        // with puls=0 there, puls=0 goes and puls=1 stays.
        if (part++ >= 6 && std::find(start.begin(), start.end(), piece) != start.end())
            continue;
        if (!line.empty())
            line.push_back('&');
        line.append(piece);
    }
    return line;
}

std::string sequenceText(const std::vector<SequenceEntry> &entries)
{
    std::string text;
    for (const SequenceEntry &entry : entries)
        text += sequenceLine(entry.situation) + (entry.title.empty() ? "" : " " + entry.title)
                + "\n";
    return text;
}

ReadSequence readSequence(std::string_view text)
{
    ReadSequence read;
    // Checked before any parsing and with a byte order mark counted in. The message gets 65536 /
    // 1024 = 64.
    if (text.size() > kLargestSequenceFile) {
        read.errors.push_back(
            fill(t::kSequenceTooLarge, {std::to_string(kLargestSequenceFile / 1024)}));
        return read;
    }
    // A byte order mark, as some editors write it, is no part of the first line.
    if (text.starts_with("\xef\xbb\xbf"))
        text.remove_prefix(3);
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // The last line may lack its line feed; the min then keeps the removal inside the text.
        text.remove_prefix(std::min(end + 1, text.size()));
        // Empty lines count too, so the number in a message is the line's place in the file.
        ++number;
        // trimmed takes off only spaces and tabs, so a CR left here would end up in the link or
        // the title.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        line = trimmed(line);
        if (line.empty())
            continue;
        const std::string at = std::to_string(number);
        const std::size_t space = std::min(line.find_first_of(" \t"), line.size());
        const std::string_view word = line.substr(0, space);
        const std::string_view title = trimmed(line.substr(space));
        // The whole address of the page, or its part after '#'.
        const std::size_t hash = word.find('#');
        const std::string_view fragment
            = hash == std::string_view::npos ? word : word.substr(hash + 1);
        if (fragment.find('=') == std::string_view::npos) {
            read.errors.push_back(fill(t::kLineNoLink, {at, printable(word, 24)}));
            continue;
        }
        const ReadLink link = readStateFragment(fragment);
        // readStateFragment clamps and corrects, and lists what it did in ignored. Refusing the
        // line on any such entry makes an out-of-range number a fault instead of a quietly changed
        // situation.
        if (!link.ignored.empty()) {
            read.errors.push_back(fill(t::kLineNotTaken, {at, ignoredLine(link.ignored)}));
            continue;
        }
        if (!link.repeated.empty()) {
            read.errors.push_back(fill(t::kLineRepeated, {at, link.repeated.front()}));
            continue;
        }
        // Shown as text on the screen and to a screen reader: no control characters, nothing
        // that turns the text's direction, valid UTF-8.
        if (printable(title, title.size() + 1) != title) {
            read.errors.push_back(fill(t::kTitleNotText, {at}));
            continue;
        }
        // Comes after the text check, because counting lead bytes gives characters only in valid
        // UTF-8.
        if (characters(title) > kLongestTitle) {
            read.errors.push_back(fill(t::kTitleTooLong, {at, std::to_string(kLongestTitle)}));
            continue;
        }
        read.entries.push_back({link.state, std::string(title)});
    }
    if (read.entries.size() > kMostSituations)
        read.errors.push_back(fill(t::kTooManySituations, {std::to_string(kMostSituations)}));
    if (read.entries.empty() && read.errors.empty())
        read.errors.emplace_back(t::kNoSituation);
    // Faults are collected over all lines first, so one reading can report several; only then are
    // the good entries dropped.
    if (!read.errors.empty())
        read.entries.clear();
    return read;
}

std::string sequenceFragment(const std::vector<SequenceEntry> &entries, std::size_t shown)
{
    // With none shown, shown can be entries.size(): three entries then give nr=4, which
    // readSequenceFragment passes over in favour of the first.
    return std::string(kSequenceKey) + percentEncoded(sequenceText(entries)) + "&"
           + std::string(kShownKey) + std::to_string(shown + 1);
}

bool isSequenceFragment(std::string_view fragment)
{
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    return fragment.starts_with(kSequenceKey);
}

ReadSequenceLink readSequenceFragment(std::string_view fragment)
{
    ReadSequenceLink link;
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    if (!fragment.starts_with(kSequenceKey)) {
        link.read.errors.emplace_back(t::kSequenceLinkBroken);
        return link;
    }
    fragment.remove_prefix(kSequenceKey.size());
    // Cut before decoding: an '&' in a title stands here as %26, so the first bare one ends the
    // text.
    const std::size_t amp = std::min(fragment.find('&'), fragment.size());
    std::string text;
    if (!percentDecoded(fragment.substr(0, amp), text)) {
        link.read.errors.emplace_back(t::kSequenceLinkBroken);
        return link;
    }
    link.read = readSequence(text);
    // The situation shown, where the link names one the sequence has.
    for (std::string_view rest = fragment.substr(amp); !rest.empty();) {
        rest.remove_prefix(1);
        const std::string_view part = rest.substr(0, rest.find('&'));
        // What is left is empty or starts with '&', which is the byte the next round removes
        // unseen.
        rest.remove_prefix(part.size());
        if (!part.starts_with(kShownKey))
            continue;
        std::size_t shown = 0;
        for (const char c : part.substr(kShownKey.size())) {
            // The bound keeps the number from overflowing: 100 may still grow to 1009, but a
            // further digit is refused. 0 stands for no usable number.
            if (c < '0' || c > '9' || shown > kMostSituations) {
                shown = 0;
                break;
            }
            shown = shown * 10 + static_cast<std::size_t>(c - '0');
        }
        // After a fault entries is empty, so nothing fits and shown stays 0. Of several fitting
        // numbers the last counts.
        if (shown >= 1 && shown <= link.read.entries.size())
            link.shown = shown - 1;
    }
    return link;
}

std::string sequenceErrorLine(const std::vector<std::string> &errors)
{
    std::string line(t::kSequenceNotOpened);
    for (std::size_t i = 0; i < errors.size() && i < 3; ++i)
        line += " " + errors[i];
    if (errors.size() > 3)
        line += " …";
    return line;
}

bool Sequence::add(const SequenceEntry &entry)
{
    // A refused entry leaves the position and the revision as they were.
    if (entries_.size() >= kMostSituations)
        return false;
    entries_.push_back(entry);
    shown_ = entries_.size() - 1;
    ++revision_;
    return true;
}

void Sequence::replace(std::vector<SequenceEntry> entries, std::size_t shown)
{
    entries_ = std::move(entries);
    // A position past the end becomes size(), which means that none is shown.
    shown_ = std::min(shown, entries_.size());
    ++revision_;
}

void Sequence::clear()
{
    replace({});
}

const SequenceEntry *Sequence::step(int by)
{
    if (entries_.empty() || by == 0)
        return nullptr;
    const auto count = static_cast<long long>(entries_.size());
    // From none shown, the count starts just outside the list: step(1) goes from -1 to 0, and
    // step(-1) with three entries from 3 to 2.
    const long long from = shown_ < entries_.size() ? static_cast<long long>(shown_)
                           : by > 0                 ? -1
                                                    : count;
    const long long to = from + by;
    if (to < 0 || to >= count)
        return nullptr;
    shown_ = static_cast<std::size_t>(to);
    ++revision_;
    // Points into entries_, so it must not be kept across add, replace or clear.
    return &entries_[shown_];
}

std::string Sequence::titleLine() const
{
    if (shown_ >= entries_.size())
        return {};
    const std::string &title = entries_[shown_].title;
    // The title is joined on after fill, so a "%1" typed in it is not taken for a placeholder.
    return fill(t::kSituationOf, {std::to_string(shown_ + 1), std::to_string(entries_.size())})
           + (title.empty() ? "" : ": " + title);
}

} // namespace wellen
