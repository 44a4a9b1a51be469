// What the menu's commands save: the file name offered, its type, and its bytes, made from the
// state each export shows. Every front end saves these; none decides any of it.

#include "form/form.h"

#include "form/menu.h"
#include "form/texts.h"
#include "model/resonance.h"
#include "output/pdf_file.h"
#include "output/png_file.h"
#include "output/run_animation.h"
#include "output/values_file.h"
#include "picture/print_picture.h"
#include "picture/svg_canvas.h"
#include "picture/worksheet.h"
#include "texts/fine_frequency.h"

#include <algorithm>

namespace wellen {

// The picture files show the frame as it was drawn (f and c may have moved since, without a
// frame); the values and the animation are made afresh from the parameters as they are now.

ExportFile Form::framePng() const
{
    // Encodes the pixels already held in canvas_, so nothing is drawn again here.
    return {fileStem() + std::string(kPngFile.extension), kPngFile, pngFile(canvas_)};
}

ExportFile Form::frameSvg() const
{
    // The wellen:: is needed: inside the class the bare name finds this method, which takes no
    // arguments and hides the free function.
    return {fileStem() + std::string(kSvgFile.extension), kSvgFile, wellen::frameSvg(drawn())};
}

// Looks the command up in the menu's table, whose entry supplies the name's suffix, the type and
// the function that makes the bytes from the drawn frame.
ExportFile Form::fileExport(Input::Kind command) const
{
    const MenuEntry *entry = menuEntry(command);
    // A command without an entry, or whose entry saves no file, gives the bare stem and empty
    // bytes; the PNG type is then a mere filler.
    if (entry == nullptr || entry->file == nullptr)
        return {fileStem(), kPngFile, {}};
    const FileExport &file = *entry->file;
    return {fileStem() + std::string(file.nameSuffix) + std::string(file.type.extension), file.type,
            file.bytes(drawn())};
}

// Empty means no objection. That also covers a command that saves no file and one whose entry sets
// no condition (possible is null), so it does not promise that fileExport has bytes.
std::optional<std::string> Form::fileRefused(Input::Kind command) const
{
    const MenuEntry *entry = menuEntry(command);
    if (entry == nullptr || entry->file == nullptr || entry->file->possible == nullptr
        || entry->file->possible(drawn().state))
        return std::nullopt;
    return std::string(entry->file->notPossible);
}

// Asks for the last step only while the run goes on with s.erreger set; otherwise the offered step
// is taken unasked. An empty result means that nothing is to be saved.
std::optional<std::int32_t> Form::runEnd(std::string_view title, std::int32_t offered)
{
    if (!(goesOn() && s.erreger))
        return offered;
    // The sum is made in 64 bits and capped at kLastStep before the cast, so a late s.t cannot
    // overflow it.
    const std::optional<int> last = front_.askNumber(
        std::string(title), std::string(texts::kLastStepQuestion), s.t,
        static_cast<int>(std::min<std::int64_t>(std::int64_t{s.t} + kLastRunStep, kLastStep)),
        offered);
    // An answer before the current step is treated like a cancelled question.
    if (!last || *last < s.t)
        return std::nullopt;
    return *last;
}

std::optional<std::int32_t> Form::animationEnd()
{
    return runEnd(texts::kSaveAnimation, animationLastStep());
}

std::optional<std::int32_t> Form::valuesOverTimeEnd()
{
    return runEnd(texts::kSaveValuesOverTime, valuesOverTimeLastStep());
}

std::string Form::writeAnimation(const ByteSink &sink, std::int32_t lastStep,
                                 const std::function<bool(int, int)> &progress) const
{
    return writeRunGif(sink, situationNow(), s.pause, lastStep, progress, &history_);
}

// Name and type alone: the bytes stay empty because writeAnimation sends them to a sink.
ExportFile Form::animationFile() const
{
    return {fileStem() + std::string(kGifFile.extension), kGifFile, {}};
}

namespace {

// Both styles share kCsvFile's extension in the names below; the style changes the type handed
// over with the file.
const FileType &csvType(CsvStyle style)
{
    return style == CsvStyle::German ? kCsvGermanFile : kCsvFile;
}

} // namespace

ExportFile Form::values(CsvStyle style) const
{
    WaveState now = situationNow();
    // rows works on a copy, so this const method leaves the run's own history_ as it was.
    SourceHistory turned = history_;
    // When rows returns false, Rechne computes the values into the same now, which must happen
    // before valuesCsv reads it.
    if (!turned.rows(now, now.ende, now.richtung))
        Rechne(now, now.ende, now.richtung);
    return {fileStem() + std::string(kCsvFile.extension), csvType(style), valuesCsv(now, style)};
}

int Form::valuesLastPlace() const
{
    return wellen::valuesLastPlace(situationNow());
}

// The middle of the medium: between a node and an antinode as often as not, a place to start
// from.
int Form::valuesPlaceOffered() const
{
    // Whole-number division: a last place of 7 offers 3.
    return valuesLastPlace() / 2;
}

// Runs to the default last step without asking; valuesOverTimeEnd is the way to let the user
// choose.
ExportFile Form::valuesOverTime(int x, CsvStyle style) const
{
    return valuesOverTime(x, style, valuesOverTimeLastStep());
}

// Holds the whole table in memory, whereas writeValuesOverTime passes the same data to a sink.
ExportFile Form::valuesOverTime(int x, CsvStyle style, std::int32_t lastStep) const
{
    ExportFile file = valuesOverTimeFile(x, style);
    file.bytes = valuesOverTimeCsv(situationNow(), x, lastStep, style, &history_);
    return file;
}

void Form::writeValuesOverTime(const ByteSink &sink, int x, CsvStyle style,
                               std::int32_t lastStep) const
{
    writeValuesOverTimeCsv(sink, situationNow(), x, lastStep, style, &history_);
}

// Place 120 adds "-x120" to the stem, so tables for different places get different names; the last
// step does not show in the name.
ExportFile Form::valuesOverTimeFile(int x, CsvStyle style) const
{
    return {fileStem() + "-x" + std::to_string(x) + std::string(kCsvFile.extension),
            csvType(style),
            {}};
}

VectorPicture Form::resonancePicture() const
{
    const WaveState now = situationNow();
    return resonanceCurve(now, reached_);
}

std::string Form::resonanceDescription() const
{
    const WaveState now = situationNow();
    std::string eigen;
    // The separator goes before each entry but the first; with no eigenfrequency in the range the
    // list stays empty.
    for (const Eigenfrequency &e :
         eigenfrequencies(now, kFrequencyRange.minimum, kFrequencyRange.maximum))
        eigen += (eigen.empty() ? "" : ", ") + germanNumber(e.f, 1) + T(" Hz");
    const double f = frequencyHz(now);
    std::string said
        = fill(texts::kResonanceSaid, {eigen, hertzText(frequencyTenths(now)),
                                       germanNumber(largestSteadyAmplitude(now, f), 0)});
    // The frequencies are compared exactly, so a reached point counts only if its f is the very
    // same double as frequencyHz gives now; a near one is not mentioned.
    const auto at = std::find_if(reached_.begin(), reached_.end(),
                                 [&](const ResonancePoint &p) { return p.f == f; });
    if (at != reached_.end())
        said += fill(texts::kResonanceReachedSaid, {germanNumber(at->amplitude, 0)});
    return said;
}

ExportFile Form::resonanceSvg() const
{
    return {resonanceStem() + std::string(kSvgFile.extension), kSvgFile,
            vectorSvg(resonancePicture())};
}

std::string Form::resonancePngName() const
{
    return resonanceStem() + std::string(kPngFile.extension);
}

ExportFile Form::printSvg() const
{
    return {fileStem() + TC("file name", "-druck") + std::string(kSvgFile.extension), kSvgFile,
            vectorSvg(printPicture())};
}

bool Form::printWidthAllowed(int width)
{
    // Both limits are themselves allowed.
    return width >= kPrintWidthMinimum && width <= kPrintWidthMaximum;
}

std::string Form::printPngName() const
{
    return fileStem() + TC("file name", "-druck") + std::string(kPngFile.extension);
}

// The height follows from the print picture for the given width; the width is not checked here,
// printWidthAllowed is a separate call.
int Form::printPngHeight(int width) const
{
    return vectorHeight(printPicture(), width);
}

// Judges the frame as drawn, not the live parameters, and gives the first reason that applies;
// empty means a worksheet can be made.
std::optional<std::string> Form::worksheetRefused() const
{
    const WaveState &shown = drawn().state;
    // Tested before worksheetPossible so that this mode gets its own explanation.
    if (shown.ende == kUebergang)
        return std::string(texts::kWorksheetNoBoundary);
    if (!worksheetPossible(shown.ende))
        return std::string(texts::kWorksheetNeedsEnd);
    if (shown.erreger)
        return std::string(texts::kWorksheetSingleReflection);
    return std::nullopt;
}

std::string Form::worksheetStepsOffered() const
{
    return worksheetStepsText(worksheetSteps(drawn().state));
}

ExportFile Form::worksheet(const WorksheetSteps &steps) const
{
    ExportFile file{fileStem() + TC("file name", "-arbeitsblatt") + std::string(kPdfFile.extension),
                    kPdfFile,
                    {}};
    const std::vector<VectorPicture> pages = worksheetPages(steps);
    // Without pages no PDF is built, and the caller gets the name and type with empty bytes.
    if (!pages.empty())
        file.bytes = pdfFile(pages, texts::kWorksheetTitle);
    return file;
}

} // namespace wellen
