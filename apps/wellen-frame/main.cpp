// wellen-frame: frames of the wave picture as PNG, SVG or an animated GIF, and the rows as CSV,
// without a window.

#include "model/wave.h"
#include "output/png_file.h"
#include "output/run_animation.h"
#include "output/values_file.h"
#include "picture/frame.h"
#include "picture/raster_canvas.h"
#include "picture/svg_canvas.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kUsage = R"(Usage: wellen-frame [options]
Draws a wave travelling along a medium and its reflection at the end: one frame
as a 650 x 260 PNG or as SVG, the displacements as CSV, or the whole run from step
--t to the end of the wave's course as an animated GIF or a series of PNGs.

  --f HZ           frequency, 5..20                          (default 10)
  --c PX           propagation speed in px per step, 5..40    (default 20)
  --length PX      length of the medium, 0..649               (default 400)
  --end MODE       infinite | fixed | free                    (default infinite)
  --direction DIR  up | down                                  (default up)
  --t STEP         step count, 0..100000                      (default 0)
  --png FILE       write the frame as a 650 x 260 PNG
  --svg FILE       write the frame as SVG: the same picture as vectors, for print
  --csv FILE       write the values as CSV; '-' is standard output
  --gif FILE       write the run from --t on as an animated GIF
  --png-series PREFIX
                   write the same frames as PREFIX-0000.png, PREFIX-0001.png, ...
  --until STEP     last step of --gif and --png-series, from --t to 200000 (default: the
                   step at which the wave has run its course; later steps show the standing
                   wave going on)
  --pause MS       wait per frame of the GIF in milliseconds, 1..300 (default 150)
  --help           this text
  --version        the version of wellen-frame

At least one of --png, --svg, --csv, --gif and --png-series is required. Options take their value as
'--opt VALUE' or '--opt=VALUE'.
)";

// Bad input: exit status 2 with one line on standard error.
struct UsageError
{
    std::string message;
};

struct Options
{
    int f = 10;
    int c = 20;
    int length = 400;
    int mode = wellen::kUnendlichLang;
    int direction = wellen::kNachOben;
    int t = 0;
    int pause = 150;
    int until = -1; // not given
    std::string png;
    std::string svg;
    std::string csv;
    std::string gif;
    std::string pngSeries;
};

struct IntOption
{
    int Options::*field;
    int min;
    int max;
};

struct WordOption
{
    int Options::*field;
    std::vector<std::pair<std::string_view, int>> words;
};

const std::map<std::string_view, IntOption> kIntOptions = {
    {"f", {&Options::f, 5, 20}},
    {"c", {&Options::c, 5, 40}},
    {"length", {&Options::length, 0, 649}},
    {"t", {&Options::t, 0, 100000}},
    {"pause", {&Options::pause, 1, 300}},
    {"until", {&Options::until, 0, 200000}},
};

const std::map<std::string_view, WordOption> kWordOptions = {
    {"end",
     {&Options::mode,
      {{"infinite", wellen::kUnendlichLang},
       {"fixed", wellen::kFestesEnde},
       {"free", wellen::kLosesEnde}}}},
    {"direction", {&Options::direction, {{"up", wellen::kNachOben}, {"down", wellen::kNachUnten}}}},
};

const std::map<std::string_view, std::string Options::*> kFileOptions = {
    {"png", &Options::png},
    {"svg", &Options::svg},
    {"csv", &Options::csv},
    {"gif", &Options::gif},
    {"png-series", &Options::pngSeries},
};

std::string rangeText(const IntOption &o)
{
    return "a whole number from " + std::to_string(o.min) + " to " + std::to_string(o.max);
}

std::string wordsText(const WordOption &o)
{
    std::string text = "one of ";
    for (std::size_t i = 0; i < o.words.size(); ++i)
        text += (i == 0 ? "" : ", ") + std::string(o.words[i].first);
    return text;
}

// What an option accepts, for the message when its value is missing.
std::string acceptedText(std::string_view name)
{
    if (auto it = kIntOptions.find(name); it != kIntOptions.end())
        return rangeText(it->second);
    if (auto it = kWordOptions.find(name); it != kWordOptions.end())
        return wordsText(it->second);
    if (name == "png-series")
        return "a prefix for the file names";
    return name == "csv" ? "a file name, or '-' for standard output" : "a file name";
}

void setOption(Options &options, std::string_view name, const std::string &value)
{
    const std::string flag = "--" + std::string(name);
    if (auto it = kIntOptions.find(name); it != kIntOptions.end()) {
        const IntOption &o = it->second;
        long long number = 0;
        const char *end = value.data() + value.size();
        const auto [ptr, ec] = std::from_chars(value.data(), end, number);
        if (value.empty() || ptr != end || ec != std::errc() || number < o.min || number > o.max)
            throw UsageError{flag + " must be " + rangeText(o) + ", got '" + value + "'"};
        options.*o.field = static_cast<int>(number);
        return;
    }
    if (auto it = kWordOptions.find(name); it != kWordOptions.end()) {
        for (const auto &[word, index] : it->second.words) {
            if (value == word) {
                options.*it->second.field = index;
                return;
            }
        }
        throw UsageError{flag + " must be " + wordsText(it->second) + ", got '" + value + "'"};
    }
    const auto it = kFileOptions.find(name);
    if (value.empty())
        throw UsageError{flag + " needs " + acceptedText(name)};
    if (value == "-" && name != "csv")
        throw UsageError{flag + " needs a file name; '-' (standard output) is only for --csv"};
    if (value != "-" && name != "png-series" && QFileInfo(QString::fromStdString(value)).isDir())
        throw UsageError{flag + " must name a file, '" + value + "' is a folder"};
    options.*it->second = value;
}

bool isKnown(std::string_view name)
{
    return kIntOptions.contains(name) || kWordOptions.contains(name) || kFileOptions.contains(name);
}

// Returns nullopt when --help was asked for.
std::optional<Options> parse(const std::vector<std::string> &args)
{
    for (const auto &arg : args) {
        if (arg == "--help" || arg == "-h")
            return std::nullopt;
    }
    Options options;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (!arg.starts_with("--"))
            throw UsageError{"unexpected argument '" + arg + "' (see --help)"};
        const std::size_t eq = arg.find('=');
        const std::string name
            = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
        if (!isKnown(name))
            throw UsageError{"unknown option '--" + name + "' (see --help)"};
        if (std::find(seen.begin(), seen.end(), name) != seen.end())
            throw UsageError{"--" + name + " is given more than once"};
        seen.push_back(name);
        std::string value;
        if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            throw UsageError{"--" + name + " needs a value: " + acceptedText(name)};
        }
        setOption(options, name, value);
    }
    if (options.png.empty() && options.svg.empty() && options.csv.empty() && options.gif.empty()
        && options.pngSeries.empty())
        throw UsageError{
            "nothing to write: give --png, --svg, --csv, --gif or --png-series (see --help)"};
    if (options.until >= 0 && options.gif.empty() && options.pngSeries.empty())
        throw UsageError{"--until is the last step of --gif or --png-series; give one of them"};
    if (options.until >= 0 && options.until < options.t)
        throw UsageError{"--until must not be less than --t (" + std::to_string(options.t)
                         + "), got '" + std::to_string(options.until) + "'"};
    return options;
}

// Failed write: exit status 1 with the reason.
struct WriteError
{
    std::string message;
};

// Files written into temporaries beside their targets; nothing replaces a target until all are
// written, so a failure leaves none behind.
class StagedFiles
{
public:
    QSaveFile &open(const std::string &name)
    {
        files_.push_back(std::make_unique<QSaveFile>(QString::fromStdString(name)));
        QSaveFile &file = *files_.back();
        if (!file.open(QIODevice::WriteOnly))
            fail(file);
        return file;
    }

    void write(const std::string &name, const std::string &data)
    {
        QSaveFile &file = open(name);
        if (file.write(data.data(), static_cast<qint64>(data.size()))
            != static_cast<qint64>(data.size()))
            fail(file);
    }

    void commitAll()
    {
        for (auto &file : files_) {
            if (!file->commit())
                fail(*file);
        }
    }

    [[noreturn]] static void fail(const QSaveFile &file, const std::string &reason = {})
    {
        throw WriteError{"cannot write '" + file.fileName().toStdString()
                         + "': " + (reason.empty() ? file.errorString().toStdString() : reason)};
    }

private:
    std::vector<std::unique_ptr<QSaveFile>> files_;
};

wellen::WaveState stateOf(const Options &options)
{
    wellen::WaveState state;
    state.f = options.f;
    state.c = options.c;
    state.laenge = options.length;
    state.t = options.t;
    return state;
}

std::int32_t lastStep(const Options &options)
{
    return options.until >= 0 ? options.until : wellen::stopStep(stateOf(options));
}

void writeGif(const Options &options, StagedFiles &files)
{
    QSaveFile &file = files.open(options.gif);
    const wellen::ByteSink sink = [&file](const char *data, std::size_t size) {
        return file.write(data, static_cast<qint64>(size)) == static_cast<qint64>(size);
    };
    const std::string error = wellen::writeRunGif(
        sink, stateOf(options), options.mode, options.direction, options.pause, lastStep(options));
    if (!error.empty())
        StagedFiles::fail(file, error);
}

void writeSeries(const Options &options, StagedFiles &files)
{
    wellen::forEachRunFrame(
        stateOf(options), options.mode, options.direction, lastStep(options),
        [&](int index, const wellen::RasterCanvas &frame) {
            const std::string name
                = options.pngSeries + "-"
                  + QStringLiteral("%1").arg(index, 4, 10, QLatin1Char('0')).toStdString() + ".png";
            files.write(name, wellen::pngFile(frame));
            return true;
        });
}

int run(const Options &options)
{
    wellen::WaveState state = stateOf(options);
    wellen::RasterCanvas canvas;
    wellen::redraw(canvas, state, options.mode, options.direction);
    const std::string csv
        = options.csv.empty() ? std::string() : wellen::valuesCsv(state, options.mode);
    try {
        StagedFiles files;
        if (!options.png.empty())
            files.write(options.png, wellen::pngFile(canvas));
        if (!options.svg.empty())
            files.write(options.svg,
                        wellen::frameSvg(stateOf(options), options.mode, options.direction));
        if (!options.csv.empty() && options.csv != "-")
            files.write(options.csv, csv);
        if (!options.gif.empty())
            writeGif(options, files);
        if (!options.pngSeries.empty())
            writeSeries(options, files);
        files.commitAll();
    } catch (const WriteError &e) {
        std::cerr << "wellen-frame: " << e.message << '\n';
        return 1;
    }
    if (options.csv == "-")
        std::cout << csv << std::flush;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (std::find(args.begin(), args.end(), "--version") != args.end()) {
        std::cout << "wellen-frame " << WELLEN_VERSION << '\n';
        return 0;
    }
    std::optional<Options> options;
    try {
        options = parse(args);
    } catch (const UsageError &e) {
        std::cerr << "wellen-frame: " << e.message << '\n';
        return 2;
    }
    if (!options) {
        std::cout << kUsage;
        return 0;
    }
    return run(*options);
}
