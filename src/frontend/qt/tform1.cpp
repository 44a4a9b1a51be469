#include "frontend/qt/tform1.h"

#include "frontend/qt/key_map.h"
#include "frontend/qt/paint_box.h"
#include "frontend/qt/presentation_view.h"
#include "frontend/qt/radio_group.h"
#include "frontend/qt/scroll_bar.h"
#include "output/png_file.h"
#include "output/run_animation.h"
#include "output/values_file.h"
#include "picture/raster_canvas.h"
#include "picture/svg_canvas.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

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
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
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

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , wait_([this](int ms) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        // The wait of FormCreate, before the window is first shown, is spent getting that
        // showing ready; no input is handled during it either way.
        if (!prepared_)
            prepareFirstShow();
        std::this_thread::sleep_until(until);
    })
    , askSaveFile_(
          [this](const QString &title, const QString &suggested, const QStringList &filters) {
              return askSaveFile(title, suggested, filters);
          })
    , reportError_([this](const QString &title, const QString &text) {
        QMessageBox::warning(this, title, text);
    })
{
    setObjectName(QStringLiteral("wellen"));
    setWindowTitle(QStringLiteral("Ausbreitung und Reflexion von Wellen"));
    setFont(windowFont());
    setGeometry(192, 107, 544, 375);

    // The menu bar on top, the form's client area with the controls at their places below it.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QWidget *client = named(new QWidget(this), "Form1");
    layout->addWidget(client);

    PB1 = named(new PaintBox(form_.frame(), client), "PB1");
    PB1->move(108, 250);

    GB1 = named(new QGroupBox(QStringLiteral("Wellenparmeter"), client), "GB1");
    GB1->setGeometry(16, 24, 273, 153);
    L_f = named(label(GB1, QStringLiteral("Frequenz : "), {32, 24}), "L_f");
    L_c = named(label(GB1, QStringLiteral("Ausbreitungsgeschwindigkeit : "), {32, 72}), "L_c");
    Label1 = named(label(GB1, QStringLiteral("Wiedergabegeschw."), {24, 128}), "Label1");
    SB_f = named(scrollBar(GB1, {32, 48, 201, 16}, 5, 20, 10), "SB_f");
    SB_c = named(scrollBar(GB1, {32, 96, 201, 16}, 5, 40, 10), "SB_c");
    SB_speed = named(scrollBar(GB1, {128, 128, 121, 16}, 1, 300, 1), "SB_speed");

    b_ende = named(button(client, QStringLiteral("Ende"), {640, 160}), "b_ende");
    b_lauf = named(button(client, QStringLiteral("Zeichne"), {640, 48}), "b_lauf");
    RG1 = named(new RadioGroup(QStringLiteral("Ende"),
                               {QStringLiteral("unendlich lang"), QStringLiteral("festes Ende"),
                                QStringLiteral("loses Ende")},
                               client),
                "RG1");
    RG1->setGeometry(432, 32, 113, 105);
    b_step = named(button(client, QStringLiteral("Schritt"), {640, 80}), "b_step");
    b_reset = named(button(client, QStringLiteral("Reset"), {640, 16}), "b_reset");
    RG2 = named(new RadioGroup(QStringLiteral("Auslenkung"),
                               {QStringLiteral("nach oben"), QStringLiteral("nach unten")}, client),
                "RG2");
    RG2->setGeometry(308, 32, 105, 81);

    // Tab order: the group box's scroll bars, then "Ende", "Zeichne", the end mode, "Schritt",
    // "Reset", the direction.
    QWidget *order[] = {SB_f,         SB_c,         SB_speed, b_ende,  b_lauf,       RG1->item(0),
                        RG1->item(1), RG1->item(2), b_step,   b_reset, RG2->item(0), RG2->item(1)};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Every input goes to the form through one door.
    wellen::Form &f = form_;
    using wellen::Input;
    connect(SB_f, &QScrollBar::valueChanged, this, [&f](int v) { f.handle({Input::ScrollF, v}); });
    connect(SB_c, &QScrollBar::valueChanged, this, [&f](int v) { f.handle({Input::ScrollC, v}); });
    connect(SB_speed, &QScrollBar::valueChanged, this,
            [&f](int v) { f.handle({Input::ScrollSpeed, v}); });
    connect(b_lauf, &QPushButton::clicked, this, [&f] { f.handle({Input::Lauf}); });
    connect(b_step, &QPushButton::clicked, this, [&f] { f.handle({Input::Step}); });
    connect(b_reset, &QPushButton::clicked, this, [&f] { f.handle({Input::Reset}); });
    connect(b_ende, &QPushButton::clicked, this, [&f] { f.handle({Input::Ende}); });
    // Enter presses the focused button, as in the page.
    for (QPushButton *b : {b_lauf, b_step, b_reset, b_ende})
        b->setAutoDefault(true);
    connect(
        PB1, &PaintBox::mouseDown, this,
        [&f](Qt::MouseButton, Qt::KeyboardModifiers, int x, int) { f.handle({Input::Area, x}); });
    connect(RG1, &RadioGroup::clicked, this,
            [this] { form_.handle({Input::Mode, RG1->itemIndex()}); });
    connect(RG2, &RadioGroup::clicked, this,
            [this] { form_.handle({Input::Direction, RG2->itemIndex()}); });
    for (QScrollBar *bar : {SB_f, SB_c, SB_speed})
        connect(bar, &QScrollBar::valueChanged, this, &TForm1::showValueTips);

    buildMenu();
    bindKeys();
    setAccessibleTexts();

#ifdef __linux__
    // Linux lets a sleep overrun by the thread's timer slack, 50 us by default; at the fastest
    // playback (1 ms per frame) that alone would stretch every frame by 5 %.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
    // The focus is shown from the start and after clicks, not only once it has been moved by
    // the keyboard: a presenter's remote sends keys to whichever control has it.
    setAttribute(Qt::WA_KeyboardFocusChange);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() == this)
            setAttribute(Qt::WA_KeyboardFocusChange);
    });
    form_.FormCreate();
    showValueTips();
}

// Each scroll bar's value with its unit, also while the pointer rests on it.
void TForm1::showValueTips()
{
    SB_f->setToolTip(QStringLiteral("Frequenz: %1 Hz").arg(SB_f->value()));
    SB_c->setToolTip(QStringLiteral("Ausbreitungsgeschwindigkeit: %1 px/klick").arg(SB_c->value()));
    SB_speed->setToolTip(
        QStringLiteral("Wiedergabegeschw.: %1 ms Pause je Bild").arg(SB_speed->value()));
}

void TForm1::setWait(std::function<void(int)> wait)
{
    wait_ = std::move(wait);
}

void TForm1::setAskSaveFile(AskSaveFile ask)
{
    askSaveFile_ = std::move(ask);
}

void TForm1::setReportError(std::function<void(const QString &, const QString &)> report)
{
    reportError_ = std::move(report);
}

QAction *TForm1::action(const char *name) const
{
    return menu_->findChild<QAction *>(QLatin1String(name));
}

// Every command of the menu also runs during a run, nested in its event processing; a modal
// dialog holds the run until it closes.
void TForm1::buildMenu()
{
    menu_ = new QMenuBar(this);
    static_cast<QVBoxLayout *>(layout())->setMenuBar(menu_);
    const auto add
        = [this](QMenu *menu, const char *name, const QString &text, wellen::Input::Kind input) {
              QAction *a = menu->addAction(text);
              a->setObjectName(QLatin1String(name));
              a->setData(static_cast<int>(input));
              if (input != wellen::Input::StandingWave)
                  connect(a, &QAction::triggered, this, [this, input] { form_.handle({input}); });
              return a;
          };
    using wellen::Input;
    QMenu *file = menu_->addMenu(QStringLiteral("&Datei"));
    add(file, "bildSpeichern", QStringLiteral("Bild speichern …"), Input::SavePicture);
    add(file, "bildKopieren", QStringLiteral("Bild kopieren"), Input::CopyPicture);
    file->addSeparator();
    add(file, "animationSpeichern", QStringLiteral("Animation speichern …"), Input::SaveAnimation);
    add(file, "werteSpeichern", QStringLiteral("Werte speichern …"), Input::SaveValues);
    file->addSeparator();
    add(file, "beenden", QStringLiteral("Beenden"), Input::Ende);
    QMenu *view = menu_->addMenu(QStringLiteral("&Ansicht"));
    add(view, "praesentation", QStringLiteral("Präsentation"), Input::Presentation);
    QAction *standing
        = add(view, "stehendeWelle", QStringLiteral("Stehende Welle weiterlaufen lassen"),
              Input::StandingWave);
    standing->setCheckable(true);
    standing->setChecked(form_.standingWaveGoesOn());
    connect(standing, &QAction::toggled, this,
            [this](bool on) { form_.handle({Input::StandingWave, on ? 1 : 0}); });
    QMenu *help = menu_->addMenu(QStringLiteral("&Hilfe"));
    add(help, "bedienung", QStringLiteral("Bedienung"), Input::Help);
    add(help, "ueber", QStringLiteral("Über wellen"), Input::About);
}

// The window's keys, from the form's table: a menu entry shows the keys of its input; the others
// are shortcuts of the window. They run nested in a running animation like any click; a modal
// dialog there holds the run until it closes.
void TForm1::bindKeys()
{
    const QList<QAction *> actions = menu_->findChildren<QAction *>();
    for (const wellen::KeyBinding &binding : wellen::keyBindings(wellen::View::Window)) {
        // The standing wave's key toggles the entry, which then tells the form.
        const int kind = binding.input.kind == wellen::Input::ToggleStandingWave
                             ? wellen::Input::StandingWave
                             : binding.input.kind;
        const auto entry = std::find_if(actions.begin(), actions.end(), [kind](QAction *a) {
            return !a->objectName().isEmpty() && a->data() == kind;
        });
        if (entry != actions.end()) {
            (*entry)->setShortcuts((*entry)->shortcuts() << keySequence(binding));
            continue;
        }
        const wellen::Input input = binding.input;
        connect(new QShortcut(keySequence(binding), this), &QShortcut::activated, this,
                [this, input] { form_.handle(input); });
    }
}

QString TForm1::suggestedFileName() const
{
    return QString::fromStdString(form_.fileStem()) + QStringLiteral(".png");
}

void TForm1::saveFrame(bool svgFirst)
{
    // The frame shown when asked; as SVG the same frame is drawn again as vectors.
    const std::string png = wellen::pngFile(form_.frame());
    const wellen::Form::DrawnFrame drawn = form_.drawnFrame();
    const QString pngFilter = QStringLiteral("PNG-Bild (*.png)");
    const QString svgFilter = QStringLiteral("SVG-Grafik für den Druck (*.svg)");
    const QStringList filters
        = svgFirst ? QStringList{svgFilter, pngFilter} : QStringList{pngFilter, svgFilter};
    const SaveChoice choice = chooseFile(QStringLiteral("Bild speichern"), filters);
    if (choice.file.isEmpty())
        return;
    QSaveFile out(choice.file);
    const QByteArray bytes
        = QByteArray::fromStdString(filters[choice.format] == svgFilter
                                        ? wellen::frameSvg(drawn.state, drawn.mode, drawn.direction)
                                        : png);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) < 0 || !out.commit())
        reportFailure(QStringLiteral("Bild speichern"), QStringLiteral("Das Bild"), choice.file,
                      out.errorString());
}

// The extension in a filter such as "PNG-Bild (*.png)": ".png".
static QString extensionOf(const QString &filter)
{
    const qsizetype star = filter.lastIndexOf(QLatin1String("(*"));
    return star < 0 ? QString() : filter.mid(star + 2).chopped(1);
}

// Asks for the file, offering the suggested name with the first format's extension.
TForm1::SaveChoice TForm1::chooseFile(const QString &title, const QStringList &filters)
{
    const QString suggested = suggestedFileName();
    const QString name
        = suggested.left(suggested.lastIndexOf(QLatin1Char('.'))) + extensionOf(filters.value(0));
    return fileToWrite(askSaveFile_(title, name, filters), filters);
}

TForm1::SaveChoice TForm1::fileToWrite(const SaveChoice &choice, const QStringList &filters)
{
    if (choice.file.isEmpty())
        return {};
    for (int i = 0; i < filters.size(); ++i) {
        if (choice.file.endsWith(extensionOf(filters[i]), Qt::CaseInsensitive))
            return {choice.file, i};
    }
    const int format = std::clamp(choice.format, 0, int(filters.size()) - 1);
    return {choice.file + extensionOf(filters[format]), format};
}

// The file dialog: in the home folder, the chosen format's extension added to a name typed
// without one, and switching the format switches the suggested name's extension.
TForm1::SaveChoice TForm1::askSaveFile(const QString &title, const QString &suggested,
                                       const QStringList &filters)
{
    QFileDialog dialog(this, title, QDir::home().filePath(suggested));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(extensionOf(filters.value(0)).mid(1));
    const QString base = QFileInfo(suggested).completeBaseName();
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        dialog.setDefaultSuffix(extensionOf(filter).mid(1));
        dialog.selectFile(base + extensionOf(filter));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().constFirst(),
            static_cast<int>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())))};
}

void TForm1::reportFailure(const QString &title, const QString &what, const QString &file,
                           const QString &reason)
{
    reportError_(title, QStringLiteral("%1 konnte nicht gespeichert werden:\n%2\n\n%3")
                            .arg(what, QDir::toNativeSeparators(file), reason));
}

void TForm1::saveAnimation()
{
    const QString file = chooseFile(QStringLiteral("Animation speichern"),
                                    {QStringLiteral("GIF-Animation (*.gif)")})
                             .file;
    if (file.isEmpty())
        return;
    // From the step shown to the end of the wave's course, as wellen-frame --gif writes it; with
    // the standing wave going on, one second (100 steps) of it beyond, which loops without a
    // jump. The file appears only once it is complete.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        reportFailure(QStringLiteral("Animation speichern"), QStringLiteral("Die Animation"), file,
                      out.errorString());
        return;
    }
    QProgressDialog progress(QStringLiteral("Die Animation wird gespeichert …"),
                             QStringLiteral("Abbrechen"), 0, 1, this);
    progress.setObjectName(QStringLiteral("animationProgress"));
    progress.setWindowTitle(QStringLiteral("Animation speichern"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    const wellen::WaveState &s = form_.state();
    const wellen::ByteSink sink = [&out](const char *bytes, std::size_t size) {
        return out.write(bytes, static_cast<qint64>(size)) == static_cast<qint64>(size);
    };
    const std::string error
        = wellen::writeRunGif(sink, s, RG1->itemIndex(), RG2->itemIndex(), s.pause,
                              form_.animationLastStep(), [&progress](int done, int total) {
                                  progress.setMaximum(total);
                                  progress.setValue(done);
                                  return !progress.wasCanceled();
                              });
    if (progress.wasCanceled()) {
        out.cancelWriting();
        return;
    }
    if (!error.empty() || !out.commit()) {
        out.cancelWriting();
        reportFailure(QStringLiteral("Animation speichern"), QStringLiteral("Die Animation"), file,
                      error.empty() ? out.errorString() : QString::fromStdString(error));
    }
}

void TForm1::saveValues()
{
    const QString file
        = chooseFile(QStringLiteral("Werte speichern"), {QStringLiteral("CSV-Datei (*.csv)")}).file;
    if (file.isEmpty())
        return;
    // The values of the step shown with the parameters as they are now, as wellen-frame --csv
    // writes them.
    wellen::WaveState s = form_.state();
    wellen::Rechne(s, RG1->itemIndex(), RG2->itemIndex());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)
        || out.write(QByteArray::fromStdString(wellen::valuesCsv(s, RG1->itemIndex()))) < 0
        || !out.commit())
        reportFailure(QStringLiteral("Werte speichern"), QStringLiteral("Die Werte"), file,
                      out.errorString());
}

void TForm1::showPresentation()
{
    if (!presentation_) {
        presentation_ = new PresentationView(form_, this);
    }
    // The whole screen of the window; without a window manager nobody else would size it.
    presentation_->setGeometry(screen()->geometry());
    presentation_->showFullScreen();
    presentation_->raise();
    presentation_->activateWindow();
    presentation_->setFocus();
}

void TForm1::leavePresentation()
{
    presentation_->hide();
    activateWindow();
}

void TForm1::showHelp()
{
    if (!help_) {
        auto *dialog = new QDialog(this);
        dialog->setObjectName(QStringLiteral("bedienungDialog"));
        dialog->setWindowTitle(QStringLiteral("Bedienung"));
        auto *text = new QTextBrowser(dialog);
        QFile notes(QStringLiteral(":/bedienung.md"));
        notes.open(QIODevice::ReadOnly);
        text->setMarkdown(QString::fromUtf8(notes.readAll()));
        auto *layout = new QVBoxLayout(dialog);
        layout->addWidget(text);
        dialog->resize(700, 640);
        help_ = dialog;
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void TForm1::showAbout()
{
    auto *box = new QMessageBox(
        QMessageBox::Information, QStringLiteral("Über wellen"),
        QStringLiteral("<b>wellen %1</b><p>Ausbreitung und Reflexion von Wellen: eine Welle läuft "
                       "über einen Wellenträger und wird an seinem festen oder losen Ende "
                       "reflektiert.</p><p>Lizenz: GNU General Public License, Version 3 oder "
                       "später (GPL-3.0-or-later). Die Schrift im Bild stammt aus Liberation Sans "
                       "(SIL Open Font License 1.1).</p>")
            .arg(QCoreApplication::applicationVersion()),
        QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("ueberDialog"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

// What the first showing of the window needs, done during FormCreate's wait: the program's
// icon, the widgets polished and laid out, their fonts loaded, the native window.
void TForm1::prepareFirstShow()
{
    prepared_ = true;
    QIcon icon;
    for (int size : {48, 256}) {
        icon.addFile(QStringLiteral(":/icons/wellen-%1.png").arg(size));
        icon.pixmap(size);
    }
    QApplication::setWindowIcon(icon);
    grab();
    // The native window itself, made now and only mapped when shown.
    winId();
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

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing the window ends the program, and with it any run in progress.
    form_.windowClosed();
    if (presentation_)
        presentation_->hide();
    QWidget::closeEvent(event);
}

QScrollBar *TForm1::bar(wellen::ScrollBarId id) const
{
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
    return this->bar(bar)->value();
}

void TForm1::setPosition(wellen::ScrollBarId bar, int position)
{
    // valueChanged runs the change handler when the position differs.
    this->bar(bar)->setValue(position);
}

int TForm1::itemIndex(wellen::RadioGroupId group) const
{
    return (group == wellen::RadioGroupId::RG1 ? RG1 : RG2)->itemIndex();
}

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
    if (presentation_ && presentation_->isVisible())
        presentation_->repaint();
    PB1->setAccessibleDescription(QString::fromStdString(form_.frameDescription()));
}

void TForm1::wait(int milliseconds)
{
    wait_(milliseconds);
}

void TForm1::processEvents()
{
    QCoreApplication::processEvents();
}

void TForm1::closeWindow()
{
    QWidget::close();
}

void TForm1::showStandingWaveGoesOn(bool on)
{
    action("stehendeWelle")->setChecked(on);
}

void TForm1::runCommand(wellen::Input::Kind command)
{
    switch (command) {
    case wellen::Input::SavePicture:
        return saveFrame(false);
    case wellen::Input::SaveSvg:
        return saveFrame(true);
    case wellen::Input::CopyPicture:
        return copyFrame();
    case wellen::Input::SaveAnimation:
        return saveAnimation();
    case wellen::Input::SaveValues:
        return saveValues();
    case wellen::Input::Presentation:
        return showPresentation();
    case wellen::Input::LeavePresentation:
        return leavePresentation();
    case wellen::Input::Help:
        return showHelp();
    case wellen::Input::About:
        return showAbout();
    default:
        return;
    }
}
