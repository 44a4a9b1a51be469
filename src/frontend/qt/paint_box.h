#pragma once

#include "frontend/qt/frame_image.h"
#include "picture/raster_canvas.h"

#include <QWidget>

/// The drawing area: a 650 x 260 widget that shows the form's frame, the pixels of a canvas
/// drawn at command time. It draws nothing by itself; a repaint asked for by the window system
/// shows the last frame.
class PaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit PaintBox(const wellen::RasterCanvas &canvas, QWidget *parent = nullptr);

    /// A copy of the frame shown.
    QImage image() const { return frameImage(canvas_).copy(); }

signals:
    /// Any mouse button pressed, a double click counting as a second press. While a button is
    /// held the area keeps the mouse, so x may then lie outside 0..649.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    /// The pointer moved to column x while a button is held; let go.
    void mouseDragged(int x);
    void mouseUp();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const wellen::RasterCanvas &canvas_;
};
