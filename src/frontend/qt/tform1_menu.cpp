// The menu, the window's keys and the commands that only the window carries out: its views and
// dialogs. The entries and keys come from the form's tables.

#include "frontend/qt/tform1.h"

#include "form/keys.h"
#include "form/texts.h"
#include "frontend/qt/key_map.h"
#include "frontend/qt/presentation_view.h"
#include "frontend/qt/qt_text.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace texts = wellen::texts;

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
              // The options tell the form when they are toggled.
              if (input != wellen::Input::StandingWave && input != wellen::Input::PrintBlackAndWhite
                  && input != wellen::Input::Pulse && input != wellen::Input::Nodes
                  && input != wellen::Input::Seconds)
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
    add(file, "werteUeberDieZeitSpeichern", asking(texts::kSaveValuesOverTime),
        Input::SaveValuesOverTime);
    file->addSeparator();
    add(file, "druckbildSpeichern", asking(texts::kSavePrintPicture), Input::SavePrintPicture);
    QAction *blackAndWhite = add(file, "schwarzweissdruck", text(texts::kPrintBlackAndWhite),
                                 Input::PrintBlackAndWhite);
    blackAndWhite->setCheckable(true);
    blackAndWhite->setChecked(form_.printBlackAndWhite());
    connect(blackAndWhite, &QAction::toggled, this,
            [this](bool on) { form_.handle({Input::PrintBlackAndWhite, on ? 1 : 0}); });
    add(file, "arbeitsblatt", asking(texts::kSaveWorksheet), Input::SaveWorksheet);
    file->addSeparator();
    add(file, "beenden", text(texts::kQuit), Input::Ende);
    QMenu *view = menu_->addMenu(QLatin1Char('&') + text(texts::kMenuView));
    add(view, "praesentation", text(texts::kPresentation), Input::Presentation);
    QAction *standing = add(view, "stehendeWelle", text(texts::kStandingWave), Input::StandingWave);
    standing->setCheckable(true);
    standing->setChecked(form_.standingWaveGoesOn());
    connect(standing, &QAction::toggled, this, [this](bool on) {
        form_.handle({Input::StandingWave, on ? 1 : 0});
        updatePresentationInfo();
        storeViewOptions();
    });
    view->addSeparator();
    for (const auto &[name, entry, input] :
         {std::tuple{"einzelnerWellenberg", texts::kPulse, Input::Pulse},
          std::tuple{"knotenUndBaeuche", texts::kNodes, Input::Nodes},
          std::tuple{"zeitInSekunden", texts::kSeconds, Input::Seconds}}) {
        QAction *option = add(view, name, text(entry), input);
        option->setCheckable(true);
        option->setChecked(form_.lessonOption(input));
        // A key switches the form's option, which then checks the entry: the form is told only
        // what it does not know yet.
        connect(option, &QAction::toggled, this, [this, input = input](bool on) {
            if (form_.lessonOption(input) != on)
                form_.handle({input, on ? 1 : 0});
            storeViewOptions();
        });
    }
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
        // The standing wave's key toggles the entry, which then tells the form; so do the lesson
        // options' keys.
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
    case wellen::Input::SaveValuesOverTime:
        return saveValuesOverTime();
    case wellen::Input::SavePrintPicture:
        return savePrintPicture();
    case wellen::Input::SaveWorksheet:
        return saveWorksheet();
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
