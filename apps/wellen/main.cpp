#include "form/printable.h"
#include "form/sequence.h"
#include "form/state_link.h"
#include "frontend/qt/tform1.h"
#include "frontend/qt/translations.h"
#include "output/staged_files.h"
#include "texts/catalog.h"
#include "texts/texts.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

using wellen::T;

// The terminal's words, in the language of the window that would open.
constexpr wellen::Text kUsage
    = T("Aufruf: wellen [--state ZUSTAND] [--sequence DATEI] [--help] [--version]\n"
        "Zeigt in einem Fenster, wie eine Welle über einen Wellenträger läuft und an seinem\n"
        "festen oder losen Ende reflektiert wird. Bedienung: Hilfe > Bedienung (F1) im Programm.\n"
        "  --state ZUSTAND  beginnt mit dieser Situation, geschrieben wie im Link der Webseite,\n"
        "                   z. B. 'f=15&c=20&laenge=300&ende=fest&richtung=unten&t=25', oder mit\n"
        "                   der Abfolge eines Links (abfolge=…)\n"
        "  --sequence DATEI beginnt mit der Abfolge dieser Datei (Abfolge > Abfolge speichern …)\n"
        "  --lang SPRACHE   in dieser Sprache (de, en; qps zum Prüfen), nur für diesen Start;\n"
        "                   sonst die zuletzt im Menü „Sprache / Language“ gewählte\n"
        "Einzelbilder, Animationen und Werte ohne Fenster: wellen-frame --help.\n");
constexpr wellen::Text kSequenceNeedsFile = T("--sequence braucht eine Datei, z. B. abfolge.txt");
/// %1: the file's name.
constexpr wellen::Text kSequenceUnreadable = T("--sequence: „%1“ lässt sich nicht lesen");
constexpr wellen::Text kSequenceOption = T("--sequence „%1“");
/// %1: how many faults more than the one said.
constexpr wellen::Text kMoreFaults = T(" (und %1 weitere)");
constexpr wellen::Text kStateNeedsState
    = T("--state braucht einen Zustand, z. B. 'f=15&ende=fest'");
constexpr wellen::Text kStateRepeated = T("--state: „%1“ steht mehr als einmal darin");
constexpr wellen::Text kBadLanguage = T("--lang: de, en oder qps, nicht „%1“");
/// %1: " (DISPLAY=…)" where that is set, else nothing.
constexpr wellen::Text kNoScreen
    = T("kein Bildschirm erreichbar%1; ohne Bildschirm: xvfb-run wellen, oder wellen-frame für "
        "Bilder und Dateien");

// A sequence's faults, in one line for the terminal.
int refuseSequence(std::string_view option, const std::vector<std::string> &errors)
{
    std::cerr << "wellen: " << option << ": " << errors.front();
    if (errors.size() > 1)
        std::cerr << wellen::fill(kMoreFaults, {std::to_string(errors.size() - 1)});
    std::cerr << '\n';
    return 2;
}

// Where the language chosen in the menu is kept between starts.
const char *const kLanguageKey = "sprache";

} // namespace

int main(int argc, char **argv)
{
    // These answer without a display, over SSH or in a script, before Qt looks for one; a bad
    // --state is refused the same way.
    std::optional<wellen::Situation> link;
    // A lesson's sequence, as its link's fragment: read here, so that a bad line is refused
    // before any window opens.
    std::optional<std::string> sequence;
    // The language of the terminal's lines and of the window: --lang for this start, else the one
    // chosen last in the menu, else the system's where the program speaks it, else German.
    // Its own file beside the view options' (wellen.conf is written whole with those alone).
    QSettings settings(QStringLiteral("wellen"), QStringLiteral("sprache"));
    std::optional<std::string> language;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--lang" || arg.starts_with("--lang="))
            language = arg == "--lang" ? (i + 1 < argc ? argv[++i] : "") : arg.substr(7);
    }
    if (const QString kept = settings.value(QLatin1String(kLanguageKey)).toString();
        kept.isEmpty() || !wellen::setLanguage(kept.toStdString())) {
        std::vector<std::string> preferred;
        for (const QString &name : QLocale::system().uiLanguages())
            preferred.push_back(name.toStdString());
        wellen::setLanguage(wellen::bestLanguage(preferred));
    }
    if (language && !wellen::setLanguage(*language)) {
        std::cerr << "wellen: " << wellen::fill(kBadLanguage, {wellen::printable(*language)})
                  << '\n';
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--lang") {
            ++i;
            continue;
        }
        if (arg == "--sequence" || arg.starts_with("--sequence=")) {
            if (arg == "--sequence" && i + 1 == argc) {
                std::cerr << "wellen: " << kSequenceNeedsFile << '\n';
                return 2;
            }
            const std::string file(arg == "--sequence" ? std::string_view(argv[++i])
                                                       : arg.substr(11));
            std::ifstream in(file, std::ios::binary);
            std::string text(wellen::kLargestSequenceFile + 1, '\0');
            in.read(text.data(), static_cast<std::streamsize>(text.size()));
            text.resize(static_cast<std::size_t>(in.gcount()));
            if (!in && !in.eof()) {
                std::cerr << "wellen: "
                          << wellen::fill(kSequenceUnreadable, {wellen::printable(file)}) << '\n';
                return 2;
            }
            const wellen::ReadSequence read = wellen::readSequence(text);
            if (!read.errors.empty())
                return refuseSequence(wellen::fill(kSequenceOption, {wellen::printable(file)}),
                                      read.errors);
            sequence = wellen::sequenceFragment(read.entries, 0);
            continue;
        }
        if (arg == "--state" || arg.starts_with("--state=")) {
            if (arg == "--state" && i + 1 == argc) {
                std::cerr << "wellen: " << kStateNeedsState << '\n';
                return 2;
            }
            const std::string_view given
                = arg == "--state" ? std::string_view(argv[++i]) : arg.substr(8);
            if (wellen::isSequenceFragment(given)) {
                const wellen::ReadSequenceLink read = wellen::readSequenceFragment(given);
                if (!read.read.errors.empty())
                    return refuseSequence("--state", read.read.errors);
                sequence = std::string(given);
                continue;
            }
            const wellen::ReadLink read = wellen::readStateFragment(given);
            if (!read.ignored.empty()) {
                std::cerr << "wellen: --state: " << wellen::ignoredLine(read.ignored) << '\n';
                return 2;
            }
            if (!read.repeated.empty()) {
                std::cerr << "wellen: " << wellen::fill(kStateRepeated, {read.repeated.front()})
                          << '\n';
                return 2;
            }
            link = read.state;
        }
        if (arg == "--version") {
            std::cout << "wellen " << WELLEN_VERSION << '\n';
            return 0;
        }
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
    }

    // Ended by Ctrl+C in its terminal, a closed terminal or kill while it saves: a file being
    // written goes with it.
    wellen::removeStagedFilesOnSignals({SIGINT, SIGTERM, SIGHUP});
    // Fontconfig reads its configuration and font caches while Qt connects to the display: the
    // window's labels need them before it can be shown.
    std::thread fonts([] { FcInit(); });
    // Without a screen Qt would print its own lines and abort: one line and exit status 1
    // instead. Its notes while it starts are held back until it has started.
    static std::vector<std::pair<QtMsgType, QString>> notes;
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type != QtFatalMsg) {
                notes.emplace_back(type, text);
                return;
            }
            const char *display = std::getenv("DISPLAY");
            std::cerr << "wellen: "
                      << wellen::fill(
                             kNoScreen,
                             {display ? " (DISPLAY=" + wellen::printable(display, 40) + ")" : ""})
                      << '\n';
            std::_Exit(1);
        });
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    for (const auto &[type, text] : notes)
        previous(type, QMessageLogContext(), text);
    notes.clear();
    fonts.join();
    QApplication::setApplicationName(QStringLiteral("wellen"));
    QApplication::setApplicationVersion(QStringLiteral(WELLEN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("wellen"));
    if (wellen::language() == "de" && !installGermanTranslations())
        std::cerr << "wellen: Qt's German texts are missing (qt6-translations-l10n); dialogs "
                     "show English buttons\n";
    auto form = std::make_unique<TForm1>();
    // The view options as the teacher left them; the wave's parameters start as always.
    form->rememberViewOptions();
    if (link)
        form->form().applyLink(*link);
    if (sequence)
        form->form().openSequenceLink(*sequence);
    // The controls reach to x 758 and y 510, so the window opens maximized. Without a window
    // manager (a bare X server, a kiosk) nobody acts on that request: take the screen's free
    // area ourselves, which a window manager then maximizes as usual.
    form->setGeometry(form->screen()->availableGeometry());
    form->showMaximized();
    // Keyboard input goes to the window from the start, with the focus shown on its first
    // control; without a window manager nobody else would give it the input focus.
    form->activateWindow();

    // Another language: the window is opened afresh in it, with the situation shown, once no
    // input (a run) is being handled in the old one any more; the choice is kept.
    std::function<void(const std::string &)> choose;
    std::function<void()> reopen;
    std::string chosen;
    reopen = [&] {
        if (form->form().handling()) {
            if (form->form().state().laeuft)
                form->form().handle({wellen::Input::Lauf});
            QTimer::singleShot(20, reopen);
            return;
        }
        if (!wellen::setLanguage(chosen))
            return;
        useQtTranslationsOf(chosen == "de"); // Qt's own buttons too
        settings.setValue(QLatin1String(kLanguageKey), QString::fromStdString(chosen));
        const wellen::Situation now = form->form().situationNow();
        const std::string lesson = form->form().sequenceLink();
        const QRect geometry = form->geometry();
        const bool maximized = form->isMaximized();
        auto fresh = std::make_unique<TForm1>();
        fresh->rememberViewOptions();
        // The lesson's sequence goes along, at the situation it showed; then the one shown now.
        if (!lesson.empty())
            fresh->form().openSequenceLink(lesson);
        fresh->form().applyLink(now, false);
        fresh->setChooseLanguage(choose);
        fresh->setGeometry(geometry);
        if (maximized)
            fresh->showMaximized();
        else
            fresh->show();
        fresh->activateWindow();
        TForm1 *old = form.release();
        old->setChooseLanguage(nullptr);
        old->hide();
        old->deleteLater();
        form = std::move(fresh);
    };
    choose = [&](const std::string &code) {
        chosen = code;
        QTimer::singleShot(0, reopen);
    };
    form->setChooseLanguage(choose);
    return app.exec();
}
