// wellen-frame: frames of the wave picture as PNG, SVG or an animated GIF, and the rows as CSV,
// without a window.

#include "options.h"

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
