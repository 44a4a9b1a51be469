#pragma once

#include <QScrollBar>

class QLabel;

#include <functional>

/// A horizontal scroll bar that takes keyboard focus and answers the keys as a teacher knows them
/// from other programs: Left, Up and Page Up move toward the minimum, Right, Down and Page Down
/// toward the maximum, Home and End to either end. (QScrollBar takes no focus by default and
/// inverts the arrow and page keys.) With the focus it shows a focus frame, which scroll bars
/// otherwise do not. However it moves, it passes every position between, each a change.
class ScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    ScrollBar(int minimum, int maximum, int position, QWidget *parent = nullptr);

    /// How a screen reader reads a value ("10 Hz"): a slider whose value has its unit.
    void setValueText(std::function<QString(int value)> text) { valueText_ = std::move(text); }
    QString valueText() const
    {
        return valueText_ ? valueText_(value()) : QString::number(value());
    }
    /// The label that names the bar on screen ("Frequenz : 10 Hz"), which labels it for a screen
    /// reader too.
    void setCaption(QLabel *caption) { caption_ = caption; }
    QLabel *caption() const { return caption_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<QString(int)> valueText_;
    QLabel *caption_ = nullptr;
};
