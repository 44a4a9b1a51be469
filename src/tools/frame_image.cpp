#include "frame_image.h"

#include <QBuffer>

QImage frameImage(const wellen::RasterCanvas &canvas)
{
    QImage image(reinterpret_cast<const uchar *>(canvas.pixels()), wellen::kAreaWidth,
                 wellen::kAreaHeight, wellen::kAreaWidth * 4, QImage::Format_RGB32);
    // The picture's resolution, 96 dots per inch, whatever the screen: files written by the
    // window and by the tool are the same bytes.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

QByteArray pngData(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
