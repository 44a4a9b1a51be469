#pragma once

#include "picture/canvas.h"

#include <string>

/// The picture's canvas on the page's drawing area as vectors (the browser's 2D context), for
/// any size and screen density: the same operations that draw the frame's pixels, drawn sharp
/// at the device's resolution. The page sets the scale before the frame is drawn (vectors.js).
class BrowserCanvas final : public wellen::Canvas
{
public:
    void setPenColor(wellen::Rgb color) override { pen_ = color; }
    void setBrushColor(wellen::Rgb color) override { brush_ = color; }
    void setFontColor(wellen::Rgb color) override { fontColor_ = color; }
    void MoveTo(int x, int y) override
    {
        x_ = x;
        y_ = y;
    }
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string &text) override;

private:
    wellen::Rgb pen_ = wellen::clBlack;
    wellen::Rgb brush_ = wellen::rgb(255, 255, 255);
    wellen::Rgb fontColor_ = wellen::clBlack;
    int x_ = 0;
    int y_ = 0;
};
