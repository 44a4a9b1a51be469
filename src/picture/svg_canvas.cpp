#include "picture/svg_canvas.h"

#include "picture/frame.h"
#include "picture/glyphs.h"
#include "picture/svg_text.h"

#include <algorithm>
#include <string_view>

namespace wellen {

namespace {

// A pixel's centre, where a one-pixel stroke through it covers it.
std::string centre(int x, int y)
{
    return std::to_string(x) + ".5 " + std::to_string(y) + ".5";
}

using detail::colour;
using detail::xmlText;

} // namespace

void SvgCanvas::setPenColor(Rgb color)
{
    if (color != pen_)
        endPath();
    pen_ = color;
}

void SvgCanvas::MoveTo(int x, int y)
{
    x_ = x;
    y_ = y;
}

void SvgCanvas::LineTo(int x, int y)
{
    // A line to the current position paints nothing (a round cap would paint a dot).
    if (x == x_ && y == y_)
        return;
    // A move to where the path already ends continues it: the green curve is drawn as pairs of
    // MoveTo and LineTo, and still becomes one path.
    if (path_.empty() || x_ != pathX_ || y_ != pathY_) {
        path_ += 'M';
        path_ += centre(x_, y_);
    }
    path_ += 'L';
    path_ += centre(x, y);
    x_ = pathX_ = x;
    y_ = pathY_ = y;
}

std::string SvgCanvas::pathElement() const
{
    return path_.empty()
               ? std::string()
               : "<path d=\"" + path_ + "\" fill=\"none\" stroke=\"" + colour(pen_) + "\"/>\n";
}

void SvgCanvas::endPath()
{
    body_ += pathElement();
    path_.clear();
}

void SvgCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    endPath();
    if (!orderCorners(x1, y1, x2, y2))
        return;
    // Columns x1..x2-1 and rows y1..y2-1: the outline through the outer pixels' centres.
    body_ += "<rect x=\"" + std::to_string(x1) + ".5\" y=\"" + std::to_string(y1) + ".5\" width=\""
             + std::to_string(x2 - x1 - 1) + "\" height=\"" + std::to_string(y2 - y1 - 1)
             + "\" fill=\"" + colour(brush_) + "\" stroke=\"" + colour(pen_) + "\"/>\n";
}

void SvgCanvas::TextOut(int x, int y, const std::string &text)
{
    endPath();
    // The cell in the brush colour, as wide as the picture's font sets the text, then the text
    // on the same baseline.
    body_ += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\""
             + std::to_string(textWidth(text)) + "\" height=\"" + std::to_string(textHeight())
             + "\" fill=\"" + colour(brush_) + "\"/>\n";
    body_ += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y + textAscent())
             + "\" fill=\"" + colour(fontColor_) + "\">" + xmlText(text) + "</text>\n";
}

std::string SvgCanvas::document() const
{
    const std::string w = std::to_string(kAreaWidth);
    const std::string h = std::to_string(kAreaHeight);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
                      + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h
                      + "\" font-family=\"'Liberation Sans', Arial, sans-serif\" "
                        "font-size=\"11px\" stroke-width=\"1\" stroke-linejoin=\"round\" "
                        "stroke-linecap=\"round\">\n"
                      + body_ + pathElement();
    return svg + "</svg>\n";
}

std::string frameSvg(const Scene &scene)
{
    SvgCanvas canvas;
    Loesche(canvas);
    playFrame(canvas, scene);
    return canvas.document();
}

} // namespace wellen
