#pragma once

#include "picture/raster_canvas.h"

#include <string>

namespace wellen {

/// The frame as a PNG file: 650 x 260 pixels, 8-bit RGB, at the picture's 96 dots per inch.
/// The same frame gives the same bytes on every machine.
std::string pngFile(const RasterCanvas &frame);

} // namespace wellen
