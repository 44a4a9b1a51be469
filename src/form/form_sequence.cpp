// The lesson's sequence of situations: remembered one by one, opened from a file or a link,
// stepped through, saved. What the file and the link hold is sequence.cpp's.

#include "form/form.h"

#include "form/printable.h"
#include "form/texts.h"

namespace wellen {

void Form::rememberSituation()
{
    if (sequence_.size() >= kMostSituations)
        return front_.showNote(fill(texts::kSequenceFull, {std::to_string(kMostSituations)}));
    const std::optional<std::string> asked = front_.askText(std::string(texts::kRememberSituation),
                                                            std::string(texts::kTitleQuestion), {});
    if (!asked)
        return;
    // One line of plain text, as the file keeps it and reads it back.
    std::string title = *asked;
    title.erase(0, title.find_first_not_of(" \t"));
    title.erase(title.find_last_not_of(" \t") + 1);
    title = printable(title, kLongestTitle - 1);
    sequence_.add({link(), title});
    const std::string said = fill(texts::kSituationRemembered, {sequence_.titleLine()});
    front_.showNote(said);
    front_.announce(said);
}

void Form::stepSequence(int by)
{
    if (sequence_.empty())
        return front_.showNote(std::string(texts::kSequenceEmpty));
    if (sequence_.step(by) == nullptr)
        return front_.showNote(
            std::string(by > 0 ? texts::kSequenceAtEnd : texts::kSequenceAtStart));
    showSequenceEntry();
}

// The situation shown of the sequence, as a link's: the one to return to; its title said first,
// then the scene.
void Form::showSequenceEntry()
{
    const std::string line = sequence_.titleLine();
    front_.announce(line);
    applyLink(sequence_.entries()[sequence_.shown()].situation);
    front_.showNote(line);
}

void Form::clearSequence()
{
    sequence_.clear();
    front_.showNote(std::string(texts::kSequenceCleared));
}

std::vector<std::string> Form::openSequence(std::string_view text)
{
    ReadSequence read = readSequence(text);
    if (!read.errors.empty())
        return read.errors;
    sequence_.replace(std::move(read.entries));
    showSequenceEntry();
    return {};
}

std::vector<std::string> Form::openSequenceLink(std::string_view fragment)
{
    ReadSequenceLink link = readSequenceFragment(fragment);
    if (!link.read.errors.empty())
        return link.read.errors;
    sequence_.replace(std::move(link.read.entries), link.shown);
    showSequenceEntry();
    return {};
}

bool Form::offerSequence()
{
    if (!sequence_.empty())
        return true;
    front_.showNote(std::string(texts::kSequenceEmpty));
    return false;
}

ExportFile Form::sequenceFile() const
{
    return {TC("file name", "abfolge") + kSequenceFile.extension, kSequenceFile,
            sequenceText(sequence_.entries())};
}

std::string Form::sequenceLink() const
{
    if (sequence_.empty())
        return {};
    return sequenceFragment(sequence_.entries(),
                            sequence_.shown() < sequence_.size() ? sequence_.shown() : 0);
}

} // namespace wellen
