#include "output/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace wellen {

namespace {

int writeToSink(GifFileType *gif, const GifByteType *data, int length)
{
    const auto &sink = *static_cast<const ByteSink *>(gif->UserData);
    return sink(reinterpret_cast<const char *>(data), static_cast<std::size_t>(length)) ? length
                                                                                        : 0;
}

int distance(Rgb a, Rgb b)
{
    const int dr = red(a) - red(b);
    const int dg = green(a) - green(b);
    const int db = blue(a) - blue(b);
    return dr * dr + dg * dg + db * db;
}

} // namespace

Rgb argbOf(Rgb pixel, PixelOrder order)
{
    if (order == PixelOrder::Argb)
        return pixel | 0xff000000u;
    return 0xff000000u | ((pixel & 0xffu) << 16) | (pixel & 0xff00u) | ((pixel >> 16) & 0xffu);
}

int gifDelay(int milliseconds)
{
    return std::max(2, static_cast<int>(std::lround(milliseconds / 10.0)));
}

GifWriter::GifWriter(ByteSink sink, const std::vector<Rgb> &exact,
                     const std::unordered_map<Rgb, long long> &histogram)
    : sink_(std::move(sink))
{
    constexpr std::size_t kColors = 256;
    palette_ = exact;
    std::vector<std::pair<long long, Rgb>> others;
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

    std::vector<GifColorType> colors(kColors, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        colors[i] = {static_cast<GifByteType>(red(palette_[i])),
                     static_cast<GifByteType>(green(palette_[i])),
                     static_cast<GifByteType>(blue(palette_[i]))};
    }

    int status = 0;
    gif_ = EGifOpen(&sink_, writeToSink, &status);
    if (!gif_) {
        error_ = GifErrorString(status);
        return;
    }
    EGifSetGifVersion(gif_, true);
    ColorMapObject *map = GifMakeMapObject(static_cast<int>(kColors), colors.data());
    check(EGifPutScreenDesc(gif_, kAreaWidth, kAreaHeight, 8, 0, map), "screen");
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
    if (result == GIF_ERROR && error_.empty())
        error_ = std::string("GIF ") + what + ": " + GifErrorString(gif_->Error);
}

unsigned char GifWriter::indexOf(Rgb color)
{
    color |= 0xff000000u;
    if (const auto it = index_.find(color); it != index_.end())
        return it->second;
    std::size_t best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        if (const int d = distance(color, palette_[i]); d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return index_.emplace(color, static_cast<unsigned char>(best)).first->second;
}

void GifWriter::addFrame(const RasterCanvas &frame, int centiseconds)
{
    if (!gif_ || !error_.empty())
        return;
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = centiseconds;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension),
          "frame delay");
    check(EGifPutImageDesc(gif_, 0, 0, kAreaWidth, kAreaHeight, false, nullptr), "frame");
    std::vector<GifPixelType> line(kAreaWidth);
    for (int y = 0; y < kAreaHeight && error_.empty(); ++y) {
        for (int x = 0; x < kAreaWidth; ++x)
            line[static_cast<std::size_t>(x)] = indexOf(argbOf(frame.pixel(x, y), frame.order()));
        check(EGifPutLine(gif_, line.data(), kAreaWidth), "frame");
    }
}

bool GifWriter::finish()
{
    if (!gif_)
        return false;
    int status = 0;
    const int result = EGifCloseFile(gif_, &status);
    gif_ = nullptr;
    if (result == GIF_ERROR && error_.empty())
        error_ = std::string("GIF: ") + GifErrorString(status);
    return error_.empty();
}

} // namespace wellen
