#include "picture/svg_canvas.h"

#include "picture/frame.h"
#include "picture/glyphs.h"

#include <algorithm>
#include <string_view>

namespace wellen {

namespace {

std::string colour(Rgb c)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4)
        text += kHex[(c >> shift) & 0xf];
    return text;
}

// A pixel's centre, where a one-pixel stroke through it covers it.
std::string centre(int x, int y)
{
    return std::to_string(x) + ".5 " + std::to_string(y) + ".5";
}

void appendUtf8(std::string &out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xc0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xe0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
}

// The text as XML character data: markup characters escaped, and what is no character of XML
// (broken UTF-8, control characters, surrogates) shown as '?', as the pixel picture shows it.
std::string xmlText(std::string_view utf8)
{
    std::string out;
    while (!utf8.empty()) {
        char32_t code = detail::nextCodePoint(utf8);
        const bool allowed = (code >= 0x20 && code < 0xd800) || (code >= 0xe000 && code < 0xfffe)
                             || (code >= 0x10000 && code <= 0x10ffff);
        if (!allowed)
            code = U'?';
        switch (code) {
        case U'&':
            out += "&amp;";
            break;
        case U'<':
            out += "&lt;";
            break;
        case U'>':
            out += "&gt;";
            break;
        default:
            appendUtf8(out, code);
        }
    }
    return out;
}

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

std::string frameSvg(WaveState state, EndMode mode, Direction direction)
{
    SvgCanvas canvas;
    redraw(canvas, state, mode, direction);
    return canvas.document();
}

} // namespace wellen
