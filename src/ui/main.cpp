#include "tform1.h"

#include <QApplication>
#include <QScreen>

#include <fontconfig/fontconfig.h>

#include <thread>

int main(int argc, char **argv)
{
    // Fontconfig reads its configuration and font caches while Qt connects to the display: the
    // window's labels need them before it can be shown.
    std::thread fonts([] { FcInit(); });
    QApplication app(argc, argv);
    fonts.join();
    QApplication::setApplicationName(QStringLiteral("wellen"));
    QApplication::setApplicationVersion(QStringLiteral(WELLEN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("wellen"));
    TForm1 form;
    // The controls reach to x 758 and y 510, so the window opens maximized. Without a window
    // manager (a bare X server, a kiosk) nobody acts on that request: take the screen's free
    // area ourselves, which a window manager then maximizes as usual.
    form.setGeometry(form.screen()->availableGeometry());
    form.showMaximized();
    return app.exec();
}
