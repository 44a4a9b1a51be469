#include "frontend/qt/tform1.h"

#include "form/texts.h"
#include "frontend/qt/key_map.h"
#include "frontend/qt/paint_box.h"
#include "frontend/qt/presentation_view.h"
#include "frontend/qt/qt_text.h"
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

namespace texts = wellen::texts;

namespace {

// The window's font: a regular sans-serif with 11-pixel characters, Liberation Sans (Arial's
// metrics) where present, else Arial, else the system's sans-serif.
QFont windowFont()
{
    QFont font;
    font.setFamilies(textList(wellen::texts::kFontFamilies));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

ScrollBar *scrollBar(QWidget *parent, const QRect &geometry, wellen::ScrollBarId id)
{
    const wellen::BarSpec &spec = wellen::barSpec(id);
    auto *bar = new ScrollBar(spec.minimum, spec.maximum, spec.layoutPosition, parent);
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
    setWindowTitle(text(texts::kWindowTitle));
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

    GB1 = named(new QGroupBox(text(texts::kGroupParameters), client), "GB1");
    GB1->setGeometry(16, 24, 273, 153);
    L_f = named(label(GB1, text(wellen::barSpec(wellen::ScrollBarId::SB_f).caption), {32, 24}),
                "L_f");
    L_c = named(label(GB1, text(wellen::barSpec(wellen::ScrollBarId::SB_c).caption), {32, 72}),
                "L_c");
    Label1 = named(label(GB1, text(texts::kLabelSpeed), {24, 128}), "Label1");
    SB_f = named(scrollBar(GB1, {32, 48, 201, 16}, wellen::ScrollBarId::SB_f), "SB_f");
    SB_c = named(scrollBar(GB1, {32, 96, 201, 16}, wellen::ScrollBarId::SB_c), "SB_c");
    SB_speed
        = named(scrollBar(GB1, {128, 128, 121, 16}, wellen::ScrollBarId::SB_speed), "SB_speed");

    b_ende = named(button(client, text(texts::kEnde), {640, 160}), "b_ende");
    b_lauf = named(button(client, text(texts::kZeichne), {640, 48}), "b_lauf");
    RG1 = named(new RadioGroup(text(texts::kGroupEnd), textList(texts::kEndItems), client), "RG1");
    RG1->setGeometry(432, 32, 113, 105);
    b_step = named(button(client, text(texts::kSchritt), {640, 80}), "b_step");
    b_reset = named(button(client, text(texts::kReset), {640, 16}), "b_reset");
    RG2 = named(
        new RadioGroup(text(texts::kGroupDirection), textList(texts::kDirectionItems), client),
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
    for (const auto id :
         {wellen::ScrollBarId::SB_f, wellen::ScrollBarId::SB_c, wellen::ScrollBarId::SB_speed})
        bar(id)->setToolTip(QString::fromStdString(wellen::barTooltip(id, bar(id)->value())));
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
    // Entries that ask for more before they act end in an ellipsis.
    const auto asking = [](std::string_view entry) { return text(entry) + QStringLiteral(" …"); };
    QMenu *file = menu_->addMenu(QLatin1Char('&') + text(texts::kMenuFile));
    add(file, "bildSpeichern", asking(texts::kSavePicture), Input::SavePicture);
    add(file, "bildKopieren", text(texts::kCopyPicture), Input::CopyPicture);
    file->addSeparator();
    add(file, "animationSpeichern", asking(texts::kSaveAnimation), Input::SaveAnimation);
    add(file, "werteSpeichern", asking(texts::kSaveValues), Input::SaveValues);
    file->addSeparator();
    add(file, "beenden", text(texts::kQuit), Input::Ende);
    QMenu *view = menu_->addMenu(QLatin1Char('&') + text(texts::kMenuView));
    add(view, "praesentation", text(texts::kPresentation), Input::Presentation);
    QAction *standing = add(view, "stehendeWelle", text(texts::kStandingWave), Input::StandingWave);
    standing->setCheckable(true);
    standing->setChecked(form_.standingWaveGoesOn());
    connect(standing, &QAction::toggled, this,
            [this](bool on) { form_.handle({Input::StandingWave, on ? 1 : 0}); });
    QMenu *help = menu_->addMenu(QLatin1Char('&') + text(texts::kMenuHelp));
    add(help, "bedienung", text(texts::kHelp), Input::Help);
    add(help, "ueber", text(texts::kAbout), Input::About);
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
    const QString pngFilter = text(texts::kPngFilter);
    const QString svgFilter = text(texts::kSvgFilter);
    const QStringList filters
        = svgFirst ? QStringList{svgFilter, pngFilter} : QStringList{pngFilter, svgFilter};
    const SaveChoice choice = chooseFile(text(texts::kSavePicture), filters);
    if (choice.file.isEmpty())
        return;
    QSaveFile out(choice.file);
    const QByteArray bytes
        = QByteArray::fromStdString(filters[choice.format] == svgFilter
                                        ? wellen::frameSvg(drawn.state, drawn.mode, drawn.direction)
                                        : png);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) < 0 || !out.commit())
        reportFailure(text(texts::kSavePicture), text(texts::kThePicture), choice.file,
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
    reportError_(title,
                 QStringLiteral("%1 %2\n%3\n\n%4")
                     .arg(what, text(texts::kNotSaved), QDir::toNativeSeparators(file), reason));
}

void TForm1::saveAnimation()
{
    const QString file = chooseFile(text(texts::kSaveAnimation), {text(texts::kGifFilter)}).file;
    if (file.isEmpty())
        return;
    // From the step shown to the end of the wave's course, as wellen-frame --gif writes it; with
    // the standing wave going on, one second (100 steps) of it beyond, which loops without a
    // jump. The file appears only once it is complete.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        reportFailure(text(texts::kSaveAnimation), text(texts::kTheAnimation), file,
                      out.errorString());
        return;
    }
    QProgressDialog progress(text(texts::kSavingAnimation), text(texts::kCancel), 0, 1, this);
    progress.setObjectName(QStringLiteral("animationProgress"));
    progress.setWindowTitle(text(texts::kSaveAnimation));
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
        reportFailure(text(texts::kSaveAnimation), text(texts::kTheAnimation), file,
                      error.empty() ? out.errorString() : QString::fromStdString(error));
    }
}

void TForm1::saveValues()
{
    const QString file = chooseFile(text(texts::kSaveValues), {text(texts::kCsvFilter)}).file;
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
        reportFailure(text(texts::kSaveValues), text(texts::kTheValues), file, out.errorString());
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
        dialog->setWindowTitle(text(texts::kHelp));
        auto *browser = new QTextBrowser(dialog);
        QFile notes(QStringLiteral(":/bedienung.md"));
        notes.open(QIODevice::ReadOnly);
        browser->setMarkdown(QString::fromUtf8(notes.readAll()));
        auto *layout = new QVBoxLayout(dialog);
        layout->addWidget(browser);
        dialog->resize(700, 640);
        help_ = dialog;
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void TForm1::showAbout()
{
    auto *box = new QMessageBox(QMessageBox::Information, text(texts::kAbout),
                                QStringLiteral("<b>wellen %1</b><p>%2</p><p>%3</p>")
                                    .arg(QCoreApplication::applicationVersion(),
                                         text(texts::kAboutText), text(texts::kLicenceText)),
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
    GB1->setAccessibleName(text(texts::kGroupParametersName));
    for (const auto id :
         {wellen::ScrollBarId::SB_f, wellen::ScrollBarId::SB_c, wellen::ScrollBarId::SB_speed}) {
        bar(id)->setAccessibleName(text(wellen::barSpec(id).name));
        bar(id)->setAccessibleDescription(QString::fromStdString(wellen::barDescription(id)));
    }
    b_lauf->setAccessibleDescription(text(texts::kLaufDescription));
    b_step->setAccessibleDescription(text(texts::kSchrittDescription));
    b_reset->setAccessibleDescription(text(texts::kResetDescription));
    b_ende->setAccessibleDescription(text(texts::kEndeDescription));
    RG1->setAccessibleName(text(texts::kGroupEndName));
    RG1->setAccessibleDescription(text(texts::kGroupEndDescription));
    RG2->setAccessibleName(text(texts::kGroupDirection));
    RG2->setAccessibleDescription(text(texts::kGroupDirectionDescription));
    PB1->setAccessibleName(text(texts::kDrawingArea));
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
