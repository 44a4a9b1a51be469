#pragma once

#include <QWidget>

#include <functional>

namespace wellen {
class Form;
}

/// The drawing area alone, as large as the screen allows with its proportions kept, drawn at
/// the screen's resolution: for a projector. Operated by keyboard and by presenter remotes
/// (they send Page Up/Down, B, Esc and F5); W lets the standing wave go on or not; a press in the
/// picture sets the end there.
class PresentationView : public QWidget
{
    Q_OBJECT

public:
    explicit PresentationView(wellen::Form &form, QWidget *parent = nullptr);

    /// Pixels of the screen per pixel of the drawing area, and where the picture starts.
    double scale() const;
    QPointF origin() const;

signals:
    /// Esc or F5: back to the window.
    void leave();
    /// W: "Stehende Welle weiterlaufen lassen" on or off.
    void toggleStandingWave();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    wellen::Form &form_;
};
