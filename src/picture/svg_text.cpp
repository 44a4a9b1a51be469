/*
 * Turns colours and text into the pieces an SVG document is put together from. xmlText takes code
 * points off its input one at a time, replaces those it does not allow, escapes markup and has
 * appendUtf8 encode the rest again. No state is kept between calls.
 */
#include "picture/svg_text.h"

#include "picture/glyphs.h"

namespace wellen::detail {

std::string colour(Rgb c)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text = "#";
    // Six hex digits from bit 23 down to bit 0, so the top byte is dropped: 0xff1e90ff becomes
    // #1e90ff.
    for (int shift = 20; shift >= 0; shift -= 4)
        text += kHex[(c >> shift) & 0xf];
    return text;
}

// Expects a code point up to 0x10ffff that is no surrogate, which xmlText makes sure of. 0xe9
// becomes the bytes 0xc3 0xa9.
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
        // Tabs and line breaks lie below 0x20, so they become '?' too.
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

} // namespace wellen::detail
