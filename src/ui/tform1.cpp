/*
 * Builds the main window and connects it with form_, which holds the behaviour of the wave. User
 * input travels from the controls' signals and the shortcuts to form_'s handlers; the small
 * methods at the end offer the way back, reading and setting controls by id, showing a frame,
 * waiting and processing events. Saving and copying the picture are done here, with Qt's own
 * means. The wait and the question for a file name are replaceable functions. The constructor's
 * order matters: controls first, then tab order and connections, and FormCreate() last.
 */
#include "tform1.h"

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
    // In pixels, because the controls sit at fixed pixel places: a size in points would depend on
    // the screen's resolution and could outgrow the labels.
    font.setPixelSize(11);
    return font;
}

ScrollBar *scrollBar(QWidget *parent, const QRect &geometry, int minimum, int maximum, int position)
{
    // The start position goes in here, before TForm1's constructor connects valueChanged, so it
    // runs no change handler.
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
    // move() only places the label; without this it would not have the size of its text.
    // setCaption() repeats it for every new text.
    l->adjustSize();
    return l;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , wait_([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); })
    , askSaveFile_([this](const QString &suggested) {
        // The dialog returns an empty string when cancelled, which saveFrame() takes as "do not
        // save". A replacement set by setAskSaveFile() has to do the same.
        return QFileDialog::getSaveFileName(this, QStringLiteral("Bild speichern"),
                                            QDir::home().filePath(suggested),
                                            QStringLiteral("PNG-Bilder (*.png)"));
    })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Ausbreitung und Reflexion von Wellen"));
    setFont(windowFont());
    // Only a first size: the buttons at x 640 lie outside a width of 544, and main() sets the
    // geometry again before showing the window. No layout manager is used, so the controls keep
    // their places at any window size.
    setGeometry(192, 107, 544, 375);

    PB1 = named(new PaintBox(form_.frame(), this), "PB1");
    PB1->move(108, 250);

    GB1 = named(new QGroupBox(QStringLiteral("Wellenparmeter"), this), "GB1");
    GB1->setGeometry(16, 24, 273, 153);
    L_f = named(label(GB1, QStringLiteral("Frequenz : "), {32, 24}), "L_f");
    L_c = named(label(GB1, QStringLiteral("Ausbreitungsgeschwindigkeit : "), {32, 72}), "L_c");
    Label1 = named(label(GB1, QStringLiteral("Wiedergabegeschw."), {24, 128}), "Label1");
    // Minimum, maximum and start position. setAccessibleTexts() repeats the three ranges in words,
    // so a changed limit has to be changed there as well.
    SB_f = named(scrollBar(GB1, {32, 48, 201, 16}, 5, 20, 10), "SB_f");
    SB_c = named(scrollBar(GB1, {32, 96, 201, 16}, 5, 40, 10), "SB_c");
    SB_speed = named(scrollBar(GB1, {128, 128, 121, 16}, 1, 300, 1), "SB_speed");

    b_ende = named(button(this, QStringLiteral("Ende"), {640, 160}), "b_ende");
    b_lauf = named(button(this, QStringLiteral("Zeichne"), {640, 48}), "b_lauf");
    // The order of the texts decides what itemIndex() reports: 0 for "unendlich lang", 1 for
    // "festes Ende", 2 for "loses Ende". Inserting or moving an item renumbers the others.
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
    // Each call links one pair, so the loop starts at 1: first SB_f to SB_c, then SB_c to
    // SB_speed, and so on across the group boxes. All controls must exist by now.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // A name for the member, not a local object, so the lambdas may keep the reference after the
    // constructor has returned.
    wellen::Form &f = form_;
    connect(SB_f, &QScrollBar::valueChanged, this, [&f] { f.SB_fChange(); });
    connect(SB_c, &QScrollBar::valueChanged, this, [&f] { f.SB_cChange(); });
    connect(SB_speed, &QScrollBar::valueChanged, this, [&f] { f.SB_speedChange(); });
    connect(b_lauf, &QPushButton::clicked, this, [&f] { f.b_laufClick(); });
    connect(b_step, &QPushButton::clicked, this, [&f] { f.b_stepClick(); });
    connect(b_reset, &QPushButton::clicked, this, [&f] { f.b_resetClick(); });
    connect(b_ende, &QPushButton::clicked, this, [&f] { f.b_endeClick(); });
    // Only the place is passed on; button and modifier keys make no difference to the handler.
    connect(PB1, &PaintBox::mouseDown, this,
            [&f](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { f.PB1MouseDown(x, y); });
    // A change of selection toggles two buttons, but RadioGroup emits clicked only for the one now
    // checked, so the handler runs once. setItemIndex() emits nothing.
    connect(RG1, &RadioGroup::clicked, this, [&f] { f.RG1Click(); });
    connect(RG2, &RadioGroup::clicked, this, [&f] { f.RG2Click(); });

    // Keyboard commands for the classroom. They run nested in a running animation like any
    // click; a modal dialog there holds the run until it closes.
    const auto shortcut = [this](const QKeySequence &keys, const std::function<void()> &handler) {
        // The window owns the shortcut and deletes it. By default a shortcut applies to its whole
        // window, not to a single control.
        connect(new QShortcut(keys, this), &QShortcut::activated, this, handler);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Left), [&f] { f.stepBack(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Up), [&f] { f.moveEnd(+10); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Down), [&f] { f.moveEnd(-10); });
    shortcut(QKeySequence::Save, [this] { saveFrame(); });
    shortcut(QKeySequence::Copy, [this] { copyFrame(); });
    setAccessibleTexts();

#ifdef __linux__
    // Linux lets a sleep overrun by the thread's timer slack, 50 us by default; at the fastest
    // playback (1 ms per frame) that alone would stretch every frame by 5 %.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
    // Last, because whatever the form asks of the window from here on, such as a bar's position or
    // a new caption, needs the controls and connections above.
    form_.FormCreate();
}

// The function must be callable: wait() calls it without a test, and an empty std::function would
// throw.
void TForm1::setWait(std::function<void(int)> wait)
{
    wait_ = std::move(wait);
}

void TForm1::setAskSaveFile(std::function<QString(const QString &)> ask)
{
    askSaveFile_ = std::move(ask);
}

QString TForm1::suggestedFileName() const
{
    return QString::fromStdString(form_.suggestedFileName());
}

void TForm1::saveFrame()
{
    // Picture and suggested name are both fetched before the dialog opens, with no events
    // processed in between, so they belong to the same step.
    const QImage frame = PB1->image();
    const QString file = askSaveFile_(suggestedFileName());
    if (file.isEmpty())
        return;
    // The format is named, so the file name has no say in it: "bild" without an extension is
    // written as PNG too, where Qt would otherwise go by the suffix.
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
    // The buttons get a description only. Their caption serves as the name, so b_lauf's name
    // follows the text that setCaption() gives it.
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
    // Just the name: the description changes with the picture and is set by showFrame().
    PB1->setAccessibleName(QStringLiteral("Zeichenfläche"));
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing the window ends the program, and with it any run in progress.
    form_.windowClosed();
    QWidget::closeEvent(event);
}

QScrollBar *TForm1::bar(wellen::ScrollBarId id) const
{
    // There is no default label, so a compiler that checks switches over enumerations can point
    // out an id added later. Until it has a case of its own, such an id ends at SB_speed.
    switch (id) {
    case wellen::ScrollBarId::SB_f:
        return SB_f;
    case wellen::ScrollBarId::SB_c:
        return SB_c;
    case wellen::ScrollBarId::SB_speed:
        break;
    }
    return SB_speed;
}

int TForm1::position(wellen::ScrollBarId bar) const
{
    // The parameter hides the method of the same name, hence this->.
    return this->bar(bar)->value();
}

// The bar limits the value to its range: 30 for SB_f becomes 20. A change handler has already run
// when this returns, since the signal is delivered directly.
void TForm1::setPosition(wellen::ScrollBarId bar, int position)
{
    // valueChanged runs the change handler when the position differs.
    this->bar(bar)->setValue(position);
}

int TForm1::itemIndex(wellen::RadioGroupId group) const
{
    return (group == wellen::RadioGroupId::RG1 ? RG1 : RG2)->itemIndex();
}

// The text is taken as UTF-8. Labels are fitted to it because no layout does so; the button keeps
// its fixed 75 by 25 pixels, so its captions have to be short.
void TForm1::setCaption(wellen::CaptionId control, const std::string &text)
{
    const QString caption = QString::fromStdString(text);
    switch (control) {
    case wellen::CaptionId::L_f:
        L_f->setText(caption);
        L_f->adjustSize();
        break;
    case wellen::CaptionId::L_c:
        L_c->setText(caption);
        L_c->adjustSize();
        break;
    case wellen::CaptionId::b_lauf:
        b_lauf->setText(caption);
        break;
    }
}

void TForm1::showFrame()
{
    // Painted now: a scheduled update would appear a wait late.
    PB1->repaint();
    // Set after painting, so that composing the text does not hold up the picture.
    PB1->setAccessibleDescription(QString::fromStdString(form_.frameDescription()));
}

// With the default function this blocks the window's thread: clicks and keys queue up until
// processEvents() runs.
void TForm1::wait(int milliseconds)
{
    wait_(milliseconds);
}

// Handlers for clicks, shortcuts and closing can run inside this call, so a caller has to test the
// state again afterwards instead of relying on what it read before.
void TForm1::processEvents()
{
    QCoreApplication::processEvents();
}

// close() delivers closeEvent(), so ending by command tells form_ just as closing by the window
// frame does.
void TForm1::closeWindow()
{
    QWidget::close();
}
