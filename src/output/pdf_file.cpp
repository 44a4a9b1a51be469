/*
 * Builds a whole PDF in memory from vector pictures. PageContent turns a picture's shapes into
 * drawing operators; pdfFile wraps these streams in numbered objects, then appends the
 * cross-reference table and the trailer. Pictures measure y downwards from the top, PDF upwards
 * from the bottom, so PageContent flips y with the page height. Objects refer to each other by
 * their position in one list, so its order matters, and byte offsets are noted as objects are
 * written, so nothing may be inserted before them afterwards.
 */
#include "output/pdf_file.h"

#include "picture/glyphs.h"

#include <type_traits>

namespace wellen {

namespace {

// A byte of a PDF string: the markup characters escaped, all beyond ASCII as octal.
void appendStringByte(std::string &out, unsigned char byte)
{
    if (byte == '(' || byte == ')' || byte == '\\') {
        out += '\\';
        out += static_cast<char>(byte);
    } else if (byte >= 0x20 && byte < 0x7f) {
        out += static_cast<char>(byte);
    } else {
        // Always three digits, so that a digit following in the text is not taken into the escape:
        // 0xe4 becomes \344.
        out += '\\';
        out += static_cast<char>('0' + ((byte >> 6) & 7));
        out += static_cast<char>('0' + ((byte >> 3) & 7));
        out += static_cast<char>('0' + (byte & 7));
    }
}

// Where a code point lies in Helvetica's WinAnsiEncoding; 0 where it has none.
unsigned char winAnsi(char32_t code)
{
    // Both ranges have the same numbers in Unicode and WinAnsi; 0x80 to 0x9f differ, hence the
    // cases below.
    if ((code >= 0x20 && code < 0x7f) || (code >= 0xa0 && code <= 0xff))
        return static_cast<unsigned char>(code);
    switch (code) {
    case U'€':
        return 0x80;
    case U'„':
        return 0x84;
    case U'…':
        return 0x85;
    case U'‘':
        return 0x91;
    case U'’':
        return 0x92;
    case U'“':
        return 0x93;
    case U'”':
        return 0x94;
    case U'–':
        return 0x96;
    case U'—':
        return 0x97;
    default:
        return 0;
    }
}

// The Greek letters the pictures use, as the Symbol font places them.
unsigned char symbol(char32_t code)
{
    switch (code) {
    case U'λ':
        return 'l';
    case U'π':
        return 'p';
    case U'ω':
        return 'w';
    default:
        return 0;
    }
}

std::string number(double value)
{
    return coordinate(value);
}

std::string colourOperands(Rgb colour)
{
    return number(red(colour) / 255.0) + ' ' + number(green(colour) / 255.0) + ' '
           + number(blue(colour) / 255.0);
}

// Gathers one page's content stream. Each shape sets the colours and line state it needs, so none
// depends on what was drawn before it; only the round join, set once at the start, holds for the
// whole page.
class PageContent
{
public:
    explicit PageContent(double height)
        : height_(height)
    { }

    void add(const VectorLine &line)
    {
        if (line.points.size() < 2)
            return;
        stroke(line.stroke);
        for (std::size_t i = 0; i < line.points.size(); ++i)
            out_ += point(line.points[i]) + (i == 0 ? " m\n" : " l\n");
        out_ += "S\n";
    }

    void add(const VectorBox &box)
    {
        // PDF places a rectangle by its lower left corner: on a page 800 high, a box at y 100 with
        // height 50 starts at 800 - 100 - 50 = 650.
        const std::string rect = number(box.x) + ' ' + number(height_ - box.y - box.height) + ' '
                                 + number(box.width) + ' ' + number(box.height) + " re ";
        // Painting uses up the path, so the outline repeats the rectangle; it comes second to lie
        // on top of the fill.
        if (box.fill)
            out_ += colourOperands(*box.fill) + " rg " + rect + "f\n";
        if (box.outline) {
            stroke(*box.outline);
            out_ += rect + "S\n";
        }
    }

    void add(const VectorText &text)
    {
        out_ += "BT " + colourOperands(text.colour) + " rg " + number(text.x) + ' '
                + number(height_ - text.y) + " Td\n";
        // Runs of one font: Helvetica (bold or not) for the Latin letters, Symbol for Greek.
        const std::string latin = text.bold ? "/F2" : "/F1";
        // Empty at first, so the first character always selects a font; the flush this triggers
        // writes nothing, as run is empty too.
        std::string font;
        std::string run;
        const auto flush = [&] {
            if (!run.empty())
                out_ += font + ' ' + number(text.size) + " Tf (" + run + ") Tj\n";
            run.clear();
        };
        std::string_view utf8 = text.text;
        while (!utf8.empty()) {
            const char32_t code = detail::nextCodePoint(utf8);
            const unsigned char greek = symbol(code);
            const std::string wanted = greek ? "/F3" : latin;
            // A run holds bytes of a single font. Tj moves the text position on, so the next run
            // continues where this one ended.
            if (wanted != font) {
                flush();
                font = wanted;
            }
            const unsigned char latinByte = winAnsi(code);
            appendStringByte(run, greek ? greek : latinByte ? latinByte : '?');
        }
        flush();
        out_ += "ET\n";
    }

    const std::string &text() const { return out_; }

private:
    void stroke(const Stroke &stroke)
    {
        out_ += colourOperands(stroke.colour) + " RG " + number(stroke.width) + " w [";
        for (std::size_t i = 0; i < stroke.dashes.size(); ++i) {
            out_ += i == 0 ? "" : " ";
            out_ += number(stroke.dashes[i]);
        }
        // Dashes with square ends keep their lengths; solid lines join round.
        out_ += stroke.dashes.empty() ? "] 0 d 1 J\n" : "] 0 d 0 J\n";
    }

    std::string point(const Point &p) const { return number(p.x) + ' ' + number(height_ - p.y); }

    double height_;
    std::string out_ = "1 j\n";
};

std::string pdfText(std::string_view utf8)
{
    std::string out;
    while (!utf8.empty()) {
        const unsigned char byte = winAnsi(detail::nextCodePoint(utf8));
        appendStringByte(out, byte ? byte : '?');
    }
    return out;
}

} // namespace

std::string pdfFile(const std::vector<VectorPicture> &pages, std::string_view title)
{
    // Objects: 1 catalogue, 2 page tree, 3-5 fonts, 6 document information, then per page its
    // page object and its content.
    std::vector<std::string> objects{
        "",
        "",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Symbol >>",
        "<< /Title (" + pdfText(title) + ") /Producer (wellen) >>"};
    objects[0] = "<< /Type /Catalog /Pages 2 0 R >>";
    std::string kids;
    for (const VectorPicture &picture : pages) {
        PageContent content(picture.height);
        if (picture.background != rgb(255, 255, 255))
            content.add(
                VectorBox{0, 0, picture.width, picture.height, std::nullopt, picture.background});
        for (const VectorItem &item : picture.items)
            std::visit([&](const auto &shape) { content.add(shape); }, item);
        // Numbers start at 1 and six objects come before the pages: the first page is object 7
        // with its content in 8, the next 9 and 10.
        const std::size_t pageNumber = objects.size() + 1;
        kids += kids.empty() ? "" : " ";
        kids += std::to_string(pageNumber) + " 0 R";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + number(picture.width)
                          + ' ' + number(picture.height)
                          + "] /Resources << /Font << /F1 3 0 R /F2 4 0 R /F3 5 0 R >> >> "
                            "/Contents "
                          + std::to_string(pageNumber + 1) + " 0 R >>");
        objects.push_back("<< /Length " + std::to_string(content.text().size()) + " >>\nstream\n"
                          + content.text() + "endstream");
    }
    // The page tree can be filled in only now that the page numbers are known; its slot was
    // reserved to keep number 2.
    objects[1]
        = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>";

    std::string pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // The header takes 15 bytes, so object 1 gets offset 15, written in the table as
        // 0000000015.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        // Readers find entries by arithmetic, so each must be exactly 20 bytes: 10 digits, a
        // space, 5 digits, a space, n, a space and a newline.
        std::string digits = std::to_string(offset);
        pdf += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1)
           + " /Root 1 0 R /Info 6 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace wellen
