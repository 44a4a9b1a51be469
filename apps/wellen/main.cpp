#include "form/state_link.h"
#include "frontend/qt/tform1.h"
#include "frontend/qt/translations.h"

#include <QApplication>
#include <QScreen>

#include <fontconfig/fontconfig.h>

#include <iostream>
#include <optional>
#include <string_view>
#include <thread>

namespace {

constexpr std::string_view kUsage = R"(Aufruf: wellen [--state ZUSTAND] [--help] [--version]
Zeigt in einem Fenster, wie eine Welle über einen Wellenträger läuft und an seinem
festen oder losen Ende reflektiert wird. Bedienung: Hilfe > Bedienung (F1) im Programm.
  --state ZUSTAND  beginnt mit dieser Situation, geschrieben wie im Link der Webseite,
                   z. B. 'f=15&c=20&laenge=300&ende=fest&richtung=unten&t=25'
Einzelbilder, Animationen und Werte ohne Fenster: wellen-frame --help.
)";

} // namespace

int main(int argc, char **argv)
{
    // These answer without a display, over SSH or in a script, before Qt looks for one; a bad
    // --state is refused the same way.
    std::optional<wellen::LinkState> link;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--state" || arg.starts_with("--state=")) {
            if (arg == "--state" && i + 1 == argc) {
                std::cerr << "wellen: --state braucht einen Zustand, z. B. 'f=15&ende=fest'\n";
                return 2;
            }
            const wellen::ReadLink read = wellen::readStateFragment(
                arg == "--state" ? std::string_view(argv[++i]) : arg.substr(8));
            if (!read.ignored.empty()) {
                std::cerr << "wellen: --state: " << wellen::ignoredLine(read.ignored) << '\n';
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

    // Fontconfig reads its configuration and font caches while Qt connects to the display: the
    // window's labels need them before it can be shown.
    std::thread fonts([] { FcInit(); });
    QApplication app(argc, argv);
    fonts.join();
    QApplication::setApplicationName(QStringLiteral("wellen"));
    QApplication::setApplicationVersion(QStringLiteral(WELLEN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("wellen"));
    if (!installGermanTranslations())
        std::cerr << "wellen: Qt's German texts are missing (qt6-translations-l10n); dialogs "
                     "show English buttons\n";
    TForm1 form;
    // The view options as the teacher left them; the wave's parameters start as always.
    form.rememberViewOptions();
    if (link)
        form.form().applyLink(*link);
    // The controls reach to x 758 and y 510, so the window opens maximized. Without a window
    // manager (a bare X server, a kiosk) nobody acts on that request: take the screen's free
    // area ourselves, which a window manager then maximizes as usual.
    form.setGeometry(form.screen()->availableGeometry());
    form.showMaximized();
    // Keyboard input goes to the window from the start, with the focus shown on its first
    // control; without a window manager nobody else would give it the input focus.
    form.activateWindow();
    return app.exec();
}
