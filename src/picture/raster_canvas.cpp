#include "raster_canvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <cstring>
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
    bits_ = reinterpret_cast<QRgb *>(image_.bits());
}

// Writable pixels, one row after the other (650 per row, no padding in RGB32). Asked for once per
// operation: a copy of the image handed out since then keeps the old pixels.
QRgb *RasterCanvas::pixels()
{
    if (!image_.isDetached())
        bits_ = reinterpret_cast<QRgb *>(image_.bits());
    return bits_;
}

void RasterCanvas::MoveTo(int x, int y)
{
    x_ = x;
    y_ = y;
}

namespace {

bool inside(int x, int y)
{
    return x >= 0 && y >= 0 && x < kAreaWidth && y < kAreaHeight;
}

void plot(QRgb *pixels, int x, int y, QRgb color)
{
    if (inside(x, y))
        pixels[y * kAreaWidth + x] = color;
}

// Paints columns x1..x2 (inclusive) of row y, clipped to the area.
void fillSpan(QRgb *pixels, int y, int x1, int x2, QRgb color)
{
    if (y < 0 || y >= kAreaHeight)
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, kAreaWidth - 1);
    if (x1 <= x2)
        std::fill(pixels + y * kAreaWidth + x1, pixels + y * kAreaWidth + x2 + 1, color);
}

// Integer Bresenham over all octants from (x0, y0) towards (x1, y1), stopping before the end
// pixel. Without clipping when both ends lie in the area, and so every pixel between them.
template<bool Clip>
void bresenham(QRgb *pixels, int x0, int y0, int x1, int y1, QRgb color)
{
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        if constexpr (Clip)
            plot(pixels, x0, y0, color);
        else
            pixels[y0 * kAreaWidth + x0] = color;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// A vertical run of n pixels from (x, y) in direction sy.
void column(QRgb *pixels, int x, int y, int n, int sy, QRgb color)
{
    QRgb *at = pixels + y * kAreaWidth + x;
    const int step = sy * kAreaWidth;
    for (int i = 0; i < n; ++i, at += step)
        *at = color;
}

// The pixels bresenham() paints for a steep line one column wide (|x1 - x0| = 1,
// n = |y1 - y0| >= 1): the first (n - 1) / 2 + 1 rows in the start column, the rest in the next;
// every curve segment of a frame is such a line.
void steepStep(QRgb *pixels, int x0, int y0, int x1, int y1, QRgb color)
{
    const int n = std::abs(y1 - y0);
    const int sy = y0 < y1 ? 1 : -1;
    const int first = (n - 1) / 2 + 1;
    column(pixels, x0, y0, first, sy, color);
    column(pixels, x1, y0 + sy * first, n - first, sy, color);
}

} // namespace

void RasterCanvas::LineTo(int x, int y)
{
    if (x != x_ || y != y_) {
        if (!inside(x_, y_) || !inside(x, y))
            bresenham<true>(pixels(), x_, y_, x, y, pen_);
        else if (std::abs(x - x_) == 1 && std::abs(y - y_) >= 1)
            steepStep(pixels(), x_, y_, x, y, pen_);
        else
            bresenham<false>(pixels(), x_, y_, x, y, pen_);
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
    QRgb *const p = pixels();
    if (pen_ == brush_) {
        // One colour throughout, as when clearing the area: fill one row, copy it to the others
        // (a block copy is about twice as fast as filling with a 32-bit pattern).
        const int top = std::max(y1, 0);
        const int last = std::min(bottom, kAreaHeight - 1);
        const int left = std::max(x1, 0);
        const int width = std::min(right, kAreaWidth - 1) - left + 1;
        if (top > last || width <= 0)
            return;
        QRgb *const first = p + top * kAreaWidth + left;
        std::fill(first, first + width, pen_);
        for (int y = top + 1; y <= last; ++y)
            std::memcpy(p + y * kAreaWidth + left, first, sizeof(QRgb) * width);
        return;
    }
    fillSpan(p, y1, x1, right, pen_);
    for (int y = y1 + 1; y < bottom; ++y) {
        plot(p, x1, y, pen_);
        fillSpan(p, y, x1 + 1, right - 1, brush_);
        plot(p, right, y, pen_);
    }
    if (bottom > y1)
        fillSpan(p, bottom, x1, right, pen_);
}

void drawText(QImage &image, const QFont &font, int x, int y, const QString &text, QRgb fontColor,
              QRgb brush)
{
    const QFontMetrics metrics(font);
    QPainter painter(&image);
    painter.fillRect(x, y, metrics.horizontalAdvance(text), metrics.height(), QColor(brush));
    painter.setFont(font);
    painter.setPen(QColor(fontColor));
    painter.drawText(x, y + metrics.ascent(), text);
}

const RasterCanvas::RenderedText &RasterCanvas::rendered(const std::string &text)
{
    // The key holds the colours too; a frame uses a handful of texts, a run adds one per step.
    std::string key = text;
    key.append(reinterpret_cast<const char *>(&fontColor_), sizeof fontColor_);
    key.append(reinterpret_cast<const char *>(&brush_), sizeof brush_);
    if (const auto it = texts_.find(key); it != texts_.end())
        return it->second;
    if (texts_.size() >= 1024)
        texts_.clear();

    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics metrics(font_);
    // Everything the glyphs or the cell may touch, with room for antialiasing.
    const QRect cell(0, 0, metrics.horizontalAdvance(s), metrics.height());
    const QRect ink = metrics.boundingRect(s).translated(0, metrics.ascent());
    const QRect area = cell.united(ink).adjusted(-2, -2, 2, 2);
    QImage patch(area.size(), QImage::Format_RGB32);
    patch.fill(clCream);
    drawText(patch, font_, -area.x(), -area.y(), s, fontColor_, brush_);
    return texts_.emplace(std::move(key), RenderedText{std::move(patch), area}).first->second;
}

bool RasterCanvas::isCream(const QRect &area) const
{
    const auto *pixels = reinterpret_cast<const QRgb *>(image_.constBits());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *row = pixels + y * kAreaWidth;
        if (std::any_of(row + area.left(), row + area.right() + 1,
                        [](QRgb p) { return p != clCream; }))
            return false;
    }
    return true;
}

void RasterCanvas::TextOut(int x, int y, const std::string &text)
{
    // Text rendering is the same at every whole-pixel position, so a text drawn once onto cream
    // can be copied wherever the area below it is cream, as it is right after clearing. Anywhere
    // else the text is drawn afresh.
    const RenderedText &r = rendered(text);
    const QRect target = r.area.translated(x, y);
    const QRect visible = target.intersected(image_.rect());
    if (!isCream(visible)) {
        drawText(image_, font_, x, y,
                 QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), fontColor_,
                 brush_);
        // Painting detached the image from any copy handed out: its pixels may have moved.
        bits_ = reinterpret_cast<QRgb *>(image_.bits());
        return;
    }
    QRgb *const p = pixels();
    for (int row = visible.top(); row <= visible.bottom(); ++row) {
        const QRgb *from = reinterpret_cast<const QRgb *>(r.patch.constScanLine(row - target.top()))
                           + (visible.left() - target.left());
        std::copy(from, from + visible.width(), p + row * kAreaWidth + visible.left());
    }
}

} // namespace wellen
