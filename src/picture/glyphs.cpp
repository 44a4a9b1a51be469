/*
 * Turns UTF-8 text into glyphs of a fixed bitmap font and measures it. layoutText in the header
 * drives the helpers here: nextCodePoint takes a character off the text, glyphFor finds its glyph,
 * and kerning adjusts the pen between neighbours. textWidth runs through the same loop, so
 * measured widths match the drawn positions.
 */
#include "picture/glyphs.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace wellen {

namespace {

struct KerningPair
{
    std::uint16_t left;
    std::uint16_t right;
    std::int8_t x;
};

#include "liberation_sans_11.inc"

// Glyph of every Latin-1 code point, '?' where the font has none.
const std::array<const Glyph *, 256> &glyphTable()
{
    static const auto table = [] {
        std::array<const Glyph *, 256> t{};
        const Glyph *question = nullptr;
        for (const Glyph &g : kGlyphs) {
            t[g.code] = &g;
            if (g.code == '?')
                question = &g;
        }
        // Leaves no null entry for glyphFor to dereference, provided that the font itself has a
        // '?'.
        std::replace(t.begin(), t.end(), static_cast<const Glyph *>(nullptr), question);
        return t;
    }();
    return table;
}

} // namespace

int textAscent()
{
    return kGlyphAscent;
}

int textHeight()
{
    return kGlyphAscent + kGlyphDescent;
}

const std::uint8_t *glyphBitmap(const Glyph &glyph)
{
    return kCoverage + glyph.offset;
}

int textWidth(std::string_view utf8)
{
    int width = 0;
    // Each glyph overwrites the width, so the last one decides; empty text gives 0.
    layoutText(utf8, [&width](const Glyph &g, int pen) { width = pen + g.advance; });
    return width;
}

namespace detail {

const Glyph &glyphFor(char32_t code)
{
    return *glyphTable()[code < 256 ? code : U'?'];
}

int kerning(char32_t left, char32_t right)
{
    // The table is sorted by left, then right character; its last entry is a terminator.
    const auto end = std::end(kKerning) - 1;
    // The comparison uses the captured characters; KerningPair{} only fills the value argument.
    const auto it
        = std::lower_bound(std::begin(kKerning), end, KerningPair{},
                           [left, right](const KerningPair &p, const KerningPair &) {
                               return p.left < left || (p.left == left && p.right < right);
                           });
    return it != end && it->left == left && it->right == right ? it->x : 0;
}

// The text must not be empty, as the lead byte is read unchecked.
char32_t nextCodePoint(std::string_view &utf8)
{
    const auto byte = [&utf8](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xe  ? 3
                         : (lead >> 3) == 0x1e ? 4
                                               : 0;
    // The mask strips the length bits: for "ü" (C3 BC), 0xC3 & 0x1f = 3, then 3 << 6 | 0x3c =
    // 0xFC.
    char32_t code = length == 1 ? lead : length == 0 ? 0 : lead & (0x7f >> length);
    bool valid = length != 0 && length <= utf8.size();
    for (std::size_t i = 1; valid && i < length; ++i) {
        valid = (byte(i) & 0xc0) == 0x80;
        code = (code << 6) | (byte(i) & 0x3f);
    }
    // A malformed sequence gives up just one byte, so decoding resumes at the next and
    // layoutText's loop still ends.
    utf8.remove_prefix(valid ? length : 1);
    return valid ? code : U'?';
}

} // namespace detail

} // namespace wellen
