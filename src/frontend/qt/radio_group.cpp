#include "frontend/qt/radio_group.h"

#include <QKeyEvent>

#include <algorithm>

RadioGroup::RadioGroup(const QString &title, const QStringList &items, QWidget *parent)
    : QGroupBox(title, parent)
{
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        buttons_.addButton(button, i);
        items_.push_back(button);
        button->installEventFilter(this);
    }
    setItemIndex(0);
    // QButtonGroup reports a click on the checked button too; only a change of selection counts.
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (!checked)
            return;
        keepTabStopAtSelection();
        emit clicked();
    });
}

void RadioGroup::setItemIndex(int index)
{
    const QSignalBlocker blocker(&buttons_);
    buttons_.button(index)->setChecked(true);
    keepTabStopAtSelection();
}

// Tab enters the group at the selected item. Qt keeps the tab stop at the item that last had the
// focus, which is another one once the program (a link, a reset of the situation) or a screen
// reader has selected an item without focusing it; the others take the focus by click or arrow.
void RadioGroup::keepTabStopAtSelection()
{
    for (int i = 0; i < count(); ++i)
        item(i)->setFocusPolicy(i == itemIndex() ? Qt::StrongFocus : Qt::ClickFocus);
}

// The items share the space below the caption in equal rows, one column.
void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    constexpr int kCaption = 14;
    constexpr int kMargin = 8;
    const int rows = count();
    const int rowHeight = (height() - kCaption - 4) / std::max(rows, 1);
    for (int i = 0; i < rows; ++i)
        items_[static_cast<std::size_t>(i)]->setGeometry(kMargin, kCaption + i * rowHeight,
                                                         width() - 2 * kMargin, rowHeight);
}

// Qt moves among radio buttons by their places on screen, so Left and Right do nothing in a
// column; here all four arrows move through the items in order.
bool RadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QGroupBox::eventFilter(watched, event);
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        return QGroupBox::eventFilter(watched, event);
    }
    const auto at = std::find(items_.begin(), items_.end(), watched);
    if (at == items_.end())
        return false;
    const int next = (static_cast<int>(at - items_.begin()) + step + count()) % count();
    QRadioButton *item = items_[static_cast<std::size_t>(next)];
    item->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    // A click selects it, and the group reports the change once.
    item->click();
    return true;
}
