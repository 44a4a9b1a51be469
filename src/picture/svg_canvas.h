#pragma once

#include "picture/canvas.h"
#include "picture/scene.h"

#include <string>

namespace wellen {

/// A canvas that writes the picture as SVG, for print: the same operations at the same
/// coordinates, as vectors. Pixel (x, y) is the unit square at (x, y), so strokes run through
/// pixel centres; each run of lines in one colour becomes one path (a curve, the rest line with
/// its ticks), rectangles stay rectangles, texts stay text in Liberation Sans, Arial or the
/// system's sans-serif at 11 px on their background cell.
class SvgCanvas final : public Canvas
{
public:
    void setPenColor(Rgb color) override;
    void setBrushColor(Rgb color) override { brush_ = color; }
    void setFontColor(Rgb color) override { fontColor_ = color; }
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string &text) override;

    /// The whole document drawn so far: kAreaWidth x kAreaHeight, clipped to the area.
    std::string document() const;

private:
    std::string pathElement() const;
    void endPath();

    std::string body_;
    std::string path_; ///< the path being drawn, in the pen colour
    Rgb pen_ = clBlack;
    Rgb brush_ = rgb(255, 255, 255);
    Rgb fontColor_ = clBlack;
    int x_ = 0;
    int y_ = 0;
    int pathX_ = 0; ///< where the path being drawn ends
    int pathY_ = 0;
};

/// The frame of this scene (Loesche, then its operations) as an SVG document.
std::string frameSvg(const Scene &scene);

} // namespace wellen
