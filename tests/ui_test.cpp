/*
 * Drives the wave window through mouse, keyboard and accessibility calls and checks what it shows,
 * stores and saves. A test builds a Window, acts on its controls, then compares the fields of the
 * form's WaveState, the number of waits so far and the picture, which freshFrame draws again from
 * that state. The animation loop runs inside the click that starts it, so a click on b_lauf
 * returns when the run is over, and a test that interferes with a run queues its input from the
 * onWait hook. The counts rest on one rule: a drawn step makes one wait, while moving the end
 * redraws without one. Outside inEnglish the texts are expected in German, so that test sets the
 * language back.
 */
#include "form/menu.h"
#include "frontend/qt/frame_image.h"
#include "frontend/qt/paint_box.h"
#include "frontend/qt/radio_group.h"
#include "frontend/qt/tform1.h"
#include "mouse_events.h"
#include "picture/frame.h"
#include "picture/raster_canvas.h"
#include "texts/catalog.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using wellen::WaveState;

namespace {

// The frame the picture layer draws for a state, on a canvas of its own.
QImage freshFrame(const WaveState &state, wellen::EndMode mode, wellen::Direction direction)
{
    // Drawing from a copy leaves the caller's state as it was, so a comparison cannot disturb the
    // run it looks at.
    WaveState copy = state;
    wellen::RasterCanvas canvas;
    wellen::redraw(canvas, copy, mode, direction);
    // QImage::copy() makes a deep copy, so the result stays valid after the local canvas is gone.
    return frameImage(canvas).copy();
}

using wellen::test::postClick;
using wellen::test::sendMouse;

// The window with the start values, a 1 ms wait, and every wait seen: it counts the waits,
// checks that the frame just drawn is the one the picture layer draws for the state, and runs
// an optional action that may queue events for the animation loop.
struct Window
{
    // Must stay declared before state: members are initialised in the order of declaration, and
    // state is a reference obtained from the finished form.
    TForm1 form;
    WaveState &state = form.state();
    // One wait belongs to one drawn step, so this number also tells how many frames the animation,
    // "Schritt", "Reset" and stepping back have drawn.
    int waits = 0;
    // Called with the number of the current wait, counted from 1, after the frame has been
    // checked. Left empty, it is skipped.
    std::function<void(int wait)> onWait;

    Window()
    {
        // This replaces the real pause and ignores the requested milliseconds, so 40 steps do not
        // take 40 pauses. The lambda keeps a pointer to this Window, which is sound because the
        // form it is stored in is a member and a QWidget cannot be copied away from here.
        form.setWait([this](int) {
            ++waits;
            checkFrame();
            if (onWait)
                onWait(waits);
        });
        // Moving the bar also stores the value in the state, so tests see a pause of 1 where a
        // form without this harness has 150.
        form.SB_speed->setValue(1);
        form.show();
        // Keyboard shortcuts go to the active window.
        wellen::test::activate(&form);
    }

    // Compares pixel by pixel. The end mode and direction come from the radio groups and
    // everything else from the state, so the check fails if the picture lags behind either of
    // them. A failed QCOMPARE leaves only this function; the test is marked as failed but the
    // caller goes on.
    void checkFrame() const
    {
        QCOMPARE(form.PB1->image(), freshFrame(state, wellen::endModeOf(form.RG1->itemIndex()),
                                               wellen::directionOf(form.RG2->itemIndex())));
    }

    // Without a position QTest clicks the middle of the widget. Tests that care about the x
    // coordinate call QTest::mouseClick themselves.
    void click(QWidget *widget) const { QTest::mouseClick(widget, Qt::LeftButton); }
};

// What the test queues during the fifth wait of a run.
enum class Action { LaufTwice, AreaAt300, Ende };

} // namespace

// Lets Qt Test keep an Action in a data column. The macro has to stand at global scope, after the
// enum and ahead of the addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(Action)

class UiTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order of declaration, and a slot ending in _data
    // supplies the rows for the slot of the same name. A new test has to be declared among these
    // slots to be run.
    void inEnglish();
    void layout_data();
    void layout();
    void startState();
    void tabOrderAndKeys();
    void parametersWhileIdleOnlyChangeLabels();
    void stepUntilTheWaveHasRunItsCourse();
    void runToTheEndAndToggle();
    void duringARun_data();
    void duringARun();
    void areaClicksHoldTheEndInsideTheArea();
    void doubleClickIsASecondMouseDown();
    void selectedRadioItemChangesNothing();
    void zeroLengthStopsAtOnce();
    void windowSystemRepaintShowsTheLastFrame();

    // Classroom additions beside the specified behaviour.
    void stepBackGoesBackOneStep();
    void stepBackDuringARunStopsIt();
    void moveEndByKeyboard();
    void saveFrameAsPng();
    void saveDialogStartsInTheFolderUsedLast();
    void saveFrameDuringARunHoldsTheRun();
    void copyFrameToTheClipboard();
    void accessibleTexts_data();
    void accessibleTexts();
    void drawingAreaDescribesTheFrame();
    void radioGroupsAreOneTabStop();
    void f10OpensTheMenu();
    void everyControlShowsItsFocus();
    void scrollBarsTellTheirValue();
    void accessibleInterfaceOfTheWindow();
    void scrollBarsPassEveryPosition();
};

// One row for a control. Positions are relative to the named parent, so the scroll bars of GB1
// count from the corner of that box. A size of 0 x 0 means that the size is not fixed and only the
// position is compared.
void UiTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    QTest::newRow("PB1") << "PB1"
                         << "Form1" << QRect(108, 250, 650, 260) << "";
    QTest::newRow("GB1") << "GB1"
                         << "Form1" << QRect(16, 24, 273, 153) << "Wellenparmeter";
    QTest::newRow("Label1") << "Label1"
                            << "GB1" << QRect(24, 128, 0, 0) << "Wiedergabegeschw.";
    QTest::newRow("L_f") << "L_f"
                         << "GB1" << QRect(32, 24, 0, 0) << "Frequenz : 10 Hz";
    QTest::newRow("L_c") << "L_c"
                         << "GB1" << QRect(32, 72, 0, 0)
                         << "Ausbreitungsgeschwindigkeit : 20 px/klick";
    QTest::newRow("SB_f") << "SB_f"
                          << "GB1" << QRect(32, 48, 201, 16) << "";
    QTest::newRow("SB_c") << "SB_c"
                          << "GB1" << QRect(32, 96, 201, 16) << "";
    QTest::newRow("SB_speed") << "SB_speed"
                              << "GB1" << QRect(128, 128, 121, 16) << "";
    QTest::newRow("b_ende") << "b_ende"
                            << "Form1" << QRect(640, 160, 75, 25) << "Ende";
    QTest::newRow("b_lauf") << "b_lauf"
                            << "Form1" << QRect(640, 48, 75, 25) << "Zeichne";
    QTest::newRow("b_step") << "b_step"
                            << "Form1" << QRect(640, 80, 75, 25) << "Schritt";
    QTest::newRow("b_reset") << "b_reset"
                             << "Form1" << QRect(640, 16, 75, 25) << "Reset";
    // For a radio group the text column holds the title and then the item captions in order,
    // joined with "|". This also fixes the item indexes: "unendlich lang" is 0, "festes Ende" 1
    // and "loses Ende" 2.
    QTest::newRow("RG1") << "RG1"
                         << "Form1" << QRect(432, 32, 113, 105)
                         << "Ende|unendlich lang|festes Ende|loses Ende";
    QTest::newRow("RG2") << "RG2"
                         << "Form1" << QRect(308, 32, 105, 81) << "Auslenkung|nach oben|nach unten";
}

void UiTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    Window w;
    // Looked up by object name rather than through the form's members, so the names themselves are
    // tested too; other code and the data rows find the controls by them.
    auto *control = w.form.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->pos(), geometry.topLeft());
    // QSize::isEmpty() is true when the width or height is 0 or less, which leaves out the labels
    // marked 0 x 0 in the table.
    if (!geometry.size().isEmpty())
        QCOMPARE(control->size(), geometry.size());

    // The kind of control decides how its text is read. RadioGroup is tried before QGroupBox, so
    // its items are compared as well as its title. The drawing area and the scroll bars match no
    // branch, and their empty text is not compared.
    if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), text);
        // Labels size themselves to show their whole caption.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
    } else if (auto *button = qobject_cast<QPushButton *>(control)) {
        QCOMPARE(button->text(), text);
    } else if (auto *group = qobject_cast<RadioGroup *>(control)) {
        QStringList texts{group->title()};
        for (int i = 0; i < group->count(); ++i)
            texts << group->item(i)->text();
        QCOMPARE(texts.join('|'), text);
        // A group starts with its first item selected; the start picture depends on that.
        QCOMPARE(group->itemIndex(), 0);
    } else if (auto *box = qobject_cast<QGroupBox *>(control)) {
        QCOMPARE(box->title(), text);
    }
}

void UiTest::startState()
{
    Window w;
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Ausbreitung und Reflexion von Wellen"));
    QCOMPARE(w.form.font().pixelSize(), 11);
    QCOMPARE(w.form.SB_f->value(), 10);
    QCOMPARE(w.form.SB_c->value(), 20);
    QCOMPARE(w.form.SB_f->minimum(), 5);
    QCOMPARE(w.form.SB_f->maximum(), 20);
    QCOMPARE(w.form.SB_c->minimum(), 5);
    QCOMPARE(w.form.SB_c->maximum(), 40);
    QCOMPARE(w.form.SB_speed->minimum(), 1);
    QCOMPARE(w.form.SB_speed->maximum(), 300);
    QCOMPARE(w.state.f, 10);
    QCOMPARE(w.state.c, 20);
    QCOMPARE(w.state.laenge, 400);
    QCOMPARE(w.state.t, 0);
    // The wavelength is 100 * c / f rounded, here 100 * 20 / 10 = 200.
    QCOMPARE(w.state.lamda, 200);
    QCOMPARE(w.state.laeuft, false);
    w.checkFrame();

    // FormCreate itself stores the start wait; the harness then set it to 1 ms.
    TForm1 form;
    // A form without the harness, neither shown nor given a wait of its own, so the pause is what
    // the form itself set.
    const WaveState &fresh = form.state();
    QCOMPARE(fresh.pause, 150);
    QCOMPARE(form.SB_speed->value(), 150);
    // Building the form does not show it, yet its picture must already be complete, as the next
    // check demands.
    QVERIFY(!form.isVisible());
    QCOMPARE(form.PB1->image(), freshFrame(fresh, wellen::kUnendlichLang, wellen::kNachOben));
}

void UiTest::tabOrderAndKeys()
{
    Window w;
    w.form.SB_f->setFocus();
    // The expected tab order as a ring: SB_f stands at both ends, so the last Tab must lead back
    // to the start. Each radio group appears once, with its selected item, because the whole group
    // is a single stop.
    const std::vector<QWidget *> order
        = {w.form.SB_f,         w.form.SB_c,         w.form.SB_speed, w.form.b_ende,
           w.form.b_lauf,       w.form.RG1->item(0), w.form.b_step,   w.form.b_reset,
           w.form.RG2->item(0), w.form.PB1,          w.form.SB_f};
    // Starts at 1 because entry 0 already has the focus. The key goes to whichever widget has the
    // focus now, so one wrong stop fails at once.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }

    struct Key
    {
        Qt::Key key;
        int value;
    };
    QScrollBar *bar = w.form.SB_speed;
    bar->setFocus();
    // The steps form one chain, each starting from the value the previous one left. Arrow and page
    // keys both move by 1, for example 299 to 298 with PageUp. At the limits the value stays put:
    // Right at 300 gives 300, and Left at 1 gives 1.
    for (const Key &k : {Key{Qt::Key_End, 300}, Key{Qt::Key_Left, 299}, Key{Qt::Key_PageUp, 298},
                         Key{Qt::Key_Up, 297}, Key{Qt::Key_Right, 298}, Key{Qt::Key_End, 300},
                         Key{Qt::Key_Right, 300}, Key{Qt::Key_Home, 1}, Key{Qt::Key_Left, 1},
                         Key{Qt::Key_Down, 2}, Key{Qt::Key_PageDown, 3}}) {
        QTest::keyClick(bar, k.key);
        QCOMPARE(bar->value(), k.value);
        // The form takes the new pause over at every key, without waiting for a run or a step.
        QCOMPARE(w.state.pause, k.value);
    }
}

void UiTest::parametersWhileIdleOnlyChangeLabels()
{
    Window w;
    // Kept to show that new parameters alone leave the old picture standing; they reach it with
    // the next drawn step.
    const QImage before = w.form.PB1->image();
    w.form.SB_f->setValue(17);
    w.form.SB_c->setValue(5);
    QCOMPARE(w.form.L_f->text(), QStringLiteral("Frequenz : 17 Hz"));
    QCOMPARE(w.form.L_c->text(), QStringLiteral("Ausbreitungsgeschwindigkeit : 5 px/klick"));
    QCOMPARE(w.state.f, 17);
    QCOMPARE(w.state.c, 5);
    QCOMPARE(w.form.PB1->image(), before);
    QCOMPARE(w.waits, 0);

    w.click(w.form.b_step);
    QCOMPARE(w.state.t, 1);
    // c is 5 and f is 17, so 100 * 5 / 17 = 29.4, which rounds to 29.
    QCOMPARE(w.state.lamda, 29); // Round(500 / 17)
    QCOMPARE(w.waits, 1);
}

void UiTest::stepUntilTheWaveHasRunItsCourse()
{
    Window w;
    // The front needs 2 * laenge / c steps to the end and back: 2 * 400 / 20 = 40. Until then a
    // click draws one frame and waits once.
    for (int step = 1; step <= 40; ++step) {
        w.click(w.form.b_step);
        QCOMPARE(w.state.t, step);
        QCOMPARE(w.waits, step);
    }
    // The front is back at the start: "Schritt" now only clears the run flag and caption.
    w.state.laeuft = true;
    // The running state is put together by hand, with flag and caption both set, so that the next
    // click has something to clear.
    w.form.b_lauf->setText(QStringLiteral("Stop"));
    const QImage before = w.form.PB1->image();
    w.click(w.form.b_step);
    QCOMPARE(w.state.t, 40);
    QCOMPARE(w.waits, 40);
    QCOMPARE(w.state.laeuft, false);
    QCOMPARE(w.form.b_lauf->text(), QStringLiteral("Zeichne"));
    QCOMPARE(w.form.PB1->image(), before);

    // "Reset" draws the frame of step 0 and waits once for it, which makes the 41st wait.
    w.click(w.form.b_reset);
    QCOMPARE(w.state.t, 0);
    QCOMPARE(w.waits, 41);
}

void UiTest::runToTheEndAndToggle()
{
    Window w;
    // The click returns after the whole run, so the lines below see its end: step 40, with laeuft
    // still true and the caption "Stop". A run that reaches its end does not clear the flag by
    // itself.
    w.click(w.form.b_lauf);
    QCOMPARE(w.waits, 40);
    QCOMPARE(w.state.t, 40);
    QCOMPARE(w.state.laeuft, true);
    QCOMPARE(w.form.b_lauf->text(), QStringLiteral("Stop"));

    // finished -> idle: only the caption changes.
    w.click(w.form.b_lauf);
    QCOMPARE(w.state.laeuft, false);
    QCOMPARE(w.form.b_lauf->text(), QStringLiteral("Zeichne"));
    // idle -> finished: the stop test already holds, nothing is drawn.
    w.click(w.form.b_lauf);
    QCOMPARE(w.state.laeuft, true);
    QCOMPARE(w.form.b_lauf->text(), QStringLiteral("Stop"));
    QCOMPARE(w.waits, 40);
    QCOMPARE(w.state.t, 40);

    // A smaller speed makes the stop test false again, but the finished run stays finished.
    w.form.SB_c->setValue(10);
    // At c 10 and t 40 the front has covered 400 of the 800 px there and back, so the stop test no
    // longer holds. No loop is active any more, though, so changing the bar must not draw
    // anything.
    QCOMPARE(w.state.laeuft, true);
    QCOMPARE(w.waits, 40);
    w.click(w.form.b_lauf); // -> idle
    // The new run goes on from t 40 instead of starting over: 2 * 400 / 10 = 80 steps in all,
    // which adds 40 waits to the first 40.
    w.click(w.form.b_lauf); // -> running from t 40 to 80 at c 10
    QCOMPARE(w.state.t, 80);
    QCOMPARE(w.waits, 80);
}

void UiTest::duringARun_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("t");
    QTest::addColumn<bool>("laeuft");
    QTest::addColumn<int>("waits");
    QTest::addColumn<bool>("visible");

    // Queued during the fifth wait as real events, handled in Qt's event processing inside the
    // loop. The form's test covers every situation; these show that Qt delivers them there.
    QTest::newRow("two clicks nest a new run") << Action::LaufTwice << 40 << true << 40 << true;
    // The way there and back shrinks to 2 * 300 px, so at c 20 the run ends at step 30. The click
    // redraws but adds no wait.
    QTest::newRow("area click moves the end") << Action::AreaAt300 << 30 << true << 30 << true;
    // No further frame is drawn after the window closes. The flag remains true, so the caption is
    // still expected to be "Stop".
    QTest::newRow("Ende closes and ends the run") << Action::Ende << 5 << true << 5 << false;
}

void UiTest::duringARun()
{
    QFETCH(Action, action);
    QFETCH(int, t);
    QFETCH(bool, laeuft);
    QFETCH(int, waits);
    QFETCH(bool, visible);

    Window w;
    TForm1 &f = w.form;
    // Runs inside the click on b_lauf below. By the fifth wait five steps have been drawn, so t is
    // 5 when the events are queued, and the captured locals are still alive.
    w.onWait = [&](int wait) {
        if (wait != 5)
            return;
        switch (action) {
        case Action::LaufTwice:
            postClick(f.b_lauf);
            postClick(f.b_lauf);
            break;
        case Action::AreaAt300:
            postClick(f.PB1, {300, 100});
            break;
        case Action::Ende:
            postClick(f.b_ende);
            break;
        }
    };
    // Blocks until the run has ended, including whatever the queued events caused.
    w.click(f.b_lauf);

    QCOMPARE(w.state.t, t);
    QCOMPARE(w.state.laeuft, laeuft);
    // Caption and flag have to agree in every outcome, even with the window closed.
    QCOMPARE(f.b_lauf->text(), laeuft ? QStringLiteral("Stop") : QStringLiteral("Zeichne"));
    QCOMPARE(w.waits, waits);
    QCOMPARE(f.isVisible(), visible);
    w.checkFrame();
    if (action == Action::AreaAt300)
        QCOMPARE(w.state.laenge, 300);
}

void UiTest::areaClicksHoldTheEndInsideTheArea()
{
    Window w;
    // The step gives the change of the end mode something to undo: selecting another end sets t
    // back to 0. The second step brings t to 1, so the presses below can prove that they leave it
    // alone.
    w.click(w.form.b_step);
    w.click(w.form.RG1->item(wellen::itemOf(wellen::kFestesEnde)));
    QCOMPARE(w.state.t, 0);
    w.click(w.form.b_step);
    QCOMPARE(w.state.t, 1);

    // A press at x and the length it must lead to. The area is 650 px wide, so lengths run from 0
    // to 649: x -50 gives 0 and x 900 gives 649.
    struct Press
    {
        Qt::MouseButton button;
        int x;
        int laenge;
    };
    // The left button stays held; the others arrive wherever the pointer is.
    Qt::MouseButtons held = Qt::NoButton;
    for (const Press &p : {Press{Qt::LeftButton, 100, 100}, Press{Qt::RightButton, -50, 0},
                           Press{Qt::MiddleButton, 900, 649}, Press{Qt::RightButton, 649, 649},
                           Press{Qt::MiddleButton, 0, 0}}) {
        // In a mouse press the set of held buttons includes the one just pressed, so it is added
        // before the event is sent.
        held |= p.button;
        sendMouse(w.form.PB1, QEvent::MouseButtonPress, {p.x, 10}, p.button, held);
        QCOMPARE(w.state.laenge, p.laenge);
        QCOMPARE(w.state.t, 1);
        w.checkFrame();
    }
    // Both waits come from the two steps; five presses and their redraws add none.
    QCOMPARE(w.waits, 2);
}

void UiTest::doubleClickIsASecondMouseDown()
{
    Window w;
    // Even with an endless carrier selected the click moves the stored length, which counts again
    // once a fixed or loose end is chosen.
    QTest::mouseDClick(w.form.PB1, Qt::LeftButton, Qt::NoModifier, {250, 50});
    QCOMPARE(w.state.laenge, 250);
    // A double click as the window system delivers it: press, release, double-click, release.
    sendMouse(w.form.PB1, QEvent::MouseButtonPress, {120, 50}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(w.form.PB1, QEvent::MouseButtonRelease, {120, 50}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(w.state.laenge, 120);
    // The double-click event comes 10 px to the right of the press. With equal positions the test
    // could not tell whether this event was handled at all.
    sendMouse(w.form.PB1, QEvent::MouseButtonDblClick, {130, 50}, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(w.state.laenge, 130);
    w.checkFrame();
    QCOMPARE(w.waits, 0);
}

void UiTest::selectedRadioItemChangesNothing()
{
    Window w;
    w.click(w.form.b_step);
    w.click(w.form.b_step);
    // Clicking the items already selected must neither reset t to 0 nor redraw something else,
    // unlike a real change such as the one to kNachUnten below.
    const QImage before = w.form.PB1->image();
    w.click(w.form.RG1->item(wellen::itemOf(wellen::kUnendlichLang)));
    w.click(w.form.RG2->item(wellen::itemOf(wellen::kNachOben)));
    QCOMPARE(w.state.t, 2);
    QCOMPARE(w.form.PB1->image(), before);

    w.click(w.form.RG2->item(wellen::itemOf(wellen::kNachUnten)));
    QCOMPARE(w.state.t, 0);
    QCOMPARE(w.form.RG2->itemIndex(), wellen::itemOf(wellen::kNachUnten));
    w.checkFrame();
}

void UiTest::zeroLengthStopsAtOnce()
{
    Window w;
    w.click(w.form.RG1->item(wellen::itemOf(wellen::kFestesEnde)));
    QTest::mouseClick(w.form.PB1, Qt::LeftButton, Qt::NoModifier, {0, 100});
    QCOMPARE(w.state.laenge, 0);
    w.checkFrame();
    // The two neighbouring pixels pin down the edge in the picture: for length 0, x 9 is still
    // gray and x 10 is already cream.
    QCOMPARE(w.form.PB1->image().pixel(9, 100), wellen::clGray);
    QCOMPARE(w.form.PB1->image().pixel(10, 100), wellen::clCream);

    // The way there and back is 0 px, so the stop test holds at t 0. The run counts as started and
    // finished at once, with the flag set but no frame and no wait.
    w.click(w.form.b_lauf);
    QCOMPARE(w.state.t, 0);
    QCOMPARE(w.state.laeuft, true);
    QCOMPARE(w.waits, 0);
    // As at the end of any finished wave, "Schritt" draws nothing and only clears the flag.
    w.click(w.form.b_step);
    QCOMPARE(w.state.t, 0);
    QCOMPARE(w.state.laeuft, false);
    QCOMPARE(w.waits, 0);
}

void UiTest::windowSystemRepaintShowsTheLastFrame()
{
    Window w;
    w.click(w.form.RG1->item(wellen::itemOf(wellen::kLosesEnde)));
    // After 25 steps at 20 px the front has travelled 500 px, which is 100 px back from the end at
    // 400, so the picture includes the reflection.
    for (int i = 0; i < 25; ++i)
        w.click(w.form.b_step);
    // grab() sends the widget through its own painting, so this tests what reaches the screen and
    // not just the stored image. The formats are made equal first because images of different
    // formats compare as unequal.
    const QImage shown = w.form.PB1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, w.form.PB1->image());
}

// Tab and Shift+Tab land on a group's selected item; the arrow keys move the selection, each
// move running the group's handler once.
void UiTest::radioGroupsAreOneTabStop()
{
    Window w;
    w.click(w.form.RG1->item(wellen::itemOf(wellen::kFestesEnde)));
    w.click(w.form.RG2->item(wellen::itemOf(wellen::kNachUnten)));
    // Where the focus starts, which key is pressed and where it must land. The item indexes are 1
    // since both groups were just switched to their second item.
    struct Move
    {
        QWidget *from;
        Qt::Key key;
        QWidget *to;
    };
    // The rows enter and leave the groups in both directions. SB_f with Shift+Tab also covers the
    // wrap from the first stop to the last one, the drawing area.
    for (const Move &m : {Move{w.form.b_lauf, Qt::Key_Tab, w.form.RG1->item(1)},
                          Move{w.form.b_step, Qt::Key_Backtab, w.form.RG1->item(1)},
                          Move{w.form.b_reset, Qt::Key_Tab, w.form.RG2->item(1)},
                          Move{w.form.SB_f, Qt::Key_Backtab, w.form.PB1},
                          Move{w.form.PB1, Qt::Key_Backtab, w.form.RG2->item(1)},
                          Move{w.form.RG1->item(1), Qt::Key_Tab, w.form.b_step},
                          Move{w.form.RG1->item(1), Qt::Key_Backtab, w.form.b_lauf}}) {
        m.from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(m.from, m.key);
        QCOMPARE(QApplication::focusWidget(), m.to);
    }
    // An item selected without the focus (by the program, a link, a screen reader's action) is
    // where Tab enters the group, not the item that had the focus last.
    w.form.RG1->setItemIndex(wellen::itemOf(wellen::kLosesEnde));
    w.form.b_lauf->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w.form.b_lauf, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.form.RG1->item(wellen::itemOf(wellen::kLosesEnde)));
    w.form.RG1->setItemIndex(wellen::itemOf(wellen::kFestesEnde));

    // Counts how often the group reports a selection. The count is read before each key, so only
    // the growth matters and not what came earlier.
    QSignalSpy changes(w.form.RG1, &RadioGroup::clicked);
    // t has to be above 0 before the first arrow key, otherwise its reset to 0 would not show.
    w.click(w.form.b_step);
    QCOMPARE(w.state.t, 1);
    QTest::keyClick(w.form.b_step, Qt::Key_Backtab);
    struct Arrow
    {
        Qt::Key key;
        int item;
    };
    // The chain starts at item 1, "festes Ende": Down leads to 2, Up back to 1, Left to 0 and
    // Right to 1. Left and Up both mean the previous item.
    for (const Arrow a : {Arrow{Qt::Key_Down, 2}, Arrow{Qt::Key_Up, 1}, Arrow{Qt::Key_Left, 0},
                          Arrow{Qt::Key_Right, 1}}) {
        const int before = int(changes.count());
        QTest::keyClick(QApplication::focusWidget(), a.key);
        QCOMPARE(w.form.RG1->itemIndex(), a.item);
        QCOMPARE(QApplication::focusWidget(), w.form.RG1->item(a.item));
        QCOMPARE(changes.count(), before + 1);
        QCOMPARE(w.state.t, 0);
        w.checkFrame();
    }
}

// F10 opens the first menu, as in the page; in an open menu it closes it, and the focus is back.
void UiTest::f10OpensTheMenu()
{
    Window w;
    w.form.b_step->setFocus(Qt::OtherFocusReason);
    // The first entry of the menu bar, whatever its title is, so the test does not depend on the
    // language or the order of the menus.
    QMenu *first = w.form.findChild<QMenuBar *>()->actions().first()->menu();
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    QTest::keyClick(&w.form, Qt::Key_F10);
    QVERIFY(first->isVisible());
    // An open menu takes the keyboard, so this time the key is sent to the menu itself and not to
    // the form.
    QTest::keyClick(first, Qt::Key_F10);
    QVERIFY(!first->isVisible());
    QCOMPARE(QApplication::focusWidget(), w.form.b_step);
}

// Each kind of control looks different with the focus, scroll bars included.
void UiTest::everyControlShowsItsFocus()
{
    Window w;
    // The element type is spelled out because the list mixes scroll bars, buttons and radio items,
    // from which no common type can be deduced.
    for (QWidget *control : std::initializer_list<QWidget *>{
             w.form.SB_f, w.form.SB_c, w.form.SB_speed, w.form.b_lauf, w.form.b_ende,
             w.form.RG1->item(0), w.form.RG2->item(0)}) {
        // The focus is parked on the drawing area first, so the first picture shows the control
        // without it. The second grab differs from it only by the focus.
        w.form.PB1->setFocus(Qt::OtherFocusReason);
        QVERIFY(!control->hasFocus());
        const QImage without = control->grab().toImage();
        control->setFocus(Qt::OtherFocusReason);
        QVERIFY(control->hasFocus());
        QVERIFY2(control->grab().toImage() != without, qPrintable(control->objectName()));
    }
}

void UiTest::scrollBarsTellTheirValue()
{
    Window w;
    QCOMPARE(w.form.SB_f->toolTip(), QStringLiteral("Frequenz: 10 Hz"));
    // A second has 100 steps in this conversion, so 20 px per step reads as 2000 px/s and 5 px as
    // 500 px/s. Unlike the labels, the tooltips have no space in front of the colon.
    QCOMPARE(w.form.SB_c->toolTip(),
             QStringLiteral("Ausbreitungsgeschwindigkeit: 20 px/klick = 2000 px/s"));
    // 1 ms and not 150 ms, because the harness has already moved this bar.
    QCOMPARE(w.form.SB_speed->toolTip(), QStringLiteral("Wiedergabegeschw.: 1 ms Pause je Bild"));
    w.form.SB_f->setValue(17);
    w.form.SB_c->setValue(5);
    w.form.SB_speed->setValue(300);
    QCOMPARE(w.form.SB_f->toolTip(), QStringLiteral("Frequenz: 17 Hz"));
    QCOMPARE(w.form.SB_c->toolTip(),
             QStringLiteral("Ausbreitungsgeschwindigkeit: 5 px/klick = 500 px/s"));
    QCOMPARE(w.form.SB_speed->toolTip(), QStringLiteral("Wiedergabegeschw.: 300 ms Pause je Bild"));
}

// What a screen reader finds through Qt's accessibility: the scroll bars as sliders that read
// their value with its unit, the buttons, radio buttons and the focusable drawing area with
// their names, the menu's options as checkable entries with their state, the help text named.
void UiTest::accessibleInterfaceOfTheWindow()
{
    Window w;
    // Qt owns the interfaces it returns here, so nothing deletes them.
    const auto of = [](QObject *object) { return QAccessible::queryAccessibleInterface(object); };
    const struct
    {
        QScrollBar *bar;
        const char *value;
    } bars[] = {{w.form.SB_f, "10 Hz"},
                {w.form.SB_c, "20 px je Schritt, 2000 px je Sekunde"},
                {w.form.SB_speed, "1 ms Pause"}};
    for (const auto &b : bars) {
        QAccessibleInterface *bar = of(b.bar);
        QVERIFY(bar);
        QCOMPARE(bar->role(), QAccessible::Slider);
        QCOMPARE(bar->text(QAccessible::Value), QString::fromUtf8(b.value));
        QVERIFY(bar->valueInterface());
        // The spoken text carries the unit, while the value interface has to give the bare number
        // that assistive tools calculate with.
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), b.bar->value());
        QVERIFY(bar->state().focusable);
    }
    w.form.SB_c->setValue(33);
    // Asked again after the change to show that the text follows the bar: 33 * 100 = 3300.
    QCOMPARE(of(w.form.SB_c)->text(QAccessible::Value),
             QStringLiteral("33 px je Schritt, 3300 px je Sekunde"));

    QCOMPARE(of(w.form.b_lauf)->role(), QAccessible::Button);
    QCOMPARE(of(w.form.b_lauf)->text(QAccessible::Name), QStringLiteral("Zeichne"));
    // The same interface is used before and after the click; state() is evaluated at each call, so
    // it reports the new selection.
    QAccessibleInterface *fixed = of(w.form.RG1->item(wellen::itemOf(wellen::kFestesEnde)));
    QCOMPARE(fixed->role(), QAccessible::RadioButton);
    QCOMPARE(fixed->text(QAccessible::Name), QStringLiteral("festes Ende"));
    QVERIFY(!fixed->state().checked);
    w.click(w.form.RG1->item(wellen::itemOf(wellen::kFestesEnde)));
    QVERIFY(fixed->state().checked);

    QAccessibleInterface *area = of(w.form.PB1);
    QCOMPARE(area->text(QAccessible::Name), QStringLiteral("Zeichenfläche"));
    QVERIFY(area->state().focusable);
    // The description is read after the click on "festes Ende", so it names the end at the start
    // length of 400 px and step 0.
    QVERIFY2(area->text(QAccessible::Description).contains("Festes Ende bei 400 px. Schritt 0."),
             qPrintable(area->text(QAccessible::Description)));

    // The options in the menu are checkable, and say whether they are on.
    for (const wellen::MenuEntry &entry : wellen::menuEntries()) {
        QAction *action = w.form.action(entry.name);
        QVERIFY2(action, entry.name);
        // In the menu table the option flag decides whether an entry can be checked; plain
        // commands must not look like switches to a screen reader.
        QCOMPARE(action->isCheckable(), entry.option);
        if (!entry.option)
            continue;
        // The action is expected to be a child of the menu it stands in, which gives the way from
        // the entry's name to that menu.
        auto *menu = qobject_cast<QMenu *>(action->parent());
        QVERIFY2(menu, entry.name);
        QAccessibleInterface *list = of(menu);
        QAccessibleInterface *item = nullptr;
        for (int i = 0; i < list->childCount(); ++i) {
            // Compares only the beginning, so a name that goes on after the entry's text is still
            // found.
            if (list->child(i)->text(QAccessible::Name).startsWith(QString::fromUtf8(entry.text)))
                item = list->child(i);
        }
        QVERIFY2(item, entry.name);
        QVERIFY2(item->state().checkable, entry.name);
        // The state is a bit field, so it is turned into a real bool to match the type that
        // isChecked() returns; QCOMPARE wants both sides alike.
        QCOMPARE(bool(item->state().checked), action->isChecked());
    }

    // The help text has a name of its own.
    w.form.action("bedienung")->trigger();
    auto *browser = w.form.findChild<QTextBrowser *>();
    QVERIFY(browser);
    QCOMPARE(of(browser)->text(QAccessible::Name), QStringLiteral("Bedienung"));
}

// The window in English: its controls, their accessible names and the help; the menu "Sprache /
// Language" has each language in its own words, the one chosen checked, and hands on a choice.
void UiTest::inEnglish()
{
    // Set before the window is built, so that its controls are created with English texts.
    QVERIFY(wellen::setLanguage("en"));
    {
        Window w;
        QCOMPARE(w.form.b_lauf->text(), QStringLiteral("Draw"));
        QCOMPARE(w.form.b_ende->text(), QStringLiteral("Quit"));
        QCOMPARE(w.form.b_step->text(), QStringLiteral("Step"));
        QCOMPARE(w.form.PB1->accessibleName(), QStringLiteral("Drawing area"));
        QVERIFY2(w.form.SB_f->accessibleName().startsWith(QStringLiteral("Frequency")),
                 qPrintable(w.form.SB_f->accessibleName()));
        auto *menu = w.form.findChild<QMenu *>(QStringLiteral("sprache"));
        QVERIFY(menu);
        // Alt and its first letter no menu before it has: P, as S is Sequence's.
        QCOMPARE(menu->title(), QStringLiteral("S&prache / Language"));
        auto *german = w.form.findChild<QAction *>(QStringLiteral("sprache-de"));
        auto *english = w.form.findChild<QAction *>(QStringLiteral("sprache-en"));
        QVERIFY(german && english);
        QCOMPARE(german->text(), QStringLiteral("Deutsch"));
        QCOMPARE(english->text(), QStringLiteral("English"));
        QVERIFY(english->isChecked() && !german->isChecked());
        std::vector<std::string> chosen;
        // Stands in for whatever the program does with a choice and just records the code handed
        // on.
        w.form.setChooseLanguage([&](const std::string &code) { chosen.push_back(code); });
        english->trigger();
        german->trigger();
        // Triggering the language already in use is not handed on; only "de" arrives, although
        // both entries were triggered.
        QCOMPARE(chosen, std::vector<std::string>{"de"});
        w.form.action("bedienung")->trigger();
        auto *browser = w.form.findChild<QTextBrowser *>();
        QVERIFY(browser);
        QCOMPARE(QAccessible::queryAccessibleInterface(browser)->text(QAccessible::Name),
                 QStringLiteral("How to use"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("First steps")));
    }
    // The window has already been destroyed at the end of the block. The tests after this one look
    // for German texts.
    wellen::setLanguage("de");
}

// However a bar moves, each position it passes reaches the form as a change of its own, as in
// the page: a drag of the thumb (the slider's position moved while held, as the mouse does), End
// and Home.
void UiTest::scrollBarsPassEveryPosition()
{
    Window w;
    QList<int> seen;
    // Records the state's c and not the bar's value, which shows that the form has already taken
    // over the position when this later connection is called.
    connect(w.form.SB_c, &QScrollBar::valueChanged, &w.form, [&] { seen << w.state.c; });
    w.form.SB_c->setSliderDown(true);
    // The pointer jumps from 20 to 26 in one go, yet six changes must arrive, followed by three on
    // the way down to 23.
    w.form.SB_c->setSliderPosition(26);
    w.form.SB_c->setSliderPosition(23);
    w.form.SB_c->setSliderDown(false);
    // The list stands in parentheses because the preprocessor would otherwise split the macro's
    // arguments at its commas.
    QCOMPARE(seen, (QList<int>{21, 22, 23, 24, 25, 26, 25, 24, 23}));
    seen.clear();
    w.form.SB_c->setFocus();
    QTest::keyClick(w.form.SB_c, Qt::Key_End);
    // From 23 to 40 there are 17 positions, the starting one not counted.
    QCOMPARE(seen.size(), 40 - 23);
    QCOMPARE(seen.front(), 24);
    QCOMPARE(seen.back(), 40);
    QTest::keyClick(w.form.SB_c, Qt::Key_Home);
    // The list was not cleared in between: 17 positions up and 35 down from 40 to 5 make 52.
    QCOMPARE(seen.size(), 40 - 23 + 40 - 5);
    QCOMPARE(seen.back(), 5);
    QCOMPARE(w.form.L_c->text(), QStringLiteral("Ausbreitungsgeschwindigkeit : 5 px/klick"));
}

void UiTest::stepBackGoesBackOneStep()
{
    Window w;
    for (int i = 0; i < 3; ++i)
        w.click(w.form.b_step);
    // Sent to the form, not to a button, because this is a keyboard shortcut of the window.
    QTest::keyClick(&w.form, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(w.state.t, 2);
    // Stepping back draws a frame and waits like a step forward, so the count rises to 4 while t
    // falls to 2.
    QCOMPARE(w.waits, 4);
    w.checkFrame();
    QTest::keyClick(&w.form, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(&w.form, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(w.state.t, 0);
    QCOMPARE(w.waits, 6);
    // At step 0 nothing more happens.
    QTest::keyClick(&w.form, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(w.state.t, 0);
    QCOMPARE(w.waits, 6);
    QCOMPARE(w.form.b_lauf->text(), QStringLiteral("Zeichne"));
}

void UiTest::stepBackDuringARunStopsIt()
{
    Window w;
    w.onWait = [&](int wait) {
        if (wait == 5) {
            // Queued instead of pressed right here, so that the key is handled in the loop's event
            // processing after the wait has returned, as a real key would be.
            QMetaObject::invokeMethod(
                &w.form, [&] { QTest::keyClick(&w.form, Qt::Key_Left, Qt::ControlModifier); },
                Qt::QueuedConnection);
        }
    };
    w.click(w.form.b_lauf);
    // The run was at step 5; the shortcut goes back to 4 and ends it there. Drawing that frame is
    // the sixth and last wait.
    QCOMPARE(w.state.t, 4);
    QCOMPARE(w.state.laeuft, false);
    QCOMPARE(w.form.b_lauf->text(), QStringLiteral("Zeichne"));
    QCOMPARE(w.waits, 6);
}

void UiTest::moveEndByKeyboard()
{
    Window w;
    w.click(w.form.RG1->item(wellen::itemOf(wellen::kLosesEnde)));
    w.click(w.form.b_step);
    // Each press moves the end by 10 px, so one up and two down lead from 400 over 410 to 390. As
    // with a click in the area, the step stays the same and nothing waits.
    QTest::keyClick(&w.form, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(w.state.laenge, 410);
    w.checkFrame();
    QTest::keyClick(&w.form, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(&w.form, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(w.state.laenge, 390);
    QCOMPARE(w.state.t, 1);
    QCOMPARE(w.waits, 1);
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(&w.form, Qt::Key_Up, Qt::ControlModifier);
    // 390 + 30 * 10 would be 690; the end stops at 649, the last column of the area.
    QCOMPARE(w.state.laenge, 649);
    for (int i = 0; i < 70; ++i)
        QTest::keyClick(&w.form, Qt::Key_Down, Qt::ControlModifier);
    // 70 presses would go 700 px down from 649, so the end has to stop at 0 instead of turning
    // negative.
    QCOMPARE(w.state.laenge, 0);
    w.checkFrame();
}

void UiTest::saveFrameAsPng()
{
    Window w;
    QTemporaryDir dir;
    QString offered;
    QString answer = dir.filePath(QStringLiteral("bild.png"));
    // Takes the place of the file dialog. Since answer is captured by reference, the test changes
    // the reply later without setting a new function.
    w.form.setAskSaveFile(
        [&](const QString &, const QString &suggested, const QStringList &) -> TForm1::SaveChoice {
            offered = suggested;
            return {answer};
        });
    w.click(w.form.RG1->item(wellen::itemOf(wellen::kFestesEnde)));
    for (int i = 0; i < 3; ++i)
        w.click(w.form.b_step);
    QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier);
    // The suggested name is made of the kind of end and the step, here "festes Ende" after three
    // steps.
    QCOMPARE(offered, QStringLiteral("welle-festes-ende-t3.png"));
    const QImage saved(answer);
    // PNG loses nothing, so the file read back must equal the picture exactly once both have the
    // same format.
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), w.form.PB1->image());

    // Cancelling writes nothing.
    answer.clear();
    QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"bild.png"});
}

void UiTest::saveDialogStartsInTheFolderUsedLast()
{
    Window w;
    QTemporaryDir dir;
    const QString folder = QFileInfo(dir.filePath(QStringLiteral("klasse-9b"))).absoluteFilePath();
    // The folder has to exist before the form is sent there, as writing an image creates no
    // folders.
    QVERIFY(QDir().mkpath(folder));
    // The real file dialog, read and cancelled as soon as it shows: where it starts and the name
    // it offers.
    const auto dialogStart = [&] {
        QString start;
        // Armed before the key is pressed because the press does not return while the dialog is
        // open. The timer fires in the dialog's own event loop, reads it and closes it.
        QTimer::singleShot(0, &w.form, [&] {
            auto *dialog = w.form.findChild<QFileDialog *>(QStringLiteral("saveDialog"));
            QVERIFY(dialog);
            // value(0) gives an empty string for an empty selection where an index would fail, and
            // section keeps the part after the last slash, so folder and file name are reported
            // separately.
            start = dialog->directory().absolutePath() + " "
                    + dialog->selectedFiles().value(0).section('/', -1);
            dialog->reject();
        });
        QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier);
        // Shortcuts go to the active window, which the closed dialog was.
        wellen::test::activate(&w.form);
        return start;
    };
    QCOMPARE(dialogStart(), QDir::homePath() + " welle-unendlich-t0.png");

    // For one save the question is answered directly, which gives the form a last used folder
    // without operating the real dialog.
    w.form.setAskSaveFile([&](const QString &, const QString &, const QStringList &) {
        return TForm1::SaveChoice{folder + "/bild.png"};
    });
    QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFileInfo::exists(folder + "/bild.png"));

    // The next dialog, and one after a cancelled dialog, start where that file went.
    w.form.setAskSaveFile({});
    // An empty function brings the real dialog back. The check is made twice because the first
    // call ends by cancelling, and that must not make the form forget the folder.
    QCOMPARE(dialogStart(), folder + " welle-unendlich-t0.png");
    QCOMPARE(dialogStart(), folder + " welle-unendlich-t0.png");
}

void UiTest::saveFrameDuringARunHoldsTheRun()
{
    Window w;
    QTemporaryDir dir;
    // -1 is a value neither t nor the count can take, so a question that was never asked does not
    // pass for one at step 0.
    int asked = -1;
    int waitsWhileAsked = -1;
    QString offered;
    w.form.setAskSaveFile(
        [&](const QString &, const QString &suggested, const QStringList &) -> TForm1::SaveChoice {
            offered = suggested;
            asked = w.state.t;
            // Read while the form is waiting for the answer. Together with t it shows that no
            // further frame was drawn between the key press and the question.
            waitsWhileAsked = w.waits;
            return {dir.filePath(QStringLiteral("lauf.png"))};
        });
    w.onWait = [&](int wait) {
        if (wait == 5) {
            QMetaObject::invokeMethod(
                &w.form, [&] { QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier); },
                Qt::QueuedConnection);
        }
    };
    w.click(w.form.b_lauf);
    QCOMPARE(offered, QStringLiteral("welle-unendlich-t5.png"));
    QCOMPARE(asked, 5);
    QCOMPARE(waitsWhileAsked, 5);
    // After the answer the same run carries on to its regular end at step 40.
    QCOMPARE(w.state.t, 40);
    QCOMPARE(w.state.laeuft, true);
    // The window shows step 40 by now, so the expected picture is drawn again from the final state
    // with t set back to 5. That works because f, c and laenge did not change during the run.
    QCOMPARE(QImage(dir.filePath(QStringLiteral("lauf.png"))).convertToFormat(QImage::Format_RGB32),
             freshFrame(
                 [&] {
                     WaveState at5 = w.state;
                     at5.t = 5;
                     return at5;
                 }(),
                 wellen::kUnendlichLang, wellen::kNachOben));
}

void UiTest::copyFrameToTheClipboard()
{
    Window w;
    w.click(w.form.b_step);
    QTest::keyClick(&w.form, Qt::Key_C, Qt::ControlModifier);
    // The format of an image from the clipboard is up to the platform, so it is converted before
    // the comparison.
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             w.form.PB1->image());
}

// The name has to match exactly, while the description column holds just a fragment that must
// occur in it, such as the unit with its range or a shortcut. The rest of the wording may change
// freely.
void UiTest::accessibleTexts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("SB_f") << "SB_f"
                          << "Frequenz"
                          << "Hertz, von 5 bis 20";
    QTest::newRow("SB_c") << "SB_c"
                          << "Ausbreitungsgeschwindigkeit"
                          << "Pixeln, von 5 bis 40";
    QTest::newRow("SB_speed") << "SB_speed"
                              << "Wiedergabegeschwindigkeit"
                              << "Millisekunden, von 1 bis 300";
    QTest::newRow("b_lauf") << "b_lauf"
                            << "Zeichne"
                            << "Animation";
    QTest::newRow("b_step") << "b_step"
                            << "Schritt"
                            << "Strg+Pfeil links";
    QTest::newRow("b_reset") << "b_reset"
                             << "Reset"
                             << "Schritt 0";
    QTest::newRow("b_ende") << "b_ende"
                            << "Ende"
                            << "Beendet";
    QTest::newRow("RG1") << "RG1"
                         << "Ende des Wellenträgers"
                         << "festes Ende oder loses Ende";
    QTest::newRow("RG2") << "RG2"
                         << "Auslenkung"
                         << "nach oben oder nach unten";
    QTest::newRow("PB1") << "PB1"
                         << "Zeichenfläche"
                         << "Strg+Pfeil hoch";
}

void UiTest::accessibleTexts()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Window w;
    auto *widget = w.form.findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    // Asked through the accessibility interface and not the widget's properties, so the test sees
    // the text a screen reader would get, including one that Qt derives from the caption.
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QVERIFY2(accessible->text(QAccessible::Description).contains(description),
             qPrintable(accessible->text(QAccessible::Description)));
}

void UiTest::drawingAreaDescribesTheFrame()
{
    Window w;
    QVERIFY2(w.form.PB1->accessibleDescription().contains(QStringLiteral(
                 "Unendlich langer Wellenträger. Schritt 0. Die Welle hat noch nicht "
                 "begonnen. Wellenlänge 200 px.")),
             qPrintable(w.form.PB1->accessibleDescription()));
    w.click(w.form.RG1->item(wellen::itemOf(wellen::kFestesEnde)));
    // Both values are changed while idle and take effect with the step below: 100 * 15 / 8 =
    // 187.5, rounded to 188 px.
    w.form.SB_c->setValue(15);
    w.form.SB_f->setValue(8);
    w.click(w.form.b_step);
    // Moves the end to 321 without a new step, so the description has to follow the redraw alone:
    // 15 of 321 px are 4.7 %, shown as 5 %.
    QTest::mouseClick(w.form.PB1, Qt::LeftButton, Qt::NoModifier, {321, 100});
    QVERIFY2(w.form.PB1->accessibleDescription().contains(
                 QStringLiteral("Festes Ende bei 321 px. Schritt 1. Die einlaufende Welle ist bis "
                                "15 px gekommen (5 % der Länge). Wellenlänge 188 px.")),
             qPrintable(w.form.PB1->accessibleDescription()));
}

// Expands to a main() that creates the QApplication and runs the slots of UiTest. The moc file is
// included below because Q_OBJECT stands in a source file, and it needs the class to be defined
// above it.
QTEST_MAIN(UiTest)
#include "ui_test.moc"
