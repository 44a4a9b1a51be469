#pragma once

#include <QWidget>

#include <functional>

namespace wellen {
class Form;
}

/// The drawing area alone, as large as the screen allows with its proportions kept, drawn at
/// the screen's resolution: for a projector. Operated by the keys of the form's presentation
/// table, which presenter remotes send (Page Up/Down, B, Esc, F5); a press in the picture sets
/// the end there.
class PresentationView : public QWidget
{
    Q_OBJECT

public:
    explicit PresentationView(wellen::Form &form, QWidget *parent = nullptr);

    /// Pixels of the screen per pixel of the drawing area, and where the picture starts.
    double scale() const;
    QPointF origin() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    wellen::Form &form_;
};
