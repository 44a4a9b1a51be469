// Starts the real wellen on an X server (run under xvfb-run), finds its window by title and
// checks on a screenshot that the drawing area shows the start frame at its place.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

constexpr QRgb kCream = qRgb(255, 251, 240);
constexpr QRgb kGray = qRgb(128, 128, 128);

// The window's top-left corner on the screen, from xwininfo, or (-1, -1) while it is not there.
QPoint windowPosition()
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    if (!xwininfo.waitForFinished(5000))
        return {-1, -1};
    const QString tree = QString::fromUtf8(xwininfo.readAllStandardOutput());
    static const QRegularExpression line(QStringLiteral(
        R"("Ausbreitung und Reflexion von Wellen".*\s\d+x\d+[+-]\d+[+-]\d+\s+\+(-?\d+)\+(-?\d+))"));
    const QRegularExpressionMatch m = line.match(tree);
    if (!m.hasMatch())
        return {-1, -1};
    return {m.captured(1).toInt(), m.captured(2).toInt()};
}

// The start frame on the screen: a cream area with the gray rest line over its whole width.
bool showsStartFrame(const QImage &screen, QPoint area)
{
    if (area.x() + 650 > screen.width() || area.y() + 260 > screen.height())
        return false;
    for (int x = 0; x < 650; ++x) {
        if (screen.pixel(area.x() + x, area.y() + 130) != kGray)
            return false;
    }
    for (const QPoint p : {QPoint(1, 129), QPoint(300, 60), QPoint(649, 259), QPoint(0, 259),
                           QPoint(500, 200), QPoint(100, 131)}) {
        if (screen.pixel(area + p) != kCream)
            return false;
    }
    return true;
}

} // namespace

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void startFrameOnScreen_data()
    {
        QTest::addColumn<bool>("settingsPipe");
        QTest::newRow("as it starts") << false;
        // A named pipe for its settings file would block whoever opens it: the window starts
        // as always, with one line saying so.
        QTest::newRow("with a pipe for its settings") << true;
    }

    void startFrameOnScreen()
    {
        QFETCH(bool, settingsPipe);
        QTemporaryDir config;
        QProcess wellen;
        wellen.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        if (settingsPipe) {
            QVERIFY(QDir(config.path()).mkdir(QStringLiteral("wellen")));
            QCOMPARE(mkfifo(QFile::encodeName(config.filePath("wellen/wellen.conf")), 0600), 0);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
            wellen.setProcessEnvironment(env);
        }
        wellen.start(QStringLiteral(WELLEN_PATH), {});
        QVERIFY2(wellen.waitForStarted(), "wellen did not start");

        QPoint window(-1, -1);
        QImage screen;
        bool shown = false;
        QDeadlineTimer deadline(20000);
        while (!shown && !deadline.hasExpired()) {
            QTest::qWait(200);
            window = windowPosition();
            if (window.x() < 0)
                continue;
            screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
                QImage::Format_RGB32);
            // The form's client area lies below the menu bar, whose height the style decides.
            for (int menu = 0; menu <= 40 && !shown; ++menu)
                shown = showsStartFrame(screen, window + QPoint(108, 250 + menu));
        }
        const bool running = wellen.state() == QProcess::Running;
        wellen.kill();
        wellen.waitForFinished();
        const QString said = QString::fromUtf8(wellen.readAllStandardError());
        if (!said.isEmpty())
            qInfo().noquote() << said; // as if forwarded
        if (settingsPipe)
            QVERIFY2(said.contains(QStringLiteral("wellen.conf“ sind keine gewöhnliche Datei")),
                     qPrintable(said));
        QVERIFY2(window.x() >= 0, "no window titled 'Ausbreitung und Reflexion von Wellen'");
        if (!shown)
            screen.save(QDir::temp().filePath(QStringLiteral("wellen-window-test.png")));
        QVERIFY2(shown,
                 "the drawing area does not show the start frame at (108, 250) below the menu bar");
        QVERIFY(running);
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
