#pragma once

#include "canvas.h"

#include <QFont>
#include <QImage>

namespace wellen {

/// The picture's font: a regular sans-serif with 11-pixel characters whose widths keep the
/// caption row apart. Liberation Sans (Arial's metrics) where present, else Arial, else the
/// system's sans-serif. Needs a QGuiApplication.
QFont pictureFont();

/// A canvas that draws into a 650 x 260 image. Lines and rectangles are rasterized here, with
/// exactly the pixel rules of the Canvas contract; only text goes through QPainter.
class RasterCanvas final : public Canvas
{
public:
    RasterCanvas();

    const QImage &image() const { return image_; }

    void setPenColor(QRgb color) override { pen_ = color; }
    void setBrushColor(QRgb color) override { brush_ = color; }
    void setFontColor(QRgb color) override { fontColor_ = color; }
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string &text) override;

private:
    void plot(int x, int y, QRgb color);
    void fillSpan(int y, int x1, int x2, QRgb color);

    QImage image_;
    QFont font_;
    QRgb pen_ = clBlack;
    QRgb brush_ = qRgb(255, 255, 255);
    QRgb fontColor_ = clBlack;
    int x_ = 0;
    int y_ = 0;
};

} // namespace wellen
