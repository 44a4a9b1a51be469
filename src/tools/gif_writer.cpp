/*
 * Turns a sequence of pictures into GIF data through giflib, whose bytes reach a QIODevice by way
 * of writeToDevice(). The constructor fixes one global palette and writes the header, addFrame()
 * appends pictures in playing order, and finish() closes the stream and tells whether everything
 * worked. The first failure stays in error_, and from then on addFrame() writes nothing. The
 * device has to outlive the writer, whose destructor may still write to it.
 */
#include "gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// giflib compares the returned count with the length it asked for, so a short write or the
// device's -1 becomes a GIF error.
int writeToDevice(GifFileType *gif, const GifByteType *data, int length)
{
    auto *device = static_cast<QIODevice *>(gif->UserData);
    return static_cast<int>(device->write(reinterpret_cast<const char *>(data), length));
}

// Squared, which keeps the order of distances without a root; the largest value, black to white,
// is 3 * 255 * 255 = 195075 and fits an int.
int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

} // namespace

int gifDelay(int milliseconds)
{
    // 25 ms gives 2.5 and rounds to 3, 300 ms gives 30, while 1 ms rounds to 0 and is raised to 2.
    return std::max(2, static_cast<int>(std::lround(milliseconds / 10.0)));
}

GifWriter::GifWriter(QIODevice &device, QSize size, const std::vector<QRgb> &exact,
                     const std::unordered_map<QRgb, long long> &histogram)
    : size_(size)
{
    constexpr std::size_t kColors = 256;
    palette_ = exact;
    std::vector<std::pair<long long, QRgb>> others;
    for (const auto &[color, count] : histogram) {
        if (std::find(exact.begin(), exact.end(), color) == exact.end())
            others.push_back({count, color});
    }
    // Most frequent first; equal counts by colour, so the palette does not depend on hashing.
    std::sort(others.begin(), others.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    for (const auto &[count, color] : others) {
        if (palette_.size() == kColors)
            break;
        palette_.push_back(color);
    }
    for (std::size_t i = 0; i < palette_.size(); ++i)
        index_.emplace(palette_[i], static_cast<unsigned char>(i));

    // GifMakeMapObject() wants a power of two and reads that many entries, so the places after a
    // short palette are filled with black.
    std::vector<GifColorType> colors(kColors, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        colors[i] = {static_cast<GifByteType>(qRed(palette_[i])),
                     static_cast<GifByteType>(qGreen(palette_[i])),
                     static_cast<GifByteType>(qBlue(palette_[i]))};
    }

    int status = 0;
    gif_ = EGifOpen(&device, writeToDevice, &status);
    if (!gif_) {
        error_ = GifErrorString(status);
        return;
    }
    // Has to precede the screen descriptor, which writes the version into the header.
    EGifSetGifVersion(gif_, true);
    ColorMapObject *map = GifMakeMapObject(static_cast<int>(kColors), colors.data());
    check(EGifPutScreenDesc(gif_, size.width(), size.height(), 8, 0, map), "screen");
    GifFreeMapObject(map);
    // Loop forever (the NETSCAPE2.0 application extension).
    static const GifByteType netscape[] = "NETSCAPE2.0";
    static const GifByteType loop[] = {1, 0, 0};
    check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE), "loop");
    check(EGifPutExtensionBlock(gif_, 11, netscape), "loop");
    check(EGifPutExtensionBlock(gif_, 3, loop), "loop");
    check(EGifPutExtensionTrailer(gif_), "loop");
}

GifWriter::~GifWriter()
{
    if (gif_)
        EGifCloseFile(gif_, nullptr);
}

void GifWriter::check(int result, const char *what)
{
    // Later failures are often consequences of the first, so only that one is kept.
    if (result == GIF_ERROR && error_.empty())
        error_ = std::string("GIF ") + what + ": " + GifErrorString(gif_->Error);
}

unsigned char GifWriter::indexOf(QRgb color)
{
    color |= 0xff000000u;
    if (const auto it = index_.find(color); it != index_.end())
        return it->second;
    std::size_t best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        // Strictly smaller: of two equally near colours the earlier one wins, and the exact
        // colours come first.
        if (const int d = distance(color, palette_[i]); d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    // Remembered under the colour asked for, so the search runs once per unknown colour.
    return index_.emplace(color, static_cast<unsigned char>(best)).first->second;
}

void GifWriter::addFrame(const QImage &frame, int centiseconds)
{
    if (!gif_ || !error_.empty())
        return;
    // The control block applies to the image after it, so it is written anew before each frame.
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = centiseconds;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension),
          "frame delay");
    check(EGifPutImageDesc(gif_, 0, 0, size_.width(), size_.height(), false, nullptr), "frame");
    std::vector<GifPixelType> line(static_cast<std::size_t>(size_.width()));
    for (int y = 0; y < size_.height() && error_.empty(); ++y) {
        // Rows are read as QRgb: the frame needs 32-bit pixels and at least the size given to the
        // constructor.
        const auto *row = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        for (int x = 0; x < size_.width(); ++x)
            line[static_cast<std::size_t>(x)] = indexOf(row[x]);
        check(EGifPutLine(gif_, line.data(), size_.width()), "frame");
    }
}

bool GifWriter::finish()
{
    if (!gif_)
        return false;
    int status = 0;
    const int result = EGifCloseFile(gif_, &status);
    // The handle is gone after closing; the destructor must not close it again.
    gif_ = nullptr;
    if (result == GIF_ERROR && error_.empty())
        error_ = std::string("GIF: ") + GifErrorString(status);
    return error_.empty();
}
