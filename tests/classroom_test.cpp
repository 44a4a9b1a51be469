// The window's menu, its saved files, the operating notes and the presentation view.

#include "form/keys.h"
#include "form/menu.h"
#include "form/state_link.h"
#include "form/texts.h"
#include "frontend/qt/frame_image.h"
#include "frontend/qt/key_map.h"
#include "frontend/qt/paint_box.h"
#include "frontend/qt/presentation_view.h"
#include "frontend/qt/qt_text.h"
#include "frontend/qt/radio_group.h"
#include "frontend/qt/share_dialog.h"
#include "frontend/qt/tform1.h"
#include "frontend/qt/translations.h"
#include "mouse_events.h"
#include "picture/frame.h"
#include "picture/raster_canvas.h"
#include "picture/scaled_view.h"
#include "picture_compare.h"
#include "print_png/print_png.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <tuple>

namespace {

QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What wellen-frame writes for the given options.
QByteArray toolFile(const QTemporaryDir &dir, QStringList args, const QString &option,
                    const QString &name)
{
    const QString file = dir.filePath(name);
    args << option << file;
    QProcess::execute(QStringLiteral(WELLEN_FRAME_PATH), args);
    return contents(file);
}

// The window with a 1 ms wait that counts the waits and can act at one of them; files are
// saved into a temporary folder, failures reported to the test.
struct Window
{
    TForm1 form;
    wellen::WaveState &state = form.state();
    QTemporaryDir dir;
    QString asked;
    QStringList errors;
    int waits = 0;
    std::function<void(int)> onWait;

    Window()
    {
        form.setWait([this](int) {
            ++waits;
            if (onWait)
                onWait(waits);
        });
        form.setAskSaveFile([this](const QString &title, const QString &suggested,
                                   const QStringList &) -> TForm1::SaveChoice {
            asked = title;
            return {dir.filePath(suggested)};
        });
        // The place asked before the values over time, and a worksheet's moments: those offered.
        form.setAskPlace([](const QString &, int, int offered) { return offered; });
        form.setAskSteps([](const QString &, const QString &offered) { return offered; });
        form.setReportError(
            [this](const QString &title, const QString &text) { errors << title + ": " + text; });
        form.SB_speed->setValue(1);
        form.show();
        wellen::test::activate(&form);
    }
};

} // namespace

// Answers the next number dialog (QInputDialog) once it is open: with `value`, or with what it
// offers.
void answerNumberDialog(std::optional<int> value)
{
    QTimer::singleShot(0, [value] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (value)
            dialog->setIntValue(*value);
        dialog->accept();
    });
}

class ClassroomTest : public QObject
{
    Q_OBJECT

private slots:
    void menuEntriesDuringARun_data();
    void menuEntriesDuringARun();
    void cancelledOrFailedSavesLeaveNoFile();
    void labelsFitWithEveryOptionOn();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void operatingNotesAreTheReadmes();
    void presentationKeys_data();
    void presentationKeys();
    void presentationShowsAndChangesFAndC();
    void presentationPressSetsTheEnd_data();
    void presentationPressSetsTheEnd();
    void presentationByFingerAndPointer();
    void presentationDragsTheProbes();
    void scalingCanvasDrawsWhereTheFrameIs();
    void standingWaveGoesOnFromTheMenuAndByW();
    void savedFilesGetTheirFormatsExtension_data();
    void savedFilesGetTheirFormatsExtension();
    void valuesOverTimeAskThePlaceFirst();
    void printPicturesAndWorksheetAsTheToolWritesThem();
    void lessonOptionsFromTheMenuAndByKey();
    void viewOptionsAreKeptBetweenStarts();
    void settingsThatCannotBeUsed_data();
    void settingsThatCannotBeUsed();
    void dialogsSpeakGerman();
    void svgIsTheFrameShown();
    void windowKeysAsTheFormBindsThem();
    void boundaryBetweenMedia();
    void shareLinkAsQrCode();
    void lettersWhereverTheFocusIs();
    void sequenceInTheWindowAndThePresentation();
};

void ClassroomTest::menuEntriesDuringARun_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Bild speichern") << "bildSpeichern" << QKeySequence(QKeySequence::Save);
    QTest::newRow("Bild kopieren") << "bildKopieren" << QKeySequence(QKeySequence::Copy);
    QTest::newRow("Animation speichern") << "animationSpeichern" << QKeySequence();
    QTest::newRow("Werte speichern") << "werteSpeichern" << QKeySequence();
    QTest::newRow("Beenden") << "beenden" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Rückgängig") << "rueckgaengig" << QKeySequence(Qt::CTRL | Qt::Key_Z);
    QTest::newRow("Präsentation") << "praesentation" << QKeySequence(Qt::Key_F5);
    QTest::newRow("Bedienung") << "bedienung" << QKeySequence(Qt::Key_F1);
    QTest::newRow("Über wellen") << "ueber" << QKeySequence();
}

// Each entry, by its key where it has one, during the fifth wait of a run: its command runs,
// and the run goes on to its end afterwards (but for "Beenden", which ends it).
void ClassroomTest::menuEntriesDuringARun()
{
    QFETCH(QString, entry);
    QFETCH(QKeySequence, keys);
    Window w;
    QAction *action = w.form.action(entry.toLatin1().constData());
    QVERIFY(action);
    QCOMPARE(action->shortcut(), keys);
    QApplication::clipboard()->clear();
    w.onWait = [&](int wait) {
        if (wait != 5)
            return;
        QMetaObject::invokeMethod(
            &w.form,
            [&] {
                if (keys.isEmpty())
                    action->trigger();
                else
                    QTest::keySequence(&w.form, keys);
            },
            Qt::QueuedConnection);
    };
    QTest::mouseClick(w.form.b_lauf, Qt::LeftButton);

    const bool ends = entry == "beenden";
    QCOMPARE(w.state.t, ends ? 5 : 40);
    QCOMPARE(w.form.isVisible(), !ends);
    QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    // State at the fifth wait: start values, step 5, 1 ms per frame.
    const QStringList at5 = {"--t", "5", "--pause", "1"};
    if (entry == "bildSpeichern") {
        QCOMPARE(w.asked, QStringLiteral("Bild speichern"));
        QCOMPARE(contents(w.dir.filePath("welle-unendlich-t5.png")),
                 toolFile(w.dir, at5, "--png", "tool.png"));
    } else if (entry == "bildKopieren") {
        const QImage tool = QImage::fromData(toolFile(w.dir, at5, "--png", "tool.png"));
        QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 tool.convertToFormat(QImage::Format_RGB32));
    } else if (entry == "animationSpeichern") {
        QCOMPARE(w.asked, QStringLiteral("Animation speichern"));
        const QByteArray gif = contents(w.dir.filePath("welle-unendlich-t5.gif"));
        QVERIFY(gif.startsWith("GIF89a"));
        QCOMPARE(gif, toolFile(w.dir, at5, "--gif", "tool.gif"));
    } else if (entry == "werteSpeichern") {
        QCOMPARE(w.asked, QStringLiteral("Werte speichern"));
        QCOMPARE(contents(w.dir.filePath("welle-unendlich-t5.csv")),
                 toolFile(w.dir, at5, "--csv", "tool.csv"));
    } else if (entry == "praesentation") {
        QVERIFY(w.form.presentation() && w.form.presentation()->isVisible());
    } else if (entry == "bedienung") {
        auto *dialog = w.form.findChild<QDialog *>("bedienungDialog");
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(dialog->findChild<QTextBrowser *>()->toPlainText().contains("Präsentation"));
        QVERIFY(dialog->findChild<QTextBrowser *>()->toPlainText().startsWith("Erste Schritte"));
        // At any scaling no larger than the screen's free area (offscreen: 800 x 600).
        const QRect room = dialog->screen()->availableGeometry();
        QVERIFY2(dialog->width() <= room.width() && dialog->height() <= room.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(dialog->width()).arg(dialog->height())));
    } else if (entry == "rueckgaengig") {
        // Nothing was changed: nothing to take back, and the run went on.
        QCOMPARE(w.form.note->text(), QStringLiteral("Nichts mehr rückgängig zu machen."));
    } else if (entry == "ueber") {
        auto *box = w.form.findChild<QMessageBox *>("ueberDialog");
        QVERIFY(box && box->isVisible());
        QVERIFY(box->text().contains(QCoreApplication::applicationVersion()));
        QVERIFY(box->text().contains("GPL-3.0-or-later"));
    }
}

void ClassroomTest::cancelledOrFailedSavesLeaveNoFile()
{
    Window w;
    // Cancelled in the progress dialog, as soon as it shows.
    QTimer::singleShot(0, &w.form, [&] {
        auto *progress = w.form.findChild<QProgressDialog *>("animationProgress");
        QVERIFY(progress);
        progress->cancel();
    });
    w.form.action("animationSpeichern")->trigger();
    QVERIFY(w.errors.isEmpty());
    QVERIFY(QDir(w.dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // A folder that does not exist: each save says so and leaves nothing.
    w.form.setAskSaveFile(
        [&](const QString &, const QString &suggested, const QStringList &) -> TForm1::SaveChoice {
            return {w.dir.filePath("fehlt/" + suggested)};
        });
    for (const char *entry : {"bildSpeichern", "animationSpeichern", "werteSpeichern"})
        w.form.action(entry)->trigger();
    QCOMPARE(w.errors.size(), 3);
    QVERIFY(w.errors[0].startsWith("Bild speichern: Das Bild konnte nicht gespeichert werden:\n"));
    QVERIFY(w.errors[1].startsWith(
        "Animation speichern: Die Animation konnte nicht gespeichert werden:\n"));
    QVERIFY(w.errors[1].contains("fehlt"));
    QVERIFY(
        w.errors[2].startsWith("Werte speichern: Die Werte konnten nicht gespeichert werden:\n"));
    // The reason in German.
    for (const QString &error : w.errors)
        QVERIFY2(error.endsWith("\n\nDen Ordner gibt es nicht."), qPrintable(error));
    QVERIFY(QDir(w.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// Every label fits its place with every option on and the longest numbers: each text whole
// inside its label, each label inside its group box's frame, the buttons' and the radio items'
// texts inside them.
void ClassroomTest::labelsFitWithEveryOptionOn()
{
    Window w;
    for (const wellen::MenuEntry &entry : wellen::menuEntries()) {
        if (!entry.option)
            continue;
        if (entry.number) // its dialog, answered with the number it offers
            answerNumberDialog({});
        w.form.form().handle({entry.input, 1});
    }
    w.form.SB_f->setValue(20);
    w.form.SB_c->setValue(40);
    w.form.SB_speed->setValue(300);
    QTest::mouseClick(w.form.RG1->item(wellen::itemOf(wellen::kFestesEnde)), Qt::LeftButton);
    QVERIFY(w.form.L_c->text().endsWith("4000 px/s"));
    for (QLabel *label : w.form.findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->text()));
        auto *group = qobject_cast<QGroupBox *>(label->parentWidget());
        if (group) {
            QVERIFY2(label->geometry().right() < group->contentsRect().right(),
                     qPrintable(label->text()
                                + QStringLiteral(" reaches to %1 of %2")
                                      .arg(label->geometry().right())
                                      .arg(group->contentsRect().right())));
        }
    }
    for (QAbstractButton *button : w.form.findChildren<QAbstractButton *>()) {
        const QFontMetrics metrics(button->font());
        QVERIFY2(metrics.horizontalAdvance(button->text()) < button->width(),
                 qPrintable(button->text()));
    }
}

void ClassroomTest::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("Bild speichern") << "bildSpeichern";
    QTest::newRow("Animation speichern") << "animationSpeichern";
    QTest::newRow("Werte speichern") << "werteSpeichern";
    QTest::newRow("Werte über die Zeit speichern") << "werteUeberDieZeitSpeichern";
    QTest::newRow("Druckbild speichern") << "druckbildSpeichern";
    QTest::newRow("Arbeitsblatt") << "arbeitsblatt";
}

// Saving over an existing file onto a disk that runs full (a file-size limit stands for it):
// a message under the dialog's title says why, and the old file stays byte for byte.
void ClassroomTest::fullDiskKeepsTheOldFile()
{
    QFETCH(QString, entry);
    Window w;
    // festes Ende: the worksheet needs an end
    QTest::mouseClick(w.form.RG1->item(wellen::itemOf(wellen::kFestesEnde)), Qt::LeftButton);
    const QString target = w.dir.filePath(QStringLiteral("old"));
    const QByteArray old(3000, 'o');
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    w.form.setAskSaveFile(
        [&](const QString &, const QString &, const QStringList &filters) -> TForm1::SaveChoice {
            // The name with the extension of the format offered first: that format is written.
            const QString extension
                = filters[0].mid(filters[0].lastIndexOf(QLatin1String("(*")) + 2).chopped(1);
            QFile::rename(target, target + extension);
            return {target + extension};
        });
    w.form.setAskWidth([](const QString &, int) { return 2000; });
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{200, saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    w.form.action(entry.toLatin1().constData())->trigger();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QCOMPARE(w.errors.size(), 1);
    // The reason in German, as the window's texts have it.
    QVERIFY2(w.errors[0].endsWith(QString::fromUtf8(wellen::failureReason(EFBIG))),
             qPrintable(w.errors[0]));
    const QStringList left = QDir(w.dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left.size(), 1);
    QCOMPARE(contents(w.dir.filePath(left[0])), old);
}

// Hilfe > Bedienung shows the text of the README's "Bedienung", from one file.
void ClassroomTest::operatingNotesAreTheReadmes()
{
    QFile notes(QStringLiteral(":/bedienung.md"));
    QVERIFY(notes.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(notes.readAll());
    QVERIFY(text.contains("Pfeil rechts, Bild ab"));
    const QString readme = QString::fromUtf8(contents(QStringLiteral(WELLEN_README_PATH)));
    QVERIFY(readme.contains("## Bedienung\n"));
    QVERIFY2(readme.contains(text), "README.md's Bedienung differs from data/bedienung.md");
    // And in English, as the README's "How to use (English)".
    QFile english(QStringLiteral(":/bedienung.en.md"));
    QVERIFY(english.open(QIODevice::ReadOnly));
    const QString englishText = QString::fromUtf8(english.readAll());
    QVERIFY(englishText.contains("Right, Page Down"));
    QVERIFY(readme.contains("## How to use (English)\n"));
    QVERIFY2(readme.contains(englishText),
             "README.md's How to use (English) differs from data/bedienung.en.md");
}

// The presentation view on a form stepped to t 10 with a fixed end.
struct Presentation : Window
{
    PresentationView *view;

    explicit Presentation(QSize size)
    {
        QTest::mouseClick(form.RG1->item(wellen::itemOf(wellen::kFestesEnde)), Qt::LeftButton);
        for (int i = 0; i < 10; ++i)
            QTest::mouseClick(form.b_step, Qt::LeftButton);
        form.action("praesentation")->trigger();
        view = form.presentation();
        view->showNormal();
        view->resize(size);
    }
};

void ClassroomTest::presentationKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("laenge");
    QTest::addColumn<bool>("visible");
    QTest::newRow("Space runs") << int(Qt::Key_Space) << 40 << 400 << true;
    QTest::newRow("Return runs") << int(Qt::Key_Return) << 40 << 400 << true;
    QTest::newRow("B runs") << int(Qt::Key_B) << 40 << 400 << true;
    QTest::newRow("Right steps") << int(Qt::Key_Right) << 11 << 400 << true;
    QTest::newRow("Page Down steps") << int(Qt::Key_PageDown) << 11 << 400 << true;
    QTest::newRow("Left steps back") << int(Qt::Key_Left) << 9 << 400 << true;
    QTest::newRow("Page Up steps back") << int(Qt::Key_PageUp) << 9 << 400 << true;
    QTest::newRow("Home resets") << int(Qt::Key_Home) << 0 << 400 << true;
    QTest::newRow("Up moves the end right") << int(Qt::Key_Up) << 10 << 410 << true;
    QTest::newRow("Down moves the end left") << int(Qt::Key_Down) << 10 << 390 << true;
    QTest::newRow("Esc leaves") << int(Qt::Key_Escape) << 10 << 400 << false;
    QTest::newRow("F5 leaves") << int(Qt::Key_F5) << 10 << 400 << false;
}

void ClassroomTest::presentationKeys()
{
    QFETCH(int, key);
    QFETCH(int, t);
    QFETCH(int, laenge);
    QFETCH(bool, visible);
    Presentation p({1300, 520});
    QVERIFY(p.view->isVisible());
    QTest::keyClick(p.view, Qt::Key(key));
    QCOMPARE(p.state.t, t);
    QCOMPARE(p.state.laenge, laenge);
    QCOMPARE(p.view->isVisible(), visible);
    // The window shows the frame of the state, the view the same one drawn large.
    QCOMPARE(p.form.form().drawn().state.t, t);
}

// The presentation's line names f, c and the standing wave's option; F and C raise f and c,
// with Shift they lower them, without leaving the picture.
void ClassroomTest::presentationShowsAndChangesFAndC()
{
    Presentation p({1300, 520});
    QTest::keyClick(p.view, Qt::Key_F);
    QTest::keyClick(p.view, Qt::Key_F);
    QTest::keyClick(p.view, Qt::Key_C, Qt::ShiftModifier);
    QCOMPARE(p.state.f, 12);
    QCOMPARE(p.state.c, 19);
    QCOMPARE(p.form.L_f->text(), QStringLiteral("Frequenz : 12 Hz"));
    QCOMPARE(p.form.SB_c->value(), 19);
    QVERIFY(p.view->isVisible());
    QTest::keyClick(p.view, Qt::Key_W);
    QCOMPARE(QString::fromStdString(p.form.form().presentationInfo()),
             QStringLiteral("f = 12 Hz · c = 19 px/klick · stehende Welle läuft weiter"));
    // The line is on the screen, white at the foot of the view.
    const QImage shot = p.view->grab().toImage();
    int white = 0;
    for (int y = shot.height() - 60; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            white += qGray(shot.pixel(x, y)) > 200 && qGray(shot.pixel(x, y - 100)) < 250;
    }
    QVERIFY2(white > 100, qPrintable(QString::number(white)));
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(p.view, Qt::Key_C);
    QCOMPARE(p.state.c, wellen::barSpec(wellen::ScrollBarId::SB_c).maximum);
}

void ClassroomTest::presentationPressSetsTheEnd_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("origin");
    // Twice the area exactly, and 1.5 times, above the line of f and c.
    QTest::newRow("1300 x 700") << QSize(1300, 700) << 2.0 << QPointF(0, 22);
    QTest::newRow("975 x 600") << QSize(975, 600) << 1.5 << QPointF(0, 50);
}

void ClassroomTest::presentationPressSetsTheEnd()
{
    QFETCH(QSize, size);
    QFETCH(double, scale);
    QFETCH(QPointF, origin);
    Presentation p(size);
    QCOMPARE(p.view->scale(), scale);
    QCOMPARE(p.view->origin(), origin);
    struct Press
    {
        double column; // in the area's pixels, from the picture's left edge
        int laenge;
    };
    for (const Press press :
         {Press{300.5, 300}, Press{0.2, 0}, Press{649.9, 649}, Press{123.5, 123}}) {
        const QPoint at(int(std::floor(origin.x() + press.column * scale)),
                        int(origin.y() + 100 * scale));
        QTest::mouseClick(p.view, Qt::RightButton, Qt::NoModifier, at);
        QCOMPARE(p.state.laenge, press.laenge);
        QCOMPARE(p.state.t, 10);
    }
}

// The presentation by finger and pointer: a move of the pointer shows its controls, each a
// finger's size, in one row inside the view and clear of the line of f and c; a finger's swipe
// to the left steps, to the right steps back; a touch with the controls hidden shows them, the
// next sets the end; the controls step, reset and leave.
void ClassroomTest::presentationByFingerAndPointer()
{
    Presentation p(QSize(1300, 700));
    QVERIFY(QTest::qWaitForWindowExposed(p.view));
    QWidget *controls = p.view->controls();
    QVERIFY(!controls->isVisible());
    wellen::test::sendMouse(p.view, QEvent::MouseMove, QPoint(100, 100), Qt::NoButton,
                            Qt::NoButton);
    QVERIFY(controls->isVisible());
    QVERIFY2(p.view->rect().contains(controls->geometry()), "the row inside the view");
    // The line of f and c, 41 px at least at the view's foot, stays uncovered.
    QVERIFY2(controls->geometry().bottom() < p.view->height() - 41,
             qPrintable(QString::number(controls->geometry().bottom())));
    QMap<QString, QPushButton *> buttons;
    int top = -1;
    for (QPushButton *button : controls->findChildren<QPushButton *>()) {
        if (!button->isVisible())
            continue; // a sequence's, without a sequence
        buttons[button->text()] = button;
        QVERIFY2(button->width() >= 44 && button->height() >= 44, qPrintable(button->text()));
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                 qPrintable(button->text()));
        QVERIFY(top == -1 || button->y() == top);
        top = button->y();
        QCOMPARE(button->accessibleName(), button->text());
    }
    QCOMPARE(buttons.keys(),
             (QStringList{"Präsentation beenden", "Reset", "Schritt", "Schritt zurück", "Zeichne",
                          "Zurück zur Ausgangssituation"}));
    buttons["Schritt"]->click();
    buttons["Schritt"]->click();
    buttons["Schritt zurück"]->click();
    QCOMPARE(p.state.t, 11);

    controls->hide(); // as after a few seconds
    // The test owns the touch screen it makes (its end takes it off the list of devices).
    const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    const auto swipe = [&](int from, int to) {
        QTest::touchEvent(p.view, finger.get()).press(0, QPoint(from, 300));
        QTest::touchEvent(p.view, finger.get()).move(0, QPoint((from + to) / 2, 305));
        QTest::touchEvent(p.view, finger.get()).move(0, QPoint(to, 310));
        QTest::touchEvent(p.view, finger.get()).release(0, QPoint(to, 310));
    };
    swipe(900, 400);
    QCOMPARE(p.state.t, 12);
    swipe(400, 900);
    swipe(400, 900);
    QCOMPARE(p.state.t, 10);
    QVERIFY2(!controls->isVisible(), "a swipe steps without showing them");
    // Column 300 at scale 2 from the left edge, 22 px from the top (presentationPressSetsTheEnd).
    const QPoint column300(601, 22 + 200);
    const auto tap = [&] {
        QTest::touchEvent(p.view, finger.get()).press(0, column300);
        QTest::touchEvent(p.view, finger.get()).release(0, column300);
    };
    tap();
    QVERIFY(controls->isVisible());
    QCOMPARE(p.state.laenge, 400);
    tap();
    QCOMPARE(p.state.laenge, 300);
    QCOMPARE(p.state.t, 10);
    buttons["Reset"]->click();
    QCOMPARE(p.state.t, 0);
    buttons["Präsentation beenden"]->click();
    QVERIFY(!p.view->isVisible());
}

// In the presentation, with the chart below the frame, probes are dragged as in the window: by
// the mouse, and by a finger, whose sideways move along a probe is no swipe; with the end locked
// by a link, a click elsewhere leaves it.
void ClassroomTest::presentationDragsTheProbes()
{
    Window w;
    w.form.form().applyLink(
        wellen::readStateFragment("ende=fest&t=40&sonde1=300&sonde2=350&sperre=1").state);
    w.form.action("praesentation")->trigger();
    PresentationView *view = w.form.presentation();
    view->showNormal();
    view->resize(1280, 800);
    const double offset = wellen::backRowOffset(w.form.form().drawn());
    const auto at = [&](double x, double y) {
        return (view->origin() + QPointF(x, y + offset) * view->scale()).toPoint();
    };
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, at(300.5, 100));
    QTest::mouseMove(view, at(280.5, 100));
    QTest::mouseMove(view, at(250.5, 100));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, at(250.5, 100));
    QCOMPARE(w.state.sonde1, 250);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at(500.5, 100));
    QCOMPARE(w.state.laenge, 400);

    // The test's own device, freed when it ends (Qt unregisters it then).
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QPointingDevice *finger = device.get();
    QTest::touchEvent(view, finger).press(0, at(350.5, 150));
    QTest::touchEvent(view, finger).move(0, at(320.5, 150));
    QTest::touchEvent(view, finger).move(0, at(200.5, 150));
    QTest::touchEvent(view, finger).release(0, at(200.5, 150));
    QCOMPARE(w.state.sonde2, 200);
    QCOMPARE(w.state.t, 40);
    // A finger away from the probes still swipes (to the right: a step back).
    QTest::touchEvent(view, finger).press(0, at(420.5, 150));
    QTest::touchEvent(view, finger).move(0, at(500.5, 150));
    QTest::touchEvent(view, finger).release(0, at(600.5, 150));
    QCOMPARE(w.state.t, 39);
    QCOMPARE(w.state.sonde2, 200);
}

// The scaled views' picture (the page at any size, the presentation's medium), drawn at scale 1
// from the continuous waves: the curves and the end bar lie where the exact frame has them.
void ClassroomTest::scalingCanvasDrawsWhereTheFrameIs()
{
    for (wellen::EndMode mode : {wellen::kFestesEnde, wellen::kLosesEnde}) {
        wellen::WaveState s;
        s.f = 10;
        s.c = 20;
        s.laenge = 400;
        s.t = 31;
        wellen::RasterCanvas exact;
        wellen::Scene scene;
        wellen::redraw(exact, s, mode, wellen::kNachOben, scene);
        QImage scaled(wellen::kAreaWidth, wellen::kAreaHeight, QImage::Format_RGB32);
        {
            QPainter painter(&scaled);
            painter.setRenderHint(QPainter::Antialiasing);
            wellen::paintVectorPicture(painter,
                                       wellen::scaledFrame(scene, wellen::ViewLayout::Area));
        }
        int coloured = 0;
        const int sumStarts = 2 * s.laenge - s.c * s.t;
        const std::string differ = wellen::test::curvesDiffer(frameImage(exact), scaled, coloured,
                                                              {0, sumStarts - 1, s.laenge});
        QVERIFY2(differ.empty(), differ.c_str());
        QVERIFY2(coloured > 1500, qPrintable(QString::number(coloured)));
    }
}

// Ansicht > "Stehende Welle weiterlaufen lassen": the run goes past the stop step until
// stopped; W in the presentation view switches the same option.
void ClassroomTest::standingWaveGoesOnFromTheMenuAndByW()
{
    Window w;
    QAction *standing = w.form.action("stehendeWelle");
    QVERIFY(standing && standing->isCheckable() && !standing->isChecked());
    standing->trigger();
    QVERIFY(w.form.form().option(wellen::Input::StandingWave));
    w.onWait = [&](int wait) {
        if (wait == 75)
            QMetaObject::invokeMethod(
                &w.form, [&] { QTest::mouseClick(w.form.b_lauf, Qt::LeftButton); },
                Qt::QueuedConnection);
    };
    QTest::mouseClick(w.form.b_lauf, Qt::LeftButton);
    QCOMPARE(w.state.t, 75);
    QCOMPARE(w.state.laeuft, false);

    w.form.action("praesentation")->trigger();
    QTest::keyClick(w.form.presentation(), Qt::Key_W);
    QVERIFY(!standing->isChecked());
    QVERIFY(!w.form.form().option(wellen::Input::StandingWave));
    QTest::keyClick(w.form.presentation(), Qt::Key_Right);
    QCOMPARE(w.state.t, 75);
    QTest::keyClick(w.form.presentation(), Qt::Key_W);
    QVERIFY(standing->isChecked());
    QTest::keyClick(w.form.presentation(), Qt::Key_Right);
    QCOMPARE(w.state.t, 76);
}

// Ansicht's lesson options: checkable entries that switch the form's option, and the keys P, K
// and Z in the window and in the presentation, which check the entries.
void ClassroomTest::lessonOptionsFromTheMenuAndByKey()
{
    Window w;
    const std::tuple<const char *, wellen::Input::Kind, Qt::Key> options[]
        = {{"einzelnerWellenberg", wellen::Input::Pulse, Qt::Key_P},
           {"knotenUndBaeuche", wellen::Input::Nodes, Qt::Key_K},
           {"zeitInSekunden", wellen::Input::Seconds, Qt::Key_Z}};
    for (const auto &[name, option, key] : options) {
        QAction *entry = w.form.action(name);
        QVERIFY2(entry && entry->isCheckable() && !entry->isChecked(), name);
        QCOMPARE(entry->shortcut(), QKeySequence(key));
        entry->trigger();
        QVERIFY2(w.form.form().option(option), name);
        QTest::keyClick(&w.form, key);
        QVERIFY2(!entry->isChecked(), name);
        QVERIFY2(!w.form.form().option(option), name);
    }
    w.form.action("praesentation")->trigger();
    for (const auto &[name, option, key] : options) {
        QTest::keyClick(w.form.presentation(), key);
        QVERIFY2(w.form.action(name)->isChecked() && w.form.form().option(option), name);
    }
    QVERIFY(w.errors.isEmpty());
}

// The user's settings in a folder of the test's own (as XDG_CONFIG_HOME names it), and what
// the window says on standard error meanwhile; both as before afterwards.
struct OwnSettings
{
    QTemporaryDir folder;
    QByteArray before = qgetenv("XDG_CONFIG_HOME");
    std::ostringstream said;
    std::streambuf *cerr = std::cerr.rdbuf(said.rdbuf());

    OwnSettings()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
        QDir(folder.path()).mkdir("wellen");
    }
    ~OwnSettings()
    {
        std::cerr.rdbuf(cerr);
        qputenv("XDG_CONFIG_HOME", before);
    }
    QString file() const { return folder.filePath("wellen/wellen.conf"); }
};

// The program keeps its view options between starts; the wave's parameters start as always.
// The file holds those options alone, as Qt's settings wrote them, and a file of an earlier
// version is read.
void ClassroomTest::viewOptionsAreKeptBetweenStarts()
{
    OwnSettings settings;
    QFile old(settings.file());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("[General]\nunbekannt=1\n\n[ansicht]\nlinienUnterscheiden=true\nzeitInSekunden=ja\n");
    old.close();
    {
        Window w;
        w.form.rememberViewOptions();
        QVERIFY(w.form.form().option(wellen::Input::DistinctLines));
        QVERIFY2(!w.form.form().option(wellen::Input::Seconds), "\"ja\" is no value");
        // The options as they were left are no change that "Rückgängig" would take back.
        QCOMPARE(w.form.form().changesKept(), std::size_t{0});
        QVERIFY(!w.form.action("knotenUndBaeuche")->isChecked());
        w.form.action("knotenUndBaeuche")->trigger();
        w.form.action("stehendeWelle")->trigger();
        QTest::mouseClick(w.form.b_step, Qt::LeftButton);
    }
    const QByteArray kept = contents(settings.file());
    QVERIFY2(kept.startsWith("[ansicht]\n"), kept.constData());
    QVERIFY(kept.contains("knotenUndBaeuche=true\n"));
    QVERIFY(kept.contains("linienUnterscheiden=true\n"));
    QVERIFY(kept.contains("zeitInSekunden=false\n"));
    QVERIFY(!kept.contains("unbekannt"));
    QCOMPARE(QDir(settings.folder.filePath("wellen")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"wellen.conf"});
    {
        Window w;
        w.form.rememberViewOptions();
        QVERIFY(w.form.action("knotenUndBaeuche")->isChecked());
        QVERIFY(w.form.form().option(wellen::Input::Nodes));
        QVERIFY(w.form.form().option(wellen::Input::StandingWave));
        QVERIFY(!w.form.form().option(wellen::Input::Pulse));
        QCOMPARE(w.state.t, 0);
        w.form.action("knotenUndBaeuche")->trigger();
    }
    QVERIFY(contents(settings.file()).contains("knotenUndBaeuche=false\n"));
    QCOMPARE(settings.said.str(), std::string());
    // A window that is not asked to remember keeps nothing and finds nothing.
    Window forgetful;
    QVERIFY(!forgetful.form.action("stehendeWelle")->isChecked());
    QVERIFY(!forgetful.form.form().option(wellen::Input::Nodes));
}

void ClassroomTest::settingsThatCannotBeUsed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");
    QTest::newRow("a pipe") << "pipe"
                            << "sind keine gewöhnliche Datei";
    QTest::newRow("a link to a device node") << "device"
                                             << "sind keine gewöhnliche Datei";
    QTest::newRow("a folder") << "folder"
                              << "sind keine gewöhnliche Datei";
    QTest::newRow("10 MB of unknown keys") << "junk"
                                           << "sind größer als 64 kB";
}

// A settings file that is no regular file is neither read nor replaced: a pipe does not block
// the start, a device node (the test's own, behind a link) stays a device. A flood of junk is
// not read, and replaced by the options alone once one changes. Each is said once, on standard
// error, and the window starts with its defaults.
void ClassroomTest::settingsThatCannotBeUsed()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    OwnSettings settings;
    const QByteArray file = QFile::encodeName(settings.file());
    const QByteArray device = QFile::encodeName(settings.folder.filePath("null"));
    if (kind == "pipe") {
        QCOMPARE(mkfifo(file.constData(), 0600), 0);
    } else if (kind == "device") {
        if (mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("making a device node needs root");
        QVERIFY(QFile::link(QString::fromLocal8Bit(device), settings.file()));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(settings.file()));
    } else {
        QByteArray junk = "[ansicht]\nknotenUndBaeuche=true\n";
        for (int i = 0; i < 10000; ++i)
            junk += "k" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
        QFile flood(settings.file());
        QVERIFY(flood.open(QIODevice::WriteOnly) && flood.write(junk) == junk.size());
    }
    {
        Window w;
        w.form.rememberViewOptions();
        QVERIFY(!w.form.form().option(wellen::Input::Nodes));
        w.form.action("knotenUndBaeuche")->trigger();
        w.form.action("zeitInSekunden")->trigger();
    }
    const std::string line = settings.said.str();
    QVERIFY2(line.starts_with("wellen: Einstellungen „" + file.toStdString() + "“ "), line.c_str());
    QVERIFY2(line.find(said.toStdString()) != std::string::npos, line.c_str());
    QCOMPARE(std::count(line.begin(), line.end(), '\n'), 1);
    struct stat st = {};
    QCOMPARE(lstat(kind == "device" ? device.constData() : file.constData(), &st), 0);
    if (kind == "junk") {
        const QByteArray kept = contents(settings.file());
        // The view options alone (a line each), none of the 10,000 unknown keys.
        QVERIFY2(kept.startsWith("[ansicht]\n") && kept.size() < 1000, kept.left(300).constData());
        QVERIFY(!kept.contains("\nk0=0\n"));
        QVERIFY(kept.contains("\nknotenUndBaeuche=true\n"));
        QVERIFY(kept.contains("\nzeitInSekunden=true\n"));
    } else {
        QCOMPARE(st.st_mode & S_IFMT, mode_t(kind == "pipe"     ? S_IFIFO
                                             : kind == "folder" ? S_IFDIR
                                                                : S_IFCHR));
    }
    QCOMPARE(QDir(settings.folder.filePath("wellen")).entryList(QDir::Files | QDir::Hidden).size(),
             kind == "pipe" || kind == "folder" ? 0 : 1);
}

void ClassroomTest::savedFilesGetTheirFormatsExtension_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("starts");
    const QByteArray png("\x89PNG");
    const QByteArray svg("<?xml");
    QTest::newRow("no extension, PNG") << "bildSpeichern"
                                       << "bild" << 0 << "bild.png" << png;
    QTest::newRow("no extension, SVG") << "bildSpeichern"
                                       << "bild" << 1 << "bild.svg" << svg;
    QTest::newRow("typed .svg wins") << "bildSpeichern"
                                     << "bild.SVG" << 0 << "bild.SVG" << svg;
    QTest::newRow("typed .png wins") << "bildSpeichern"
                                     << "bild.png" << 1 << "bild.png" << png;
    QTest::newRow("other extension") << "bildSpeichern"
                                     << "bild.v2" << 0 << "bild.v2.png" << png;
    QTest::newRow("animation") << "animationSpeichern"
                               << "lauf" << 0 << "lauf.gif" << QByteArray("GIF89a");
    QTest::newRow("values") << "werteSpeichern"
                            << "werte" << 0 << "werte.csv" << QByteArray("x,einlaufend,");
    QTest::newRow("values over time") << "werteUeberDieZeitSpeichern"
                                      << "yt" << 0 << "yt.csv" << QByteArray("t,einlaufend,");
    // Both values formats are CSV: the one chosen decides, whatever the name.
    QTest::newRow("values, German")
        << "werteSpeichern"
        << "werte.csv" << 1 << "werte.csv" << QByteArray("x;einlaufend;");
    QTest::newRow("values over time, German")
        << "werteUeberDieZeitSpeichern"
        << "yt" << 1 << "yt.csv" << QByteArray("t;einlaufend;");
}

void ClassroomTest::savedFilesGetTheirFormatsExtension()
{
    QFETCH(QString, entry);
    QFETCH(QString, typed);
    QFETCH(int, format);
    QFETCH(QString, written);
    QFETCH(QByteArray, starts);
    Window w;
    QStringList offered;
    w.form.setAskSaveFile([&](const QString &, const QString &, const QStringList &filters) {
        offered = filters;
        return TForm1::SaveChoice{w.dir.filePath(typed), format};
    });
    w.form.action(entry.toLatin1().constData())->trigger();
    QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    QCOMPARE(QDir(w.dir.path()).entryList(QDir::Files), QStringList{written});
    QVERIFY(contents(w.dir.filePath(written)).startsWith(starts));
    if (entry == "bildSpeichern")
        QCOMPARE(offered, (QStringList{"PNG-Bild (*.png)", "SVG-Grafik für den Druck (*.svg)"}));
}

// "Werte über die Zeit speichern …" asks for the place (the middle offered), then for the file
// (named after the place), and writes what wellen-frame --at writes; cancelled at the place, it
// asks nothing more.
void ClassroomTest::valuesOverTimeAskThePlaceFirst()
{
    Window w;
    QTest::mouseClick(w.form.RG1->item(wellen::itemOf(wellen::kFestesEnde)), Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(w.form.b_step, Qt::LeftButton);
    QStringList asked;
    std::optional<int> answer = 400;
    w.form.setAskPlace([&](const QString &title, int last, int offered) {
        asked << QStringLiteral("%1 0..%2, %3").arg(title).arg(last).arg(offered);
        return answer;
    });
    QString suggested;
    w.form.setAskSaveFile([&](const QString &, const QString &name, const QStringList &) {
        suggested = name;
        return TForm1::SaveChoice{w.dir.filePath(name)};
    });
    w.form.action("werteUeberDieZeitSpeichern")->trigger();
    QCOMPARE(asked, QStringList{"Werte über die Zeit speichern 0..400, 200"});
    QCOMPARE(suggested, QStringLiteral("welle-festes-ende-t3-x400.csv"));
    QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    QCOMPARE(contents(w.dir.filePath(suggested)),
             toolFile(w.dir, {"--end", "fixed", "--t", "3", "--at", "400"}, "--csv", "tool.csv"));

    answer.reset();
    suggested.clear();
    w.form.action("werteUeberDieZeitSpeichern")->trigger();
    QCOMPARE(asked.size(), 2);
    QVERIFY(suggested.isEmpty());
}

// Datei > Druckbild speichern … writes wellen-frame --print-svg's bytes, or its --print-png
// picture at the width asked for; "für Schwarzweißdruck" gives --bw; Datei > Arbeitsblatt …
// writes --worksheet's bytes, and on the infinite medium says why there is none.
void ClassroomTest::printPicturesAndWorksheetAsTheToolWritesThem()
{
    Window w;
    QStringList offered;
    QList<QStringList> filtersOffered;
    // The name offered, in the format picked in the dialog.
    int format = 0;
    QString written;
    w.form.setAskSaveFile([&](const QString &, const QString &name, const QStringList &filters) {
        offered << name;
        filtersOffered << filters;
        const TForm1::SaveChoice choice = TForm1::fileToWrite(
            {w.dir.filePath(QFileInfo(name).completeBaseName()), format}, filters);
        written = choice.file;
        return choice;
    });
    std::optional<int> width = 800;
    w.form.setAskWidth([&](const QString &, int) { return width; });

    // On the infinite medium there is nothing to reflect: no dialog, one message.
    w.form.action("arbeitsblatt")->trigger();
    QVERIFY(offered.isEmpty());
    QCOMPARE(w.errors.size(), 1);
    QVERIFY2(w.errors[0].contains(QStringLiteral("festes Ende")), qPrintable(w.errors[0]));
    w.errors.clear();
    // Nor for the beginners' worksheet, made from the frame alone.
    w.form.action("arbeitsblattEinstieg")->trigger();
    QVERIFY(offered.isEmpty());
    QCOMPARE(w.errors.size(), 1);
    QVERIFY2(w.errors[0].contains(QStringLiteral("„loses Ende“")), qPrintable(w.errors[0]));
    w.errors.clear();

    QTest::mouseClick(w.form.RG1->item(wellen::itemOf(wellen::kFestesEnde)), Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(w.form.b_step, Qt::LeftButton);
    const QStringList state{"--end", "fixed", "--t", "3"};

    w.form.action("druckbildSpeichern")->trigger();
    QCOMPARE(offered.last(), QStringLiteral("welle-festes-ende-t3-druck.svg"));
    QCOMPARE(filtersOffered.last(),
             (QStringList{"SVG-Grafik für den Druck (*.svg)", "PNG-Bild (*.png)"}));
    QCOMPARE(contents(written), toolFile(w.dir, state, "--print-svg", "tool.svg"));

    QAction *blackAndWhite = w.form.action("schwarzweissdruck");
    QVERIFY(blackAndWhite->isCheckable());
    QVERIFY(!blackAndWhite->isChecked());
    blackAndWhite->trigger();
    QVERIFY(w.form.form().option(wellen::Input::PrintBlackAndWhite));
    format = 1; // PNG
    w.form.action("druckbildSpeichern")->trigger();
    QCOMPARE(written, w.dir.filePath("welle-festes-ende-t3-druck.png"));
    const QImage saved(written);
    QCOMPARE(saved.size(), QSize(800, 352)); // 286 units high, the caption band included
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             QImage::fromData(toolFile(w.dir, state + QStringList{"--bw", "--width", "800"},
                                       "--print-png", "tool.png"))
                 .convertToFormat(QImage::Format_RGB32));

    // A cancelled width saves nothing.
    QFile::remove(written);
    width.reset();
    w.form.action("druckbildSpeichern")->trigger();
    QVERIFY(!QFile::exists(written));

    format = 0;
    w.form.action("arbeitsblatt")->trigger();
    QCOMPARE(offered.last(), QStringLiteral("welle-festes-ende-t3-arbeitsblatt.pdf"));
    QCOMPARE(filtersOffered.last(), QStringList{"PDF-Dokument (*.pdf)"});
    QCOMPARE(contents(written), toolFile(w.dir, state, "--worksheet", "tool.pdf"));
    w.form.action("arbeitsblattEinstieg")->trigger();
    QCOMPARE(offered.last(), QStringLiteral("welle-festes-ende-t3-arbeitsblatt-einstieg.pdf"));
    QCOMPARE(contents(written), toolFile(w.dir, state, "--intro-worksheet", "tool.pdf"));
    QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
}

// Qt's own dialogs show German buttons, whatever the system's language.
void ClassroomTest::dialogsSpeakGerman()
{
    QVERIFY2(installGermanTranslations(), "Qt's German translations (qt6-translations-l10n)");
    QMessageBox box(QMessageBox::Question, QStringLiteral("Frage"), QStringLiteral("Ja oder nein?"),
                    QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove('&'), QStringLiteral("Ja"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove('&'), QStringLiteral("Nein"));

    QFileDialog dialog(nullptr, QStringLiteral("Bild speichern"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList texts;
    for (const QAbstractButton *b : dialog.findChild<QDialogButtonBox *>()->buttons())
        texts << b->text().remove('&');
    texts.sort();
    QCOMPARE(texts, (QStringList{"Abbrechen", "Speichern"}));
    QStringList labels;
    for (const QLabel *l : dialog.findChildren<QLabel *>())
        labels << l->text().remove('&');
    QVERIFY2(labels.contains("Suchen in:"), qPrintable(labels.join('|')));
}

// "Übergang in ein anderes Medium": asked for c2, it takes the end's place (the group "Ende" out
// of use), the frames are wellen-frame's; cancelled it stays off; switched off, "Ende" is back.
void ClassroomTest::boundaryBetweenMedia()
{
    Window w;
    QAction *entry = w.form.action("uebergang");
    QVERIFY(entry && entry->isCheckable() && !entry->isChecked());
    QVERIFY(entry->text().endsWith(QStringLiteral(" …")));
    answerNumberDialog(10);
    entry->trigger();
    QVERIFY(entry->isChecked());
    QVERIFY(!w.form.RG1->isEnabled());
    QCOMPARE(w.state.c2, 10);
    for (int i = 0; i < 30; ++i)
        QTest::mouseClick(w.form.b_step, Qt::LeftButton);
    w.form.action("bildSpeichern")->trigger();
    QCOMPARE(contents(w.dir.filePath("welle-uebergang-t30.png")),
             toolFile(w.dir, {"--c2", "10", "--t", "30", "--pause", "1"}, "--png", "tool.png"));

    entry->trigger();
    QVERIFY(!entry->isChecked());
    QVERIFY(w.form.RG1->isEnabled());
    QCOMPARE(w.state.c2, 0);
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->intValue(), 10); // the last one chosen, offered again
        dialog->reject();
    });
    entry->trigger();
    QVERIFY(!entry->isChecked());
    QVERIFY(w.form.RG1->isEnabled());
    QVERIFY(w.errors.isEmpty());
}

QTEST_MAIN(ClassroomTest)
// The SVG is the frame shown: drawn with the direction and the f and c of that frame, also when
// the direction's group or the scroll bars changed since without a redraw.
void ClassroomTest::svgIsTheFrameShown()
{
    Window w;
    w.form.RG1->setItemIndex(wellen::itemOf(wellen::kFestesEnde));
    w.form.RG2->setItemIndex(wellen::itemOf(wellen::kNachUnten));
    QTest::mouseClick(w.form.b_reset, Qt::LeftButton);
    for (int i = 0; i < 31; ++i)
        QTest::mouseClick(w.form.b_step, Qt::LeftButton);
    // Changed without running their handlers, as a toolkit may show a change before it
    // delivers it.
    w.form.RG2->setItemIndex(wellen::itemOf(wellen::kNachOben));
    {
        const QSignalBlocker blocker(w.form.SB_f);
        w.form.SB_f->setValue(17);
    }
    QStringList offered;
    w.form.setAskSaveFile(
        [&](const QString &, const QString &suggested, const QStringList &filters) {
            offered = filters;
            return TForm1::SaveChoice{w.dir.filePath(suggested), 0};
        });
    QTest::keySequence(&w.form, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QCOMPARE(offered, (QStringList{"SVG-Grafik für den Druck (*.svg)", "PNG-Bild (*.png)"}));
    QCOMPARE(contents(w.dir.filePath("welle-festes-ende-t31.svg")),
             toolFile(w.dir, {"--end", "fixed", "--direction", "down", "--t", "31"}, "--svg",
                      "tool.svg"));
}

// The window's keys come from the form's table: W toggles the standing wave there too, Ctrl+Up
// and Down move the end by the keyboard step, Ctrl+Left steps back, Enter presses the focused
// button; every menu entry shows the keys of its input.
void ClassroomTest::windowKeysAsTheFormBindsThem()
{
    Window w;
    QAction *standing = w.form.action("stehendeWelle");
    QCOMPARE(standing->shortcut(), QKeySequence(Qt::Key_W));
    QTest::keyClick(&w.form, Qt::Key_W);
    QVERIFY(standing->isChecked());
    QVERIFY(w.form.form().option(wellen::Input::StandingWave));
    QTest::keyClick(&w.form, Qt::Key_W);
    QVERIFY(!w.form.form().option(wellen::Input::StandingWave));

    QTest::keyClick(&w.form, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(w.state.laenge, 400 + wellen::kKeyboardEndStep);
    QTest::keyClick(&w.form, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(&w.form, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(w.state.laenge, 400 - wellen::kKeyboardEndStep);
    // The frame drawn at once, with the new end.
    QCOMPARE(w.form.form().drawn().state.laenge, 400 - wellen::kKeyboardEndStep);

    w.form.b_step->setFocus();
    QTest::keyClick(w.form.b_step, Qt::Key_Return);
    QTest::keyClick(w.form.b_step, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(w.state.t, 2);
    QTest::keyClick(&w.form, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(w.state.t, 1);

    for (const wellen::KeyBinding &binding : wellen::keyBindings(wellen::View::Window)) {
        const QList<QAction *> actions = w.form.findChildren<QAction *>();
        const bool shown = std::any_of(actions.begin(), actions.end(), [&](QAction *a) {
            return a->shortcuts().contains(keySequence(binding));
        });
        const bool entry = std::any_of(actions.begin(), actions.end(), [&](QAction *a) {
            return !a->objectName().isEmpty() && a->data() == int(binding.input.kind);
        });
        QCOMPARE(shown, entry);
    }
}

// "Link teilen …": until the page's address is set, the dialog says why there is no link; a
// refused address changes nothing; once set (and kept for the next start) the link is the
// situation's on that address, and its QR code, as the dialog draws it, reads back as the link.
void ClassroomTest::shareLinkAsQrCode()
{
    QSettings(QStringLiteral("wellen"), QStringLiteral("wellen")).remove("teilen");
    const auto answer = [](const QString &typed) {
        QTimer::singleShot(0, [typed] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setTextValue(typed);
            dialog->accept();
        });
    };
    {
        Window w;
        QTest::mouseClick(w.form.b_step, Qt::LeftButton);
        w.form.action("linkTeilen")->trigger();
        auto *dialog = w.form.findChild<ShareDialog *>("linkTeilenDialog");
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->findChild<QLabel *>("hinweis")->text(),
                 text(wellen::texts::share::kNeedsAddress));
        QVERIFY(!dialog->findChild<QrView *>("qrCode")->isVisible());

        answer(QStringLiteral("javascript:alert(1)"));
        dialog->findChild<QPushButton *>("adresseFestlegen")->click();
        QCOMPARE(w.errors, QStringList{"Link teilen: " + text(wellen::texts::kShareNotWeb)});
        QVERIFY(!dialog->findChild<QrView *>("qrCode")->isVisible());
    }
    Window w;
    QTest::mouseClick(w.form.b_step, Qt::LeftButton);
    w.form.action("linkTeilen")->trigger();
    auto *dialog = w.form.findChild<ShareDialog *>("linkTeilenDialog");
    answer(QStringLiteral(" https://schule.example/wellen/#alt "));
    dialog->findChild<QPushButton *>("adresseFestlegen")->click();
    const QString link = QStringLiteral("https://schule.example/wellen/#")
                         + QString::fromStdString(wellen::stateFragment(w.form.form().link()));
    QVERIFY(link.contains("t=1"));
    QCOMPARE(dialog->findChild<QLineEdit *>("link")->text(), link);
    auto *qr = dialog->findChild<QrView *>("qrCode");
    QVERIFY(qr->isVisible());
    // Large enough for the back of the room: the code takes most of the dialog.
    QVERIFY2(qr->width() >= 300 && qr->height() >= 300, qPrintable(QString::number(qr->height())));
    QCOMPARE(qr->accessibleDescription(), link);
    const QString png = w.dir.filePath("qr.png");
    QVERIFY(qr->grab().save(png));
    QProcess zbarimg;
    zbarimg.start(QString::fromUtf8(qgetenv("WELLEN_ZBARIMG")), {"--raw", "-q", png});
    QVERIFY(zbarimg.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(zbarimg.readAllStandardOutput()).trimmed(), link);
    dialog->findChild<QPushButton *>("linkKopieren")->click();
    QCOMPARE(QApplication::clipboard()->text(), link);

    // The address is kept: a new start's dialog shows the link at once, for its own situation.
    Window next;
    next.form.action("linkTeilen")->trigger();
    auto *again = next.form.findChild<ShareDialog *>("linkTeilenDialog");
    QVERIFY(again->findChild<QLineEdit *>("link")->text().startsWith(
        "https://schule.example/wellen/#f=10"));
    QVERIFY(again->findChild<QLineEdit *>("link")->text().contains("&t=0&"));
}

// The window opens with the focus on "Frequenz"; the menu's letters act wherever the focus is
// (here on Reset), until they are turned off, when the menu no longer shows them; Tab reaches
// the drawing area without moving the end.
void ClassroomTest::lettersWhereverTheFocusIs()
{
    {
        TForm1 fresh;
        fresh.show();
        wellen::test::activate(&fresh);
        QCOMPARE(QApplication::focusWidget(), fresh.SB_f);
    }
    Window w;
    QAction *nodes = w.form.action("knotenUndBaeuche");
    w.form.b_reset->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K);
    QVERIFY(w.form.form().option(wellen::Input::Nodes));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K);
    QVERIFY(!w.form.form().option(wellen::Input::Nodes));

    w.form.action("buchstabentastenAus")->trigger();
    QVERIFY(w.form.form().option(wellen::Input::LetterKeysOff));
    QVERIFY(nodes->shortcuts().isEmpty());
    QCOMPARE(w.form.action("bildSpeichern")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K);
    QVERIFY(!w.form.form().option(wellen::Input::Nodes));
    // The presentation keeps its own keys: it takes them only while it has the focus.
    w.form.action("praesentation")->trigger();
    QTest::keyClick(w.form.presentation(), Qt::Key_K);
    QVERIFY(w.form.form().option(wellen::Input::Nodes));
    QTest::keyClick(w.form.presentation(), Qt::Key_Escape);
    w.form.action("buchstabentastenAus")->trigger();
    QCOMPARE(nodes->shortcut(), QKeySequence(Qt::Key_K));

    w.form.RG2->item(1)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.form.PB1);
    QCOMPARE(w.state.laenge, 400);

    // Alt and a letter open each menu, a letter of its own (Ansicht and Abfolge share their first),
    // the language's too.
    QStringList mnemonics;
    for (QAction *menu : w.form.findChild<QMenuBar *>()->actions()) {
        const qsizetype at = menu->text().indexOf(QLatin1Char('&'));
        QVERIFY2(at >= 0, qPrintable(menu->text()));
        QVERIFY2(!mnemonics.contains(menu->text().mid(at + 1, 1).toLower()),
                 qPrintable(menu->text()));
        mnemonics << menu->text().mid(at + 1, 1).toLower();
    }
    QCOMPARE(mnemonics, (QStringList{"d", "a", "b", "h", "s"}));
}

// A lesson's sequence in the window: three situations remembered under the titles typed, saved,
// opened again (a file with a bad line changes nothing and says which), stepped through by
// Shift with Page Down and Up (on a scroll bar too, which stays), and in the presentation by
// those keys, Shift with the arrows and its buttons, each title shown at the top.
void ClassroomTest::sequenceInTheWindowAndThePresentation()
{
    Window w;
    QStringList titles{QStringLiteral("Festes Ende"), QStringLiteral("Loses Ende"), {}};
    w.form.setAskText([&](const QString &, const QString &, const QString &) {
        return std::optional<QString>(titles.takeFirst());
    });
    for (const int end : {1, 2, 1}) {
        QTest::mouseClick(w.form.RG1->item(end), Qt::LeftButton);
        for (int i = 0; i < 25 + 5 * end; ++i)
            QTest::mouseClick(w.form.b_step, Qt::LeftButton);
        w.form.action("situationMerken")->trigger();
    }
    QCOMPARE(w.form.form().sequence().size(), std::size_t(3));
    QCOMPARE(w.form.note->text(), QStringLiteral("Gemerkt: Situation 3 von 3"));
    w.form.action("abfolgeSpeichern")->trigger();
    const QByteArray saved = contents(w.dir.filePath("abfolge.txt"));
    QCOMPARE(saved, QByteArray("f=10&c=20&laenge=400&ende=fest&richtung=oben&t=30 Festes Ende\n"
                               "f=10&c=20&laenge=400&ende=lose&richtung=oben&t=35 Loses Ende\n"
                               "f=10&c=20&laenge=400&ende=fest&richtung=oben&t=30\n"));

    QString asked;
    w.form.setAskOpenFile([&](const QString &, const QString &filter) {
        asked = filter;
        return w.dir.filePath("bad.txt");
    });
    QFile bad(w.dir.filePath("bad.txt"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("ende=lose Gut\nlaenge=700\n");
    bad.close();
    w.form.action("abfolgeOeffnen")->trigger();
    QCOMPARE(asked, QStringLiteral("Abfolge (*.txt)"));
    QCOMPARE(w.errors.size(), 1);
    QVERIFY2(w.errors[0].contains(
                 QStringLiteral("Zeile 2: Aus dem Link nicht übernommen: laenge=„700“ → 649")),
             qPrintable(w.errors[0]));
    QCOMPARE(w.form.form().sequence().size(), std::size_t(3));
    w.form.setAskOpenFile(
        [&](const QString &, const QString &) { return w.dir.filePath("abfolge.txt"); });
    w.form.action("abfolgeOeffnen")->trigger();
    QCOMPARE(w.errors.size(), 1);
    QCOMPARE(w.state.t, 30);
    QCOMPARE(w.form.RG1->itemIndex(), 1);
    w.form.SB_speed->setFocus();
    QTest::keyClick(w.form.SB_speed, Qt::Key_PageDown, Qt::ShiftModifier);
    QCOMPARE(w.form.note->text(), QStringLiteral("Situation 2 von 3: Loses Ende"));
    QCOMPARE(w.form.SB_speed->value(), 1);
    QTest::keyClick(w.form.SB_speed, Qt::Key_PageUp, Qt::ShiftModifier);
    QCOMPARE(w.form.RG1->itemIndex(), 1);

    w.form.action("praesentation")->trigger();
    PresentationView *view = w.form.presentation();
    QTest::keyClick(view, Qt::Key_PageDown, Qt::ShiftModifier);
    QCOMPARE(view->note(), QStringLiteral("Situation 2 von 3: Loses Ende"));
    QCOMPARE(w.form.RG1->itemIndex(), 2);
    QCOMPARE(w.state.t, 35);
    // A move of the pointer shows the controls, with the sequence's buttons.
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 100), view->mapToGlobal(QPointF(100, 100)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QVERIFY(view->controls()->isVisible());
    QPushButton *next = nullptr;
    for (QPushButton *button : view->controls()->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("Nächste Situation"))
            next = button;
    }
    QVERIFY(next && next->isVisible());
    // On a 4:3 screen the eight go in two rows rather than with their words too small.
    view->resize(1024, 768);
    // (A wait of its own: Qt 6.8's QTRY_COMPARE narrows its timeout, which -Wconversion refuses.)
    QVERIFY(QTest::qWaitFor([&] { return view->size() == QSize(1024, 768); }));
    QSet<int> rows;
    for (QPushButton *button : view->controls()->findChildren<QPushButton *>()) {
        const QRect place(button->mapTo(view, QPoint()), button->size());
        rows << place.y();
        QVERIFY2(button->font().pixelSize() >= 14 && view->rect().contains(place),
                 qPrintable(button->text()));
    }
    QCOMPARE(rows.size(), 2);
    next->click();
    QCOMPARE(view->note(), QStringLiteral("Situation 3 von 3"));
    QTest::keyClick(view, Qt::Key_PageUp, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_PageUp, Qt::ShiftModifier);
    QCOMPARE(view->note(), QStringLiteral("Situation 1 von 3: Festes Ende"));
    QCOMPARE(w.form.RG1->itemIndex(), 1);

    w.form.action("abfolgeAlsLink")->trigger();
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(
        QStringLiteral("wellen.html#abfolge=f=10%26c=20%26laenge=400%26ende=fest")));
    QVERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("&nr=1")));
    QVERIFY(w.errors.size() == 1);
}

#include "classroom_test.moc"
