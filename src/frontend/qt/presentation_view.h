#pragma once

#include "form/input.h"

#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <array>
#include <vector>

class QHBoxLayout;
class QPushButton;

namespace wellen {
class Form;
}

/// The drawing area alone, as large as the screen allows, for a projector: the picture laid out
/// for the back row (its texts in bands above and below the medium, large; the curves wide and
/// smooth, from the continuous waves), the line of f and c at the foot. Operated by the keys of
/// the form's presentation table, which presenter remotes send (Page Up/Down, B, Esc, F5), and
/// by finger or pointer: a touch or a move of the pointer shows large controls for a while, a
/// swipe steps, a click (or a touch while the controls show) sets the end; probes and the ruler's
/// ends are dragged as in the window.
class PresentationView : public QWidget
{
    Q_OBJECT

public:
    explicit PresentationView(wellen::Form &form, QWidget *parent = nullptr);

    /// Pixels of the screen per pixel of the drawing area, and where the picture starts.
    double scale() const;
    QPointF origin() const;
    /// The controls for finger and pointer, shown for kControlsShownFor after each touch or move.
    QWidget *controls() const { return controls_; }
    static constexpr int kControlsShownFor = 4000;
    /// The run button's caption follows the form's run.
    void showRunning(bool running);
    /// Shows a note (a situation's title, a lock's reason) at the top for kNoteShownFor.
    void showNote(const QString &note);
    QString note() const { return note_; }
    static constexpr int kNoteShownFor = 4000;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showControls();
    int infoHeight() const;
    double pictureHeight() const;
    int pressAt(QPointF at) const;
    void setEndAt(QPointF at);
    void placeControls();

    wellen::Form &form_;
    QWidget *controls_;
    QPushButton *run_ = nullptr;
    /// Shown while the lesson has a sequence to go through.
    std::vector<QPushButton *> sequenceButtons_;
    /// All of them in their order, laid out in one row or, where it would not fit, in two.
    std::vector<QPushButton *> buttons_;
    std::array<QHBoxLayout *, 2> rows_{};
    QString note_;
    QTimer noteHide_;
    QTimer hide_;
    // A touch is taken when it ends: a swipe steps, a tap shows the controls or sets the end.
    bool touching_ = false;
    QPointF touchedAt_;
    // A press the form took (a mouse's, or a finger's on a handle): moves drag, the release ends
    // it.
    bool pressed_ = false;
};
