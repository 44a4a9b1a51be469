// The window: it builds its controls (tform1_layout.cpp), its menu and keys (tform1_menu.cpp),
// hands every input to the form and is the form's Qt front end; files in tform1_files.cpp.

#include "frontend/qt/tform1.h"

#include "form/keys.h"

#include "form/menu.h"
#include "form/printable.h"
#include "form/texts.h"
#include "frontend/qt/chart_view.h"
#include "frontend/qt/paint_box.h"
#include "frontend/qt/presentation_view.h"
#include "frontend/qt/qt_text.h"
#include "frontend/qt/radio_group.h"
#include "frontend/qt/resonance_view.h"
#include "output/settings_file.h"
#include "picture/print_picture.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>

#include <chrono>
#include <cstring>
#include <iostream>
#include <thread>
#include <utility>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace texts = wellen::texts;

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
    , reportError_([this](const QString &title, const QString &text) {
        QMessageBox::warning(this, title, text);
    })
{
    setAskSaveFile({});
    setAskPlace({});
    setAskWidth({});
    setAskSteps({});
    setAskText({});
    setAskOpenFile({});
    buildControls();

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
    connect(b_ende, &QPushButton::clicked, this, [&f] { f.handle({Input::Quit}); });
    // Enter presses the focused button, as in the page.
    for (QPushButton *b : {b_lauf, b_step, b_reset, b_ende})
        b->setAutoDefault(true);
    // A press grabs a probe's or the ruler's handle near it, else sets the end; held, it drags.
    connect(PB1, &PaintBox::mouseDown, this,
            [&f](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
                f.handle({Input::Press, wellen::pressPoint(x, y)});
            });
    connect(PB1, &PaintBox::mouseDragged, this, [&f](int x) { f.handle({Input::Drag, x}); });
    connect(PB1, &PaintBox::mouseUp, this, [&f] { f.handle({Input::Release}); });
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
    // The window opens with the focus on the first control of the tab order, "Frequenz".
    SB_f->setFocus(Qt::OtherFocusReason);
}

void TForm1::setWait(std::function<void(int)> wait)
{
    wait_ = std::move(wait);
}

void TForm1::setAskPlace(AskPlace ask)
{
    if (!ask) {
        ask = [this](const QString &title, int last, int offered) -> std::optional<int> {
            bool ok = false;
            const int x = QInputDialog::getInt(
                this, title, text(texts::kPlaceQuestion) + QStringLiteral(" (0 – %1)").arg(last),
                offered, 0, last, 1, &ok);
            return ok ? std::optional<int>(x) : std::nullopt;
        };
    }
    askPlace_ = std::move(ask);
}

void TForm1::setAskWidth(AskWidth ask)
{
    if (!ask) {
        ask = [this](const QString &title, int offered) -> std::optional<int> {
            bool ok = false;
            const int width = QInputDialog::getInt(this, title,
                                                   text(texts::kWidthQuestion)
                                                       + QStringLiteral(" (%1 – %2)")
                                                             .arg(wellen::kPrintWidthMinimum)
                                                             .arg(wellen::kPrintWidthMaximum),
                                                   offered, wellen::kPrintWidthMinimum,
                                                   wellen::kPrintWidthMaximum, 100, &ok);
            return ok ? std::optional<int>(width) : std::nullopt;
        };
    }
    askWidth_ = std::move(ask);
}

void TForm1::setAskSteps(AskSteps ask)
{
    if (!ask) {
        ask = [this](const QString &title, const QString &offered) -> std::optional<QString> {
            bool ok = false;
            const QString steps = QInputDialog::getText(this, title, text(texts::kStepsQuestion),
                                                        QLineEdit::Normal, offered, &ok);
            return ok ? std::optional<QString>(steps) : std::nullopt;
        };
    }
    askSteps_ = std::move(ask);
}

void TForm1::setAskSaveFile(AskSaveFile ask)
{
    if (!ask) {
        ask = [this](const QString &title, const QString &suggested, const QStringList &filters) {
            return askSaveFile(title, suggested, filters);
        };
    }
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

void TForm1::setItemIndex(wellen::RadioGroupId group, int index)
{
    (group == wellen::RadioGroupId::RG1 ? RG1 : RG2)->setItemIndex(index);
}

void TForm1::setGroupEnabled(wellen::RadioGroupId group, bool enabled)
{
    (group == wellen::RadioGroupId::RG1 ? RG1 : RG2)->setEnabled(enabled);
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
        updatePresentationInfo();
        break;
    case wellen::CaptionId::L_c:
        L_c->setText(caption);
        L_c->adjustSize();
        updatePresentationInfo();
        break;
    case wellen::CaptionId::b_lauf:
        b_lauf->setText(caption);
        if (presentation_)
            presentation_->showRunning(form_.state().laeuft);
        break;
    }
}

void TForm1::showFrame()
{
    // Painted now: a scheduled update would appear a wait late.
    PB1->repaint();
    if (presentation_ && presentation_->isVisible())
        presentation_->repaint();
    if (resonance_ && resonance_->isVisible())
        resonance_->refresh();
    showChart();
}

// The probes' chart beside the window while there is a probe.
void TForm1::showChart()
{
    const bool on = form_.charting();
    if (on && !chart_) {
        chart_ = new ChartView(form_, this);
        // Below the drawing area, where the maximized window has room.
        chart_->move(PB1->mapToGlobal(QPoint(0, PB1->height() + 12)));
    }
    if (!chart_)
        return;
    if (chart_->isVisible() != on)
        chart_->setVisible(on);
    if (on)
        chart_->refresh();
}

// News for a screen reader, and the whole scene as the drawing area's description (read when it
// has the focus), brought up to date with it. Where Qt can announce (from 6.8), the news is an
// announcement; before, it leads the description, whose change a screen reader reads out for
// the focused area. The form says it after commands and at the moments of a run, not with every
// frame.
void TForm1::announce(const std::string &news)
{
    const QString scene = QString::fromStdString(form_.frameDescription()) + QLatin1Char(' ')
                          + QString::fromStdString(wellen::drawingAreaHint());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    PB1->setAccessibleDescription(scene);
    QAccessibleAnnouncementEvent event(PB1, QString::fromStdString(news));
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    PB1->setAccessibleDescription(QString::fromStdString(news) + QLatin1Char(' ') + scene);
#endif
}

std::int64_t TForm1::milliseconds()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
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

QString TForm1::settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/wellen/wellen.conf");
}

namespace {

// The view options' keys in the settings, from the form's table.
std::vector<std::string> settingsKeys()
{
    std::vector<std::string> keys;
    for (const wellen::MenuEntry &entry : wellen::menuEntries()) {
        if (entry.settingsKey)
            keys.emplace_back(entry.settingsKey);
    }
    return keys;
}

void noteOnSettings(const QString &file, std::string_view what, const std::string &reason = {})
{
    std::cerr << "wellen: " << wellen::texts::kSettingsFile << " „"
              << wellen::printable(QFile::encodeName(file).toStdString()) << "“ " << what
              << (reason.empty() ? "" : " ") << reason << '\n';
}

std::string reasonOf(int error)
{
    const std::string_view german = wellen::failureReason(error);
    return german.empty() ? std::string(std::strerror(error)) : std::string(german);
}

} // namespace

void TForm1::rememberViewOptions()
{
    using Outcome = wellen::SettingsRead::Outcome;
    const QString file = settingsFile();
    const wellen::SettingsRead read
        = wellen::readSettingsFile(QFile::encodeName(file).toStdString(), settingsKeys());
    settingsWritable_ = read.outcome != Outcome::NotRegularFile;
    if (read.outcome == Outcome::NotRegularFile)
        noteOnSettings(file, texts::kSettingsNotRegularFile);
    else if (read.outcome == Outcome::TooLarge)
        noteOnSettings(file, texts::kSettingsTooLarge);
    else if (read.outcome == Outcome::Unreadable)
        noteOnSettings(file, texts::kSettingsUnreadable, reasonOf(read.error));
    rememberViewOptions_ = false; // restoring them is no change to keep
    settingsKept_.clear();
    for (const wellen::MenuEntry &entry : wellen::menuEntries()) {
        if (!entry.settingsKey)
            continue;
        // Qt's settings wrote the options as true and false; anything else is no value.
        const auto found = read.values.find(entry.settingsKey);
        const bool on = found != read.values.end() && found->second == "true";
        form_.handle({entry.input, on ? 1 : 0});
        if (found != read.values.end() && (on || found->second == "false"))
            settingsKept_.emplace_back(entry.settingsKey, found->second);
    }
    // Junk, unknown keys and a file too large stay until the first change replaces them.
    if (read.outcome != Outcome::Read)
        settingsKept_.clear();
    rememberViewOptions_ = true;
    // The options as the teacher left them are no change to take back.
    form_.forgetChanges();
}

void TForm1::storeViewOptions()
{
    if (!rememberViewOptions_ || !settingsWritable_)
        return;
    std::vector<std::pair<std::string, std::string>> values;
    for (const wellen::MenuEntry &entry : wellen::menuEntries()) {
        if (entry.settingsKey)
            values.emplace_back(entry.settingsKey, form_.option(entry.input) ? "true" : "false");
    }
    if (values == settingsKept_)
        return;
    const QString file = settingsFile();
    if (const auto failure
        = wellen::writeSettingsFile(QFile::encodeName(file).toStdString(), values)) {
        if (!settingsFailed_)
            noteOnSettings(file, texts::kSettingsNotSaved,
                           failure->error != 0 ? reasonOf(failure->error) : failure->reason);
        settingsFailed_ = true;
        return;
    }
    settingsKept_ = std::move(values);
}

std::optional<int> TForm1::askNumber(const std::string &title, const std::string &question,
                                     int minimum, int maximum, int offered)
{
    bool ok = false;
    const int value = QInputDialog::getInt(
        this, QString::fromStdString(title),
        QString::fromStdString(question) + QStringLiteral(" (%1 – %2)").arg(minimum).arg(maximum),
        offered, minimum, maximum, 1, &ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

void TForm1::showNote(const std::string &text)
{
    note->setText(QString::fromStdString(text));
    note->adjustSize();
    note->setVisible(!text.empty());
    // Heard once, as the page's status line is: a note below the picture is said when it comes.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!text.empty()) {
        QAccessibleAnnouncementEvent event(note, note->text());
        event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
        QAccessible::updateAccessibility(&event);
    }
#endif
    if (presentation_ && presentation_->isVisible())
        presentation_->showNote(QString::fromStdString(text));
}

void TForm1::showOption(wellen::Input::Kind option, bool on)
{
    for (QAction *a : menu_->findChildren<QAction *>()) {
        if (a->isCheckable() && a->data() == int(option))
            a->setChecked(on);
    }
    updatePresentationInfo();
    if (option == wellen::Input::LetterKeysOff)
        showLetterKeys();
    if (option == wellen::Input::ResonanceCurve) {
        if (on && !resonance_)
            resonance_ = new ResonanceView(form_, this);
        if (resonance_) {
            resonance_->setVisible(on);
            if (on)
                resonance_->refresh();
        }
    }
}

// The presentation's line shows f, c and the standing wave's option, which change without a
// new frame.
void TForm1::updatePresentationInfo()
{
    if (presentation_ && presentation_->isVisible())
        presentation_->update();
}
