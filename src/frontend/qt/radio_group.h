#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include <vector>

/// A framed column of radio buttons with a selected item index, as one control: one stop of the
/// tab order, at the selected item, and the arrow keys move the selection (Up and Left to the
/// item before, Down and Right to the next, round at the ends).
class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    RadioGroup(const QString &title, const QStringList &items, QWidget *parent = nullptr);

    /// 0-based index of the selected item.
    int itemIndex() const { return buttons_.checkedId(); }
    void setItemIndex(int index);
    QRadioButton *item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(items_.size()); }

signals:
    /// The user selected an item other than the selected one. Picking the selected item again
    /// emits nothing.
    void clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepTabStopAtSelection();

    QButtonGroup buttons_;
    std::vector<QRadioButton *> items_;
};
