#include "frontend/qt/frame_image.h"
#include "frontend/qt/paint_box.h"
#include "frontend/qt/radio_group.h"
#include "frontend/qt/tform1.h"
#include "model/resonance.h"
#include "picture/frame.h"
#include "picture/print_picture.h"
#include "picture/raster_canvas.h"
#include "picture/worksheet.h"
#include "picture_compare.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace wellen {
namespace {

struct Result
{
    int status;
    QString out;
    QString err;
};

// What the tool's process meets besides its arguments: its environment, its standard output, and
// limits set in the child before it starts.
struct Setting
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString standardOutput;             ///< a file for standard output; empty: read by the test
    bool appendOutput = false;          ///< to that file, as `>>` does: it is not emptied first
    std::function<void()> inChild = {}; ///< run in the child before the tool starts
};

Result runTool(const QStringList &args, const Setting &setting = {})
{
    QProcess process;
    process.setProcessEnvironment(setting.env);
    if (!setting.standardOutput.isEmpty())
        process.setStandardOutputFile(
            setting.standardOutput, setting.appendOutput ? QIODevice::Append : QIODevice::Truncate);
    if (setting.inChild)
        process.setChildProcessModifier(setting.inChild);
    process.start(QStringLiteral(WELLEN_FRAME_PATH), args);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The tool as a process of its own, for signals: standard error on `err` (-1: none), standard
// output on `out` (-1: none), and the signals that stop it at their defaults whatever the test
// inherited (a background job ignores SIGINT).
pid_t spawnTool(const QStringList &args, int err = -1, int out = -1)
{
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    if (out >= 0)
        posix_spawn_file_actions_adddup2(&files, out, 1);
    else
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    if (err >= 0)
        posix_spawn_file_actions_adddup2(&files, err, 2);
    else
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t stopping;
    sigemptyset(&stopping);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
        sigaddset(&stopping, signal);
    posix_spawnattr_setsigdefault(&attributes, &stopping);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::vector<std::string> strings{WELLEN_FRAME_PATH};
    for (const QString &arg : args)
        strings.push_back(arg.toStdString());
    std::vector<char *> argv;
    for (std::string &string : strings)
        argv.push_back(string.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, WELLEN_FRAME_PATH, &files, &attributes, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    return pid;
}

// Everything in a folder, hidden files and broken links included.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Waits until the folder holds a staged file of `target`; false after ten seconds.
bool waitForStagedFile(const QString &folder, const QString &target)
{
    for (int i = 0; i < 1000; ++i) {
        for (const QString &name : entriesOf(folder)) {
            if (name.startsWith("." + target + ".wellen-"))
                return true;
        }
        usleep(10000);
    }
    return false;
}

class FrameTool : public testing::Test
{
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir;
};

TEST_F(FrameTool, CsvOfAFixedEndHasOneLinePerPlace)
{
    const Result r = runTool({"--end", "fixed", "--t=25", "--csv", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 402);
    EXPECT_EQ(lines[0], "x,einlaufend,reflektiert,summe,auslenkung");
    // At x 350 the incident trough meets the reflected trough that is 50 px from the end.
    EXPECT_EQ(lines[1 + 350], "350,-50,-50,-100,-100");
    EXPECT_TRUE(lines[1 + 400].endsWith(",0,0")) << lines[401].toStdString();

    WaveState s;
    s.f = 10;
    s.c = 20;
    s.laenge = 400;
    s.t = 25;
    Rechne(s, kFestesEnde, kNachOben);
    // The reflected front is back at 2 * 400 - 500 = 300: left of it only the incident wave.
    for (int x = 0; x <= 400; ++x) {
        const QString expected = x < 300 ? QStringLiteral("%1,%2,,,%2").arg(x).arg(s.einlaufend[x])
                                         : QStringLiteral("%1,%2,%3,%4,%5")
                                               .arg(x)
                                               .arg(s.einlaufend[x])
                                               .arg(s.reflektiert[400 - x])
                                               .arg(s.summe[x])
                                               .arg(s.einlaufend[x] + s.reflektiert[400 - x]);
        ASSERT_EQ(lines[1 + x], expected);
    }
}

// --at: the values at one place over the run, from --t to the stop step or --until.
TEST_F(FrameTool, ValuesOverTimeRunFromTheStartStepToTheStop)
{
    const Result r = runTool({"--end", "free", "--at", "400", "--csv", path("yt.csv")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QFile file(path("yt.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    // The free end at 400 px, c 20: the stop step is 40.
    ASSERT_EQ(lines.size(), 1 + 41);
    EXPECT_EQ(lines[0], "t,einlaufend,reflektiert,summe,auslenkung");
    EXPECT_EQ(lines[1], "0,,,,0");
    EXPECT_EQ(lines[1 + 20], "20,0,0,0,0"); // the front arrives with the phase 0
    // About a quarter period (10 steps) later the crest is at the end, doubled; half a period
    // later the end passes its rest position.
    EXPECT_EQ(lines[1 + 22], "22,48,48,96,96");
    EXPECT_EQ(lines[1 + 25], "25,0,0,0,0");

    const Result later = runTool({"--at", "100", "--t", "10", "--until", "12", "--csv", "-"});
    ASSERT_EQ(later.status, 0) << later.err.toStdString();
    EXPECT_EQ(later.out.split('\n', Qt::SkipEmptyParts),
              (QStringList{"t,einlaufend,auslenkung", "10,0,0", "11,-29,-29", "12,-48,-48"}));
}

TEST_F(FrameTool, CsvOfTheInfiniteMediumCoversAll661Positions)
{
    const Result r = runTool(
        {"--f", "7", "--c=13", "--t", "9", "--direction", "down", "--csv", path("rows.csv")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    QFile file(path("rows.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 662);
    EXPECT_EQ(lines[0], "x,einlaufend,auslenkung");
    WaveState s;
    s.f = 7;
    s.c = 13;
    s.laenge = 400;
    s.t = 9;
    Rechne(s, kUnendlichLang, kNachUnten);
    // The front is at 13 * 9 = 117.
    EXPECT_EQ(lines[1 + 117], QStringLiteral("117,%1,%1").arg(s.einlaufend[117]));
    EXPECT_EQ(lines[1 + 118], "118,,0");
    EXPECT_EQ(lines[1 + 660], "660,,0");
}

// A single crest at the fixed end, step 28 (c t 560, lambda / 2 = 100): it has come back from
// the end as a trough over 240..339; elsewhere the medium has arrived at rest again.
TEST_F(FrameTool, PulseShowsInTheValuesFile)
{
    const Result r = runTool({"--end", "fixed", "--pulse", "--t", "28", "--csv", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 402);
    for (int x = 0; x <= 400; ++x) {
        const QStringList cells = lines[1 + x].split(',');
        ASSERT_EQ(cells.size(), 5);
        EXPECT_EQ(cells[1], "0") << "incident at " << x; // the pulse has left for the end
        const bool reflected = x >= 240;                 // 2 x 400 - 560
        EXPECT_EQ(cells[2].isEmpty(), !reflected) << x;
        if (x >= 241 && x < 340) {
            EXPECT_LT(cells[2].toInt(), 0) << "a trough at " << x;
        } else if (reflected) {
            EXPECT_EQ(cells[2], "0") << x;
        }
    }
    // The options take no value; the frame with nodes or seconds differs from the plain one.
    EXPECT_EQ(runTool({"--pulse=yes", "--png", path("p.png")}).status, 2);
    const QStringList standing{"--end", "fixed", "--t", "45", "--png"};
    ASSERT_EQ(runTool(standing + QStringList{path("plain.png")}).status, 0);
    ASSERT_EQ(runTool(standing + QStringList{path("nodes.png"), "--nodes"}).status, 0);
    ASSERT_EQ(runTool(standing + QStringList{path("seconds.png"), "--seconds"}).status, 0);
    EXPECT_NE(QImage(path("plain.png")), QImage(path("nodes.png")));
    EXPECT_NE(QImage(path("plain.png")), QImage(path("seconds.png")));
}

// Between the reflecting source and a fixed end at resonance (L = 3 lambda / 2) the values grow
// beyond the two amplitudes a single reflection reaches; the same link gives the same values.
TEST_F(FrameTool, ResonanceShowsInTheValuesFile)
{
    const QStringList resonant{"--end",     "fixed", "--length", "300", "--source-reflects",
                               "--damping", "0",     "--t",      "400", "--csv",
                               "-"};
    const Result r = runTool(resonant);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 302);
    EXPECT_EQ(lines[0], "x,einlaufend,reflektiert,summe,auslenkung");
    int largest = 0;
    for (int x = 0; x <= 300; ++x) {
        const QStringList cells = lines[1 + x].split(',');
        ASSERT_EQ(cells.size(), 5);
        EXPECT_EQ(cells[3].toInt(), cells[1].toInt() + cells[2].toInt()) << x;
        largest = std::max(largest, std::abs(cells[3].toInt()));
    }
    EXPECT_GT(largest, 1000) << "13 round trips of 2 A each, in pixels, unscaled";
    EXPECT_EQ(
        runTool({"--state", "ende=fest&laenge=300&erreger=1&daempfung=0&t=400", "--csv", "-"}).out,
        r.out);
}

// Tuned finely to f_3 = 3 c / (2 L) = 10.5 Hz (c 21, L 300), the antinode in the middle swings
// over a period as far as the resonance curve says; a link with f=10.5 is the same situation.
TEST_F(FrameTool, FineFrequencyHitsTheEigenfrequency)
{
    const QStringList tuned{
        "--f", "10.5", "--c",     "21",   "--length", "300", "--end", "fixed", "--source-reflects",
        "--t", "3000", "--until", "3010", "--at",     "150", "--csv", "-"};
    const Result r = runTool(tuned);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 12);
    int largest = 0;
    for (const QString &line : lines.mid(1))
        largest = std::max(largest, std::abs(line.split(',').last().toInt()));
    Situation s;
    s.c = 21;
    s.laenge = 300;
    s.ende = kFestesEnde;
    s.erreger = true;
    s.daempfung = kDampingWithSource;
    const double curve = largestSteadyAmplitude(s, 10.5);
    EXPECT_NEAR(largest, curve, 0.03 * curve);
    EXPECT_EQ(runTool({"--state", "f=10.5&c=21&laenge=300&ende=fest&erreger=1&t=3000", "--until",
                       "3010", "--at", "150", "--csv", "-"})
                  .out,
              r.out);
    // The resonance curve marks the tuned frequency, not the scroll bar's whole one.
    ASSERT_EQ(runTool({"--f", "10.5", "--c", "21", "--length", "300", "--end", "fixed",
                       "--source-reflects", "--resonance-svg", path("kurve.svg")})
                  .status,
              0);
    QFile picture(path("kurve.svg"));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    EXPECT_TRUE(picture.readAll().contains("f = 10,5 Hz"));
}

TEST_F(FrameTool, PngIsTheFrameThePictureDraws)
{
    struct Case
    {
        QStringList args;
        EndMode mode;
        Direction direction;
        std::int32_t f, c, laenge, t;
    };
    const std::vector<Case> cases = {
        {{"--end", "fixed", "--t", "25"}, kFestesEnde, kNachOben, 10, 20, 400, 25},
        {{"--end=free", "--direction=down", "--length=123", "--c=9", "--f=17", "--t=500"},
         kLosesEnde,
         kNachUnten,
         17,
         9,
         123,
         500},
        {{}, kUnendlichLang, kNachOben, 10, 20, 400, 0},
    };
    for (const Case &k : cases) {
        const Result r = runTool(k.args + QStringList{"--png", path("frame.png")});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const QImage written(path("frame.png"));
        ASSERT_EQ(written.size(), QSize(kAreaWidth, kAreaHeight));

        WaveState s;
        s.f = k.f;
        s.c = k.c;
        s.laenge = k.laenge;
        s.t = k.t;
        RasterCanvas canvas;
        redraw(canvas, s, k.mode, k.direction);
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), frameImage(canvas).copy())
            << k.args.join(' ').toStdString();
    }
}

QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file of these bytes, there before the tool runs; false if it could not be written.
bool put(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The picture carries its own glyphs: the system's font set-up does not change a byte.
TEST_F(FrameTool, FramesDoNotDependOnTheSystemsFonts)
{
    const QStringList args = {"--end", "free", "--t", "31", "--png"};
    ASSERT_EQ(runTool(args + QStringList{path("a.png")}).status, 0);
    ASSERT_EQ(runTool(args + QStringList{path("b.png")}).status, 0);
    QFile empty(path("fonts.conf"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.write("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    empty.close();
    Setting fonts;
    fonts.env.insert("FONTCONFIG_FILE", path("fonts.conf"));
    fonts.env.insert("FONTCONFIG_PATH", dir.path());
    ASSERT_EQ(runTool(args + QStringList{path("c.png")}, fonts).status, 0);

    const QByteArray a = contents(path("a.png"));
    ASSERT_FALSE(a.isEmpty());
    EXPECT_EQ(a, contents(path("b.png")));
    EXPECT_EQ(a, contents(path("c.png")));
}

// One state, three ways to its frame: the window's drawing area, the tool's PNG, the picture
// library on a canvas of its own.
TEST_F(FrameTool, WindowToolAndLibraryDrawTheSameBytes)
{
    TForm1 form;
    form.setWait([](int) { });
    form.RG1->setItemIndex(itemOf(kFestesEnde));
    for (int i = 0; i < 25; ++i)
        form.b_step->click();
    ASSERT_EQ(runTool({"--end", "fixed", "--t", "25", "--png", path("t25.png")}).status, 0);

    WaveState s;
    s.f = 10;
    s.c = 20;
    s.laenge = 400;
    s.t = 25;
    RasterCanvas canvas;
    redraw(canvas, s, kFestesEnde, kNachOben);
    const QImage library = frameImage(canvas).copy();
    EXPECT_EQ(form.PB1->image(), library);
    EXPECT_EQ(QImage(path("t25.png")).convertToFormat(QImage::Format_RGB32), library);
}

// The boundary's values: the second medium up to the last place, its transmitted wave in a column
// of its own where its front has come, continuing the sum; the same from a link.
TEST_F(FrameTool, BoundaryShowsInTheValuesFile)
{
    const Result r = runTool({"--c2", "10", "--t", "40", "--csv", "-"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 661);
    EXPECT_EQ(lines[0], "x,einlaufend,reflektiert,summe,durchgehend,auslenkung");
    // The transmitted front at 400 + 10 (40 - 400 / 20) = 600.
    for (int x = 0; x <= 660; ++x) {
        const QStringList cells = lines[1 + x].split(',');
        ASSERT_EQ(cells.size(), 6) << x;
        if (x < 400) {
            EXPECT_TRUE(cells[4].isEmpty()) << x;
            EXPECT_EQ(cells[5].toInt(), cells[3].toInt()) << x;
        } else {
            EXPECT_EQ(cells[4].isEmpty(), x > 600) << x;
            EXPECT_TRUE(x == 400 || cells[1].isEmpty()) << "no incident wave beyond " << x;
            EXPECT_EQ(cells[5].toInt(), x == 400 ? cells[3].toInt() : cells[4].toInt()) << x;
        }
    }
    EXPECT_LE(std::abs(lines[1 + 400].split(',')[3].toInt() - lines[1 + 401].split(',')[4].toInt()),
              2)
        << "continuous at the boundary";
    EXPECT_EQ(runTool({"--state", "ende=uebergang&c2=10&t=40", "--csv", "-"}).out, r.out);
    // Against an end, every output but the worksheet shows it.
    for (const QStringList &output : {QStringList{"--png"}, QStringList{"--svg"},
                                      QStringList{"--print-svg"}, QStringList{"--gif"}}) {
        const QString boundary = path("boundary");
        const QString end = path("end");
        ASSERT_EQ(
            runTool(QStringList{"--c2", "10", "--t", "30"} + output + QStringList{boundary}).status,
            0);
        ASSERT_EQ(
            runTool(QStringList{"--end", "fixed", "--t", "30"} + output + QStringList{end}).status,
            0);
        EXPECT_NE(contents(boundary), contents(end)) << output.join(' ').toStdString();
    }
}

TEST_F(FrameTool, HelpPrintsUsage)
{
    const Result r = runTool({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.contains("--length PX")) << r.out.toStdString();
}

struct BadInput
{
    const char *name;
    QStringList args;
    const char *message; // a part of the one line on standard error
};

class FrameToolBadInput : public FrameTool, public testing::WithParamInterface<BadInput>
{ };

// Bad input exits 2 with one line naming the problem, and touches no file: neither the existing
// target (kept byte for byte) nor a new one. (options_test refuses every kind of bad input.)
TEST_P(FrameToolBadInput, IsRefusedWithoutWritingAnything)
{
    ASSERT_TRUE(put(path("old.png"), "old"));

    QStringList args = GetParam().args;
    args.replaceInStrings("OLD", path("old.png"));
    args.replaceInStrings("NEW", path("new.csv"));
    args.replaceInStrings("DIR", dir.path());
    const Result r = runTool(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.startsWith("wellen-frame: ")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(GetParam().message))) << r.err.toStdString();

    QFile check(path("old.png"));
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.png"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameToolBadInput,
    testing::Values(
        BadInput{"frequencyTooLow",
                 {"--f", "3", "--png", "OLD"},
                 "--f must be a whole number from 5 to 20, got '3'"},
        BadInput{"frequencyFinerThanATenth",
                 {"--f", "10.55", "--png", "OLD"},
                 "--f must be a frequency from 5 to 20, whole or in tenths (e.g. 10.3), got "
                 "'10.55'"},
        BadInput{"tenthsWithoutAResonance",
                 {"--f", "10.5", "--end", "fixed", "--png", "OLD"},
                 "--f in tenths of a hertz is for a resonance"},
        BadInput{"hugeNumber", {"--t", "99999999999999999999", "--png", "OLD"}, "--t must be"},
        BadInput{"missingFile", {"--png"}, "--png needs a value"},
        BadInput{"noOutput", {"--f", "5"}, "nothing to write"},
        BadInput{"outputIsAFolder", {"--png", "DIR"}, "is a folder"},
        BadInput{"untilBeforeT",
                 {"--t", "30", "--until", "29", "--gif", "OLD"},
                 "--until must not be less than --t (30), got '29'"},
        BadInput{"atWithoutCsv", {"--at", "5", "--png", "OLD"}, "give --csv"},
        BadInput{"atBeyondTheEnd",
                 {"--end", "fixed", "--at", "401", "--csv", "NEW"},
                 "--at must be a place from 0 to 400"},
        BadInput{"atUntilBeforeT",
                 {"--t", "9", "--until", "8", "--at", "5", "--csv", "NEW"},
                 "--until must not be less than --t (9)"},
        BadInput{"worksheetOfTheInfiniteMedium",
                 {"--worksheet", "NEW", "--print-png", "OLD"},
                 "--worksheet shows a reflection"},
        BadInput{"introWorksheetOfTheInfiniteMedium",
                 {"--intro-worksheet", "NEW", "--print-png", "OLD"},
                 "--intro-worksheet shows the reflection at an end: give --end fixed"},
        BadInput{
            "printWidthTooLarge", {"--print-png", "OLD", "--width", "4001"}, "--width must be"},
        BadInput{"sameFileTwice", {"--png", "OLD", "--svg", "OLD"}, "name the same file"},
        BadInput{"seriesOverAFile",
                 {"--png", "DIR/run-0007.png", "--png-series", "DIR/run"},
                 "names a file of --png-series"},
        BadInput{"dampingTooHigh",
                 {"--damping", "21", "--png", "OLD"},
                 "--damping must be a whole number from 0 to 20, got '21'"},
        BadInput{"bouncingAnimationWithoutItsEnd",
                 {"--end", "fixed", "--source-reflects", "--gif", "NEW"},
                 "--until"},
        BadInput{"bouncingWorksheet",
                 {"--end", "fixed", "--source-reflects", "--worksheet", "NEW"},
                 "--worksheet shows a single reflection"},
        BadInput{"stateKeyTwice", {"--state", "f=15&f=16", "--png", "OLD"}, "more than once"},
        BadInput{"secondSpeedTooHigh",
                 {"--c2", "81", "--png", "OLD"},
                 "--c2 must be a whole number from 1 to 80, got '81'"},
        BadInput{"secondSpeedZero", {"--c2", "0", "--png", "OLD"}, "--c2 must be"},
        BadInput{"boundaryAndEnd",
                 {"--end", "fixed", "--c2", "10", "--png", "OLD"},
                 "--c2 takes the place of --end"},
        BadInput{"boundaryAndReflectingSource",
                 {"--c2", "10", "--source-reflects", "--png", "OLD"},
                 "--c2 does not go with"},
        BadInput{"boundaryWorksheet",
                 {"--c2", "10", "--worksheet", "NEW"},
                 "--worksheet shows the reflection at an end"},
        BadInput{"boundaryLinkWithoutSpeed",
                 {"--state", "ende=uebergang", "--png", "OLD"},
                 "ende=uebergang ohne c2"},
        BadInput{"badValueAfterGoodOutput",
                 {"--csv", "NEW", "--png", "OLD", "--end", "x"},
                 "--end must be"}),
    [](const auto &tested) { return std::string(tested.param.name); });

// A write that fails exits 1 and leaves no file behind, not even the one that could be written.
TEST_F(FrameTool, FailedWriteLeavesNothingBehind)
{
    const Result r = runTool({"--png", path("frame.png"), "--csv", path("missing/rows.csv")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("rows.csv")) << r.err.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A folder that cannot take files at all: the write fails, nothing is left.
TEST_F(FrameTool, UnwritableFolderExitsOne)
{
    const Result r = runTool({"--csv", "/proc/wellen-rows.csv", "--png", path("frame.png")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("/proc/wellen-rows.csv")) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/wellen-rows.csv")));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// What each option does in each output, as one table: whether the file changes when the option
// is switched on (a fixed end at step 30, where the reflected wave is under way, the standing
// wave has formed over half the medium and a single crest is on its way back).
TEST_F(FrameTool, EachOptionInEachOutput)
{
    const QStringList outputs[] = {{"--png"}, {"--svg"}, {"--print-svg"},         {"--worksheet"},
                                   {"--gif"}, {"--csv"}, {"--at", "350", "--csv"}};
    enum Effect { same, changes, refused };
    struct Rule
    {
        QStringList flag;
        std::vector<Effect> effects; // in the order of outputs
    };
    const auto onOff = [](QStringList flag, std::vector<bool> changed) {
        std::vector<Effect> effects;
        for (const bool c : changed)
            effects.push_back(c ? changes : same);
        return Rule{std::move(flag), std::move(effects)};
    };
    const Rule rules[] = {
        // A single crest: everything shows it.
        onOff({"--pulse"}, {true, true, true, true, true, true, true}),
        // Nodes and antinodes: marks in every picture (on the worksheet's solution page), no
        // column in the values.
        onOff({"--nodes"}, {true, true, true, true, true, false, false}),
        // Time in seconds: in the frame and its animation and as a column of the values; the
        // print caption and the worksheet name the time anyway.
        onOff({"--seconds"}, {true, true, false, false, true, true, true}),
        // Lines told apart without colour: the screen's pictures; print has its own style.
        onOff({"--lines"}, {true, true, false, false, true, false, false}),
        // A reflecting source, undamped: within the first round trip (c t = 600 < 2 L = 800)
        // the values are the single reflection's, the pictures say the mode (the source's bar,
        // the legend's right- and left-going waves, "Erreger reflektiert, ungedämpft"); the
        // worksheet shows a single reflection and says so. Without --damping it starts damped.
        {{"--source-reflects", "--damping", "0"},
         {changes, changes, changes, refused, changes, same, same}},
        {{"--source-reflects"}, {changes, changes, changes, refused, changes, changes, changes}},
        // Damping: every picture and every value.
        onOff({"--damping", "10"}, {true, true, true, true, true, true, true}),
    };
    const QStringList base{"--end", "fixed", "--t", "30", "--until", "32"};
    for (std::size_t o = 0; o < std::size(outputs); ++o) {
        QStringList args = base;
        if (!outputs[o].contains("--gif") && !outputs[o].contains("--at"))
            args = {"--end", "fixed", "--t", "30"};
        const QString file = path("plain");
        ASSERT_EQ(runTool(args + outputs[o] + QStringList{file}).status, 0) << o;
        const QByteArray plain = contents(file);
        ASSERT_FALSE(plain.isEmpty());
        for (const Rule &rule : rules) {
            const QString with = path("with");
            QFile::remove(with);
            const std::string what
                = rule.flag.join(' ').toStdString() + " with " + outputs[o].join(' ').toStdString();
            const Result r = runTool(args + rule.flag + outputs[o] + QStringList{with});
            if (rule.effects[o] == refused) {
                EXPECT_EQ(r.status, 2) << what;
                EXPECT_FALSE(QFile::exists(with)) << what;
                continue;
            }
            ASSERT_EQ(r.status, 0) << what << r.err.toStdString();
            EXPECT_EQ(contents(with) != plain, rule.effects[o] == changes) << what;
        }
        // Black and white is a style of the print pictures only.
        if (outputs[o].contains("--print-svg")) {
            const QString with = path("bw");
            ASSERT_EQ(runTool(args + QStringList{"--bw"} + outputs[o] + QStringList{with}).status,
                      0);
            EXPECT_NE(contents(with), plain);
        } else {
            EXPECT_EQ(
                runTool(args + QStringList{"--bw"} + outputs[o] + QStringList{path("bw")}).status,
                2)
                << outputs[o].join(' ').toStdString();
        }
    }
}

// A disk that runs full: a file-size limit set in the tool's process makes every write past it
// fail, as a full disk does in the middle of a file.
Setting diskFullAfter(rlim_t bytes)
{
    Setting setting;
    setting.inChild = [bytes] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    return setting;
}

struct FullDiskCase
{
    const char *name;
    QStringList args; // OLD is the file that exists already
};

class FrameToolFullDisk : public FrameTool, public testing::WithParamInterface<FullDiskCase>
{ };

// Every kind of output onto a full disk: exit 1 with one line naming the file and the reason,
// the old file byte for byte as it was, and nothing else left in the folder.
TEST_P(FrameToolFullDisk, KeepsTheOldFile)
{
    const QByteArray old(3000, 'o');
    QStringList args = GetParam().args;
    const QString target = args.contains("--png-series") ? path("run-0000.png") : path("old");
    ASSERT_TRUE(put(target, old));
    args.replaceInStrings("OLD", path("old")).replaceInStrings("SERIES", path("run"));
    const Result r = runTool(args, diskFullAfter(1000));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.startsWith("wellen-frame: cannot write '" + dir.path()))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
        << r.err.toStdString();
    EXPECT_EQ(contents(target), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(target).fileName()});
}

INSTANTIATE_TEST_SUITE_P(
    EveryOutput, FrameToolFullDisk,
    testing::Values(FullDiskCase{"png", {"--end", "fixed", "--t", "31", "--png", "OLD"}},
                    FullDiskCase{"svg", {"--end", "fixed", "--t", "31", "--svg", "OLD"}},
                    FullDiskCase{"csv", {"--end", "fixed", "--csv", "OLD"}},
                    FullDiskCase{"valuesOverTime", {"--at", "5", "--until", "300", "--csv", "OLD"}},
                    FullDiskCase{"gif", {"--end", "fixed", "--gif", "OLD"}},
                    FullDiskCase{"pngSeries", {"--end", "fixed", "--png-series", "SERIES"}},
                    FullDiskCase{"printSvg", {"--end", "fixed", "--print-svg", "OLD"}},
                    FullDiskCase{"printPng", {"--end", "fixed", "--print-png", "OLD"}},
                    FullDiskCase{"worksheet", {"--end", "fixed", "--worksheet", "OLD"}}),
    [](const auto &tested) { return std::string(tested.param.name); });

// Several outputs of one command: one that cannot be written (a name too long for the file
// system) leaves every old file as it was, however many were ready.
TEST_F(FrameTool, OneFailedOutputReplacesNone)
{
    for (const char *name : {"a.png", "keep.csv"})
        ASSERT_TRUE(put(path(name), "old"));
    const Result r = runTool({"--end", "fixed", "--png", path("a.png"), "--csv", path("keep.csv"),
                              "--gif", path("") + QString(300, 'b') + ".gif"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_LT(r.err.size(), 250) << "the name is cut in the message";
    EXPECT_EQ(contents(path("a.png")), "old");
    EXPECT_EQ(contents(path("keep.csv")), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"a.png", "keep.csv"}));
}

// A device node given as output is written into and stays a device: one of the test's own
// (making it needs root), never the system's /dev/null. A named pipe likewise stays a pipe.
TEST_F(FrameTool, DevicesAndPipesAreWrittenIntoNotReplaced)
{
    const QString node = path("null");
    if (mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        const Result r
            = runTool({"--end", "free", "--t", "31", "--csv", node, "--png", path("frame.png")});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        struct stat st = {};
        ASSERT_EQ(lstat(QFile::encodeName(node).constData(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the device node was replaced";
        EXPECT_EQ(st.st_rdev, makedev(1, 3));
        EXPECT_TRUE(QFile::exists(path("frame.png")));
    }
    const QString pipe = path("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QProcess reader;
    reader.start(QStringLiteral("cat"), {pipe});
    ASSERT_TRUE(reader.waitForStarted());
    const Result r = runTool({"--end", "fixed", "--t", "25", "--csv", pipe});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    ASSERT_TRUE(reader.waitForFinished(10000));
    EXPECT_EQ(reader.readAllStandardOutput(),
              runTool({"--end", "fixed", "--t", "25", "--csv", "-"}).out);
    EXPECT_TRUE(QFileInfo(pipe).isFile() == false && QFileInfo::exists(pipe));
}

// A long series under the usual limit of open files (and a far smaller one): each frame's file
// is closed once written.
TEST_F(FrameTool, LongSeriesKeepsFewFilesOpen)
{
    Setting few;
    few.inChild = [] {
        const rlimit limit{64, 64};
        setrlimit(RLIMIT_NOFILE, &limit);
    };
    const Result r
        = runTool({"--end", "fixed", "--until", "150", "--png-series", path("run")}, few);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 151);
}

// Standard output is checked like a file: a failed write is an error, never a silent success.
TEST_F(FrameTool, FullStandardOutputIsAnError)
{
    for (const QStringList &args :
         {QStringList{"--csv", "-"}, QStringList{"--help"}, QStringList{"--version"}}) {
        Setting full;
        full.standardOutput = QStringLiteral("/dev/full");
        const Result r = runTool(args, full);
        EXPECT_EQ(r.status, 1) << args.join(' ').toStdString();
        EXPECT_EQ(r.err, "wellen-frame: cannot write to standard output: "
                             + QString::fromLocal8Bit(std::strerror(ENOSPC)) + "\n");
    }
}

// A value quoted back in a message is one line of printable text of bounded length, whatever
// bytes it held: no line of its own, no terminal escape, no broken UTF-8.
TEST_F(FrameTool, MessagesQuoteInputCleanly)
{
    const QByteArray cases[] = {
        "up\nwellen-frame: wrote a.png OK",
        "\x1b[2J\x1b]0;title\x07fixed",
        "\xff\xfe\xc3(\xed\xa0\x80 half \xe2\x82",
        "\xe2\x80\xaereversed",
        QByteArray(120000, 'a'),
    };
    for (const QByteArray &value : cases) {
        QProcess process;
        process.start(QStringLiteral(WELLEN_FRAME_PATH),
                      {"--end", QString::fromLocal8Bit(value), "--png", path("x.png")});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 2);
        const QByteArray err = process.readAllStandardError();
        EXPECT_EQ(err.count('\n'), 1) << err.left(200).toStdString();
        EXPECT_TRUE(err.endsWith('\n'));
        EXPECT_LT(err.size(), 300);
        for (const char ch : err.chopped(1))
            EXPECT_TRUE(static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7f)
                << "control byte " << int(ch) << " in " << err.toStdString();
        EXPECT_TRUE(QString::fromUtf8(err).toUtf8() == err) << "not valid UTF-8";
        EXPECT_FALSE(QString::fromUtf8(err).contains(QChar(0x202e)));
    }
}

QImage frameAt(const char *end, std::int32_t t)
{
    WaveState s;
    s.f = 10;
    s.c = 20;
    s.laenge = 400;
    s.t = t;
    RasterCanvas canvas;
    redraw(canvas, s, std::string(end) == "fixed" ? kFestesEnde : kLosesEnde, kNachOben);
    return frameImage(canvas).copy();
}

// One frame of a decoded GIF as RGB32.
// Every frame of a GIF as a viewer shows it: each image drawn over the frame before (none is
// disposed of), its transparent pixels leaving what was there.
std::vector<QImage> gifFrames(GifFileType *gif)
{
    std::vector<QImage> frames;
    QImage shown(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
    shown.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage &saved = gif->SavedImages[i];
        const GifImageDesc &d = saved.ImageDesc;
        const ColorMapObject *map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        GraphicsControlBlock control;
        DGifSavedExtensionToGCB(gif, i, &control);
        EXPECT_EQ(control.DisposalMode, DISPOSE_DO_NOT) << "frame " << i;
        for (int y = 0; y < d.Height; ++y) {
            for (int x = 0; x < d.Width; ++x) {
                const int index = saved.RasterBits[y * d.Width + x];
                if (index == control.TransparentColor)
                    continue;
                EXPECT_LT(index, map->ColorCount) << "frame " << i;
                const GifColorType &c = map->Colors[index];
                shown.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        }
        frames.push_back(shown.copy());
    }
    return frames;
}

// A frame as a GIF of it holds it: a colour of the file's palette as it is, any other as the
// nearest palette colour (the first of equally near ones), as text's shades may be.
QImage quantized(const QImage &frame, const ColorMapObject &palette)
{
    QImage out = frame.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, QRgb> nearest;
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = out.pixel(x, y) | 0xff000000u;
            auto it = nearest.find(p);
            if (it == nearest.end()) {
                int best = std::numeric_limits<int>::max();
                QRgb chosen = p;
                for (int i = 0; i < palette.ColorCount; ++i) {
                    const GifColorType &c = palette.Colors[i];
                    const int dr = qRed(p) - c.Red, dg = qGreen(p) - c.Green,
                              db = qBlue(p) - c.Blue;
                    if (dr * dr + dg * dg + db * db < best) {
                        best = dr * dr + dg * dg + db * db;
                        chosen = qRgb(c.Red, c.Green, c.Blue);
                    }
                }
                it = nearest.emplace(p, chosen).first;
            }
            out.setPixel(x, y, it->second);
        }
    }
    return out;
}

// The run from --t to the stop step (or to --until), as a GIF and as a PNG series:
// stop - start + 1 frames, the first and the last equal to the single frames (in the GIF
// exactly wherever the frame has one of the picture's colours; text shading may be quantized).
TEST_F(FrameTool, AnimationRunsFromTheStartStepToTheStop)
{
    struct Case
    {
        const char *end;
        int start;
        int pause;
        int frames;
        int delay;
        QStringList until;
    };
    // The last two go on past the stop step (40) as a standing wave, and stop short of it.
    for (const Case &k :
         {Case{"fixed", 30, 150, 11, 15, {}}, Case{"free", 0, 5, 41, 2, {}},
          Case{"fixed", 40, 26, 1, 3, {}}, Case{"free", 38, 10, 15, 2, {"--until", "52"}},
          Case{"fixed", 5, 10, 1, 2, {"--until=5"}}}) {
        const QString gifPath = path("run.gif");
        const QString prefix = path("run");
        const Result r = runTool(QStringList{"--end", k.end, "--t", QString::number(k.start),
                                             "--pause", QString::number(k.pause), "--gif", gifPath,
                                             "--png-series", prefix}
                                 + k.until);
        ASSERT_EQ(r.status, 0) << r.err.toStdString();

        QStringList series = QDir(dir.path()).entryList({"run-*.png"}, QDir::Files, QDir::Name);
        ASSERT_EQ(series.size(), k.frames) << k.end << " from " << k.start;
        EXPECT_EQ(series.front(), "run-0000.png");
        const QImage first = frameAt(k.end, k.start);
        const QImage last = frameAt(k.end, k.start + k.frames - 1);
        EXPECT_EQ(QImage(dir.filePath(series.front())).convertToFormat(QImage::Format_RGB32),
                  first);
        EXPECT_EQ(QImage(dir.filePath(series.back())).convertToFormat(QImage::Format_RGB32), last);

        int error = 0;
        GifFileType *gif = DGifOpenFileName(gifPath.toLocal8Bit().constData(), &error);
        ASSERT_NE(gif, nullptr) << GifErrorString(error);
        ASSERT_EQ(DGifSlurp(gif), GIF_OK);
        ASSERT_EQ(gif->ImageCount, k.frames);
        GraphicsControlBlock control;
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, 0, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, k.delay);
        // Every frame, decoded, is the whole frame of that step, its colours as the palette has
        // them.
        const std::vector<QImage> decoded = gifFrames(gif);
        ASSERT_EQ(decoded.size(), series.size());
        for (std::size_t i = 0; i < decoded.size(); ++i) {
            const QImage expected = quantized(QImage(dir.filePath(series[i])), *gif->SColorMap);
            ASSERT_EQ(decoded[i], expected) << k.end << " from " << k.start << ", frame " << i;
        }
        // Exactly wherever the frame has one of the picture's colours.
        for (const auto &[index, expected] : {std::pair{0, first}, {k.frames - 1, last}}) {
            for (int y = 0; y < kAreaHeight; ++y) {
                for (int x = 0; x < kAreaWidth; ++x) {
                    const QRgb p = expected.pixel(x, y);
                    const bool pictureColour = p == clCream || p == clGray || p == clBlack
                                               || p == clBlue || p == clGreen || p == clRed;
                    if (pictureColour) {
                        ASSERT_EQ(decoded[std::size_t(index)].pixel(x, y), p)
                            << "frame " << index << " x " << x << " y " << y;
                    }
                }
            }
        }
        DGifCloseFile(gif, &error);
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(name));
    }
}

// The SVG is the same picture: rasterized at the area's size by librsvg, its curves and bars lie
// where the PNG has them.
TEST_F(FrameTool, SvgHasTheCurvesAndBarsWhereThePngHasThem)
{
    const QString rsvgConvert = qEnvironmentVariable("WELLEN_RSVG_CONVERT");
    if (rsvgConvert.isEmpty() || rsvgConvert.endsWith("-NOTFOUND"))
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    for (const QStringList &args :
         {QStringList{"--end", "fixed", "--t", "31"}, QStringList{"--end=free", "--t=55"},
          QStringList{"--end", "fixed", "--direction", "down", "--f", "17", "--c", "9", "--length",
                      "600", "--t", "70"}}) {
        const Result r
            = runTool(args + QStringList{"--svg", path("frame.svg"), "--png", path("frame.png")});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        QProcess rsvg;
        rsvg.start(rsvgConvert, {"--width", "650", "--height", "260", "--output", path("svg.png"),
                                 path("frame.svg")});
        ASSERT_TRUE(rsvg.waitForFinished(30000)) << "rsvg-convert (librsvg2-bin) did not run";
        ASSERT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
        const QImage png = QImage(path("frame.png")).convertToFormat(QImage::Format_RGB32);
        QImage svg(path("svg.png"));
        ASSERT_EQ(svg.size(), QSize(kAreaWidth, kAreaHeight));
        svg = svg.convertToFormat(QImage::Format_RGB32);
        int coloured = 0;
        const std::string differ = test::curvesDiffer(png, svg, coloured);
        EXPECT_TRUE(differ.empty()) << differ << " in " << args.join(' ').toStdString();
        EXPECT_GT(coloured, 900) << args.join(' ').toStdString();
    }
}

// Ink of a kind within `radius` pixels of (x, y).
bool inkNear(const QImage &image, double x, double y, const std::function<bool(QRgb)> &ink,
             int radius = 2)
{
    const int cx = static_cast<int>(std::lround(x));
    const int cy = static_cast<int>(std::lround(y));
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (image.valid(cx + dx, cy + dy) && ink(image.pixel(cx + dx, cy + dy)))
                return true;
        }
    }
    return false;
}

// Antialiased lines blend with white: what counts is how far one channel stands out.
bool bluish(QRgb p)
{
    return qBlue(p) - std::max(qRed(p), qGreen(p)) > 80;
}
bool greenish(QRgb p)
{
    return qGreen(p) - std::max(qRed(p), qBlue(p)) > 50;
}
bool reddish(QRgb p)
{
    return qRed(p) - std::max(qGreen(p), qBlue(p)) > 80;
}

struct Curve
{
    const char *name;
    std::function<bool(QRgb)> ink;
    std::function<int(const WaveState &, int)> row;
    double share; ///< of the places that must show the ink: a dashed line has gaps
};

const std::vector<Curve> kCurves = {
    {"incident", bluish, [](const WaveState &s, int x) { return s.einlaufend[x]; }, 0.9},
    {"reflected", greenish, [](const WaveState &s, int x) { return s.reflektiert[s.laenge - x]; },
     0.5},
    {"sum", reddish, [](const WaveState &s, int x) { return s.summe[x]; }, 0.9},
};

// The share of the places from..to (every 7th) at which the curve's ink lies where the frame's
// rows put it, drawn at `at` and `pixelsPerUnit`.
double curveFound(const QImage &image, const WaveState &rows, const Curve &curve, int from, int to,
                  const Placement &at, double pixelsPerUnit)
{
    int places = 0, found = 0;
    for (int x = from; x <= to; x += 7) {
        ++places;
        const double px = (at.left + at.scale * (x + 0.5)) * pixelsPerUnit;
        const double py
            = (at.top + at.scale * (kRestRow - curve.row(rows, x) + 0.5)) * pixelsPerUnit;
        found
            += inkNear(image, px, py, curve.ink, static_cast<int>(std::ceil(pixelsPerUnit * 1.5)));
    }
    return places == 0 ? 0.0 : double(found) / places;
}

int pixelsOf(const QImage &image, const std::function<bool(QRgb)> &ink)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += ink(image.pixel(x, y));
    }
    return n;
}

// The print picture as PNG (rendered as vectors) and as SVG (rasterized by librsvg): at any
// width its curves lie where the screen's rows put them, and it has the caption band below.
TEST_F(FrameTool, PrintPicturesHaveTheCurvesWhereTheFrameHasThem)
{
    const QString rsvgConvert = qEnvironmentVariable("WELLEN_RSVG_CONVERT");
    if (rsvgConvert.isEmpty() || rsvgConvert.endsWith("-NOTFOUND"))
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
    WaveState rows;
    rows.f = 15;
    rows.c = 20;
    rows.laenge = 300;
    rows.t = 25;
    Rechne(rows, kFestesEnde, kNachUnten);
    const QStringList state{"--f", "15",    "--length", "300",         "--t",
                            "25",  "--end", "fixed",    "--direction", "down"};
    for (const QStringList &style : {QStringList{}, QStringList{"--bw"}}) {
        const Result r = runTool(state + style
                                 + QStringList{"--print-png", path("print.png"), "--width", "1300",
                                               "--print-svg", path("print.svg")});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        QProcess rsvg;
        rsvg.start(rsvgConvert,
                   {"--width", "1300", "--output", path("svg.png"), path("print.svg")});
        ASSERT_TRUE(rsvg.waitForFinished(30000));
        ASSERT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
        for (const char *file : {"print.png", "svg.png"}) {
            const QImage image = QImage(path(file)).convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(image.size(),
                      QSize(1300, static_cast<int>(2 * (kAreaHeight + kPrintCaptionHeight))))
                << file;
            // c t = 500: the reflected wave has come back to 100; before it the incident one
            // is alone, behind it the other two are drawn over it.
            for (const Curve &curve : kCurves) {
                const bool incident = &curve == &kCurves[0];
                EXPECT_GE(curveFound(image, rows, curve, incident ? 0 : 100, incident ? 99 : 300,
                                     {}, 2.0),
                          curve.share)
                    << curve.name << " in " << file << ' ' << style.join(' ').toStdString();
            }
        }
    }
    // The default width: 2600 px, four times the area.
    ASSERT_EQ(runTool(state + QStringList{"--print-png", path("wide.png")}).status, 0);
    EXPECT_EQ(QImage(path("wide.png")).size(),
              QSize(2600, static_cast<int>(4 * (kAreaHeight + kPrintCaptionHeight))));
}

// The worksheet is a two-page PDF: the parameters and times as text, the incident and reflected
// waves where the frame has them on both pages, the sums only on the solution page.
TEST_F(FrameTool, WorksheetHasTheTaskAndTheSolution)
{
    const QString pdftotext = qEnvironmentVariable("WELLEN_PDFTOTEXT");
    const QString pdftoppm = qEnvironmentVariable("WELLEN_PDFTOPPM");
    if (pdftotext.isEmpty() || pdftotext.endsWith("-NOTFOUND") || pdftoppm.isEmpty()
        || pdftoppm.endsWith("-NOTFOUND"))
        GTEST_SKIP() << "pdftotext and pdftoppm (poppler-utils) are not installed";
    const Result r = runTool({"--end", "free", "--f", "8", "--length", "350", "--worksheet",
                              path("blatt.pdf"), "--steps", "30,31,40,44"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();

    QProcess text;
    text.start(pdftotext, {path("blatt.pdf"), "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    for (const char *expected :
         {"Arbeitsblatt: Reflexion am losen Ende", "Lösung: Reflexion am losen Ende",
          "Name:", "Datum:", "f = 8 Hz", "c = 20 px/klick = 2000 px/s", "λ = c / f = 250 px",
          "Länge 350 px, loses Ende", "Bild 1: Schritt 30, t = 0,30 s",
          "Bild 4: Schritt 44, t = 0,44 s"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(expected)))
            << expected << " in " << words.toStdString();
    EXPECT_EQ(words.count(QStringLiteral("Bild 1:")), 2);

    // 144 dpi: two pixels per point.
    QProcess raster;
    raster.start(pdftoppm, {"-r", "144", "-png", path("blatt.pdf"), path("page")});
    ASSERT_TRUE(raster.waitForFinished(60000));
    ASSERT_EQ(raster.exitCode(), 0) << raster.readAllStandardError().toStdString();
    EXPECT_FALSE(QFile::exists(path("page-3.png")));
    WaveState s;
    s.f = 8;
    s.c = 20;
    s.laenge = 350;
    const auto places = worksheetPlacements(s);
    const int steps[] = {30, 31, 40, 44};
    for (int page : {1, 2}) {
        const QImage image = QImage(path(page == 1 ? "page-1.png" : "page-2.png"))
                                 .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull()) << page;
        EXPECT_EQ(image.size(), QSize(1191, 1684));
        for (std::size_t i = 0; i < places.size(); ++i) {
            WaveState rows = s;
            rows.t = steps[i];
            Rechne(rows, kLosesEnde, kNachOben);
            const int back = std::max(0, 2 * s.laenge - s.c * rows.t);
            EXPECT_GE(curveFound(image, rows, kCurves[0], 0, s.laenge, places[i], 2.0), 0.9)
                << "page " << page << " moment " << i + 1;
            EXPECT_GE(curveFound(image, rows, kCurves[1], back, s.laenge, places[i], 2.0), 0.5)
                << "page " << page << " moment " << i + 1;
            if (page == 2) {
                EXPECT_GE(curveFound(image, rows, kCurves[2], back, s.laenge, places[i], 2.0), 0.9)
                    << "moment " << i + 1;
            }
        }
        if (page == 1) {
            EXPECT_EQ(pixelsOf(image, reddish), 0) << "the task page shows no sums";
        }
    }
}

TEST_F(FrameTool, FailedSeriesLeavesNothingBehind)
{
    const Result r = runTool({"--gif", path("run.gif"), "--png-series", path("missing/run")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("missing/run-0000.png")) << r.err.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

struct Stop
{
    const char *name;
    int signal;
};

class FrameToolStopped : public FrameTool, public testing::WithParamInterface<Stop>
{ };

// A long export stopped by Ctrl+C, a closed terminal or kill: the old file stays as it was, no
// staged file is left beside it, and the tool ends by that signal.
TEST_P(FrameToolStopped, LeavesOnlyTheOldFile)
{
    ASSERT_TRUE(put(path("a.gif"), "old"));
    const pid_t tool = spawnTool({"--end", "fixed", "--source-reflects", "--damping", "0",
                                  "--until", "20000", "--gif", path("a.gif")});
    ASSERT_GT(tool, 0);
    const bool staged = waitForStagedFile(dir.path(), "a.gif");
    kill(tool, GetParam().signal);
    int status = 0;
    ASSERT_EQ(waitpid(tool, &status, 0), tool);
    ASSERT_TRUE(staged);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam().signal) << status;
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"a.gif"});
    EXPECT_EQ(contents(path("a.gif")), "old");
}

INSTANTIATE_TEST_SUITE_P(Signals, FrameToolStopped,
                         testing::Values(Stop{"SIGINT", SIGINT}, Stop{"SIGTERM", SIGTERM},
                                         Stop{"SIGHUP", SIGHUP}),
                         [](const auto &tested) { return std::string(tested.param.name); });

// Standard output whose reader has gone (`| head`): the tool ends by SIGPIPE, as tools do, and
// the PNG it had staged goes with it.
TEST_F(FrameTool, AReaderThatWentAwayLeavesNothing)
{
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    close(out[0]);
    const pid_t tool
        = spawnTool({"--end", "fixed", "--png", path("a.png"), "--csv", "-"}, -1, out[1]);
    close(out[1]);
    ASSERT_GT(tool, 0);
    int status = 0;
    ASSERT_EQ(waitpid(tool, &status, 0), tool);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << status;
    EXPECT_TRUE(entriesOf(dir.path()).isEmpty()) << entriesOf(dir.path()).join(' ').toStdString();
}

// Killed outright (SIGKILL, a power cut), the tool leaves its staged file, named after the
// target; the next write of that target removes it.
TEST_F(FrameTool, WhatAKilledExportLeftGoesWithTheNextWrite)
{
    const pid_t tool = spawnTool({"--end", "fixed", "--source-reflects", "--damping", "0",
                                  "--until", "20000", "--gif", path("a.gif")});
    ASSERT_GT(tool, 0);
    const bool staged = waitForStagedFile(dir.path(), "a.gif");
    kill(tool, SIGKILL);
    ASSERT_EQ(waitpid(tool, nullptr, 0), tool);
    ASSERT_TRUE(staged);
    const QStringList left = entriesOf(dir.path());
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left.front().startsWith(QStringLiteral(".a.gif.wellen-%1-").arg(tool)))
        << left.front().toStdString();

    const Result r = runTool({"--end", "fixed", "--t", "40", "--gif", path("a.gif")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"a.gif"});
    EXPECT_TRUE(contents(path("a.gif")).startsWith("GIF89a"));
}

// Two outputs that are one file, by whatever names, are refused before anything is written.
TEST_F(FrameTool, OneFileUnderTwoNamesIsRefused)
{
    QDir(dir.path()).mkdir("adir");
    ASSERT_TRUE(put(path("old.png"), "old"));
    ASSERT_EQ(link(QFile::encodeName(path("old.png")), QFile::encodeName(path("hard.png"))), 0);
    // Links to a file not there yet, and a link to the folder.
    ASSERT_TRUE(QFile::link("adir/../same.png", path("samelink")));
    ASSERT_TRUE(QFile::link(".", path("here")));
    const struct
    {
        QStringList args;
        const char *message;
    } cases[] = {
        {{"--png", "DIR/same.png", "--svg", "DIR/samelink"}, "--png and --svg name the same file"},
        {{"--png", "DIR/old.png", "--svg", "DIR/hard.png"}, "also named"},
        {{"--csv", "DIR/here/x.csv", "--gif", "DIR/x.csv"}, "--csv and --gif name the same file"},
        {{"--png", "DIR/adir/../x.png", "--svg", "DIR/x.png"}, "name the same file"},
        {{"--png", "DIR/here/run-0003.png", "--png-series", "DIR/adir/../run"}, "--png-series"},
    };
    for (const auto &c : cases) {
        QStringList args = QStringList{"--end", "fixed", "--t", "35"} + c.args;
        args.replaceInStrings("DIR", dir.path());
        const Result r = runTool(args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_EQ(entriesOf(dir.path()),
                  (QStringList{"adir", "hard.png", "here", "old.png", "samelink"}));
        EXPECT_EQ(contents(path("old.png")), "old");
    }
    // Standard output, redirected into a file that is another output.
    Setting intoOld;
    intoOld.standardOutput = path("old.png");
    intoOld.appendOutput = true;
    const Result r = runTool({"--csv", "-", "--png", path("hard.png")}, intoOld);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("--csv - and --png name the same file")) << r.err.toStdString();
    EXPECT_EQ(contents(path("old.png")), "old");
}

// A long export shows how far it has got when standard error is a terminal, on one line that is
// gone at the end; on anything else (a pipe, a log) it says nothing.
TEST_F(FrameTool, ProgressOnATerminalOnly)
{
    const QStringList args{"--end", "fixed", "--t", "37", "--gif", path("a.gif")};
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    const int side = open(ptsname(terminal), O_RDWR | O_NOCTTY);
    ASSERT_GE(side, 0);
    const pid_t tool = spawnTool(args, side);
    close(side);
    ASSERT_GT(tool, 0);
    std::string shown;
    char buffer[4096];
    for (ssize_t got; (got = read(terminal, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, std::size_t(got));
    close(terminal);
    int status = 0;
    ASSERT_EQ(waitpid(tool, &status, 0), tool);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string prefix = "\rwellen-frame: writing " + path("a.gif").toStdString() + ": ";
    EXPECT_TRUE(shown.starts_with(prefix)) << shown;
    EXPECT_NE(shown.find(" %"), std::string::npos) << shown;
    EXPECT_TRUE(shown.ends_with(
        std::string(shown.size() - shown.rfind('\r', shown.size() - 2) - 2, ' ') + "\r"))
        << "the line is blanked at the end: " << shown;
    EXPECT_EQ(shown.find('\n'), std::string::npos) << shown;

    const Result quiet = runTool(args);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_TRUE(quiet.err.isEmpty()) << quiet.err.toStdString();
}

// A lesson's sequence: each line as --state, each output numbered by its situation, the same
// bytes as each line given alone; a bad line (or a situation the outputs do not go with) refuses
// the whole file and writes nothing.
TEST_F(FrameTool, ASequenceWritesEachSituationNumbered)
{
    const char *lines[]
        = {"ende=fest&t=38", "wellen.html#ende=lose&t=39", "ende=fest&t=35&knoten=1"};
    ASSERT_TRUE(put(path("abfolge.txt"), QByteArray(lines[0]) + " Festes Ende\n"
                                             + QByteArray(lines[1]) + " Loses Ende\r\n\n"
                                             + QByteArray(lines[2]) + "\n"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("s"));
    const Result r = runTool({"--sequence", path("abfolge.txt"), "--png", path("bild.png"),
                              "--png-series", path("s/lauf")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    for (int i = 0; i < 3; ++i) {
        const QString number = QString::number(i + 1).rightJustified(2, '0');
        const QString state = QString::fromUtf8(lines[i]).section('#', -1);
        ASSERT_EQ(runTool({"--state", state, "--png", path("alone.png")}).status, 0);
        EXPECT_EQ(contents(dir.filePath("bild-" + number + ".png")), contents(path("alone.png")))
            << i;
        EXPECT_TRUE(QFile::exists(dir.filePath("s/lauf-" + number + "-0000.png"))) << i;
    }
    // Each runs from its own step to the stop at 40.
    EXPECT_EQ(entriesOf(path("s")).filter("lauf-01-").size(), 3);
    EXPECT_EQ(entriesOf(path("s")).filter("lauf-03-").size(), 6);

    for (const auto &[text, message] :
         {std::pair{"ende=fest Gut\nf=99 Schlecht\n",
                    "--sequence '" + path("bad.txt").toStdString()
                        + "': Zeile 2: Aus dem Link nicht übernommen: f=„99“ → 20"},
          std::pair{"ende=fest\nende=unendlich\n",
                    std::string("situation 2: --worksheet shows a reflection")}}) {
        ASSERT_TRUE(put(path("bad.txt"), text));
        const QStringList before = entriesOf(dir.path());
        const Result bad
            = runTool({"--sequence", path("bad.txt"), "--worksheet", path("blatt.pdf")});
        EXPECT_EQ(bad.status, 2);
        EXPECT_NE(bad.err.toStdString().find(message), std::string::npos) << bad.err.toStdString();
        EXPECT_EQ(entriesOf(dir.path()), before);
    }
    const Result out = runTool({"--sequence", path("abfolge.txt"), "--csv", "-"});
    EXPECT_EQ(out.status, 2);
    EXPECT_TRUE(out.err.contains("--csv - writes one situation")) << out.err.toStdString();
}

} // namespace
} // namespace wellen
