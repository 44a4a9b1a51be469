#pragma once

#include "model/situation.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wellen {

/// One situation of a lesson's sequence ("Abfolge"), with the title shown when it is reached.
struct SequenceEntry
{
    Situation situation;
    std::string title; ///< may be empty
};

/// A sequence as its small text file has it: one situation a line, as a link to the page (the
/// whole address, or its part after '#': `ende=fest&t=30`), then after a space its title, which
/// may be left out. Empty lines are skipped; a line ends with LF or CRLF.
std::string sequenceText(const std::vector<SequenceEntry> &entries);

/// What a sequence's text says, read strictly: every line a link the page takes whole and a
/// title that is plain text, else one German line a fault ("Zeile 3: …") and no entries at all,
/// so that a list shown is never replaced by part of a file.
struct ReadSequence
{
    std::vector<SequenceEntry> entries;
    std::vector<std::string> errors;
};
ReadSequence readSequence(std::string_view text);

/// How large a sequence may be: its situations, a title's characters, its file's bytes.
inline constexpr std::size_t kMostSituations = 100;
inline constexpr std::size_t kLongestTitle = 80;
inline constexpr std::size_t kLargestSequenceFile = 64 * 1024;

/// A situation as a line of the file writes it: f, c, the length, the end, the direction and
/// the step always, the options only where they are not as the program starts.
std::string sequenceLine(const Situation &situation);

/// The whole sequence as one link's fragment: `abfolge=` and the file's text, percent-encoded,
/// then `&nr=K`, the situation shown (1-based).
std::string sequenceFragment(const std::vector<SequenceEntry> &entries, std::size_t shown);
/// Whether a link's fragment (with or without '#') is a sequence's.
bool isSequenceFragment(std::string_view fragment);
/// A sequence's link read: its entries or its faults (as readSequence), and the situation to
/// show (0-based; the first where the link names none or one it does not have).
struct ReadSequenceLink
{
    ReadSequence read;
    std::size_t shown = 0;
};
ReadSequenceLink readSequenceFragment(std::string_view fragment);

/// The faults of a reading in one line for the line below the drawing area: the first few,
/// "…" for the rest.
std::string sequenceErrorLine(const std::vector<std::string> &errors);

/// The lesson's sequence as the form steps through it: the situations remembered or opened,
/// and which of them is shown.
class Sequence
{
public:
    const std::vector<SequenceEntry> &entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    /// The situation shown (0-based); size() when none of them is.
    std::size_t shown() const { return shown_; }
    /// Counts every change, so that a front end need only look again when it moved.
    unsigned revision() const { return revision_; }

    /// Adds a situation after the last; it is the one shown. False (and nothing added) when
    /// the sequence is full.
    bool add(const SequenceEntry &entry);
    /// Takes these entries in place of the old ones, showing the one at `shown`.
    void replace(std::vector<SequenceEntry> entries, std::size_t shown = 0);
    void clear();
    /// The situation `by` places on from the one shown (the first going on from none), or
    /// nullptr beyond either end, where nothing moves.
    const SequenceEntry *step(int by);
    /// What is shown when a situation is reached: "Situation 2 von 3: Festes Ende".
    std::string titleLine() const;

private:
    std::vector<SequenceEntry> entries_;
    std::size_t shown_ = 0;
    unsigned revision_ = 0;
};

} // namespace wellen
