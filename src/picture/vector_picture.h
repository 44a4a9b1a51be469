#pragma once

#include "picture/canvas.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace wellen {

/// A picture made of shapes at any coordinates, for print: drawn at any size, it stays sharp.
/// Units are the drawing area's pixels in the print picture and points on a worksheet's page;
/// origin top left, y downward.
struct Point
{
    double x;
    double y;
};

/// How a line is drawn: colour, width, and for a dashed line the lengths of dash and gap.
struct Stroke
{
    Rgb colour = clBlack;
    double width = 1.0;
    std::vector<double> dashes; ///< empty: solid
};

struct VectorLine
{
    std::vector<Point> points;
    Stroke stroke;
};

struct VectorBox
{
    double x;
    double y;
    double width;
    double height;
    std::optional<Stroke> outline;
    std::optional<Rgb> fill;
};

/// Text with the left end of its baseline at (x, y), in a sans-serif font of size `size`.
struct VectorText
{
    double x;
    double y;
    std::string text; ///< UTF-8
    Rgb colour = clBlack;
    double size = 11.0;
    bool bold = false;
};

using VectorItem = std::variant<VectorLine, VectorBox, VectorText>;

struct VectorPicture
{
    double width = 0.0;
    double height = 0.0;
    Rgb background = rgb(255, 255, 255);
    std::vector<VectorItem> items; ///< in drawing order
};

/// Puts `below` under the picture, `gap` apart, scaled to the picture's width: one picture of
/// both (the presentation's frame with the probes' chart).
void appendBelow(VectorPicture &picture, const VectorPicture &below, double gap);

/// The height in pixels of the picture drawn at a width in pixels, its proportions kept.
int vectorHeight(const VectorPicture &picture, int width);

/// The picture as an SVG document of its own size.
std::string vectorSvg(const VectorPicture &picture);

/// A number with at most `decimals` decimals, '.' as the point, no trailing zeros.
std::string decimalText(double value, int decimals);

/// A number as the picture's files write it: at most two decimals, '.' as the point, no
/// trailing zeros ("12.5", "-3", "0.25").
std::string coordinate(double value);

} // namespace wellen
