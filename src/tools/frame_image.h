#pragma once

#include "raster_canvas.h"

#include <QByteArray>
#include <QImage>

/// The canvas's pixels seen as a QImage, without a copy: valid while the canvas lives, and it
/// shows whatever is drawn next. Take copy() to keep a frame.
QImage frameImage(const wellen::RasterCanvas &canvas);

/// The image as PNG file data.
QByteArray pngData(const QImage &image);
