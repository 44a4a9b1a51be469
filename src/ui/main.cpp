#include "tform1.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wellen"));
    QApplication::setApplicationVersion(QStringLiteral(WELLEN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("wellen"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/wellen-48.png"));
    icon.addFile(QStringLiteral(":/icons/wellen-256.png"));
    QApplication::setWindowIcon(icon);
    TForm1 form;
    // The controls reach to x 758 and y 510, so the window opens maximized. Without a window
    // manager (a bare X server, a kiosk) nobody acts on that request: take the screen's free
    // area ourselves, which a window manager then maximizes as usual.
    form.setGeometry(form.screen()->availableGeometry());
    form.showMaximized();
    return app.exec();
}
