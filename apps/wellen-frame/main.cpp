// wellen-frame: frames of the wave picture as PNG, SVG or an animated GIF, and the rows as CSV,
// without a window.

#include "options.h"

#include "model/wave.h"
#include "output/pdf_file.h"
#include "output/png_file.h"
#include "output/run_animation.h"
#include "output/values_file.h"
#include "picture/frame.h"
#include "picture/print_picture.h"
#include "picture/raster_canvas.h"
#include "picture/svg_canvas.h"
#include "picture/worksheet.h"
#include "print_png/print_png.h"

#include <QFileInfo>
#include <QGuiApplication>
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

using wellen::frame_tool::Options;
using wellen::frame_tool::UsageError;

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
    state.puls = options.pulse;
    state.knoten = options.nodes;
    state.sekunden = options.seconds;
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

wellen::VectorPicture printPicture(const Options &options)
{
    wellen::WaveState state = stateOf(options);
    return wellen::printPicture(state, options.mode, options.direction,
                                {.blackAndWhite = options.blackAndWhite});
}

std::string worksheetPdf(const Options &options)
{
    const wellen::WaveState state = stateOf(options);
    wellen::WorksheetSteps steps = wellen::worksheetSteps(state);
    if (!options.steps.empty())
        std::copy(options.steps.begin(), options.steps.end(), steps.begin());
    return wellen::pdfFile(wellen::worksheetPages(state, options.mode, options.direction, steps),
                           wellen::kWorksheetTitle);
}

void writePrintPng(const Options &options, StagedFiles &files)
{
    // Text needs Qt's fonts, and those a GUI application; one without a screen will do.
    int argc = 3;
    char name[] = "wellen-frame", platform[] = "-platform", offscreen[] = "offscreen";
    char *argv[] = {name, platform, offscreen, nullptr};
    // Qt's notes about the environment (no runtime folder, say) are not the tool's to print.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << "wellen-frame: " << text.toStdString() << '\n';
    });
    const QGuiApplication application(argc, argv);
    const QByteArray png = wellen::vectorPng(
        printPicture(options), options.width >= 0 ? options.width : wellen::kPrintWidthDefault);
    if (png.isEmpty())
        throw WriteError{"cannot write '" + options.printPng + "': the PNG could not be encoded"};
    files.write(options.printPng, png.toStdString());
}

int run(const Options &options)
{
    wellen::WaveState state = stateOf(options);
    wellen::RasterCanvas canvas;
    wellen::redraw(canvas, state, options.mode, options.direction);
    std::string csv;
    if (options.at >= 0)
        csv = wellen::valuesOverTimeCsv(stateOf(options), options.mode, options.direction,
                                        options.at, lastStep(options));
    else if (!options.csv.empty())
        csv = wellen::valuesCsv(state, options.mode);
    try {
        StagedFiles files;
        if (!options.png.empty())
            files.write(options.png, wellen::pngFile(canvas));
        if (!options.svg.empty())
            files.write(options.svg,
                        wellen::frameSvg(stateOf(options), options.mode, options.direction));
        if (!options.printSvg.empty())
            files.write(options.printSvg, wellen::vectorSvg(printPicture(options)));
        if (!options.printPng.empty())
            writePrintPng(options, files);
        if (!options.worksheet.empty())
            files.write(options.worksheet, worksheetPdf(options));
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
        options = wellen::frame_tool::parseOptions(args);
    } catch (const UsageError &e) {
        std::cerr << "wellen-frame: " << e.message << '\n';
        return 2;
    }
    if (!options) {
        std::cout << wellen::frame_tool::usageText();
        return 0;
    }
    return run(*options);
}
