#include "picture/raster_canvas.h"

#include "picture/glyphs.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace wellen {

RasterCanvas::RasterCanvas(PixelOrder order)
    : order_(order)
    , pixels_(static_cast<std::size_t>(kAreaWidth) * kAreaHeight, stored(clCream))
{ }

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

void plot(Rgb *pixels, int x, int y, Rgb color)
{
    if (inside(x, y))
        pixels[y * kAreaWidth + x] = color;
}

// Paints columns x1..x2 (inclusive) of row y, clipped to the area.
void fillSpan(Rgb *pixels, int y, int x1, int x2, Rgb color)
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
void bresenham(Rgb *pixels, int x0, int y0, int x1, int y1, Rgb color)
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
void column(Rgb *pixels, int x, int y, int n, int sy, Rgb color)
{
    Rgb *at = pixels + y * kAreaWidth + x;
    const int step = sy * kAreaWidth;
    for (int i = 0; i < n; ++i, at += step)
        *at = color;
}

// The pixels bresenham() paints for a steep line one column wide (|x1 - x0| = 1,
// n = |y1 - y0| >= 1): the first (n - 1) / 2 + 1 rows in the start column, the rest in the next;
// every curve segment of a frame is such a line.
void steepStep(Rgb *pixels, int x0, int y0, int x1, int y1, Rgb color)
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
            bresenham<true>(pixels_.data(), x_, y_, x, y, pen_);
        else if (std::abs(x - x_) == 1 && std::abs(y - y_) >= 1)
            steepStep(pixels_.data(), x_, y_, x, y, pen_);
        else
            bresenham<false>(pixels_.data(), x_, y_, x, y, pen_);
    }
    x_ = x;
    y_ = y;
}

void RasterCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (!orderCorners(x1, y1, x2, y2))
        return;
    const int right = x2 - 1;
    const int bottom = y2 - 1;
    Rgb *const p = pixels_.data();
    if (pen_ == brush_) {
        // One colour throughout, as when clearing the area: fill one row, copy it to the others
        // (a block copy is about twice as fast as filling with a 32-bit pattern).
        const int top = std::max(y1, 0);
        const int last = std::min(bottom, kAreaHeight - 1);
        const int left = std::max(x1, 0);
        const int width = std::min(right, kAreaWidth - 1) - left + 1;
        if (top > last || width <= 0)
            return;
        Rgb *const first = p + top * kAreaWidth + left;
        std::fill(first, first + width, pen_);
        for (int y = top + 1; y <= last; ++y)
            std::memcpy(p + y * kAreaWidth + left, first, sizeof(Rgb) * width);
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

namespace {

// The colour a pixel of the given coverage (0..255) gets when text of colour `ink` is laid over
// `below`: per channel, rounded to the nearest level.
Rgb blend(Rgb below, Rgb ink, int coverage)
{
    const auto mix
        = [coverage](int b, int i) { return (b * (255 - coverage) + i * coverage + 127) / 255; };
    return rgb(mix(red(below), red(ink)), mix(green(below), green(ink)),
               mix(blue(below), blue(ink)));
}

} // namespace

// The colours of the 256 coverage levels of text in `font` over `brush`, as last used: a frame
// draws its texts in four pairs of colours.
const std::array<Rgb, 256> &RasterCanvas::shades(Rgb brush, Rgb font)
{
    for (const Shades &s : shades_) {
        if (s.brush == brush && s.font == font)
            return s.table;
    }
    if (shades_.size() >= 8)
        shades_.erase(shades_.begin());
    Shades &s = shades_.emplace_back(Shades{brush, font, {}});
    for (int level = 0; level < 256; ++level)
        s.table[static_cast<std::size_t>(level)] = blend(brush, font, level);
    return s.table;
}

void RasterCanvas::TextOut(int x, int y, const std::string &text)
{
    // The text cell (advance x line height) in the brush colour, then each glyph's coverage
    // laid over it in the font colour. Ink that reaches beyond the cell blends with what is
    // there.
    Rgb *const p = pixels_.data();
    const int width = textWidth(text);
    for (int row = y; row < y + textHeight(); ++row)
        fillSpan(p, row, x, x + width - 1, brush_);
    const std::array<Rgb, 256> &shade = shades(brush_, fontColor_);
    const int baseline = y + textAscent();
    layoutText(text, [&](const Glyph &g, int pen) {
        const int left = x + pen + g.left;
        const int top = baseline - g.top;
        const int firstCol = std::max(0, -left);
        const int endCol = std::min<int>(g.width, kAreaWidth - left);
        const int firstRow = std::max(0, -top);
        const int endRow = std::min<int>(g.height, kAreaHeight - top);
        const std::uint8_t *const bits = glyphBitmap(g);
        for (int row = firstRow; row < endRow; ++row) {
            const std::uint8_t *cover = bits + row * g.width;
            const int at = (top + row) * kAreaWidth + left;
            for (int col = firstCol; col < endCol; ++col) {
                if (cover[col] == 0)
                    continue;
                Rgb &dst = p[at + col];
                dst = dst == brush_ ? shade[cover[col]] : blend(dst, fontColor_, cover[col]);
            }
        }
    });
}

} // namespace wellen
