#pragma once

#include "canvas.h"

#include <array>
#include <vector>

namespace wellen {

/// A canvas that draws into its own 650 x 260 pixels, row after row without padding, each pixel
/// 0xffRRGGBB (so that a toolkit can show them as they are: Qt's Format_RGB32). Lines and
/// rectangles follow exactly the pixel rules of the Canvas contract; text is drawn from the
/// glyphs of the picture's font.
class RasterCanvas final : public Canvas
{
public:
    RasterCanvas();

    /// kAreaWidth * kAreaHeight pixels; the storage stays in place for the canvas's life.
    const Rgb *pixels() const { return pixels_.data(); }
    Rgb pixel(int x, int y) const { return pixels_[y * kAreaWidth + x]; }

    void setPenColor(Rgb color) override { pen_ = color; }
    void setBrushColor(Rgb color) override { brush_ = color; }
    void setFontColor(Rgb color) override { fontColor_ = color; }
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

    std::vector<Rgb> pixels_;
    std::vector<Shades> shades_;
    Rgb pen_ = clBlack;
    Rgb brush_ = rgb(255, 255, 255);
    Rgb fontColor_ = clBlack;
    int x_ = 0;
    int y_ = 0;
};

} // namespace wellen
