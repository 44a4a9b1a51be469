#pragma once

#include "picture/canvas.h"

#include <string>
#include <string_view>

namespace wellen::detail {

/// A colour as SVG writes it: "#rrggbb".
std::string colour(Rgb c);

/// One code point as UTF-8.
void appendUtf8(std::string &out, char32_t code);

/// The text as XML character data: markup characters escaped, and what is no character of XML
/// (broken UTF-8, control characters, surrogates) shown as '?', as the pixel picture shows it.
std::string xmlText(std::string_view utf8);

} // namespace wellen::detail
