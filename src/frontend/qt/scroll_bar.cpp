#include "frontend/qt/scroll_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

// To a screen reader the bar is a slider whose value is read with its unit, labelled by its own
// caption (Qt would also name the group box it stands in). Qt's bridge to AT-SPI passes a value
// text on from 6.8 only, as the attribute "valuetext" that browsers give (aria-valuetext); before
// that the description begins with it.
class AccessibleBar : public QAccessibleWidget,
                      public QAccessibleValueInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ,
                      public QAccessibleAttributesInterface
#endif
{
public:
    explicit AccessibleBar(ScrollBar *bar)
        : QAccessibleWidget(bar, QAccessible::Slider)
    { }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (type == QAccessible::AttributesInterface)
            return static_cast<QAccessibleAttributesInterface *>(this);
#endif
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return bar()->valueText();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        if (kind == QAccessible::Description)
            return bar()->valueText() + QStringLiteral(". ") + QAccessibleWidget::text(kind);
#endif
        return QAccessibleWidget::text(kind);
    }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> found;
        const int others = int(match) & ~int(QAccessible::Label);
        if ((int(match) & QAccessible::Label) != 0 && bar()->caption())
            found.append(
                {QAccessible::queryAccessibleInterface(bar()->caption()), QAccessible::Label});
        if (others != 0)
            found.append(QAccessibleWidget::relations(QAccessible::Relation(others)));
        return found;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QList<QAccessible::Attribute> attributeKeys() const override
    {
        return {QAccessible::Attribute::Custom};
    }
    QVariant attributeValue(QAccessible::Attribute key) const override
    {
        if (key != QAccessible::Attribute::Custom)
            return {};
        QHash<QString, QString> attributes;
        attributes.insert(QStringLiteral("valuetext"), bar()->valueText());
        return QVariant::fromValue(attributes);
    }
#endif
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
    // Qt tells a screen reader of the new value; where the value text stands in the description
    // or an attribute, that has changed too.
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        if (!QAccessible::isActive())
            return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QAccessibleEvent changed(this, QAccessible::ObjectAttributeChanged);
#else
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
#endif
        QAccessible::updateAccessibility(&changed);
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
