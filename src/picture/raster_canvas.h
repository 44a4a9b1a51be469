#pragma once

#include "canvas.h"

#include <QFont>
#include <QImage>

#include <string>
#include <unordered_map>

namespace wellen {

/// The picture's font: a regular sans-serif with 11-pixel characters whose widths keep the
/// caption row apart. Liberation Sans (Arial's metrics) where present, else Arial, else the
/// system's sans-serif. Needs a QGuiApplication.
QFont pictureFont();

/// Draws text with its top-left corner at (x, y): the character cell (advance x line height)
/// filled with the brush colour, the glyphs in the font colour over it.
void drawText(QImage &image, const QFont &font, int x, int y, const QString &text, QRgb fontColor,
              QRgb brush);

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
    // A text as drawn onto a cream area, with the rectangle it may touch relative to (x, y).
    struct RenderedText
    {
        QImage patch;
        QRect area;
    };

    QRgb *pixels();
    const RenderedText &rendered(const std::string &text);
    bool isCream(const QRect &area) const;

    QImage image_;
    QRgb *bits_ = nullptr;
    QFont font_;
    QRgb pen_ = clBlack;
    QRgb brush_ = qRgb(255, 255, 255);
    QRgb fontColor_ = clBlack;
    int x_ = 0;
    int y_ = 0;
    // Texts are laid out once: a frame repeats all but its step counter.
    std::unordered_map<std::string, RenderedText> texts_;
};

} // namespace wellen
