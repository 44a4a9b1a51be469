#pragma once

#include "wave.h"

#include <QWidget>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class PaintBox;
class RadioGroup;

/// The main window "Ausbreitung und Reflexion von Wellen": parameters on the left, the end mode
/// and direction in the middle, the commands on the right and the drawing area below.
///
/// Handlers change the wave state and end in the redraw cycle (Loesche, Rechne, Zeichne). The
/// animation loop runs inside b_laufClick: it draws a frame, waits, and processes pending events,
/// in which any handler, b_laufClick included, may run nested and change what the loop tests.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    /// Builds the window from its layout and runs FormCreate, before the window is shown.
    explicit TForm1(wellen::WaveState &state, QWidget *parent = nullptr);

    /// The blocking wait after a frame; a plain sleep on this thread unless replaced (tests use
    /// it to see every wait and to queue events for the loop).
    void setWait(std::function<void(int milliseconds)> wait);

    /// Asks where to save the frame, starting from a suggested file name; an empty answer
    /// cancels. A file dialog unless replaced (tests answer it themselves).
    void setAskSaveFile(std::function<QString(const QString &suggested)> ask);

    /// The file name offered for saving the frame shown: welle-<end mode>-t<t>.png.
    QString suggestedFileName() const;

    // The controls, named as in the layout.
    PaintBox *PB1;
    QGroupBox *GB1;
    QLabel *L_f;
    QLabel *L_c;
    QLabel *Label1;
    QScrollBar *SB_f;
    QScrollBar *SB_c;
    QScrollBar *SB_speed;
    QPushButton *b_ende;
    QPushButton *b_lauf;
    RadioGroup *RG1;
    QPushButton *b_step;
    QPushButton *b_reset;
    RadioGroup *RG2;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void SB_fChange();
    void SB_cChange();
    void SB_speedChange();
    void b_laufClick();
    void b_stepClick();
    void b_resetClick();
    void b_endeClick();
    void PB1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void RG1Click();
    void RG2Click();

    // For the classroom, beside the handlers above: keyboard commands and accessible texts.
    void stepBack();
    void moveEnd(int dx);
    void saveFrame();
    void copyFrame();
    void setAccessibleTexts();
    void describeFrame();

    void showFrequency();
    void showSpeed();
    void redraw();
    void wait();
    void setRunning(bool running);

    wellen::WaveState &s;
    std::function<void(int)> wait_;
    std::function<QString(const QString &)> askSaveFile_;
    // Set once the window is closed: a run still going ends before its next frame.
    bool closed_ = false;
};
