#include "radio_group.h"

RadioGroup::RadioGroup(const QString &title, const QStringList &items, QWidget *parent)
    : QGroupBox(title, parent)
{
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        buttons_.addButton(button, i);
        items_.push_back(button);
    }
    setItemIndex(0);
    // QButtonGroup reports a click on the checked button too; only a change of selection counts.
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit clicked();
    });
}

void RadioGroup::setItemIndex(int index)
{
    const QSignalBlocker blocker(&buttons_);
    buttons_.button(index)->setChecked(true);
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
