#include "frontend/qt/scroll_bar.h"

#include <QKeyEvent>
#include <QPainter>

ScrollBar::ScrollBar(int minimum, int maximum, int position, QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    setRange(minimum, maximum);
    // Page size 0: arrow and page moves both step by one.
    setSingleStep(1);
    setPageStep(1);
    setValue(position);
    setFocusPolicy(Qt::StrongFocus);
    // Every position passed is a change of its own, as for a bar moved step by step: a drag of
    // the thumb, a click into the track, Home or End skip none. The action has set the slider's
    // new position but not yet its value.
    connect(this, &QAbstractSlider::actionTriggered, this, [this] {
        const int target = sliderPosition();
        while (value() != target)
            setValue(value() + (target > value() ? 1 : -1));
    });
}

void ScrollBar::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        triggerAction(SliderToMinimum);
        break;
    case Qt::Key_End:
        triggerAction(SliderToMaximum);
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    // A frame in the highlight colour, two pixels wide, that every style shows the same way.
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight), 2);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
