#include "frontend/qt/frame_image.h"

QImage frameImage(const wellen::RasterCanvas &canvas)
{
    QImage image(reinterpret_cast<const uchar *>(canvas.pixels()), wellen::kAreaWidth,
                 wellen::kAreaHeight, wellen::kAreaWidth * 4, QImage::Format_RGB32);
    // The picture's resolution, 96 dots per inch whatever the screen, as in its PNG files.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}
