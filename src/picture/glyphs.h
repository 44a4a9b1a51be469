#pragma once

#include <cstdint>
#include <string_view>

namespace wellen {

/// One character of the picture's font, Liberation Sans at 11 pixels: its advance and its
/// antialiased coverage bitmap (0 = none, 255 = full), placed relative to the pen position on
/// the baseline.
struct Glyph
{
    std::uint16_t code;   ///< Latin-1 code point
    std::int8_t advance;  ///< pixels to the next pen position
    std::int8_t left;     ///< bitmap's left column relative to the pen
    std::int8_t top;      ///< bitmap's top row above the baseline
    std::uint8_t width;   ///< bitmap columns
    std::uint8_t height;  ///< bitmap rows
    std::uint32_t offset; ///< first coverage byte of the bitmap, row after row
};

/// Rows of a line of text: the baseline lies textAscent() rows below its top.
int textAscent();
int textHeight();

/// Pixels from the start of the text to the pen position after its last character.
int textWidth(std::string_view utf8);

/// The glyph's coverage bitmap: height rows of width bytes.
const std::uint8_t *glyphBitmap(const Glyph &glyph);

/// Calls visit(glyph, penX) for every character of the text in order, penX counted from the
/// start of the text, kerning applied. Characters the font lacks are shown as '?', bytes that
/// are no UTF-8 as well.
template<class Visit>
void layoutText(std::string_view utf8, Visit &&visit);

namespace detail {
const Glyph &glyphFor(char32_t code);
int kerning(char32_t left, char32_t right);
char32_t nextCodePoint(std::string_view &utf8);
} // namespace detail

template<class Visit>
void layoutText(std::string_view utf8, Visit &&visit)
{
    int pen = 0;
    char32_t previous = 0;
    while (!utf8.empty()) {
        const Glyph &glyph = detail::glyphFor(detail::nextCodePoint(utf8));
        if (previous != 0)
            pen += detail::kerning(previous, glyph.code);
        visit(glyph, pen);
        pen += glyph.advance;
        previous = glyph.code;
    }
}

} // namespace wellen
