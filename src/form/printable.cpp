/*
 * Turns arbitrary bytes into a quotable line, one character at a time: sequence() measures and
 * decodes the character at the current byte, isControl() judges its code point, and printable()
 * copies it or puts '?' in its place.
 */
#include "form/printable.h"

namespace wellen {

namespace {

// The length of the UTF-8 sequence that starts at text[at] and its code point, or 0 where no
// valid sequence starts there (overlong forms, surrogates and values past U+10FFFF included).
std::size_t sequence(std::string_view text, std::size_t at, char32_t &code)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    // Tested before any continuation byte is read, so a sequence cut off by the end of the text
    // gives 0 and nothing past the end is touched.
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0u) != 0x80u)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3fu);
    }
    // Indexed by length, the smallest code point that needs so many bytes: E0 80 80 decodes to 0,
    // below 0x800, and is refused as overlong.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return 0;
    return length;
}

bool isControl(char32_t code)
{
    return code < 0x20 || (code >= 0x7f && code < 0xa0) || code == 0x2028 || code == 0x2029
           || (code >= 0x200e && code <= 0x200f) || (code >= 0x202a && code <= 0x202e)
           || (code >= 0x2066 && code <= 0x2069) || code == 0x061c || code == 0xfeff;
}

} // namespace

std::string printable(std::string_view text, std::size_t most)
{
    std::string out;
    std::size_t characters = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // Reached only while bytes remain, so a text of exactly `most` characters gets no "…".
        if (characters == most)
            return out + "…";
        char32_t code = 0;
        const std::size_t length = sequence(text, at, code);
        if (length == 0 || isControl(code))
            out += '?';
        else
            out.append(text.substr(at, length));
        // An invalid byte is stepped over alone, so a valid character right behind it is still
        // found.
        at += length == 0 ? 1 : length;
        ++characters;
    }
    return out;
}

} // namespace wellen
