#include "frontend/qt/presentation_view.h"

#include "form/form.h"
#include "form/texts.h"
#include "frontend/qt/key_map.h"
#include "frontend/qt/painter_canvas.h"
#include "frontend/qt/qt_text.h"
#include "picture/frame.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

PresentationView::PresentationView(wellen::Form &form, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , form_(form)
{
    setWindowTitle(text(wellen::texts::kPresentationTitle));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
}

double PresentationView::scale() const
{
    return std::min(width() / double(wellen::kAreaWidth), height() / double(wellen::kAreaHeight));
}

QPointF PresentationView::origin() const
{
    const double s = scale();
    return {(width() - wellen::kAreaWidth * s) / 2, (height() - wellen::kAreaHeight * s) / 2};
}

void PresentationView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(origin());
    painter.scale(scale(), scale());
    painter.setClipRect(QRectF(0, 0, wellen::kAreaWidth, wellen::kAreaHeight));
    // The frame the form drew last, drawn again by the same operations at this size.
    PainterCanvas canvas(painter);
    wellen::Loesche(canvas);
    if (!form_.drawn().empty())
        wellen::playFrame(canvas, form_.drawn());

    // f, c and the standing wave's option in a line at the foot of the screen, readable from
    // the back of the room.
    painter.resetTransform();
    painter.setClipping(false);
    QFont font = painter.font();
    font.setPixelSize(std::max(14, height() / 36));
    painter.setFont(font);
    const QString info = text(form_.presentationInfo());
    const QRect box = painter.fontMetrics().boundingRect(info).adjusted(-12, -6, 12, 6);
    const QRect place(QPoint((width() - box.width()) / 2, height() - box.height() - 8), box.size());
    painter.fillRect(place, QColor(0, 0, 0, 170));
    painter.setPen(Qt::white);
    painter.drawText(place, Qt::AlignCenter, info);
}

// The view's keys are its own, even where the window's menu has them as shortcuts (F5).
bool PresentationView::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride
        && inputForKeyEvent(wellen::View::Presentation, *static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void PresentationView::keyPressEvent(QKeyEvent *event)
{
    if (const auto input = inputForKeyEvent(wellen::View::Presentation, *event))
        return form_.handle(*input);
    QWidget::keyPressEvent(event);
}

void PresentationView::mousePressEvent(QMouseEvent *event)
{
    // The column of the drawing area under the pointer; beside the picture, its nearest edge.
    const double x = (event->position().x() - origin().x()) / scale();
    form_.handle({wellen::Input::Area,
                  std::clamp(static_cast<int>(std::floor(x)), 0, wellen::kAreaWidth - 1)});
}
