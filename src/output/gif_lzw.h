#pragma once

#include <string>
#include <vector>

namespace wellen {

/// The image data of a GIF image: its colour indices, each below 2^codeBits, compressed by GIF's
/// LZW (the minimum code size, the data in sub-blocks of at most 255 bytes, the terminator).
std::string gifImageData(const std::vector<unsigned char> &pixels, int codeBits);

} // namespace wellen
