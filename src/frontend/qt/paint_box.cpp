/*
 * Copies the canvas to the screen and turns Qt's mouse events into signals in whole pixels; the
 * canvas is held by reference and must outlive the widget.
 */
#include "frontend/qt/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

PaintBox::PaintBox(const wellen::RasterCanvas &canvas, QWidget *parent)
    : QWidget(parent)
    , canvas_(canvas)
{
    setFixedSize(wellen::kAreaWidth, wellen::kAreaHeight);
    // The frame covers every pixel, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Source and target are the same rectangle, so only the part to be repainted is copied,
    // unscaled.
    painter.drawImage(event->rect(), frameImage(canvas_), event->rect());
}

void PaintBox::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit mouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void PaintBox::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::NoButton)
        emit mouseDragged(event->position().toPoint().x());
}

void PaintBox::mouseReleaseEvent(QMouseEvent *event)
{
    // With several buttons held, only the last one let go ends the drag.
    if (event->buttons() == Qt::NoButton)
        emit mouseUp();
}
