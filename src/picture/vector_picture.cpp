/*
 * Turns a picture held as a list of lines, boxes and texts into an SVG document, and can first
 * join a second picture on beneath it. Joining copies the lower picture's items, scaled to the
 * upper one's width, into the upper picture's own list, so serialising needs only one pass. List
 * order is painting order, later items over earlier ones. Numbers reach the file through one
 * locale-independent formatter, which keeps the output short and the same everywhere.
 */
#include "picture/vector_picture.h"

#include "picture/svg_text.h"

#include <cmath>
#include <type_traits>

namespace wellen {

// Scales to whole units, rounds once, then splits the digits: -3.14159 at 2 decimals gives -314,
// so "-3" and "14". A value that rounds to zero loses its sign, so -0.001 gives "0" and not "-0".
std::string decimalText(double value, int decimals)
{
    // By hand rather than through the C library: a program may have set a locale whose decimal
    // point is a comma, and the files want '.'.
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const long long units = std::llround(value * static_cast<double>(scale));
    // Negating in unsigned arithmetic stays defined even for the smallest long long.
    const unsigned long long magnitude = units < 0 ? 0ULL - static_cast<unsigned long long>(units)
                                                   : static_cast<unsigned long long>(units);
    std::string text = units < 0 ? "-" : "";
    text += std::to_string(magnitude / scale);
    // Without decimals there is no fraction, and the padding below would compute 0 - 1 in an
    // unsigned type.
    if (decimals <= 0)
        return text;
    std::string fraction = std::to_string(magnitude % scale);
    // The remainder has lost its leading zeros: 2.05 leaves 5, which must become "05" or it would
    // read as 2.5.
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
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
        // Overrides the document's round caps, which would lengthen each dash by half the stroke
        // width at both ends and narrow the gaps.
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
    // A missing fill is written as "none", because SVG fills with black by default; a missing
    // outline needs nothing, as the default is no stroke.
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

// A 200 x 100 picture put under a 400 x 300 one with gap 10 is doubled and starts at y = 310,
// making the height 510. The gap is in the upper picture's units. The lower width must not be
// zero, and `below` must be another object, since picture.items grows during the loop.
void appendBelow(VectorPicture &picture, const VectorPicture &below, double gap)
{
    const double scale = picture.width / below.width;
    const double top = picture.height + gap;
    const auto at = [&](Point p) { return Point{p.x * scale, top + p.y * scale}; };
    // The lower picture's own background first, then its items.
    picture.items.emplace_back(
        VectorBox{0, top, picture.width, below.height * scale, std::nullopt, below.background});
    for (const VectorItem &item : below.items) {
        if (const auto *line = std::get_if<VectorLine>(&item)) {
            VectorLine moved = *line;
            for (Point &p : moved.points)
                p = at(p);
            moved.stroke.width *= scale;
            for (double &dash : moved.stroke.dashes)
                dash *= scale;
            picture.items.emplace_back(std::move(moved));
        } else if (const auto *box = std::get_if<VectorBox>(&item)) {
            VectorBox moved = *box;
            const Point corner = at({box->x, box->y});
            moved.x = corner.x;
            moved.y = corner.y;
            moved.width *= scale;
            moved.height *= scale;
            if (moved.outline)
                moved.outline->width *= scale;
            picture.items.emplace_back(std::move(moved));
        } else if (const auto *text = std::get_if<VectorText>(&item)) {
            VectorText moved = *text;
            const Point baseline = at({text->x, text->y});
            moved.x = baseline.x;
            moved.y = baseline.y;
            moved.size *= scale;
            picture.items.emplace_back(std::move(moved));
        }
    }
    // Comes last, so that a further call stacks beneath this picture.
    picture.height = top + below.height * scale;
}

int vectorHeight(const VectorPicture &picture, int width)
{
    return static_cast<int>(std::lround(picture.height * (width / picture.width)));
}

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
    // The item's type selects the `element` overload, so a new kind of item needs its own overload
    // to compile.
    for (const VectorItem &item : picture.items)
        svg += std::visit([](const auto &shape) { return element(shape); }, item);
    return svg + "</svg>\n";
}

} // namespace wellen
