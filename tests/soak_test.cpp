// Random user input against the real window: clicks, radio picks, scroll bar moves, mouse-downs
// and double clicks anywhere, and events queued during the waits so that runs nest. After every
// event and every frame the run state must hold together.
//
// Rerun a failure with the seed it printed: WELLEN_SOAK_SEED=<seed> soak_test

#include "frontend/qt/frame_image.h"
#include "frontend/qt/paint_box.h"
#include "frontend/qt/radio_group.h"
#include "frontend/qt/tform1.h"
#include "mouse_events.h"
#include "picture/frame.h"
#include "picture/raster_canvas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>
#include <random>
#include <thread>

namespace {

using wellen::test::postClick;
using wellen::test::postMouse;

// 20,000 events, or WELLEN_SOAK_INPUTS.
int soakEvents()
{
    const QByteArray given = qgetenv("WELLEN_SOAK_INPUTS");
    return given.isEmpty() ? 20000 : given.toInt();
}
const int kEvents = soakEvents();

class Soak : public QObject
{
public:
    explicit Soak(std::uint32_t seed)
        : seed_(seed)
        , rng_(seed)
    {
        open();
    }

    // Runs until the event budget is spent; returns an empty string or the first fault found.
    QString run()
    {
        while (sent_ < kEvents && fault_.isEmpty()) {
            postRandomEvent();
            QCoreApplication::processEvents();
            check("after an event");
            if (!form_->isVisible()) {
                // "Ende": every run must have ended by now, and the program would restart.
                ++restarts_;
                open();
            }
        }
        return fault_;
    }

    int frames() const { return frames_; }
    int restarts() const { return restarts_; }

protected:
    // Every frame reaches the screen through a synchronous repaint once the window is exposed:
    // compare it right there. Paints the window system asks for show the last frame again, which
    // was checked when it was drawn.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // "Reset" and the radio items may set t back to 0, when a click or an arrow key on them
        // is delivered.
        if ((event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyPress)
            && watched != form_->PB1)
            ++mayReset_;
        if (event->type() != QEvent::Paint || watched != form_->PB1 || !fault_.isEmpty())
            return QObject::eventFilter(watched, event);
        // The frame shown, seen in place; a new one is kept and compared with a fresh drawing.
        const QImage shown = frameImage(form_->form().frame());
        if (shown != lastFrame_) {
            ++frames_;
            lastFrame_ = shown.copy();
            // The state the frame was drawn from: the current one but for f and c, which the
            // scroll bars change without a redraw. A frame drawn before the window is first
            // exposed reaches the screen only then, maybe after such a change.
            wellen::WaveState drawn = form_->form().drawn().state;
            wellen::redraw(fresh_, drawn, drawn.ende, wellen::directionOf(form_->RG2->itemIndex()));
            if (frameImage(fresh_) != shown)
                fail("the frame shown is not the frame of the current state");
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void open()
    {
        form_.reset();
        form_ = std::make_unique<TForm1>();
        state_ = &form_->state();
        form_->setWait([this](int) {
            // No time passes, whatever "Wiedergabegeschw." says (the soak moves it up to
            // 300 ms): the thread only gives way, as a wait does, and events stay queued.
            std::this_thread::yield();
            check("after a frame");
            // Queue a few events for the loop's event processing now and then.
            if (sent_ < kEvents && pick(4) == 0) {
                for (int n = pick(3) + 1; n > 0 && sent_ < kEvents; --n)
                    postRandomEvent();
            }
        });
        form_->SB_speed->setValue(1);
        form_->PB1->installEventFilter(this);
        form_->b_reset->installEventFilter(this);
        for (RadioGroup *group : {form_->RG1, form_->RG2}) {
            for (int i = 0; i < group->count(); ++i)
                group->item(i)->installEventFilter(this);
        }
        lastFrame_ = form_->PB1->image();
        form_->show();
        wellen::test::activate(form_.get());
        lastT_ = state_->t;
        mayReset_ = 0;
        mayStepBack_ = 0;
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    QScrollBar *randomBar()
    {
        QScrollBar *bars[] = {form_->SB_f, form_->SB_c, form_->SB_speed};
        return bars[pick(3)];
    }

    void postRandomEvent()
    {
        ++sent_;
        TForm1 &f = *form_;
        switch (pick(12)) {
        case 0:
        case 1:
            postClick(f.b_lauf);
            break;
        case 2:
            postClick(f.b_step);
            break;
        case 3:
            postClick(f.b_reset);
            break;
        case 4: {
            // "Ende" is rare: it closes the window.
            if (pick(300) == 0)
                postClick(f.b_ende);
            else
                postClick(f.b_step);
            break;
        }
        case 5: {
            RadioGroup *group = pick(2) == 0 ? f.RG1 : f.RG2;
            if (pick(3) != 0) {
                postClick(group->item(pick(group->count())));
                break;
            }
            // An arrow key on the selected item moves the selection.
            static const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
            const Qt::Key key = arrows[pick(4)];
            QRadioButton *item = group->item(group->itemIndex());
            QCoreApplication::postEvent(item, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            QCoreApplication::postEvent(item,
                                        new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
            break;
        }
        case 6: {
            static const Qt::Key keys[]
                = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                   Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
            QScrollBar *bar = randomBar();
            const Qt::Key key = keys[pick(8)];
            QCoreApplication::postEvent(bar, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            QCoreApplication::postEvent(bar,
                                        new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
            break;
        }
        case 7: {
            // A drag of the thumb: positions arrive one by one.
            QScrollBar *bar = randomBar();
            const int to = between(bar->minimum(), bar->maximum());
            QMetaObject::invokeMethod(bar, [bar, to] { bar->setValue(to); }, Qt::QueuedConnection);
            break;
        }
        case 8:
        case 9: {
            // Mouse-downs anywhere: while one button is held, others report positions outside.
            static const Qt::MouseButton buttons[]
                = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
            const Qt::MouseButton button = buttons[pick(3)];
            const QPoint at(between(-400, 1100), between(-100, 400));
            postMouse(f.PB1, QEvent::MouseButtonPress, at, button, button);
            if (pick(3) != 0)
                postMouse(f.PB1, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
            break;
        }
        case 11: {
            // The keyboard commands: a step back, the end moved by 10 px either way. A step back
            // is counted when it is delivered, like the clicks that may reset.
            static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Down};
            const Qt::Key key = keys[pick(3)];
            QMetaObject::invokeMethod(
                &f,
                [this, &f, key] {
                    mayStepBack_ += key == Qt::Key_Left;
                    QTest::keyClick(&f, key, Qt::ControlModifier);
                },
                Qt::QueuedConnection);
            break;
        }
        case 10: {
            const QPoint at(between(-50, 700), between(0, 259));
            postMouse(f.PB1, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            postMouse(f.PB1, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
            postMouse(f.PB1, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
            postMouse(f.PB1, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
            break;
        }
        }
    }

    void check(const char *where)
    {
        if (!fault_.isEmpty())
            return;
        const wellen::WaveState &s = *state_;
        const TForm1 &f = *form_;
        if (s.laenge < 0 || s.laenge > 649)
            return fail(where, QStringLiteral("laenge %1 out of 0..649").arg(s.laenge));
        if ((f.b_lauf->text() == QStringLiteral("Stop")) != s.laeuft)
            return fail(
                where,
                QStringLiteral("caption '%1' with laeuft %2").arg(f.b_lauf->text()).arg(s.laeuft));
        if (s.f != f.SB_f->value() || s.c != f.SB_c->value() || s.pause != f.SB_speed->value())
            return fail(where, QStringLiteral("f, c, pause differ from their scroll bars"));
        if (s.f < 5 || s.f > 20 || s.c < 5 || s.c > 40 || s.pause < 1 || s.pause > 300)
            return fail(where, QStringLiteral("f %1, c %2 or pause %3 out of range")
                                   .arg(s.f)
                                   .arg(s.c)
                                   .arg(s.pause));
        if (s.t < 0)
            return fail(where, QStringLiteral("t %1 below 0").arg(s.t));
        // t drops through "Reset" or a radio change, or by one through each step back.
        if (s.t < lastT_ && mayReset_ == 0 && s.t < lastT_ - mayStepBack_)
            return fail(
                where,
                QStringLiteral("t dropped from %1 to %2 without a reset").arg(lastT_).arg(s.t));
        lastT_ = s.t;
        mayReset_ = 0;
        mayStepBack_ = 0;
    }

    void fail(const char *where, const QString &what = {})
    {
        fault_ = QStringLiteral("seed %1, event %2, %3: %4")
                     .arg(seed_)
                     .arg(sent_)
                     .arg(QString::fromUtf8(where), what);
    }

    std::uint32_t seed_;
    std::mt19937 rng_;
    wellen::WaveState *state_ = nullptr;
    wellen::RasterCanvas fresh_;
    std::unique_ptr<TForm1> form_;
    int sent_ = 0;
    int frames_ = 0;
    int restarts_ = 0;
    int lastT_ = 0;
    int mayReset_ = 0;
    int mayStepBack_ = 0;
    QString fault_;
    QImage lastFrame_;
};

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void randomUserInput()
    {
        const QByteArray given = qgetenv("WELLEN_SOAK_SEED");
        const std::uint32_t seed = given.isEmpty() ? std::random_device{}()
                                                   : static_cast<std::uint32_t>(given.toULong());
        qInfo("soak seed %u (rerun with WELLEN_SOAK_SEED=%u)", seed, seed);
        QElapsedTimer timer;
        timer.start();
        Soak soak(seed);
        const QString fault = soak.run();
        qInfo("%d events, %d frames, %d restarts in %.1f s", kEvents, soak.frames(),
              soak.restarts(), static_cast<double>(timer.elapsed()) / 1000.0);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Seeds that once found a fault, replayed on every run.
    void knownSeeds_data()
    {
        QTest::addColumn<uint>("seed");
        // A frame drawn before the window was first exposed reached the screen after f moved.
        QTest::newRow("first frame shown after f moved") << 2010684363u;
    }

    void knownSeeds()
    {
        QFETCH(uint, seed);
        Soak soak(seed);
        const QString fault = soak.run();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
