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
    unsigned char indexOf(Rgb color);
    void check(int result, const char *what);

    ByteSink sink_;
    GifFileType *gif_ = nullptr;
    std::vector<Rgb> palette_;
    std::unordered_map<Rgb, unsigned char> index_;
    std::string error_;
};

/// The GIF delay for a wait in milliseconds: hundredths of a second, rounded, at least 2 (viewers
/// play shorter delays at a default speed of their own).
int gifDelay(int milliseconds);

/// A pixel of a canvas as 0xffRRGGBB, whatever the canvas's order.
Rgb argbOf(Rgb pixel, PixelOrder order);

} // namespace wellen
