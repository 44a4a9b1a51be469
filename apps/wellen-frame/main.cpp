// wellen-frame: frames of the wave picture as PNG, SVG or an animated GIF, and the rows as CSV,
// without a window.

#include "options.h"

#include "form/menu.h"
#include "form/printable.h"
#include "model/wave.h"
#include "output/pdf_file.h"
#include "output/png_file.h"
#include "output/run_animation.h"
#include "output/staged_files.h"
#include "output/values_file.h"
#include "picture/frame.h"
#include "picture/print_picture.h"
#include "picture/probe_chart.h"
#include "picture/raster_canvas.h"
#include "picture/resonance_curve.h"
#include "picture/svg_canvas.h"
#include "picture/worksheet.h"
#include "texts/texts.h"

#ifdef WELLEN_WINDOWS
#include "windows_console.h"
#else
#include "print_png/print_png.h"

#include <QGuiApplication>
#include <QString>
#endif

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using wellen::frame_tool::Options;
using wellen::frame_tool::UsageError;

// Failed write: exit status 1 with the reason.
struct WriteError
{
    // The reason alone: run puts the program's name in front when it prints it.
    std::string message;
};

// Reads files.failure(), so it belongs right after a write or commit that returned false. It
// throws instead of returning a status, which lets the helpers below give up from any depth; run
// catches the error and turns it into exit status 1.
[[noreturn]] void fail(const wellen::StagedFiles &files)
{
    throw WriteError{"cannot write '" + wellen::printable(files.failure().file)
                     + "': " + files.failure().reason};
}

void write(wellen::StagedFiles &files, const std::string &name, const std::string &bytes)
{
    if (!files.write(name, bytes))
        fail(files);
}

// Standard output is a file like any other: a write or a close that fails is an error, not a
// success with nothing written.
bool finishStandardOutput()
{
    // The order matters. The flush pushes out what is still buffered, so that a full disk shows up
    // here; ferror remembers a failure of an earlier fwrite; the close comes last, because stdout
    // cannot be used after it.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout) && std::fclose(stdout) == 0)
        return true;
    // The stream's error flag can be set while errno is 0. EIO then stands in, so that the message
    // does not give success as its reason.
    std::cerr << "wellen-frame: cannot write to standard output: "
              << std::strerror(errno != 0 ? errno : EIO) << '\n';
    return false;
}

// Returns the exit status. It closes standard output, so it can be called once in a run, with the
// whole text.
int print(std::string_view text)
{
    // Cleared first, so that a value left by some earlier call is not reported as the reason for a
    // failure here.
    errno = 0;
    // The count it returns is not needed: a short write sets the stream's error flag, which
    // finishStandardOutput checks.
    std::fwrite(text.data(), 1, text.size(), stdout);
    return finishStandardOutput() ? 0 : 1;
}

wellen::WaveState stateOf(const Options &options)
{
    wellen::WaveState state;
    static_cast<wellen::Situation &>(state) = options.situation;
    return state;
}

std::int32_t lastStep(const Options &options)
{
    // Step 0 is a valid last step, so "not given" is -1 and the test is for 0 or more.
    return options.until >= 0 ? options.until : wellen::stopStep(stateOf(options));
}

// How far a long export has got, on standard error when that is a terminal (a script's log gets
// nothing): one line, rewritten in place a few times a second, with the time still needed once
// that can be told, and gone when the export is done.
class Progress
{
public:
    explicit Progress(const std::string &file)
        : file_(wellen::printable(file, 40))
        , shown_(isatty(STDERR_FILENO) == 1)
    { }
    ~Progress()
    {
        if (width_ > 0)
            show(std::string());
    }
    Progress(const Progress &) = delete;
    Progress &operator=(const Progress &) = delete;

    void operator()(int done, int total)
    {
        using namespace std::chrono_literals;
        if (!shown_)
            return;
        const Clock::time_point now = Clock::now();
        if (started_ == Clock::time_point{})
            started_ = next_ = now;
        if (now < next_ || total <= 0)
            return;
        next_ = now + 200ms;
        std::string line = "wellen-frame: writing " + file_ + ": "
                           + std::to_string(std::int64_t{done} * 100 / total) + " %";
        const double seconds = std::chrono::duration<double>(now - started_).count();
        if (seconds >= 3 && done > 0) {
            const double left = seconds * (total - done) / done;
            line += left >= 90 ? ", about " + std::to_string(std::lround(left / 60)) + " min left"
                               : ", about " + std::to_string(std::lround(left)) + " s left";
        }
        show(line);
    }

private:
    using Clock = std::chrono::steady_clock;

    // The line over the one before, blanks over what it was longer.
    void show(std::string line)
    {
        const std::size_t width = line.size();
        line.append(width_ > width ? width_ - width : 0, ' ');
        line = "\r" + line + (width == 0 ? "\r" : "");
        std::fwrite(line.data(), 1, line.size(), stderr);
        width_ = width;
    }

    std::string file_;
    bool shown_;
    Clock::time_point started_{};
    Clock::time_point next_{};
    std::size_t width_ = 0;
};

void writeGif(const Options &options, wellen::StagedFiles &files)
{
    Progress progress(options.gif);
    if (!files.write(options.gif, [&](const wellen::ByteSink &sink) {
            return wellen::writeRunGif(sink, stateOf(options), options.pause, lastStep(options),
                                       [&](int done, int total) {
                                           progress(done, total);
                                           return true;
                                       });
        }))
        fail(files);
}

// Each frame is written and closed before the next: a long series holds no files open.
void writeSeries(const Options &options, wellen::StagedFiles &files)
{
    Progress progress(options.pngSeries + "-*.png");
    const int total = wellen::runFrameCount(stateOf(options), lastStep(options));
    bool written = true;
    wellen::forEachRunFrame(
        stateOf(options), lastStep(options), [&](int index, const wellen::RasterCanvas &frame) {
            std::string number = std::to_string(index);
            number.insert(0, number.size() < 4 ? 4 - number.size() : 0, '0');
            written
                = files.write(options.pngSeries + "-" + number + ".png", wellen::pngFile(frame));
            progress(index + 1, total);
            return written;
        });
    if (!written)
        fail(files);
}

// Standard output redirected into a file that is also an output would lose one of them.
void refuseStandardOutputAsFile(const Options &options)
{
    struct stat out = {};
    if (options.csv != "-" || fstat(STDOUT_FILENO, &out) != 0 || !S_ISREG(out.st_mode))
        return;
    for (const auto &[name, file] : wellen::frame_tool::outputFiles(options)) {
        struct stat st = {};
        if (stat(file.c_str(), &st) == 0 && st.st_dev == out.st_dev && st.st_ino == out.st_ino)
            throw UsageError{"--csv - and --" + name
                             + " name the same file: standard output goes to '"
                             + wellen::printable(file) + "'"};
    }
}

std::string worksheetPdf(const Options &options)
{
    wellen::WorksheetSteps steps = wellen::worksheetSteps(options.situation);
    if (!options.steps.empty())
        std::copy(options.steps.begin(), options.steps.end(), steps.begin());
    return wellen::pdfFile(wellen::worksheetPages(options.situation, steps),
                           wellen::texts::kWorksheetTitle);
}

#ifndef WELLEN_WINDOWS
// Text needs Qt's fonts, and those a GUI application; one without a screen will do.
struct OffscreenQt
{
    int argc = 3;
    char name[13] = "wellen-frame";
    char platform[10] = "-platform";
    char offscreen[10] = "offscreen";
    char *argv[4] = {name, platform, offscreen, nullptr};
    QGuiApplication application{argc, argv};
};

// A picture drawn as vectors at a width, as PNG (with Qt's painter, Qt's application running).
void writeVectorPng(const wellen::VectorPicture &picture, int width, const std::string &file,
                    wellen::StagedFiles &files)
{
    const QByteArray png = wellen::vectorPng(picture, width);
    if (png.isEmpty())
        throw WriteError{"cannot write '" + file + "': the PNG could not be encoded"};
    write(files, file, png.toStdString());
}
#endif

// Every file of one situation, made and staged (what goes to standard output into `out`).
void stage(const Options &options, wellen::StagedFiles &files, std::string &out)
{
    wellen::WaveState state = stateOf(options);
    wellen::RasterCanvas canvas;
    const auto frame = std::make_unique<wellen::Scene>();
    wellen::redraw(canvas, state, state.ende, state.richtung, *frame);
    std::string csv;
    if (options.at >= 0)
        csv = wellen::valuesOverTimeCsv(stateOf(options), options.at, lastStep(options),
                                        options.csvStyle);
    else if (!options.csv.empty())
        csv = wellen::valuesCsv(state, options.csvStyle);
    // The probes' chart up to the frame's step: its steps worked out, never the run from 0.
    wellen::ProbeTrace trace;
    if (!options.chartSvg.empty() || !options.chartPng.empty() || options.situation.druckDiagramm)
        trace.follow(state);
    const wellen::PrintOptions printing{.blackAndWhite = options.situation.schwarzweiss,
                                        .chart
                                        = options.situation.druckDiagramm ? &trace : nullptr};
    if (!options.png.empty())
        write(files, options.png, wellen::pngFile(canvas));
    if (!options.svg.empty())
        write(files, options.svg, wellen::frameSvg(*frame));
    if (!options.printSvg.empty())
        write(files, options.printSvg, wellen::vectorSvg(wellen::printPicture(*frame, printing)));
#ifndef WELLEN_WINDOWS
    if (!options.printPng.empty())
        writeVectorPng(wellen::printPicture(*frame, printing),
                       options.width >= 0 ? options.width : wellen::kPrintWidthDefault,
                       options.printPng, files);
#endif
    if (!options.resonanceSvg.empty())
        write(files, options.resonanceSvg, wellen::vectorSvg(wellen::resonanceCurve(state)));
    if (!options.chartSvg.empty())
        write(files, options.chartSvg, wellen::vectorSvg(wellen::probeChart(*frame, trace)));
#ifndef WELLEN_WINDOWS
    if (!options.chartPng.empty())
        writeVectorPng(wellen::probeChart(*frame, trace), 1300, options.chartPng, files);
    if (!options.resonancePng.empty())
        writeVectorPng(wellen::resonanceCurve(state), 1300, options.resonancePng, files);
#endif
    if (!options.worksheet.empty())
        write(files, options.worksheet, worksheetPdf(options));
    for (const auto &[flag, file] : options.exports) {
        for (const wellen::MenuEntry &entry : wellen::menuEntries()) {
            if (entry.file && entry.toolFlag && flag == entry.toolFlag)
                write(files, file, entry.file->bytes(*frame));
        }
    }
    if (!options.csv.empty() && options.csv != "-")
        write(files, options.csv, csv);
    if (!options.gif.empty())
        writeGif(options, files);
    if (!options.pngSeries.empty())
        writeSeries(options, files);
    if (options.csv == "-")
        out = csv;
}

// The situation of the options, or each of a sequence's.
int run(const Options &options)
{
    const std::vector<Options> &all
        = options.runs.empty() ? std::vector<Options>{options} : options.runs;
#ifndef WELLEN_WINDOWS
    std::unique_ptr<OffscreenQt> qt;
    if (std::any_of(all.begin(), all.end(), [](const Options &o) {
            return !o.printPng.empty() || !o.resonancePng.empty() || !o.chartPng.empty();
        })) {
        // Qt's notes about the environment (no runtime folder, say) are not the tool's to print.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::cerr << "wellen-frame: " << text.toStdString() << '\n';
        });
        qt = std::make_unique<OffscreenQt>();
    }
#endif
    // Every file is made and staged first; standard output gets its part next, and only then
    // are the files put in place: a failure anywhere before leaves every old file as it was.
    try {
        wellen::StagedFiles files;
        std::string out;
        for (const Options &situation : all)
            stage(situation, files, out);
        if (options.csv == "-" && print(out) != 0)
            return 1;
        if (!files.commit())
            fail(files);
    } catch (const WriteError &e) {
        std::cerr << "wellen-frame: " << e.message << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Stopped by Ctrl+C, a closed terminal, kill or a reader that went away: what is staged goes
    // with the process. A file beyond the size limit fails as a write that fails, said in words.
#ifdef WELLEN_WINDOWS
    // Windows knows only these of the signals (Ctrl+C, and a request to end).
    wellen::removeStagedFilesOnSignals({SIGINT, SIGTERM});
    (void)argc;
    (void)argv;
    wellen::frame_tool::setUpWindowsConsole();
    const std::vector<std::string> args = wellen::frame_tool::windowsArguments();
#else
    wellen::removeStagedFilesOnSignals({SIGINT, SIGTERM, SIGHUP, SIGPIPE});
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
#endif
    if (std::find(args.begin(), args.end(), "--version") != args.end())
        return print("wellen-frame " WELLEN_VERSION "\n");
    std::optional<Options> options;
    try {
        options = wellen::frame_tool::parseOptions(args);
        if (options)
            refuseStandardOutputAsFile(*options);
    } catch (const UsageError &e) {
        std::cerr << "wellen-frame: " << e.message << '\n';
        return 2;
    }
    if (!options)
        return print(wellen::frame_tool::usageText());
#ifdef WELLEN_WINDOWS
    // The PNG of a picture for print is drawn by Qt's painter, which the Windows tool is built
    // without.
    if (!options->printPng.empty() || !options->resonancePng.empty()) {
        std::cerr << "wellen-frame: --print-png and --resonance-png are not available in the "
                     "Windows version; --print-svg and --resonance-svg write the same pictures "
                     "as SVG\n";
        return 2;
    }
#endif
    return run(*options);
}
