#include "raster_canvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace wellen {

QFont pictureFont()
{
    const QStringList families = QFontDatabase::families();
    QFont font;
    if (families.contains(QStringLiteral("Liberation Sans")))
        font.setFamily(QStringLiteral("Liberation Sans"));
    else if (families.contains(QStringLiteral("Arial")))
        font.setFamily(QStringLiteral("Arial"));
    else
        font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}

RasterCanvas::RasterCanvas()
    : image_(kAreaWidth, kAreaHeight, QImage::Format_RGB32)
    , font_(pictureFont())
{
    image_.fill(clCream);
}

void RasterCanvas::plot(int x, int y, QRgb color)
{
    if (x < 0 || y < 0 || x >= kAreaWidth || y >= kAreaHeight)
        return;
    reinterpret_cast<QRgb *>(image_.scanLine(y))[x] = color;
}

// Paints columns x1..x2 (inclusive) of row y, clipped to the area.
void RasterCanvas::fillSpan(int y, int x1, int x2, QRgb color)
{
    if (y < 0 || y >= kAreaHeight)
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, kAreaWidth - 1);
    if (x1 > x2)
        return;
    QRgb *row = reinterpret_cast<QRgb *>(image_.scanLine(y));
    std::fill(row + x1, row + x2 + 1, color);
}

void RasterCanvas::MoveTo(int x, int y)
{
    x_ = x;
    y_ = y;
}

void RasterCanvas::LineTo(int x, int y)
{
    // Integer Bresenham over all octants; the loop stops before painting the end pixel.
    const int dx = std::abs(x - x_);
    const int dy = -std::abs(y - y_);
    const int sx = x_ < x ? 1 : -1;
    const int sy = y_ < y ? 1 : -1;
    int err = dx + dy;
    int px = x_;
    int py = y_;
    while (px != x || py != y) {
        plot(px, py, pen_);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            px += sx;
        }
        if (e2 <= dx) {
            err += dx;
            py += sy;
        }
    }
    x_ = x;
    y_ = y;
}

void RasterCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (x1 == x2 || y1 == y2)
        return;
    const int right = x2 - 1;
    const int bottom = y2 - 1;
    fillSpan(y1, x1, right, pen_);
    for (int y = y1 + 1; y < bottom; ++y) {
        plot(x1, y, pen_);
        fillSpan(y, x1 + 1, right - 1, brush_);
        plot(right, y, pen_);
    }
    if (bottom > y1)
        fillSpan(bottom, x1, right, pen_);
}

void RasterCanvas::TextOut(int x, int y, const std::string &text)
{
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics metrics(font_);
    QPainter painter(&image_);
    painter.fillRect(x, y, metrics.horizontalAdvance(s), metrics.height(), QColor(brush_));
    painter.setFont(font_);
    painter.setPen(QColor(fontColor_));
    painter.drawText(x, y + metrics.ascent(), s);
}

} // namespace wellen
