#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wellen {

/// Text from outside (an option's value, a file name) made safe to quote in a one-line message
/// on a terminal: valid UTF-8 is kept, every control character (line breaks and escape
/// sequences included), every character that turns the direction of text, and every byte that
/// is not valid UTF-8 becomes '?'; more than `most` characters are cut, marked by "…".
std::string printable(std::string_view text, std::size_t most = 80);

} // namespace wellen
