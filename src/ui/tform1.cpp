#include "tform1.h"

#include "frame.h"
#include "paint_box.h"
#include "radio_group.h"
#include "raster_canvas.h"
#include "scroll_bar.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <chrono>
#include <thread>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace {

// The window's font: a regular sans-serif with 11-pixel characters, Liberation Sans (Arial's
// metrics) where present, else Arial, else the system's sans-serif.
QFont windowFont()
{
    const QStringList families = QFontDatabase::families();
    QFont font;
    if (families.contains(QStringLiteral("Liberation Sans")))
        font.setFamily(QStringLiteral("Liberation Sans"));
    else if (families.contains(QStringLiteral("Arial")))
        font.setFamily(QStringLiteral("Arial"));
    else
        font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

ScrollBar *scrollBar(QWidget *parent, const QRect &geometry, int minimum, int maximum, int position)
{
    auto *bar = new ScrollBar(minimum, maximum, position, parent);
    bar->setGeometry(geometry);
    return bar;
}

QPushButton *button(QWidget *parent, const QString &text, const QPoint &place)
{
    auto *b = new QPushButton(text, parent);
    b->setGeometry(QRect(place, QSize(75, 25)));
    return b;
}

// Controls carry their layout names, so that they can be found as in the layout.
template<class Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel *label(QWidget *parent, const QString &text, const QPoint &place)
{
    auto *l = new QLabel(text, parent);
    l->move(place);
    l->adjustSize();
    return l;
}

} // namespace

TForm1::TForm1(wellen::WaveState &state, QWidget *parent)
    : QWidget(parent)
    , s(state)
    , wait_([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); })
    , askSaveFile_([this](const QString &suggested) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Bild speichern"),
                                            QDir::home().filePath(suggested),
                                            QStringLiteral("PNG-Bilder (*.png)"));
    })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Ausbreitung und Reflexion von Wellen"));
    setFont(windowFont());
    setGeometry(192, 107, 544, 375);

    PB1 = named(new PaintBox(this), "PB1");
    PB1->move(108, 250);

    GB1 = named(new QGroupBox(QStringLiteral("Wellenparmeter"), this), "GB1");
    GB1->setGeometry(16, 24, 273, 153);
    L_f = named(label(GB1, QStringLiteral("Frequenz : "), {32, 24}), "L_f");
    L_c = named(label(GB1, QStringLiteral("Ausbreitungsgeschwindigkeit : "), {32, 72}), "L_c");
    Label1 = named(label(GB1, QStringLiteral("Wiedergabegeschw."), {24, 128}), "Label1");
    SB_f = named(scrollBar(GB1, {32, 48, 201, 16}, 5, 20, 10), "SB_f");
    SB_c = named(scrollBar(GB1, {32, 96, 201, 16}, 5, 40, 10), "SB_c");
    SB_speed = named(scrollBar(GB1, {128, 128, 121, 16}, 1, 300, 1), "SB_speed");

    b_ende = named(button(this, QStringLiteral("Ende"), {640, 160}), "b_ende");
    b_lauf = named(button(this, QStringLiteral("Zeichne"), {640, 48}), "b_lauf");
    RG1 = named(new RadioGroup(QStringLiteral("Ende"),
                               {QStringLiteral("unendlich lang"), QStringLiteral("festes Ende"),
                                QStringLiteral("loses Ende")},
                               this),
                "RG1");
    RG1->setGeometry(432, 32, 113, 105);
    b_step = named(button(this, QStringLiteral("Schritt"), {640, 80}), "b_step");
    b_reset = named(button(this, QStringLiteral("Reset"), {640, 16}), "b_reset");
    RG2 = named(new RadioGroup(QStringLiteral("Auslenkung"),
                               {QStringLiteral("nach oben"), QStringLiteral("nach unten")}, this),
                "RG2");
    RG2->setGeometry(308, 32, 105, 81);

    // Tab order: the group box's scroll bars, then "Ende", "Zeichne", the end mode, "Schritt",
    // "Reset", the direction.
    QWidget *order[] = {SB_f,         SB_c,         SB_speed, b_ende,  b_lauf,       RG1->item(0),
                        RG1->item(1), RG1->item(2), b_step,   b_reset, RG2->item(0), RG2->item(1)};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(SB_f, &QScrollBar::valueChanged, this, &TForm1::SB_fChange);
    connect(SB_c, &QScrollBar::valueChanged, this, &TForm1::SB_cChange);
    connect(SB_speed, &QScrollBar::valueChanged, this, &TForm1::SB_speedChange);
    connect(b_lauf, &QPushButton::clicked, this, &TForm1::b_laufClick);
    connect(b_step, &QPushButton::clicked, this, &TForm1::b_stepClick);
    connect(b_reset, &QPushButton::clicked, this, &TForm1::b_resetClick);
    connect(b_ende, &QPushButton::clicked, this, &TForm1::b_endeClick);
    connect(PB1, &PaintBox::mouseDown, this, &TForm1::PB1MouseDown);
    connect(RG1, &RadioGroup::clicked, this, &TForm1::RG1Click);
    connect(RG2, &RadioGroup::clicked, this, &TForm1::RG2Click);

    // Keyboard commands for the classroom. They run nested in a running animation like any
    // click; a modal dialog there holds the run until it closes.
    const auto shortcut = [this](const QKeySequence &keys, const std::function<void()> &handler) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, handler);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Left), [this] { stepBack(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { moveEnd(+10); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { moveEnd(-10); });
    shortcut(QKeySequence::Save, [this] { saveFrame(); });
    shortcut(QKeySequence::Copy, [this] { copyFrame(); });
    setAccessibleTexts();

#ifdef __linux__
    // Linux lets a sleep overrun by the thread's timer slack, 50 us by default; at the fastest
    // playback (1 ms per frame) that alone would stretch every frame by 5 %.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
    FormCreate();
}

void TForm1::setWait(std::function<void(int)> wait)
{
    wait_ = std::move(wait);
}

void TForm1::FormCreate()
{
    wellen::Loesche(PB1->canvas());
    s.f = 10;
    s.c = 20;
    s.pause = 150;
    s.laenge = 400;
    SB_f->setValue(s.f);
    showFrequency();
    SB_c->setValue(s.c);
    showSpeed();
    SB_speed->setValue(s.pause);
    s.t = 0;
    redraw();
    wait();
}

void TForm1::SB_fChange()
{
    s.f = SB_f->value();
    showFrequency();
}

void TForm1::SB_cChange()
{
    s.c = SB_c->value();
    showSpeed();
}

void TForm1::showFrequency()
{
    L_f->setText(QStringLiteral("Frequenz : %1 Hz").arg(s.f));
    L_f->adjustSize();
}

void TForm1::showSpeed()
{
    L_c->setText(QStringLiteral("Ausbreitungsgeschwindigkeit : %1 px/klick").arg(s.c));
    L_c->adjustSize();
}

void TForm1::SB_speedChange()
{
    s.pause = SB_speed->value();
}

void TForm1::b_laufClick()
{
    setRunning(!s.laeuft);
    // Every value is read afresh before each frame: handlers run during the event processing
    // below may have stopped the run, moved the end or changed the speed. A second click there
    // runs this handler nested; it either stops this loop or, if the run was already stopped in
    // the same pass, starts a loop of its own.
    while (s.laeuft && !wellen::hasRunItsCourse(s) && !closed_) {
        ++s.t;
        redraw();
        wait();
        QCoreApplication::processEvents();
    }
}

void TForm1::b_stepClick()
{
    setRunning(false);
    if (wellen::hasRunItsCourse(s))
        return;
    ++s.t;
    redraw();
    wait();
}

void TForm1::b_resetClick()
{
    setRunning(false);
    s.t = 0;
    redraw();
    wait();
}

void TForm1::b_endeClick()
{
    close();
}

void TForm1::PB1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int)
{
    // A button pressed while another is held reaches the area wherever the pointer is; the end
    // of the medium is held to the area's columns rather than that press being ignored.
    s.laenge = std::clamp(x, 0, wellen::kAreaWidth - 1);
    redraw();
}

// A new end mode or direction starts the wave afresh.
void TForm1::RG1Click()
{
    s.t = 0;
    setRunning(false);
    redraw();
}

void TForm1::RG2Click()
{
    RG1Click();
}

void TForm1::setAskSaveFile(std::function<QString(const QString &)> ask)
{
    askSaveFile_ = std::move(ask);
}

// "Schritt" backwards, so that a class can go back and forth through the moment the front
// reaches the end.
void TForm1::stepBack()
{
    setRunning(false);
    if (s.t <= 0)
        return;
    --s.t;
    redraw();
    wait();
}

// The end of the medium without a mouse: as a click 10 px further right or left.
void TForm1::moveEnd(int dx)
{
    s.laenge = std::clamp(s.laenge + dx, 0, wellen::kAreaWidth - 1);
    redraw();
}

QString TForm1::suggestedFileName() const
{
    static const char *const modes[] = {"unendlich", "festes-ende", "loses-ende"};
    const int mode = std::clamp(RG1->itemIndex(), 0, 2);
    return QStringLiteral("welle-%1-t%2.png").arg(QLatin1String(modes[mode])).arg(s.t);
}

void TForm1::saveFrame()
{
    const QImage frame = PB1->image();
    const QString file = askSaveFile_(suggestedFileName());
    if (file.isEmpty())
        return;
    if (!frame.save(file, "PNG")) {
        QMessageBox::warning(this, QStringLiteral("Bild speichern"),
                             QStringLiteral("Das Bild konnte nicht gespeichert werden:\n%1")
                                 .arg(QDir::toNativeSeparators(file)));
    }
}

void TForm1::copyFrame()
{
    QGuiApplication::clipboard()->setImage(PB1->image());
}

void TForm1::setAccessibleTexts()
{
    GB1->setAccessibleName(QStringLiteral("Wellenparameter"));
    SB_f->setAccessibleName(QStringLiteral("Frequenz"));
    SB_f->setAccessibleDescription(
        QStringLiteral("Frequenz der Erregerschwingung in Hertz, von 5 bis 20"));
    SB_c->setAccessibleName(QStringLiteral("Ausbreitungsgeschwindigkeit"));
    SB_c->setAccessibleDescription(
        QStringLiteral("Weg der Welle pro Schritt in Pixeln, von 5 bis 40"));
    SB_speed->setAccessibleName(QStringLiteral("Wiedergabegeschwindigkeit"));
    SB_speed->setAccessibleDescription(
        QStringLiteral("Pause nach jedem Bild in Millisekunden, von 1 bis 300; größere Werte "
                       "spielen langsamer ab"));
    b_lauf->setAccessibleDescription(
        QStringLiteral("Startet die Animation oder hält sie an; die Schaltfläche heißt dann Stop"));
    b_step->setAccessibleDescription(
        QStringLiteral("Geht einen Schritt weiter; Strg+Pfeil links geht einen zurück"));
    b_reset->setAccessibleDescription(QStringLiteral("Zurück auf Schritt 0"));
    b_ende->setAccessibleDescription(QStringLiteral("Beendet das Programm"));
    RG1->setAccessibleName(QStringLiteral("Ende des Wellenträgers"));
    RG1->setAccessibleDescription(QStringLiteral(
        "Unendlich lang, festes Ende oder loses Ende; ein Wechsel beginnt bei Schritt 0"));
    RG2->setAccessibleName(QStringLiteral("Auslenkung"));
    RG2->setAccessibleDescription(
        QStringLiteral("Richtung der ersten Auslenkung: nach oben oder nach unten"));
    PB1->setAccessibleName(QStringLiteral("Zeichenfläche"));
}

// What the frame shows, in words, for screen readers.
void TForm1::describeFrame()
{
    const int mode = RG1->itemIndex();
    QString text = mode == wellen::kFestesEnde  ? QStringLiteral("Festes Ende")
                   : mode == wellen::kLosesEnde ? QStringLiteral("Loses Ende")
                                                : QStringLiteral("Unendlich langer Wellenträger");
    text += QStringLiteral(", Schritt %1, Wellenlänge %2 Pixel").arg(s.t).arg(s.lamda);
    if (mode == wellen::kFestesEnde || mode == wellen::kLosesEnde)
        text += QStringLiteral(", Länge des Wellenträgers %1 Pixel").arg(s.laenge);
    text += QStringLiteral(". Ein Klick oder Strg+Pfeil hoch und runter setzt das Ende.");
    PB1->setAccessibleDescription(text);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing the window ends the program, and with it any run in progress.
    closed_ = true;
    QWidget::closeEvent(event);
}

void TForm1::redraw()
{
    wellen::redraw(PB1->canvas(), s, RG1->itemIndex(), RG2->itemIndex());
    // Shown now, before the wait that follows: a scheduled update would appear a wait late.
    PB1->repaint();
    describeFrame();
}

void TForm1::wait()
{
    wait_(s.pause);
}

void TForm1::setRunning(bool running)
{
    s.laeuft = running;
    b_lauf->setText(running ? QStringLiteral("Stop") : QStringLiteral("Zeichne"));
}
