/*
 * Carries out the canvas operations as QPainter calls. Position and colours are kept here and
 * handed to the painter at each drawing operation, which overwrites the painter's own pen. The
 * painter is only referenced and must outlive this object.
 */
#include "frontend/qt/painter_canvas.h"

#include "form/texts.h"
#include "frontend/qt/qt_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

PainterCanvas::PainterCanvas(QPainter &painter)
    : painter_(painter)
    , font_(font())
{ }

QFont PainterCanvas::font()
{
    QFont f;
    f.setFamilies(textList(wellen::texts::kFontFamilies));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void PainterCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    if (to != at_) {
        painter_.setPen(QPen(pen_, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        // Half a pixel leads to the centres: (0, 0) to (10, 0) runs from (0.5, 0.5) to (10.5,
        // 0.5).
        const QPointF centre(0.5, 0.5);
        painter_.drawLine(QPointF(at_) + centre, QPointF(to) + centre);
    }
    at_ = to;
}

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    // The corners may come in either order; the right and bottom edges are exclusive, so 10 to 20
    // covers pixels 10 to 19.
    const QRectF cover = QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)),
                                QPointF(std::max(x1, x2), std::max(y1, y2)));
    if (cover.isEmpty())
        return;
    painter_.fillRect(cover, brush_);
    if (pen_ != brush_) {
        // The outline covers the outermost pixels of the rectangle.
        painter_.setPen(QPen(pen_, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(cover.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void PainterCanvas::TextOut(int x, int y, const std::string &text)
{
    const QString s = QString::fromStdString(text);
    const QFontMetricsF metrics(font_);
    // The text's box is filled with the brush colour first, covering what lay beneath.
    painter_.fillRect(QRectF(x, y, metrics.horizontalAdvance(s), metrics.height()), brush_);
    painter_.setFont(font_);
    painter_.setPen(fontColor_);
    // y is the top of the text, but drawText expects the baseline, hence the ascent.
    painter_.drawText(QPointF(x, y + metrics.ascent()), s);
}
