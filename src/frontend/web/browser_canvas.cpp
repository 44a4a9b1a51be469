/*
 * Turns canvas operations into calls of the page's drawing functions, sending along the stored
 * colours and, for lines, the pen position kept between calls.
 */
#include "browser_canvas.h"

#include <emscripten.h>

#include <algorithm>

// The page's side, in vectors.js. Colours are 0xRRGGBB.
EM_JS(void, vector_line, (int x1, int y1, int x2, int y2, int color),
      { vectorLine(x1, y1, x2, y2, color); });
EM_JS(void, vector_rectangle, (int x1, int y1, int x2, int y2, int fill, int outline),
      { vectorRectangle(x1, y1, x2, y2, fill, outline); });
EM_JS(void, vector_text, (int x, int y, const char *text, int color, int background),
      { vectorText(x, y, UTF8ToString(text), color, background); });

namespace {

int rgbOf(wellen::Rgb color)
{
    // The mask keeps colours at 0 or above, so -1 stays free to mean no outline in Rectangle.
    return static_cast<int>(color & 0xffffffu);
}

} // namespace

void BrowserCanvas::LineTo(int x, int y)
{
    // A line to the current position draws nothing; the end point then becomes the start of the
    // next line.
    if (x != x_ || y != y_)
        vector_line(x_, y_, x, y, rgbOf(pen_));
    x_ = x;
    y_ = y;
}

void BrowserCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (!wellen::orderCorners(x1, y1, x2, y2))
        return;
    // The outline covers the outermost pixels; none where it is the fill's colour.
    vector_rectangle(x1, y1, x2, y2, rgbOf(brush_), pen_ == brush_ ? -1 : rgbOf(pen_));
}

void BrowserCanvas::TextOut(int x, int y, const std::string &text)
{
    vector_text(x, y, text.c_str(), rgbOf(fontColor_), rgbOf(brush_));
}
