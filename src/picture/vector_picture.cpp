#include "picture/vector_picture.h"

#include "picture/svg_text.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace wellen {

std::string decimalText(double value, int decimals)
{
    const double factor = std::pow(10.0, decimals);
    double rounded = std::round(value * factor) / factor;
    if (rounded == 0.0)
        rounded = 0.0; // no "-0"
    char digits[48];
    const auto result = std::to_chars(digits, digits + sizeof digits, rounded,
                                      std::chars_format::fixed, decimals);
    std::string text(digits, result.ptr);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::string coordinate(double value)
{
    // Hundredths are finer than any printer's dot at the sizes these pictures are made for.
    return decimalText(value, 2);
}

namespace {

using detail::colour;

std::string strokeAttributes(const Stroke &stroke)
{
    std::string out = " stroke=\"" + colour(stroke.colour) + "\" stroke-width=\""
                      + coordinate(stroke.width) + "\"";
    if (!stroke.dashes.empty()) {
        out += " stroke-dasharray=\"";
        for (std::size_t i = 0; i < stroke.dashes.size(); ++i) {
            out += i == 0 ? "" : " ";
            out += coordinate(stroke.dashes[i]);
        }
        out += "\" stroke-linecap=\"butt\"";
    }
    return out;
}

std::string element(const VectorLine &line)
{
    if (line.points.size() < 2)
        return {};
    std::string d;
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        d += i == 0 ? 'M' : 'L';
        d += coordinate(line.points[i].x) + ' ' + coordinate(line.points[i].y);
    }
    return "<path d=\"" + d + "\" fill=\"none\"" + strokeAttributes(line.stroke) + "/>\n";
}

std::string element(const VectorBox &box)
{
    return "<rect x=\"" + coordinate(box.x) + "\" y=\"" + coordinate(box.y) + "\" width=\""
           + coordinate(box.width) + "\" height=\"" + coordinate(box.height) + "\" fill=\""
           + (box.fill ? colour(*box.fill) : std::string("none")) + "\""
           + (box.outline ? strokeAttributes(*box.outline) : std::string()) + "/>\n";
}

std::string element(const VectorText &text)
{
    return "<text x=\"" + coordinate(text.x) + "\" y=\"" + coordinate(text.y) + "\" font-size=\""
           + coordinate(text.size) + "px\"" + (text.bold ? " font-weight=\"bold\"" : "")
           + " fill=\"" + colour(text.colour) + "\">" + detail::xmlText(text.text) + "</text>\n";
}

} // namespace

std::string vectorSvg(const VectorPicture &picture)
{
    const std::string w = coordinate(picture.width);
    const std::string h = coordinate(picture.height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
                      + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h
                      + "\" font-family=\"'Liberation Sans', Arial, Helvetica, sans-serif\" "
                        "stroke-linejoin=\"round\" stroke-linecap=\"round\">\n"
                        "<rect width=\"100%\" height=\"100%\" fill=\""
                      + colour(picture.background) + "\"/>\n";
    for (const VectorItem &item : picture.items)
        svg += std::visit([](const auto &shape) { return element(shape); }, item);
    return svg + "</svg>\n";
}

} // namespace wellen
