#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace wellen {

/// The drawing area: 650 x 260 pixels, origin top left, x to the right, y downward.
inline constexpr int kAreaWidth = 650;
inline constexpr int kAreaHeight = 260;
/// Row of the medium at rest; a displacement v is drawn at row kRestRow - v.
inline constexpr int kRestRow = 130;

/// A colour as 0xffRRGGBB, the layout of one pixel of the frame.
using Rgb = std::uint32_t;

constexpr Rgb rgb(int r, int g, int b)
{
    return 0xff000000u | (static_cast<Rgb>(r & 0xff) << 16) | (static_cast<Rgb>(g & 0xff) << 8)
           | static_cast<Rgb>(b & 0xff);
}
constexpr int red(Rgb color)
{
    return static_cast<int>((color >> 16) & 0xff);
}
constexpr int green(Rgb color)
{
    return static_cast<int>((color >> 8) & 0xff);
}
constexpr int blue(Rgb color)
{
    return static_cast<int>(color & 0xff);
}

inline constexpr Rgb clCream = rgb(255, 251, 240);
inline constexpr Rgb clGray = rgb(128, 128, 128);
inline constexpr Rgb clBlack = rgb(0, 0, 0);
inline constexpr Rgb clBlue = rgb(0, 0, 255);
inline constexpr Rgb clGreen = rgb(0, 128, 0);
inline constexpr Rgb clRed = rgb(255, 0, 0);
/// The second medium beyond a boundary: a shade darker than the cream, so that the curves keep
/// their contrast on it.
inline constexpr Rgb kSecondMedium = rgb(236, 232, 220);

/// Orders a rectangle's corners (x1 <= x2, y1 <= y2); false when it covers no pixel.
inline bool orderCorners(int &x1, int &y1, int &x2, int &y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    return x1 != x2 && y1 != y2;
}

/// What the picture needs from a drawing surface. Colours stay as last set; everything drawn is
/// clipped to the area. Pen: solid, 1 pixel wide; brush: solid.
class Canvas
{
public:
    virtual ~Canvas() = default;

    /// Colour of lines and of rectangle outlines from now on.
    virtual void setPenColor(Rgb color) = 0;
    /// Fill of rectangles and background behind text from now on.
    virtual void setBrushColor(Rgb color) = 0;
    /// Colour of text from now on.
    virtual void setFontColor(Rgb color) = 0;
    /// Makes (x, y) the current position; draws nothing.
    virtual void MoveTo(int x, int y) = 0;
    /// Line in the pen colour from the current position to (x, y), the end pixel not painted,
    /// so a line to the current position paints nothing; (x, y) becomes the current position.
    virtual void LineTo(int x, int y) = 0;
    /// Covers columns x1..x2-1 and rows y1..y2-1: outline in the pen colour, inside in the brush
    /// colour.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    /// UTF-8 text with its top-left corner at (x, y), in the font colour on the brush colour.
    virtual void TextOut(int x, int y, const std::string &text) = 0;
};

} // namespace wellen
