/*
 * A Canvas that draws nothing: its overrides turn their arguments into text and append it to one
 * public list, so a test can compare drawing calls and their order as plain strings.
 */
#pragma once

#include "picture/canvas.h"

#include <cstdio>
#include <string>
#include <vector>

namespace wellen::test {

/// Logs every canvas call as one line, e.g. "pen #808080", "line 650 130", "text 10 10 0".
class RecordingCanvas final : public Canvas
{
public:
    // In call order; nothing here empties it, so a reused object still holds its earlier calls.
    std::vector<std::string> calls;

    void setPenColor(Rgb color) override { calls.push_back("pen " + name(color)); }
    void setBrushColor(Rgb color) override { calls.push_back("brush " + name(color)); }
    void setFontColor(Rgb color) override { calls.push_back("font " + name(color)); }
    void MoveTo(int x, int y) override { calls.push_back(point("move", x, y)); }
    void LineTo(int x, int y) override { calls.push_back(point("line", x, y)); }
    void Rectangle(int x1, int y1, int x2, int y2) override
    {
        calls.push_back(point("rect", x1, y1) + " " + std::to_string(x2) + " "
                        + std::to_string(y2));
    }
    void TextOut(int x, int y, const std::string &text) override
    {
        // The text comes last and unescaped, so it may itself contain spaces.
        calls.push_back(point("text", x, y) + " " + text);
    }

    static std::string name(Rgb color)
    {
        char text[8];
        // The mask keeps 24 bits, at most six digits: with '#' and the final null exactly 8 bytes.
        // 0x80 gives "#000080".
        std::snprintf(text, sizeof text, "#%06x", color & 0xffffffu);
        return text;
    }

private:
    static std::string point(const char *op, int x, int y)
    {
        return std::string(op) + " " + std::to_string(x) + " " + std::to_string(y);
    }
};

} // namespace wellen::test
