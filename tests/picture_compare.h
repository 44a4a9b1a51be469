#pragma once

#include "picture/canvas.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace wellen::test {

/// Which curve or bar a pixel belongs to, by its strongest departure from cream: 0 cream (or a
/// faint edge, or where two curves blend), 1 blue, 2 green, 3 red, 4 gray or black.
inline int colourFamily(QRgb p)
{
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    if (std::abs(r - 255) + std::abs(g - 251) + std::abs(b - 240) < 120)
        return 0;
    if (b > r + 60 && b > g + 60)
        return 1;
    if (g > r + 40 && g > b + 40)
        return 2;
    if (r > g + 60 && r > b + 60)
        return 3;
    if (std::max({r, g, b}) - std::min({r, g, b}) < 30)
        return 4;
    return 0;
}

/// Compares a picture drawn another way (scaled, as vectors) with the exact frame, both
/// kAreaWidth x kAreaHeight, in rows 30..229 (the curves and the end bar, below the caption
/// row): every coloured pixel of one has a pixel of its colour family within one pixel in the
/// other, except where curves or bars of different colours meet in the frame, which an
/// antialiased picture blends. Returns the first place where that fails, empty if none; `coloured`
/// counts the frame's coloured pixels, so that an empty picture cannot pass unseen. The columns
/// `skip` are left out: the frame's strokes that the continuous waves do not have (its first
/// rises from the rest line at x 0; the sum's first starts a column early, from the rows' value
/// there; its curves stop a pixel short of the end, which they meet on its bar).
inline std::string curvesDiffer(const QImage &frame, const QImage &other, int &coloured,
                                std::initializer_list<int> skip = {})
{
    const auto near = [](const QImage &image, int x, int y, int kind) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint at(x + dx, y + dy);
                if (image.rect().contains(at) && colourFamily(image.pixel(at)) == kind)
                    return true;
            }
        }
        return false;
    };
    const auto junction = [&frame](int x, int y, int kind) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint at(x + dx, y + dy);
                if (!frame.rect().contains(at))
                    continue;
                const int family = colourFamily(frame.pixel(at));
                if (family != 0 && family != kind)
                    return true;
            }
        }
        return false;
    };
    coloured = 0;
    for (int y = 30; y < 230; ++y) {
        for (int x = 0; x < kAreaWidth; ++x) {
            if (std::find(skip.begin(), skip.end(), x) != skip.end())
                continue;
            const std::string at = std::to_string(x) + ", " + std::to_string(y);
            if (const int kind = colourFamily(frame.pixel(x, y))) {
                ++coloured;
                if (!near(other, x, y, kind) && !junction(x, y, kind))
                    return "exact " + at;
            }
            if (const int kind = colourFamily(other.pixel(x, y)); kind && !near(frame, x, y, kind))
                return "other " + at;
        }
    }
    return {};
}

} // namespace wellen::test
