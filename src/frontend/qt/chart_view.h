#pragma once

#include <QWidget>

namespace wellen {
class Form;
}

/// The probes' y-t chart in a window of its own beside the form's, shown while a probe is set
/// (Ansicht > Messpunkt 1 …): drawn again with every frame. A screen reader hears its numbers
/// when asked (Enter or Space while it has the focus, or when it gets it), not with every frame.
class ChartView : public QWidget
{
    Q_OBJECT

public:
    explicit ChartView(wellen::Form &form, QWidget *parent = nullptr);

    /// The chart of the frame shown now.
    void refresh();
    /// What a screen reader hears of it: its description set and announced.
    void tell();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    wellen::Form &form_;
};
