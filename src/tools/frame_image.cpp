#include "frame_image.h"

#include <QBuffer>

QImage frameImage(const wellen::RasterCanvas &canvas)
{
    return QImage(reinterpret_cast<const uchar *>(canvas.pixels()), wellen::kAreaWidth,
                  wellen::kAreaHeight, wellen::kAreaWidth * 4, QImage::Format_RGB32);
}

QByteArray pngData(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
