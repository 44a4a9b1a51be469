#pragma once

#include "picture/canvas.h"

#include <array>
#include <vector>

namespace wellen {

/// How a pixel's colour is laid out in its 32 bits.
enum class PixelOrder {
    Argb, ///< 0xffRRGGBB, as Qt's Format_RGB32 holds it
    Abgr  ///< 0xffBBGGRR: bytes R, G, B, A in memory, as a browser's canvas takes them
};

/// A canvas that draws into its own 650 x 260 pixels, row after row without padding, so that a
/// toolkit can show them as they are. Lines and rectangles follow exactly the pixel rules of the
/// Canvas contract; text is drawn from the glyphs of the picture's font.
class RasterCanvas final : public Canvas
{
public:
    explicit RasterCanvas(PixelOrder order = PixelOrder::Argb);

    PixelOrder order() const { return order_; }
    /// kAreaWidth * kAreaHeight pixels in the canvas's order; the storage stays in place for
    /// the canvas's life.
    const Rgb *pixels() const { return pixels_.data(); }
    Rgb pixel(int x, int y) const { return pixels_[y * kAreaWidth + x]; }

    void setPenColor(Rgb color) override { pen_ = stored(color); }
    void setBrushColor(Rgb color) override { brush_ = stored(color); }
    void setFontColor(Rgb color) override { fontColor_ = stored(color); }
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string &text) override;

private:
    struct Shades
    {
        Rgb brush;
        Rgb font;
        std::array<Rgb, 256> table;
    };
    const std::array<Rgb, 256> &shades(Rgb brush, Rgb font);
    // Every operation works channel by channel, so swapping red and blue once, as a colour is
    // set, gives the other order throughout.
    Rgb stored(Rgb color) const
    {
        return order_ == PixelOrder::Argb
                   ? color
                   : (color & 0xff00ff00u) | ((color & 0xffu) << 16) | ((color >> 16) & 0xffu);
    }

    PixelOrder order_;
    std::vector<Rgb> pixels_;
    std::vector<Shades> shades_;
    Rgb pen_ = clBlack;
    Rgb brush_ = rgb(255, 255, 255);
    Rgb fontColor_ = clBlack;
    int x_ = 0;
    int y_ = 0;
};

} // namespace wellen
