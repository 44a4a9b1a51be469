/*
 * Turns the command line into one checked Options value, or throws a UsageError with the message
 * for the user, and builds the help text from the same tables. parseOptions goes through the
 * arguments once and hands each value to setOption, which looks the name up in the menu's table,
 * the number and word tables and kFileOptions. Then a --state link is laid under the options given
 * beside it, and only the merged situation is checked for settings that do not go together. With
 * --sequence, withSequence calls parseOptions again for each situation and collects the results in
 * runs. The last check compares the output files on the disk.
 */
#include "options.h"

#include "form/fine_tuning.h"
#include "form/menu.h"
#include "form/printable.h"
#include "form/sequence.h"
#include "form/state_link.h"
#include "form/texts.h"
#include "model/wave.h"
#include "output/staged_files.h"
#include "picture/print_picture.h"
#include "picture/worksheet.h"
#include "texts/catalog.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>
#include <system_error>
#include <utility>

#ifdef _WIN32
// Windows has no symbolic links here to tell from files, nor inode numbers: every name of the
// series is compared with the outputs by its resolved name, as links are elsewhere.
#define lstat stat
// Being true for everything, it sends each series file to the sameFile branch in
// refuseSharedOutputs, so the inode comparison there is not used. The mode is still evaluated, so
// the argument counts as used.
#define S_ISLNK(mode) ((void)(mode), true)
#endif

namespace wellen::frame_tool {

namespace {

// A row of the table of whole-number options. Both ends of the range belong to it: setOption
// refuses what is below min or above max, and rangeText puts the same two numbers into the
// message.
struct IntOption
{
    // One of the two: a number of the situation, or one of what to write.
    std::int32_t Situation::*number;
    int Options::*field;
    int min;
    int max;

    // Only `number` is tested, so a row for an Options field must leave `number` null, and a row
    // with both null would go through a null member pointer.
    int &of(Options &options) const { return number ? options.situation.*number : options.*field; }
};

// A word that selects an item of one of the window's radio groups.
struct WordOption
{
    // Called with the second part of the pair in `words` whose first part equals the value. A
    // plain function pointer, so the lambdas in the table cannot capture anything.
    void (*select)(Options &options, int item);
    std::vector<std::pair<std::string_view, int>> words;
};

// parseOptions takes until, at and width as given when they are 0 or more, so their ranges must
// not let a negative number in. The limits come from the constants of the form and the model,
// which the help text prints as well.
const std::map<std::string_view, IntOption> kIntOptions = {
    {"f", {&Situation::f, nullptr, kFrequencyRange.minimum, kFrequencyRange.maximum}},
    {"c", {&Situation::c, nullptr, kSpeedRange.minimum, kSpeedRange.maximum}},
    {"length", {&Situation::laenge, nullptr, kLengthRange.minimum, kLengthRange.maximum}},
    {"t", {&Situation::t, nullptr, kStepRange.minimum, kStepRange.maximum}},
    {"pause", {nullptr, &Options::pause, kPauseRange.minimum, kPauseRange.maximum}},
    {"until", {nullptr, &Options::until, 0, kLastRunStep}},
    {"at", {nullptr, &Options::at, 0, kLastPosition}},
    {"width", {nullptr, &Options::width, kPrintWidthMinimum, kPrintWidthMaximum}},
};

// The ends --end takes (the boundary is chosen by --c2) and the directions, by their words.
std::vector<std::pair<std::string_view, int>> endWordsOfTheTool()
{
    // The number beside a word is its place in kEndWords, not in this list: an entry without a
    // word for the tool is left out but still counts. endModeOf needs that place, so the numbers
    // may have gaps.
    std::vector<std::pair<std::string_view, int>> words;
    for (std::size_t i = 0; i < kEndWords.size(); ++i) {
        if (!kEndWords[i].tool.empty())
            words.emplace_back(kEndWords[i].tool, static_cast<int>(i));
    }
    return words;
}
std::vector<std::pair<std::string_view, int>> directionWordsOfTheTool()
{
    std::vector<std::pair<std::string_view, int>> words;
    for (std::size_t i = 0; i < kDirectionWords.size(); ++i)
        words.emplace_back(kDirectionWords[i].tool, static_cast<int>(i));
    return words;
}

// The numbers beside the words of end and direction are items of the window's groups, turned into
// the model's values by endModeOf and directionOf. For csv-sep they are just 0 and 1, told apart
// in the lambda. A word has to match exactly, upper and lower case included.
const std::map<std::string_view, WordOption> kWordOptions = {
    {"end",
     {[](Options &o, int item) { o.situation.ende = endModeOf(item); }, endWordsOfTheTool()}},
    {"direction",
     {[](Options &o, int item) { o.situation.richtung = directionOf(item); },
      directionWordsOfTheTool()}},
    {"csv-sep",
     {[](Options &o, int item) { o.csvStyle = item == 1 ? CsvStyle::German : CsvStyle::Comma; },
      {{",", 0}, {";", 1}}}},
};

// What can be written, in the order the messages name them, with its meaning in --help.
struct FileOption
{
    std::string_view name;
    std::string Options::*field;
    std::string_view help;
    // Stands after the flag in --help. A row that names no other word gets FILE; png-series has
    // PREFIX, since its value is only the start of the names.
    std::string_view value = "FILE";
};
// A new row is picked up by setOption, outputFiles, the numbering of a sequence and the check for
// nothing to write, all of which go through the table. The help text calls its outputs by name one
// at a time, so it needs a line of its own for the row.
constexpr FileOption kFileOptions[] = {
    {"png", &Options::png, "write the frame as a 650 x 260 PNG"},
    {"svg", &Options::svg, "write the frame as SVG: the same picture as vectors, for print"},
    {"csv", &Options::csv, "write the values as CSV; '-' is standard output"},
    {"gif", &Options::gif, "write the run from --t on as an animated GIF"},
    {"png-series", &Options::pngSeries,
     "write the same frames as PREFIX-0000.png, PREFIX-0001.png, ...;\n"
     "on a failure none of them replaces an old file",
     "PREFIX"},
    {"print-svg", &Options::printSvg,
     "write the frame as a picture for print (SVG): the curves from the\n"
     "continuous waves and a caption with f, c, lambda, length, end, step"},
    {"print-png", &Options::printPng, "the same picture as PNG, drawn as vectors"},
    {"worksheet", &Options::worksheet,
     "write a worksheet (PDF, A4, two pages: the task and its solution)\n"
     "with four moments of the run a quarter period apart; needs\n"
     "--end fixed or free"},
    {"resonance-svg", &Options::resonanceSvg,
     "write the resonance curve (SVG): the steady amplitude of the largest\n"
     "antinode against f, the eigenfrequencies, f marked; needs\n"
     "--source-reflects and --end fixed or free"},
    {"resonance-png", &Options::resonancePng, "the same curve as PNG, drawn as vectors"},
    {"chart-svg", &Options::chartSvg,
     "write the probes' y-t chart (SVG): the displacement at --probe1 and\n"
     "--probe2 over the last steps up to --t, T marked; needs --probe1"},
    {"chart-png", &Options::chartPng, "the same chart as PNG, drawn as vectors"},
};
// The name comes without its dashes. Null means that no row has it, which isKnown and setOption
// use to tell these outputs from the menu's files.
const FileOption *fileOption(std::string_view name)
{
    for (const FileOption &option : kFileOptions) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

// The menu's files made from the frame alone, which wellen-frame writes by their flags.
std::vector<const MenuEntry *> exportOptions()
{
    // The pointers lead into what menuEntries() hands out, and exportOption passes them on to its
    // callers, so that table has to outlive the call.
    std::vector<const MenuEntry *> exports;
    for (const MenuEntry &entry : menuEntries()) {
        if (entry.file && entry.toolFlag)
            exports.push_back(&entry);
    }
    return exports;
}
const MenuEntry *exportOption(std::string_view name)
{
    for (const MenuEntry *entry : exportOptions()) {
        if (name == entry->toolFlag)
            return entry;
    }
    return nullptr;
}

// "--png, --svg, ... or --worksheet" (with `last` before the last one), the menu's files after.
std::string fileOptionList(std::string_view last)
{
    std::vector<std::string> names;
    for (const FileOption &file : kFileOptions)
        names.emplace_back(file.name);
    for (const MenuEntry *entry : exportOptions())
        names.emplace_back(entry->toolFlag);
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The first name gets nothing before it, the last one the word of the caller, the others a
        // comma. With "or" the list begins "--png, --svg" and its last name follows " or "; a
        // single name would stand alone, since i == 0 is tested first.
        list += i == 0 ? "" : i + 1 == names.size() ? " " + std::string(last) + " " : ", ";
        list += "--" + names[i];
    }
    return list;
}

// The options and numbers of the menu that have a flag (menu.h): an option takes no value.
const MenuEntry *flagOption(std::string_view name)
{
    // Entries with a file are passed over, as they belong to exportOption. In what is found,
    // `number` tells the two kinds apart: null is a switch without a value, otherwise setOption
    // reads a number.
    for (const MenuEntry &entry : menuEntries()) {
        if (entry.toolFlag != nullptr && entry.file == nullptr && name == entry.toolFlag)
            return &entry;
    }
    return nullptr;
}

// Input quoted back in a message: one line, printable, bounded.
std::string echoed(std::string_view value)
{
    // The quotes go on after printable has done its work, so they enclose exactly what is shown
    // and are not counted as part of the input.
    std::string text = printable(value);
    text.insert(text.begin(), '\'');
    text.push_back('\'');
    return text;
}

// --steps: four whole steps, separated by commas.
std::vector<int> parseSteps(const std::string &value)
{
    const std::optional<WorksheetSteps> steps = readWorksheetSteps(value);
    if (!steps)
        throw UsageError{"--steps must be four whole steps from 0 to "
                         + std::to_string(kLastRunStep)
                         + " separated by commas (e.g. 20,22,25,27), got " + echoed(value)};
    // Four numbers, or an exception. The worksheet's steps are copied over the computed ones from
    // the start, and an empty vector there means that --steps was not given.
    return {steps->begin(), steps->end()};
}

std::string rangeText(const IntOption &o)
{
    return "a whole number from " + std::to_string(o.min) + " to " + std::to_string(o.max);
}

std::string wordsText(const WordOption &o)
{
    std::string text = "one of ";
    for (std::size_t i = 0; i < o.words.size(); ++i) {
        // Punctuation is quoted, so that it does not read as the list's own.
        const std::string_view word = o.words[i].first;
        // A word must not be empty, or front() has nothing to return. The cast keeps isalpha
        // defined for bytes above 127. For --csv-sep the list reads: one of ',', ';'.
        const bool quote = !std::isalpha(static_cast<unsigned char>(word.front()));
        text += (i == 0 ? "" : ", ") + std::string(quote ? "'" : "") + std::string(word)
                + (quote ? "'" : "");
    }
    return text;
}

// What an option accepts, for the message when its value is missing.
// The languages --lang takes: those the program speaks, then the pseudo-language.
std::string languageList()
{
    std::string list;
    // Each code brings its own separator after it, so the pseudo-language at the end needs none
    // before it and the list is right for any number of languages.
    for (std::string_view code : languages())
        list += std::string(code) + " | ";
    return list + "qps";
}

std::string acceptedText(std::string_view name)
{
    // Ranges and words come from the functions that setOption uses in its errors, so a missing
    // value and a wrong one are answered with the same description.
    if (auto it = kIntOptions.find(name); it != kIntOptions.end())
        return rangeText(it->second);
    if (auto it = kWordOptions.find(name); it != kWordOptions.end())
        return wordsText(it->second);
    if (name == "png-series")
        return "a prefix for the file names";
    if (name == "steps")
        return "four whole steps separated by commas";
    if (name == "state")
        return "a situation as the page's link writes it, e.g. 'f=15&ende=fest&t=25'";
    if (name == "sequence")
        return "a file of situations, one link a line";
    if (name == "lang")
        return languageList();
    return name == "csv" ? "a file name, or '-' for standard output" : "a file name";
}

// Tries one table after another and returns at the first that has the name. Whatever is left at
// the end is taken for an output file, so the name must have passed isKnown, and a menu switch
// without a value must have been dealt with by the caller.
void setOption(Options &options, std::string_view name, const std::string &value)
{
    const std::string flag = "--" + std::string(name);
    // A number of the menu's table: a whole number in its range.
    if (const MenuEntry *entry = flagOption(name); entry && entry->number) {
        long long number = 0;
        const char *end = value.data() + value.size();
        // from_chars stops at the first character that is no digit, so "12x" leaves ptr before end
        // and is refused; it takes no leading blank or plus sign either. A number too long for
        // long long is reported in ec. Only after the range check is the cast to int without loss.
        const auto [ptr, ec] = std::from_chars(value.data(), end, number);
        if (value.empty() || ptr != end || ec != std::errc() || number < entry->minimum
            || number > entry->maximum)
            throw UsageError{flag + " must be a whole number from " + std::to_string(entry->minimum)
                             + " to " + std::to_string(entry->maximum) + ", got " + echoed(value)};
        // The menu's row says which member of the situation is set, so another number in that
        // table needs no code here.
        options.situation.*entry->number = static_cast<int>(number);
        return;
    }
    // The frequency also in tenths of a hertz, where the source can resonate (checked once every
    // option is read).
    if (name == "f" && value.find_first_of(".,") != std::string::npos) {
        // The value is counted in tenths as a whole number, so no rounding comes in: 10.3 becomes
        // 103, which splits into f = 10 and zehntel = 3. The range is checked on the tenths,
        // before the split. A value with neither point nor comma goes on to the table of whole
        // numbers instead.
        const std::optional<std::int64_t> tenths = readFrequencyTenths(value);
        if (!tenths || !kFrequencyTenthsRange.holds(*tenths))
            throw UsageError{"--f must be a frequency from "
                             + std::to_string(kFrequencyRange.minimum) + " to "
                             + std::to_string(kFrequencyRange.maximum)
                             + ", whole or in tenths (e.g. 10.3), got " + echoed(value)};
        options.situation.f = static_cast<std::int32_t>(*tenths / kTenthsPerHertz);
        options.situation.zehntel = static_cast<std::int32_t>(*tenths % kTenthsPerHertz);
        return;
    }
    if (auto it = kIntOptions.find(name); it != kIntOptions.end()) {
        const IntOption &o = it->second;
        long long number = 0;
        const char *end = value.data() + value.size();
        // Read as strictly as the menu's numbers above: the whole value has to be digits, with a
        // minus sign at most, and must lie in the row's range.
        const auto [ptr, ec] = std::from_chars(value.data(), end, number);
        if (value.empty() || ptr != end || ec != std::errc() || number < o.min || number > o.max)
            throw UsageError{flag + " must be " + rangeText(o) + ", got " + echoed(value)};
        o.of(options) = static_cast<int>(number);
        return;
    }
    if (auto it = kWordOptions.find(name); it != kWordOptions.end()) {
        for (const auto &[word, index] : it->second.words) {
            if (value == word) {
                it->second.select(options, index);
                return;
            }
        }
        throw UsageError{flag + " must be " + wordsText(it->second) + ", got " + echoed(value)};
    }
    if (name == "steps") {
        options.steps = parseSteps(value);
        return;
    }
    if (name == "lang") {
        // Chosen at once, so that what the rest of the command line says is in it too.
        if (!setLanguage(value))
            throw UsageError{"--lang must be " + languageList() + ", got " + echoed(value)};
        // The choice itself is already made by setLanguage, for the whole program; this keeps the
        // code with the options.
        options.language = value;
        return;
    }
    if (name == "state") {
        if (value.empty())
            throw UsageError{"--state needs " + acceptedText(name)};
        // Only kept here. applyState reads the link once the whole command line is known, because
        // an option that comes after --state still wins over it.
        options.state = value;
        return;
    }
    if (name == "sequence") {
        if (value.empty())
            throw UsageError{"--sequence needs " + acceptedText(name)};
        // Like the link, the sequence is not opened yet: every other option is read first, so a
        // mistake among them is reported before the file is touched.
        options.sequence = value;
        return;
    }
    // Of these two, one is not null for a name that isKnown let through and no branch above took.
    // The last line relies on this when it uses `file` without a test.
    const FileOption *file = fileOption(name);
    const MenuEntry *exported = exportOption(name);
    // An empty name, as in --png=, is refused because an empty field means everywhere else that
    // the output was not asked for.
    if (value.empty())
        throw UsageError{flag + " needs " + acceptedText(name)};
    if (value == "-" && name != "csv")
        throw UsageError{flag + " needs a file name; '-' (standard output) is only for --csv"};
    // With the error code, a path that does not exist is simply no folder and nothing is thrown. A
    // series is exempt: with the prefix "bilder" the files are bilder-0000.png and so on, which
    // can lie beside a folder called bilder.
    std::error_code error;
    if (value != "-" && name != "png-series" && std::filesystem::is_directory(value, error))
        throw UsageError{flag + " must name a file, " + echoed(value) + " is a folder"};
    // Keyed by the flag, so going through the exports gives the order of the flags' names, not
    // that of the command line.
    if (exported)
        options.exports[std::string(name)] = value;
    else
        options.*file->field = value;
}

bool isKnown(std::string_view name)
{
    // Has to agree with setOption: a name accepted here without a branch there would reach its end
    // with a null file pointer.
    return kIntOptions.contains(name) || kWordOptions.contains(name) || fileOption(name) != nullptr
           || exportOption(name) != nullptr || flagOption(name) != nullptr || name == "steps"
           || name == "state" || name == "sequence" || name == "lang";
}

// --state sets what the options given beside it do not.
void applyState(Options &options, const std::vector<std::string> &given)
{
    // Anything in the link that is not understood is an error here, not a warning, and so is a key
    // named twice. Both are checked before the first field is changed.
    const ReadLink read = readStateFragment(options.state);
    if (!read.ignored.empty())
        throw UsageError{"--state: " + ignoredLine(read.ignored)};
    // As an option, a key counts once.
    if (!read.repeated.empty())
        throw UsageError{"--state names '" + read.repeated.front() + "' more than once"};
    // `given` holds the names from the command line without dashes. With --f 12 and a link of
    // f=15&c=20 the frequency stays 12 and the speed becomes 20.
    const auto unless = [&](const char *name, auto assign) {
        if (std::find(given.begin(), given.end(), name) == given.end())
            assign();
    };
    const Situation &s = read.state;
    Situation &situation = options.situation;
    // Whole hertz and tenths go together. Taken separately, --f 12 beside a link with 10.3 would
    // end up as 12.3.
    unless("f", [&] {
        situation.f = s.f;
        situation.zehntel = s.zehntel;
    });
    unless("c", [&] { situation.c = s.c; });
    unless("length", [&] { situation.laenge = s.laenge; });
    unless("end", [&] { situation.ende = s.ende; });
    unless("direction", [&] { situation.richtung = s.richtung; });
    unless("t", [&] { situation.t = s.t; });
    // Only entries with both a flag and a key in the link are copied, so such an entry must point
    // to a number or to a switch. A switch on the command line can only turn something on, so it
    // never has to hold out against a link's "on".
    for (const MenuEntry &entry : menuEntries()) {
        if (entry.toolFlag && entry.linkKey && entry.number)
            unless(entry.toolFlag, [&] { situation.*entry.number = s.*entry.number; });
        else if (entry.toolFlag && entry.linkKey)
            unless(entry.toolFlag, [&] { situation.*entry.flag = s.*entry.flag; });
    }
}

// A file's name with the situation's number before its extension: bild.png -> bild-01.png.
std::string numbered(const std::string &file, std::size_t situation)
{
    std::string number = std::to_string(situation);
    // Filled up to two digits: 1 becomes 01, 12 stays, 123 is left as it is.
    number.insert(0, number.size() < 2 ? 2 - number.size() : 0, '0');
    const std::size_t slash = file.rfind('/');
    const std::size_t dot = file.rfind('.');
    // A dot counts as the start of an extension only inside the last part of the path and not as
    // its first character. So out/.bild becomes out/.bild-01 and a.b/bild becomes a.b/bild-01,
    // while a.b/bild.png becomes a.b/bild-01.png.
    const bool extension = dot != std::string::npos && dot > 0 && file[dot - 1] != '/'
                           && (slash == std::string::npos || dot > slash + 1);
    return extension ? file.substr(0, dot) + "-" + number + file.substr(dot) : file + "-" + number;
}

// --sequence: the options again for each of its situations, its line as --state, each output
// numbered; a file that cannot be read, a bad line or a situation the outputs do not go with is
// refused as a whole.
Options withSequence(Options options, const std::vector<std::string> &args)
{
    if (!options.state.empty())
        throw UsageError{"--sequence and --state both give the situation: give one of them"};
    // Several situations would share one stream, and the numbering below would make a file name
    // out of the '-'.
    if (options.csv == "-")
        throw UsageError{"--csv - writes one situation; with --sequence give a file name"};
    const std::string file = options.sequence;
    std::ifstream in(file, std::ios::binary);
    std::error_code error;
    // The folder is asked for separately, because on some systems opening one for reading succeeds
    // and only the reading fails.
    if (!in || std::filesystem::is_directory(file, error))
        throw UsageError{"--sequence cannot read " + echoed(file)};
    // One byte more than the largest size: a file that is too long still arrives at readSequence
    // longer than the limit, yet no more than this is read into memory. gcount then cuts the text
    // to what was really there.
    std::string text(kLargestSequenceFile + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    const ReadSequence read = readSequence(text);
    if (!read.errors.empty())
        throw UsageError{"--sequence " + echoed(file) + ": " + read.errors.front()
                         + (read.errors.size() > 1
                                ? " (" + std::to_string(read.errors.size() - 1) + " more)"
                                : "")};
    // The command line without --sequence, each situation's line as --state.
    std::vector<std::string> rest;
    // Both ways of writing the option are dropped, the first together with the value after it.
    // Without --sequence in the list, the inner parseOptions cannot come back to this function.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--sequence")
            ++i;
        else if (!args[i].starts_with("--sequence="))
            rest.push_back(args[i]);
    }
    for (std::size_t i = 0; i < read.entries.size(); ++i) {
        std::vector<std::string> again = rest;
        // Each situation goes through the complete command line again, so defaults, options that
        // win over the link and every check apply to it as they would to a single call with
        // --state.
        again.insert(again.end(), {"--state", sequenceLine(read.entries[i].situation)});
        Options run;
        try {
            // There is always a value to take out: a --help among the arguments would have ended
            // the outer call before it came here.
            run = *parseOptions(again);
        } catch (const UsageError &e) {
            // Counted from 1, like the numbers in the file names, so the message leads to the
            // right situation.
            throw UsageError{"--sequence " + echoed(file) + ", situation " + std::to_string(i + 1)
                             + ": " + e.message};
        }
        for (const FileOption &output : kFileOptions) {
            // The prefix of a PNG series is numbered too: serie becomes serie-01, and its first
            // file serie-01-0000.png.
            std::string &value = run.*output.field;
            if (!value.empty())
                value = numbered(value, i + 1);
        }
        for (auto &[flag, value] : run.exports)
            value = numbered(value, i + 1);
        options.runs.push_back(std::move(run));
    }
    // What is returned still holds the names as they were given; the numbered ones are in `runs`,
    // which the tool works through in place of these options when it is not empty.
    return options;
}

// Two outputs that are one file would overwrite each other: refused, whichever way the names
// reach it (a relative and an absolute name, `..`, a link, a hard link, a file of the PNG
// series).
void refuseSharedOutputs(const Options &options)
{
    const std::vector<std::pair<std::string, std::string>> outputs = outputFiles(options);
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        // Each pair is compared once. outputFiles returns the names sorted, so the message names
        // the two in the same order however they were given.
        for (std::size_t j = i + 1; j < outputs.size(); ++j) {
            if (!sameFile(outputs[i].second, outputs[j].second))
                continue;
            const std::string one = resolvedPath(outputs[i].second);
            const std::string other = resolvedPath(outputs[j].second);
            throw UsageError{"--" + std::string(outputs[i].first) + " and --"
                             + std::string(outputs[j].first) + " name the same file " + echoed(one)
                             + (one == other ? "" : " (also named " + echoed(other) + ")")};
        }
    }
    if (options.pngSeries.empty())
        return;
    // The series' files are PREFIX-0000.png, PREFIX-0001.png, ...: digits, at least four.
    namespace fs = std::filesystem;
    // The first file's name is resolved, not the bare prefix, so that its folder can be compared
    // with those of the other outputs. The nine characters cut off next are "-0000.png":
    // run-0000.png leaves run.
    const fs::path first = resolvedPath(options.pngSeries + "-0000.png");
    const std::string stem
        = first.filename().string().substr(0, first.filename().string().size() - 9);
    const auto inSeries = [&](const fs::path &path) {
        const std::string file = path.filename().string();
        if (path.parent_path() != first.parent_path() || !file.starts_with(stem + "-")
            || !file.ends_with(".png"))
            return false;
        // The five characters taken off beside the stem are the dash and ".png". For run-0012.png
        // with the stem run that is 12 - 3 - 5 = 4 characters from position 4: 0012. The two tests
        // above guarantee that the length cannot fall below zero.
        const std::string number = file.substr(stem.size() + 1, file.size() - stem.size() - 5);
        const bool digits = std::all_of(number.begin(), number.end(),
                                        [](char ch) { return ch >= '0' && ch <= '9'; });
        // The names that writeSeries can make: filled up to four digits, longer only when the
        // number itself is. 0012 and 10000 belong to the series, 00012 does not.
        return digits && (number.size() == 4 || (number.size() > 4 && number[0] != '0'));
    };
    // This goes by name alone, so it also finds an output that does not exist yet. The search
    // through the folder below is for files that are there under another name.
    for (const auto &[name, file] : outputs) {
        if (inSeries(resolvedPath(file)))
            throw UsageError{"--" + std::string(name)
                             + " names a file of --png-series: " + echoed(resolvedPath(file))};
    }
    // A series' file that is already there may be a link or a hard link to another output: one
    // look at each (a long series from before may have many).
    struct Output
    {
        std::string_view name;
        std::string resolved;
        struct stat st = {};
        // False when stat failed, mostly for a file still to be made. `st` then holds nothing to
        // compare.
        bool exists;
    };
    std::vector<Output> others;
    for (const auto &[name, file] : outputs) {
        Output &output = others.emplace_back(Output{name, resolvedPath(file), {}, false});
        // stat follows a link to the file behind it, whose device and inode are what a hard link
        // in the series would share.
        output.exists = stat(file.c_str(), &output.st) == 0;
    }
    std::error_code error;
    // A folder that is missing or cannot be read sets `error`, and the loop ends without an
    // exception. The error is tested before the iterator is used again.
    for (fs::directory_iterator it(first.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const fs::path &path = it->path();
        struct stat st = {};
        // lstat looks at the entry itself, so a link can be told from a file. The name is tested
        // first, which spares the other files in the folder the call.
        if (!inSeries(path) || lstat(path.string().c_str(), &st) != 0)
            continue;
        for (const Output &output : others) {
            // A link has an inode of its own and has to be followed by sameFile. For anything else
            // the device and inode settle it, without resolving a path for each file of the
            // series.
            if (S_ISLNK(st.st_mode) ? sameFile(path.string(), output.resolved)
                                    : output.exists && st.st_dev == output.st.st_dev
                                          && st.st_ino == output.st.st_ino)
                throw UsageError{"--" + std::string(output.name)
                                 + " names a file of --png-series: " + echoed(path.string())};
        }
    }
}

} // namespace

std::vector<std::pair<std::string, std::string>> outputFiles(const Options &options)
{
    std::vector<std::pair<std::string, std::string>> outputs;
    for (const FileOption &file : kFileOptions) {
        const std::string &value = options.*file.field;
        // '-' is no file, and a series is a prefix standing for many names; refuseSharedOutputs
        // deals with it separately.
        if (!value.empty() && value != "-" && file.name != "png-series")
            outputs.emplace_back(file.name, value);
    }
    for (const auto &[name, value] : options.exports)
        outputs.emplace_back(name, value);
    // Named in the order of their names, whatever the order of the command line.
    std::sort(outputs.begin(), outputs.end());
    return outputs;
}

// Returns nothing when the help is asked for, and throws UsageError for anything it refuses. What
// it returns has passed every check; with --sequence, each entry of `runs` has.
std::optional<Options> parseOptions(const std::vector<std::string> &args)
{
    for (const auto &arg : args) {
        // Looked for before anything else, so --help is answered even beside mistakes, and also
        // where it stands in the place of a value.
        if (arg == "--help" || arg == "-h")
            return std::nullopt;
    }
    Options options;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (!arg.starts_with("--"))
            throw UsageError{"unexpected argument " + echoed(arg) + " (see --help)"};
        // Split at the first '=' only, since a value may hold more of them: --state=f=15&c=20
        // gives the name state, five characters from position 2, and the value f=15&c=20.
        const std::size_t eq = arg.find('=');
        const std::string name
            = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
        if (!isKnown(name))
            throw UsageError{"unknown option " + echoed("--" + name) + " (see --help)"};
        if (std::find(seen.begin(), seen.end(), name) != seen.end())
            throw UsageError{"--" + name + " is given more than once"};
        // Serves twice: to refuse an option given again, and afterwards to tell what was given
        // from what came from a default or from the link.
        seen.push_back(name);
        if (const MenuEntry *flag = flagOption(name); flag && !flag->number) {
            if (eq != std::string::npos)
                throw UsageError{"--" + name + " takes no value"};
            options.situation.*flag->flag = true;
            continue;
        }
        std::string value;
        if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is the value whatever it looks like, and the loop skips it. That
            // is how '-' reaches --csv.
            value = args[++i];
        } else {
            throw UsageError{"--" + name + " needs a value: " + acceptedText(name)};
        }
        setOption(options, name, value);
    }
    // Left before the checks below, which need a situation: here it is still in the file, and each
    // one is checked in its own call.
    if (!options.sequence.empty())
        return withSequence(options, args);
    const auto given = [&](std::string_view name) {
        return std::find(seen.begin(), seen.end(), name) != seen.end();
    };
    // Asked before the link is merged, because afterwards it cannot be seen where the reflecting
    // source came from. If the link has one, the damping in the link holds, even when it is 0.
    const bool stateReflects
        = !options.state.empty() && readStateFragment(options.state).state.erreger;
    if (!options.state.empty())
        applyState(options, seen);
    // A reflecting source without a damping named starts with the damping it has in the program
    // and in a link, so that a resonance stays on the picture.
    if (given("source-reflects") && !given("damping") && !stateReflects)
        options.situation.daempfung = kDampingWithSource;
    // The boundary between two media takes the end's place; the reflecting source and the
    // damping do not go with it.
    Situation &s = options.situation;
    // Only an --end on the command line is refused. An end that came with the link is replaced
    // without a word, as the link gives way to the options.
    if (s.c2 > 0) {
        if (given("end"))
            throw UsageError{"--c2 takes the place of --end: give one of them"};
        s.ende = kUebergang;
    }
    if (s.ende == kUebergang && (s.erreger || s.daempfung > 0))
        throw UsageError{"--c2 does not go with --source-reflects or --damping"};
    if (options.at >= 0 && options.csv.empty())
        throw UsageError{"--at writes the values at one place over time as CSV; give --csv"};
    // '-' for --csv counts as an output here, since its field is not empty.
    if (options.exports.empty()
        && std::all_of(std::begin(kFileOptions), std::end(kFileOptions),
                       [&](const FileOption &file) { return (options.*file.field).empty(); }))
        throw UsageError{"nothing to write: give " + fileOptionList("or") + " (see --help)"};
    if (options.width >= 0 && options.printPng.empty())
        throw UsageError{"--width is the width of --print-png; give --print-png"};
    if (s.schwarzweiss && options.printSvg.empty() && options.printPng.empty())
        throw UsageError{"--bw is a style of --print-svg and --print-png; give one of them"};
    if (s.druckDiagramm && options.printSvg.empty() && options.printPng.empty())
        throw UsageError{"--print-chart goes below --print-svg or --print-png; give one of them"};
    if (s.druckDiagramm && s.sonde1 == 0 && s.sonde2 == 0)
        throw UsageError{"the y-t chart is that of the probes: give --probe1 X (and --probe2 X)"};
    if (options.csvStyle != CsvStyle::Comma && options.csv.empty())
        throw UsageError{"--csv-sep is the separator of --csv; give --csv"};
    if (!options.steps.empty() && options.worksheet.empty())
        throw UsageError{"--steps are the moments of --worksheet; give --worksheet"};
    if (!options.worksheet.empty() && s.ende == kUebergang)
        throw UsageError{"--worksheet shows the reflection at an end; leave out --c2"};
    if (!options.worksheet.empty() && !worksheetPossible(s.ende))
        throw UsageError{"--worksheet shows a reflection: give --end fixed or --end free"};
    // A file of the menu that cannot be made of every situation says why.
    for (const auto &[flag, file] : options.exports) {
        // `possible` may be null, which means that the file can be made of every situation. It is
        // asked with the merged situation, so settings from the link count.
        const MenuEntry *entry = exportOption(flag);
        if (entry && entry->file->possible && !entry->file->possible(s))
            throw UsageError{"--" + flag + " " + std::string(entry->file->toolNotPossible)};
    }
    if (options.until >= 0 && options.gif.empty() && options.pngSeries.empty() && options.at < 0)
        throw UsageError{
            "--until is the last step of --gif, --png-series or --at; give one of them"};
    // On a bounded medium the places end at its end.
    if (options.at > s.laenge && s.ende != kUnendlichLang && s.ende != kUebergang)
        throw UsageError{"--at must be a place from 0 to " + std::to_string(s.laenge)
                         + " (the medium's length), got '" + std::to_string(options.at) + "'"};
    // With a reflecting source the waves go back and forth for ever: a run has no end of its own.
    if (s.erreger && s.ende != kUnendlichLang && s.laenge > 0 && options.until < 0
        && (!options.gif.empty() || !options.pngSeries.empty() || options.at >= 0))
        throw UsageError{"--source-reflects makes a run without an end: give its last step with "
                         "--until"};
    if ((!options.resonanceSvg.empty() || !options.resonancePng.empty())
        && (!s.erreger || (s.ende != kFestesEnde && s.ende != kLosesEnde) || s.laenge == 0))
        throw UsageError{
            "the resonance curve is that of a reflecting source: give --source-reflects "
            "and --end fixed or free with a length"};
    if ((!options.chartSvg.empty() || !options.chartPng.empty()) && s.sonde1 == 0 && s.sonde2 == 0)
        throw UsageError{"the y-t chart is that of the probes: give --probe1 X (and --probe2 X)"};
    if (s.erreger && !options.worksheet.empty())
        throw UsageError{"--worksheet shows a single reflection; leave out --source-reflects"};
    // Can only be decided now: it depends on the source, the end, the length and the speed, which
    // may follow --f on the command line or come from the link. Tenths in a link have to keep the
    // same rule.
    if (s.zehntel != 0 && !tunesFinely(s))
        throw UsageError{"--f in tenths of a hertz is for a resonance: give --source-reflects and "
                         "--end fixed or free, with a length of at least --c (and no --pulse)"};
    // Compared with the merged --t, so a step from the link counts too. The same step for both is
    // allowed.
    if (options.until >= 0 && options.until < s.t)
        throw UsageError{"--until must not be less than --t (" + std::to_string(s.t) + "), got '"
                         + std::to_string(options.until) + "'"};
    // Kept for last, as it may read a whole folder: it only runs for a command line that is
    // accepted otherwise.
    refuseSharedOutputs(options);
    return options;
}

std::string usageText()
{
    // Limits and start values are put in from the constants that setOption checks against, so the
    // help changes along with them.
    const auto range = [](int minimum, int maximum) {
        return std::to_string(minimum) + ".." + std::to_string(maximum);
    };
    const auto ranged = [&](const Range &r) { return range(r.minimum, r.maximum); };
    const auto start = [](const Range &r) { return std::to_string(r.start); };

    std::string text
        = "Usage: wellen-frame [options]\n"
          "Draws a wave travelling along a medium and its reflection at the end: one "
          "frame\nas a 650 x 260 PNG or as SVG, the displacements as CSV, or the whole "
          "run from step\n--t to the end of the wave's course as an animated GIF or a "
          "series of PNGs.\n\n";
    // One option: its name and value in the first 17 columns (a longer one on a line of its
    // own), then its meaning, whose further lines ('\n') are indented to the same column; a
    // default stands at column 62.
    const auto option
        = [&text](std::string_view name, std::string meaning, const std::string &byDefault = {}) {
              text += "  " + std::string(name);
              // Two blanks and 17 columns put the meaning at column 19. "--f HZ" with its 6
              // characters gets 11 blanks; "--resonance-svg FILE" has 20 and goes on a line of its
              // own.
              if (name.size() < 17)
                  text.append(17 - name.size(), ' ');
              else
                  text += "\n" + std::string(19, ' ');
              if (!byDefault.empty()) {
                  // The default goes at the end of the first line, not of the whole text.
                  // "infinite | fixed | free" is 23 characters long, so 20 blanks follow and the
                  // bracket stands at 19 + 43 = 62; a line of 43 or more gets one blank.
                  const std::size_t end = std::min(meaning.find('\n'), meaning.size());
                  meaning.insert(end, std::string(end < 43 ? 43 - end : 1, ' ') + "(default "
                                          + byDefault + ")");
              }
              // The line breaks are first turned into a character that does not occur in the
              // texts. A '\n' put in here would be found again by the next search, and the loop
              // would not end.
              for (std::size_t at; (at = meaning.find('\n')) != std::string::npos;)
                  meaning.replace(at, 1, "\1" + std::string(19, ' '));
              for (char &ch : meaning)
                  ch = ch == '\1' ? '\n' : ch;
              text += meaning + "\n";
          };

    const auto output = [&](std::string_view name) {
        const FileOption *file = fileOption(name);
        // A name that is not in kFileOptions adds no line to the help, so it has to be spelled
        // exactly as in the table.
        if (file != nullptr)
            option("--" + std::string(name) + " " + std::string(file->value),
                   std::string(file->help));
    };

    option("--f HZ",
           "frequency, " + ranged(kFrequencyRange)
               + "; with --source-reflects also in tenths\n(e.g. 10.3)",
           start(kFrequencyRange));
    option("--c PX", "propagation speed in px per step, " + ranged(kSpeedRange),
           start(kSpeedRange));
    option("--length PX", "length of the medium, " + ranged(kLengthRange), start(kLengthRange));
    option("--end MODE", "infinite | fixed | free", "infinite");
    option("--direction DIR", "up | down", "up");
    option("--t STEP", "step count, " + ranged(kStepRange), start(kStepRange));
    option("--state LINK", "the situation of a link to the web page, e.g.\n"
                           "'f=15&c=20&laenge=300&ende=fest&richtung=unten&t=25'; options\n"
                           "given beside it win");
    option("--sequence FILE", "a lesson's sequence of situations, one link a line (as the\n"
                              "page's Abfolge saves it): each line as --state, every output\n"
                              "numbered (bild.png: bild-01.png, bild-02.png, ...)");
    // The options of the menu that wellen-frame offers, from the form's table.
    for (const MenuEntry &entry : menuEntries()) {
        // The N marks the entries that take a number; the others are switches. The menu's files
        // follow further down, with FILE as their value.
        if (entry.toolFlag && !entry.file)
            option("--" + std::string(entry.toolFlag) + (entry.number ? " N" : ""), entry.toolHelp);
    }
    output("png");
    output("svg");
    output("csv");
    option("--csv-sep SEP",
           "cells of --csv separated by ',' or ';'\n"
           "(';' with decimal commas, for German spreadsheets)",
           "','");
    option("--at X", "with --csv: the values at place X over the run, one line per\n"
                     "step from --t to --until (a y-t diagram); X from 0 to the length\n"
                     "(" + std::to_string(kLastPosition)
                         + " on the infinite medium)");
    output("print-svg");
    output("print-png");
    option("--width PX", "width of --print-png, " + range(kPrintWidthMinimum, kPrintWidthMaximum)
                             + " (default " + std::to_string(kPrintWidthDefault) + ")");
    output("worksheet");
    option("--steps A,B,C,D", "the worksheet's four moments as steps instead");
    output("resonance-svg");
    output("resonance-png");
    output("chart-svg");
    output("chart-png");
    // The files of the menu's table made from the frame alone.
    for (const MenuEntry *entry : exportOptions())
        option("--" + std::string(entry->toolFlag) + " FILE", entry->toolHelp);
    output("gif");
    output("png-series");
    option("--until STEP", "last step of --gif, --png-series and --at, from --t to "
                               + std::to_string(kLastRunStep)
                               + " (default: the\n"
                                 "step at which the wave has run its course; later steps show the "
                                 "standing\nwave going on)");
    option("--pause MS", "wait per frame of the GIF in milliseconds, " + ranged(kPauseRange)
                             + " (default " + start(kPauseRange) + ")");
    option("--lang CODE",
           "language of the pictures, worksheets and messages: " + languageList()
               + "\n(qps: every text marked and lengthened, for testing)",
           "de");
    option("--help", "this text");
    option("--version", "the version of wellen-frame");
    // The closing paragraph, its lines filled up to 82 columns.
    const std::string closing
        = "At least one of " + fileOptionList("and")
          + " is required. Options take their value as '--opt VALUE' or '--opt=VALUE'. Files are "
            "written whole or not at all: if any output fails (exit status 1), every old file "
            "stays as it was.";
    text += "\n";
    // Where the current line begins in the whole text, so that its length is the difference
    // between the two.
    std::size_t lineStart = text.size();
    for (std::size_t at = 0; at < closing.size();) {
        const std::size_t space = std::min(closing.find(' ', at), closing.size());
        const std::string word = closing.substr(at, space - at);
        // The 1 is the blank before the word. With 78 columns in use a word of 3 still fits,
        // making 82, while one of 4 starts a new line. A line that is still empty is never broken,
        // so a word longer than the limit stands alone.
        if (text.size() > lineStart && text.size() - lineStart + 1 + word.size() > 82) {
            text += '\n';
            lineStart = text.size();
        } else if (text.size() > lineStart) {
            text += ' ';
        }
        text += word;
        // After the last word `space` is the length of the text, so `at` goes past it and the loop
        // ends.
        at = space + 1;
    }
    return text + "\n";
}

} // namespace wellen::frame_tool
