// The menu, the window's keys and the commands that only the window carries out: its views and
// dialogs. The entries and keys come from the form's tables.

#include "frontend/qt/tform1.h"

#include "form/keys.h"
#include "form/menu.h"
#include "form/texts.h"
#include "frontend/qt/accessible_menu.h"
#include "frontend/qt/key_map.h"
#include "frontend/qt/paint_box.h"
#include "frontend/qt/presentation_view.h"
#include "frontend/qt/qt_text.h"
#include "frontend/qt/share_dialog.h"
#include "texts/catalog.h"

#include <QAction>
#include <QActionGroup>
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

namespace texts = wellen::texts;

// Every command of the menu also runs during a run, nested in its event processing; a modal
// dialog holds the run until it closes.
// "Sprache / Language", named in both so that whoever cannot read the one finds it: one entry
// per language in its own words, the one chosen checked.
void TForm1::buildLanguageMenu(const QString &title)
{
    QMenu *menu = menu_->addMenu(title);
    menu->setObjectName(QStringLiteral("sprache"));
    auto *group = new QActionGroup(menu);
    for (const std::string_view code : wellen::languages()) {
        QAction *a = menu->addAction(QString::fromUtf8(wellen::languageName(code).data(),
                                                       wellen::languageName(code).size()));
        a->setObjectName(QStringLiteral("sprache-") + QString::fromUtf8(code.data(), code.size()));
        a->setCheckable(true);
        a->setChecked(code == wellen::language());
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, code = std::string(code)] {
            if (chooseLanguage_ && code != wellen::language())
                chooseLanguage_(code);
        });
    }
}

void TForm1::buildMenu()
{
    installAccessibleMenus();
    menu_ = new QMenuBar(this);
    static_cast<QVBoxLayout *>(layout())->setMenuBar(menu_);
    // Alt and a letter open a menu: its first letter that no menu before it has (a mark such as
    // the pseudo-language's « is no letter).
    QString letters;
    const auto withLetter = [&letters](QString title) {
        qsizetype at = 0;
        while (at + 1 < title.size()
               && (!title[at].isLetter() || letters.contains(title[at].toLower())))
            ++at;
        letters += title[at].toLower();
        return title.insert(at, QLatin1Char('&'));
    };
    for (const wellen::Menu which : wellen::kMenus) {
        QMenu *menu = menu_->addMenu(withLetter(text(wellen::menuTitle(which))));
        for (const wellen::MenuEntry *entry : wellen::entriesOf(which)) {
            if (entry->separatorBefore)
                menu->addSeparator();
            QAction *a = menu->addAction(QString::fromStdString(wellen::menuText(*entry)));
            a->setObjectName(QLatin1String(entry->name));
            const wellen::Input::Kind input = entry->input;
            a->setData(static_cast<int>(input));
            if (!entry->option) {
                connect(a, &QAction::triggered, this, [this, input] { form_.handle({input}); });
                continue;
            }
            // An option: its check mark tells the form, which then shows it; a key or a link
            // switches the form's option, which checks the entry: the form is told only what it
            // does not know yet.
            a->setCheckable(true);
            a->setChecked(form_.option(input));
            connect(a, &QAction::toggled, this, [this, input](bool on) {
                if (form_.option(input) != on)
                    form_.handle({input, on ? 1 : 0});
                updatePresentationInfo();
                storeViewOptions();
            });
        }
    }
    buildLanguageMenu(withLetter(text(wellen::texts::kLanguageMenu)));
    // F10 opens the first menu, as it does on other desktops and in the page (Qt has only Alt);
    // F10 in an open menu closes it.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            [this] { menu_->setActiveAction(menu_->actions().first()); });
    for (QMenu *menu : menu_->findChildren<QMenu *>())
        connect(new QShortcut(QKeySequence(Qt::Key_F10), menu), &QShortcut::activated, menu,
                &QMenu::close);
}

// The window's keys, from the form's table: a menu entry shows the keys of its input; the others
// are shortcuts of the window. They run nested in a running animation like any click; a modal
// dialog there holds the run until it closes.
void TForm1::bindKeys()
{
    const QList<QAction *> actions = menu_->findChildren<QAction *>();
    for (const wellen::KeyBinding &binding : wellen::keyBindings(wellen::View::Window)) {
        const int kind = binding.input.kind;
        const bool entry = std::any_of(actions.begin(), actions.end(), [kind](QAction *a) {
            return !a->objectName().isEmpty() && a->data() == kind;
        });
        if (entry)
            continue; // shown by its menu entry (showLetterKeys)
        const wellen::Input input = binding.input;
        connect(new QShortcut(keySequence(binding), this), &QShortcut::activated, this,
                [this, input] { form_.handle(input); });
    }
    showLetterKeys();
}

// A menu entry shows the keys of its input, and an option's key switches its check mark. The
// letters alone act wherever the focus is in the window (a text field would take its letters
// itself), unless "Buchstabentasten ausschalten": then the menu no longer shows them either.
void TForm1::showLetterKeys()
{
    const bool letters = !form_.option(wellen::Input::LetterKeysOff);
    for (QAction *a : menu_->findChildren<QAction *>()) {
        if (a->objectName().isEmpty())
            continue;
        QList<QKeySequence> keys;
        for (const wellen::KeyBinding &binding : wellen::keyBindings(wellen::View::Window)) {
            const bool letter = !binding.ctrl && binding.key >= wellen::Key::A;
            if (binding.input.kind == a->data().toInt() && (letters || !letter))
                keys << keySequence(binding);
        }
        a->setShortcuts(keys);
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
    case wellen::Input::SaveResonanceCurve:
        return saveResonanceCurve();
    case wellen::Input::SaveChart:
        return saveChart();
    case wellen::Input::OpenSequence:
        return openSequence();
    case wellen::Input::SaveSequence:
        return saveSequence();
    case wellen::Input::SequenceLink:
        return showSequenceLink();
    case wellen::Input::Help:
        return showHelp();
    case wellen::Input::About:
        return showAbout();
    case wellen::Input::ShareLink:
        return shareLink();
    default:
        // A file made from the frame alone, as the menu's table has it.
        if (const wellen::MenuEntry *entry = wellen::menuEntry(command); entry && entry->file)
            saveExport(*entry);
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
        browser->setAccessibleName(text(texts::kHelp));
        // In the language chosen where they are written in it (bedienung.en.md), else German.
        const std::string_view code = wellen::language();
        QFile notes(QStringLiteral(":/bedienung.") + QString::fromUtf8(code.data(), code.size())
                    + QStringLiteral(".md"));
        if (!notes.exists())
            notes.setFileName(QStringLiteral(":/bedienung.md"));
        notes.open(QIODevice::ReadOnly);
        browser->setMarkdown(QString::fromUtf8(notes.readAll()));
        auto *layout = new QVBoxLayout(dialog);
        layout->addWidget(browser);
        // Never larger than the screen's free area, whatever the scaling (700 x 640 at 200 % is
        // 1400 x 1280 pixels); a little room is left for the window's frame.
        const QSize room = screen()->availableGeometry().size() - QSize(16, 48);
        dialog->resize(QSize(700, 640).boundedTo(room));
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

void TForm1::shareLink()
{
    if (!share_) {
        share_ = new ShareDialog(this);
        if (reportError_)
            share_->setReportError(reportError_);
    }
    share_->showLink(wellen::stateFragment(form_.link()));
    share_->show();
    share_->raise();
    share_->activateWindow();
}
