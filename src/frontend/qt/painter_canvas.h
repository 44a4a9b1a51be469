#pragma once

#include "picture/canvas.h"

#include <QColor>
#include <QFont>
#include <QPoint>

class QPainter;

/// The picture on any QPainter, in the drawing area's coordinates: the painter's transform
/// scales it, and lines, rectangles and text are drawn at the device's resolution (antialiased
/// where the painter is). Pixel (x, y) of the area is the square from (x, y) to (x + 1, y + 1),
/// so lines run through pixel centres. For the presentation view; saved frames stay the exact
/// pixels of the RasterCanvas.
class PainterCanvas final : public wellen::Canvas
{
public:
    explicit PainterCanvas(QPainter &painter);

    void setPenColor(wellen::Rgb color) override { pen_ = QColor::fromRgb(color); }
    void setBrushColor(wellen::Rgb color) override { brush_ = QColor::fromRgb(color); }
    void setFontColor(wellen::Rgb color) override { fontColor_ = QColor::fromRgb(color); }
    void MoveTo(int x, int y) override { at_ = {x, y}; }
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string &text) override;

    /// The picture's font at 11 pixels, laid out without hinting so that it scales evenly.
    static QFont font();

private:
    QPainter &painter_;
    QFont font_;
    QColor pen_ = Qt::black;
    QColor brush_ = Qt::white;
    QColor fontColor_ = Qt::black;
    QPoint at_;
};
