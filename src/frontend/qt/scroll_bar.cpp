#include "frontend/qt/scroll_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

namespace {

// To a screen reader the bar is a slider whose value is read with its unit.
class AccessibleBar : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit AccessibleBar(ScrollBar *bar)
        : QAccessibleWidget(bar, QAccessible::Slider)
    { }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? bar()->valueText() : QAccessibleWidget::text(kind);
    }
    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant &value) override { bar()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    ScrollBar *bar() const { return static_cast<ScrollBar *>(widget()); }
};

QAccessibleInterface *accessibleBar(const QString &className, QObject *object)
{
    if (className == QLatin1String("ScrollBar") && object && object->isWidgetType())
        return new AccessibleBar(static_cast<ScrollBar *>(object));
    return nullptr;
}

} // namespace

ScrollBar::ScrollBar(int minimum, int maximum, int position, QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleBar);
        return true;
    }();
    (void)installed;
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
    // A frame two pixels wide that every style shows the same way, dark enough to stand out
    // from the bar's own edge (more than 3 : 1).
    QPainter painter(this);
    QPen pen(QColor(0, 51, 153), 2);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
