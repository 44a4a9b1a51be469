#include "output/gif_writer.h"

#include "output/gif_lzw.h"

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

// The colour table: the palette, black after it, 2^bits entries.
ColorMapObject *colorMap(const std::vector<Rgb> &palette, int bits)
{
    std::vector<GifColorType> colors(std::size_t{1} << bits, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette.size(); ++i) {
        colors[i] = {static_cast<GifByteType>(red(palette[i])),
                     static_cast<GifByteType>(green(palette[i])),
                     static_cast<GifByteType>(blue(palette[i]))};
    }
    return GifMakeMapObject(1 << bits, colors.data());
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
    // The smallest table that holds the palette and, if there is room, an index no colour uses
    // (transparent in a frame that needs every colour).
    const std::size_t entries = std::min(palette_.size() + 1, kColors);
    tableBits_ = 1;
    while ((std::size_t{1} << tableBits_) < entries)
        ++tableBits_;

    int status = 0;
    gif_ = EGifOpen(&sink_, writeToSink, &status);
    if (!gif_) {
        error_ = GifErrorString(status);
        return;
    }
    EGifSetGifVersion(gif_, true);
    ColorMapObject *map = colorMap(palette_, tableBits_);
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

namespace {

void putWord(std::string &out, int value)
{
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>((value >> 8) & 0xff));
}

} // namespace

std::string GifWriter::encodedImage(const Rectangle &area, const std::vector<unsigned char> &pixels,
                                    int transparent, int centiseconds) const
{
    // A frame of a few colours far down the palette (the step counter's shades) may take a table
    // of its own with just those, its pixels renumbered into it.
    std::vector<int> renumbered(std::size_t{1} << tableBits_, -1);
    std::vector<Rgb> own;
    const auto number = [&](int index) {
        int &n = renumbered[static_cast<std::size_t>(index)];
        if (n < 0) {
            n = static_cast<int>(own.size());
            own.push_back(static_cast<std::size_t>(index) < palette_.size()
                              ? palette_[static_cast<std::size_t>(index)]
                              : 0xff000000u);
        }
        return n;
    };
    int largest = std::max(transparent, 0);
    for (const unsigned char index : pixels) {
        largest = std::max<int>(largest, index);
        number(index);
    }
    if (transparent >= 0)
        number(transparent);
    const auto bitsFor = [](int largestIndex) {
        int bits = 1;
        while ((1 << bits) <= largestIndex)
            ++bits;
        return bits;
    };
    // The codes need only cover the indices the frame uses: the palette's first colours are the
    // picture's own and the most frequent, so a frame of curves needs a few bits, not eight.
    const int fileBits = bitsFor(largest);
    const int ownBits = bitsFor(static_cast<int>(own.size()) - 1);
    const auto image = [&](bool ownTable) {
        std::string bytes;
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.DelayTime = centiseconds;
        control.TransparentColor = transparent < 0 ? NO_TRANSPARENT_COLOR
                                   : ownTable      ? renumbered[std::size_t(transparent)]
                                                   : transparent;
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&control, extension);
        bytes += {'\x21', '\xf9', static_cast<char>(length)};
        bytes.append(reinterpret_cast<const char *>(extension), length);
        bytes.push_back('\0');
        bytes.push_back('\x2c');
        putWord(bytes, area.left);
        putWord(bytes, area.top);
        putWord(bytes, area.width);
        putWord(bytes, area.height);
        if (!ownTable) {
            bytes.push_back('\0');
            return bytes + gifImageData(pixels, fileBits);
        }
        bytes.push_back(static_cast<char>(0x80 | (ownBits - 1)));
        for (std::size_t i = 0; i < std::size_t{1} << ownBits; ++i) {
            const Rgb colour = i < own.size() ? own[i] : 0xff000000u;
            bytes += {static_cast<char>(red(colour)), static_cast<char>(green(colour)),
                      static_cast<char>(blue(colour))};
        }
        std::vector<unsigned char> local(pixels.size());
        std::transform(pixels.begin(), pixels.end(), local.begin(), [&](unsigned char index) {
            return static_cast<unsigned char>(renumbered[index]);
        });
        return bytes + gifImageData(local, ownBits);
    };
    std::string best = image(false);
    if (ownBits < fileBits) {
        std::string withOwn = image(true);
        if (withOwn.size() < best.size())
            best = std::move(withOwn);
    }
    return best;
}

void GifWriter::addFrame(const RasterCanvas &frame, int centiseconds)
{
    if (!gif_ || !error_.empty())
        return;
    std::vector<unsigned char> indices(std::size_t{kAreaWidth} * kAreaHeight);
    for (int y = 0; y < kAreaHeight; ++y) {
        for (int x = 0; x < kAreaWidth; ++x) {
            indices[std::size_t{kAreaWidth} * y + x]
                = indexOf(argbOf(frame.pixel(x, y), frame.order()));
        }
    }
    // The rectangle that changed since the frame shown last; the whole first frame; one pixel of
    // a frame that changed nothing (it still takes its time).
    Rectangle area{0, 0, kAreaWidth, kAreaHeight};
    if (!shown_.empty()) {
        int left = kAreaWidth, right = -1, top = kAreaHeight, bottom = -1;
        for (int y = 0; y < kAreaHeight; ++y) {
            for (int x = 0; x < kAreaWidth; ++x) {
                const std::size_t at = std::size_t{kAreaWidth} * y + x;
                if (indices[at] != shown_[at]) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        area = right < 0 ? Rectangle{0, 0, 1, 1}
                         : Rectangle{left, top, right - left + 1, bottom - top + 1};
    }
    std::vector<unsigned char> pixels;
    std::vector<bool> unchanged; // since the frame shown last
    pixels.reserve(std::size_t(area.width) * area.height);
    std::vector<bool> changing(std::size_t{1} << tableBits_, false);
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            const std::size_t at = std::size_t{kAreaWidth} * y + x;
            pixels.push_back(indices[at]);
            const bool same = !shown_.empty() && indices[at] == shown_[at];
            unchanged.push_back(same);
            if (!same)
                changing[indices[at]] = true;
        }
    }
    std::string image = encodedImage(area, pixels, -1, centiseconds);
    // Unchanged pixels show the same whether written as themselves or as transparent (the first
    // index that no changed pixel needs; a small one keeps the codes short), so each may be
    // either: whichever makes the runs and repeated rows that compress. Tried: in each row,
    // transparent outside the changed pixels' span and themselves within it (a moving curve's
    // old place and the background between are then one colour); every one transparent; each
    // continuing the pixel on its left, else the one above, else itself where it has the most
    // frequent colour, else transparent; the most frequent colour kept and the rest transparent.
    const auto free = std::find(changing.begin(), changing.end(), false);
    if (!shown_.empty() && free != changing.end()) {
        const auto clear = static_cast<unsigned char>(free - changing.begin());
        std::vector<std::size_t> counts(std::size_t{1} << tableBits_, 0);
        for (const unsigned char index : pixels)
            ++counts[index];
        const auto background = static_cast<unsigned char>(
            std::max_element(counts.begin(), counts.end()) - counts.begin());
        enum Rule { span, allClear, continued, backgroundKept };
        const auto variant = [&](Rule rule) {
            std::vector<unsigned char> chosen = pixels;
            for (int row = 0; row < area.height; ++row) {
                const std::size_t first = std::size_t(row) * std::size_t(area.width);
                const std::size_t end = first + std::size_t(area.width);
                std::size_t from = end, to = first;
                for (std::size_t at = first; at < end; ++at) {
                    if (!unchanged[at]) {
                        from = std::min(from, at);
                        to = at;
                    }
                }
                for (std::size_t at = first; at < end; ++at) {
                    if (!unchanged[at])
                        continue;
                    const int left = at > first ? chosen[at - 1] : -1;
                    const int above = row > 0 ? chosen[at - std::size_t(area.width)] : -1;
                    const auto fits = [&](int n) { return n == pixels[at] || n == clear; };
                    switch (rule) {
                    case span:
                        if (at < from || at > to)
                            chosen[at] = clear;
                        break;
                    case allClear:
                        chosen[at] = clear;
                        break;
                    case continued:
                        if (fits(left))
                            chosen[at] = static_cast<unsigned char>(left);
                        else if (fits(above))
                            chosen[at] = static_cast<unsigned char>(above);
                        else if (pixels[at] != background)
                            chosen[at] = clear;
                        break;
                    case backgroundKept:
                        if (pixels[at] != background)
                            chosen[at] = clear;
                        break;
                    }
                }
            }
            return chosen;
        };
        for (const Rule rule : {span, allClear, continued, backgroundKept}) {
            std::string encoded = encodedImage(area, variant(rule), clear, centiseconds);
            if (encoded.size() < image.size())
                image = std::move(encoded);
        }
    }
    // giflib has nothing held back between two images: the bytes go straight to the file.
    if (!sink_(image.data(), image.size())) {
        error_ = "GIF frame: write failed";
        return;
    }
    shown_ = std::move(indices);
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
