// The yardstick for wellen's start-up: a bare Qt Widgets window, maximized, that waits 150 ms
// before it shows itself, as wellen's FormCreate does.

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <chrono>
#include <thread>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Ausbreitung und Reflexion von Wellen"));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return app.exec();
}
