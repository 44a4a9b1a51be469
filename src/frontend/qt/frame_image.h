#pragma once

#include "picture/raster_canvas.h"

#include <QImage>

/// The canvas's pixels seen as a QImage, without a copy: valid while the canvas lives, and it
/// shows whatever is drawn next. Take copy() to keep a frame.
QImage frameImage(const wellen::RasterCanvas &canvas);
