#pragma once

#include "output/byte_sink.h"
#include "picture/raster_canvas.h"

#include <string>
#include <unordered_map>
#include <vector>

struct GifFileType;

namespace wellen {

/// An animated GIF of frames of the drawing area, looping forever, written to a sink as frames
/// come. GIF pictures have at most 256 colours: the palette holds the given exact colours
/// first, then the most frequent others; any colour not in it is drawn as the nearest palette
/// colour. Colours are 0xffRRGGBB.
///
/// Between two frames only the curves change: after the first, each frame stores only the
/// rectangle that changed, its unchanged pixels transparent where that packs smaller, and the
/// colour table is as large as the palette needs. Decoded, every frame is the whole frame.
class GifWriter
{
public:
    /// `histogram` counts the pixels of every colour over all frames.
    GifWriter(ByteSink sink, const std::vector<Rgb> &exact,
              const std::unordered_map<Rgb, long long> &histogram);
    ~GifWriter();
    GifWriter(const GifWriter &) = delete;
    GifWriter &operator=(const GifWriter &) = delete;

    /// Appends a frame shown for `centiseconds`.
    void addFrame(const RasterCanvas &frame, int centiseconds);
    /// Finishes the file; false and error() on failure (also of any earlier step).
    bool finish();
    const std::string &error() const { return error_; }

private:
    struct Rectangle
    {
        int left, top, width, height;
    };

    unsigned char indexOf(Rgb color);
    void check(int result, const char *what);
    // One frame's graphic control and image, as a GIF stream has them: `pixels` the rectangle's
    // indices, row by row, `transparent` the transparent one or -1.
    std::string encodedImage(const Rectangle &area, const std::vector<unsigned char> &pixels,
                             int transparent, int centiseconds) const;

    ByteSink sink_;
    GifFileType *gif_ = nullptr;
    std::vector<Rgb> palette_;
    std::unordered_map<Rgb, unsigned char> index_;
    int tableBits_ = 8;
    std::vector<unsigned char> shown_; ///< the indices of the frame shown last
    std::string error_;
};

/// The GIF delay for a wait in milliseconds: hundredths of a second, rounded, at least 2 (viewers
/// play shorter delays at a default speed of their own).
int gifDelay(int milliseconds);

/// A pixel of a canvas as 0xffRRGGBB, whatever the canvas's order.
Rgb argbOf(Rgb pixel, PixelOrder order);

} // namespace wellen
