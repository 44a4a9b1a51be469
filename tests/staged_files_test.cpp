// Files written whole or not at all: full disks, device nodes, pipes, links, several files of
// one command, a process stopped by a signal or killed; and the settings file, which only ever
// replaces a regular file.

#include "output/settings_file.h"
#include "output/staged_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace wellen {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path &file)
{
    std::string text;
    const int fd = open(file.c_str(), O_RDONLY);
    char buffer[4096];
    for (ssize_t n; fd >= 0 && (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    if (fd >= 0)
        close(fd);
    return text;
}

void put(const fs::path &file, const std::string &text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// A folder of its own for each test, removed afterwards.
class Staged : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string name = (fs::temp_directory_path() / "wellen-staged-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        dir = name;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir, ignored);
    }
    std::string path(const char *name) const { return (dir / name).string(); }
    // Everything in the folder, hidden temporaries included.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
};

// A file-size limit stands for a full disk: every write beyond it fails (EFBIG), as on a disk
// that runs full in the middle of a file. Restored when the object goes.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(Staged, NothingIsInPlaceBeforeTheCommitAndAllIsAfterIt)
{
    put(path("old.csv"), "old");
    chmod(path("old.csv").c_str(), 0640);
    StagedFiles files;
    ASSERT_TRUE(files.write(path("old.csv"), "new values"));
    ASSERT_TRUE(files.write(path("new.png"), [](const ByteSink &sink) {
        return sink("ab", 2) && sink("cd", 2) ? std::string() : std::string("lost");
    }));
    EXPECT_EQ(contents(path("old.csv")), "old");
    EXPECT_FALSE(fs::exists(path("new.png")));
    ASSERT_TRUE(files.commit());
    EXPECT_EQ(contents(path("old.csv")), "new values");
    EXPECT_EQ(contents(path("new.png")), "abcd");
    EXPECT_EQ(entries(), (std::vector<std::string>{"new.png", "old.csv"}));
    // The replaced file keeps its permissions.
    struct stat st = {};
    ASSERT_EQ(stat(path("old.csv").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A disk that runs full while a file is written: the old file stays as it was, the failure is
// reported with the system's reason, and no temporary is left. So for a file of one piece and
// for one written as it is made (an animation).
TEST_F(Staged, AFullDiskKeepsTheOldFile)
{
    const std::string old(3000, 'o');
    put(path("werte.csv"), old);
    put(path("run.gif"), old);
    {
        const FileSizeLimit limit(1000);
        StagedFiles files;
        EXPECT_FALSE(files.write(path("werte.csv"), std::string(4542, 'n')));
        EXPECT_EQ(files.failure().file, path("werte.csv"));
        EXPECT_EQ(files.failure().reason, std::strerror(EFBIG));
        EXPECT_FALSE(files.write(path("run.gif"), [](const ByteSink &sink) {
            const std::string frame(600, 'f');
            for (int i = 0; i < 5; ++i) {
                if (!sink(frame.data(), frame.size()))
                    return std::string("write error");
            }
            return std::string();
        }));
        EXPECT_EQ(files.failure().reason, std::strerror(EFBIG));
        EXPECT_TRUE(files.commit()); // nothing staged: nothing replaced
    }
    EXPECT_EQ(contents(path("werte.csv")), old);
    EXPECT_EQ(contents(path("run.gif")), old);
    EXPECT_EQ(entries(), (std::vector<std::string>{"run.gif", "werte.csv"}));
}

// A failure while the files are put in place puts back what was replaced already: the old file
// is there again and a file that was not there before is gone.
TEST_F(Staged, AFailedCommitPutsEveryOldFileBack)
{
    put(path("a.png"), "old a");
    StagedFiles files;
    ASSERT_TRUE(files.write(path("a.png"), "new a"));
    ASSERT_TRUE(files.write(path("b.csv"), "new b"));
    ASSERT_TRUE(files.write(path("c.gif"), "new c"));
    // c.gif becomes a folder that is not empty before the commit: no file can replace it.
    fs::create_directories(dir / "c.gif" / "inside");
    EXPECT_FALSE(files.commit());
    EXPECT_EQ(files.failure().file, path("c.gif"));
    EXPECT_EQ(contents(path("a.png")), "old a");
    EXPECT_FALSE(fs::exists(path("b.csv")));
    EXPECT_EQ(entries(), (std::vector<std::string>{"a.png", "c.gif"}));
}

// Refused before anything is written: a name too long for the file system, a file the user may
// not write, a folder, and one file named twice.
TEST_F(Staged, RefusedTargetsLeaveNothing)
{
    put(path("readonly.csv"), "kept");
    chmod(path("readonly.csv").c_str(), 0444);
    StagedFiles files;
    EXPECT_FALSE(files.write(path("") + std::string(300, 'b') + ".gif", "x"));
    EXPECT_EQ(files.failure().reason, std::strerror(ENAMETOOLONG));
    if (geteuid() != 0) { // root may write any file
        EXPECT_FALSE(files.write(path("readonly.csv"), "x"));
        EXPECT_EQ(files.failure().reason, std::strerror(EACCES));
    }
    EXPECT_FALSE(files.write(dir.string(), "x"));
    EXPECT_EQ(files.failure().reason, std::strerror(EISDIR));
    ASSERT_TRUE(files.write(path("twice.png"), "1"));
    EXPECT_FALSE(files.write(path("twice.png"), "2"));
    files.discard();
    EXPECT_EQ(contents(path("readonly.csv")), "kept");
    EXPECT_EQ(entries(), std::vector<std::string>{"readonly.csv"});
}

// A device node is written into, never replaced by an ordinary file: a node of its own in the
// test's folder, never the system's /dev (making one needs root).
TEST_F(Staged, ADeviceNodeStaysADevice)
{
    if (mknod(path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "making a device node needs root";
    StagedFiles files;
    ASSERT_TRUE(files.write(path("null"), std::string(4542, 'v')));
    ASSERT_TRUE(files.commit());
    struct stat st = {};
    ASSERT_EQ(lstat(path("null").c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(st.st_rdev, makedev(1, 3));
    EXPECT_EQ(entries(), std::vector<std::string>{"null"});

    // A device that fails (a full one) fails the commit before any file is replaced.
    ASSERT_EQ(mknod(path("full").c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
    put(path("a.png"), "old");
    ASSERT_TRUE(files.write(path("a.png"), "new"));
    ASSERT_TRUE(files.write(path("full"), "values"));
    EXPECT_FALSE(files.commit());
    EXPECT_EQ(files.failure().reason, std::strerror(ENOSPC));
    EXPECT_EQ(contents(path("a.png")), "old");
    EXPECT_EQ(entries(), (std::vector<std::string>{"a.png", "full", "null"}));
}

// A named pipe gets the bytes, and stays a pipe.
TEST_F(Staged, APipeGetsTheBytes)
{
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    std::string read;
    std::thread reader([&] { read = contents(path("pipe")); });
    StagedFiles files;
    ASSERT_TRUE(files.write(path("pipe"), "t,einlaufend\n0,0\n"));
    EXPECT_TRUE(files.commit());
    reader.join();
    EXPECT_EQ(read, "t,einlaufend\n0,0\n");
    struct stat st = {};
    ASSERT_EQ(lstat(path("pipe").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A symbolic link keeps pointing where it pointed; the file it points to is replaced, or made
// if it was not there yet (also through a link to a link, and a relative one).
TEST_F(Staged, LinksKeepPointingWhereTheyPointed)
{
    fs::create_directory(dir / "sub");
    put(path("sub/target.png"), "old");
    fs::create_symlink("sub/target.png", dir / "link.png");
    fs::create_symlink("link.png", dir / "link2.png");
    fs::create_symlink("sub/new.csv", dir / "dangling.csv");
    StagedFiles files;
    ASSERT_TRUE(files.write(path("link2.png"), "new"));
    ASSERT_TRUE(files.write(path("dangling.csv"), "values"));
    ASSERT_TRUE(files.commit());
    EXPECT_TRUE(fs::is_symlink(dir / "link.png"));
    EXPECT_TRUE(fs::is_symlink(dir / "link2.png"));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.csv"));
    EXPECT_EQ(fs::read_symlink(dir / "link.png"), "sub/target.png");
    EXPECT_EQ(contents(path("sub/target.png")), "new");
    EXPECT_EQ(contents(path("sub/new.csv")), "values");
}

// A long series holds no file open: far more files than may be open at once.
TEST_F(Staged, ASeriesHoldsNoFilesOpen)
{
    rlimit old{};
    getrlimit(RLIMIT_NOFILE, &old);
    const rlimit few{32, old.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &few), 0);
    StagedFiles files;
    bool written = true;
    for (int i = 0; i < 200 && written; ++i)
        written = files.write(path("frame-") + std::to_string(i) + ".png", "png");
    const bool committed = written && files.commit();
    setrlimit(RLIMIT_NOFILE, &old);
    EXPECT_TRUE(written) << files.failure().reason;
    EXPECT_TRUE(committed) << files.failure().reason;
    EXPECT_EQ(entries().size(), 200u);
}

// What is staged and dropped, or left when the object goes, leaves nothing behind.
TEST_F(Staged, UncommittedFilesLeaveNothing)
{
    put(path("a.png"), "old");
    {
        StagedFiles files;
        ASSERT_TRUE(files.write(path("a.png"), "new"));
        ASSERT_TRUE(files.write(path("b.png"), "new"));
    }
    EXPECT_EQ(contents(path("a.png")), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"a.png"});
}

// The staged file is named after its target and the process, also for a name at the limit of
// the file system, which is cut (at a character's start) to leave room for the rest.
TEST_F(Staged, AStagedFileCarriesItsTargetsName)
{
    const std::string prefix = ".a.gif.wellen-" + std::to_string(getpid()) + "-";
    // 254 bytes, with an "ä" over the place where the name is cut.
    const std::string longName = std::string(231, 'x') + "ä" + std::string(17, 'y') + ".gif";
    for (const std::string &target : {std::string("a.gif"), longName}) {
        std::vector<std::string> during;
        StagedFiles files;
        ASSERT_TRUE(files.write(path(target.c_str()), [&](const ByteSink &sink) {
            during = entries();
            return sink("GIF89a", 6) ? std::string() : std::string("lost");
        })) << files.failure().reason;
        ASSERT_EQ(during.size(), 1u);
        const std::string &staged = during.front();
        if (target == "a.gif") {
            EXPECT_TRUE(staged.starts_with(prefix)) << staged;
            EXPECT_EQ(staged.size(), prefix.size() + 6) << staged;
        } else {
            EXPECT_LE(staged.size(), 255u);
            EXPECT_TRUE(staged.starts_with("." + std::string(231, 'x') + ".wellen-")) << staged;
        }
        ASSERT_TRUE(files.commit());
        EXPECT_EQ(entries(), std::vector<std::string>{target});
        fs::remove(path(target.c_str()));
    }
}

// A process that is gone (here a child that has ended) left staged files: the next write of the
// same target removes them; another target's and a running process's stay.
TEST_F(Staged, TheNextWriteRemovesWhatAGoneProcessLeft)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string gone = std::to_string(child);
    const std::string running = std::to_string(getppid());
    const std::vector<std::string> left{".a.gif.wellen-" + gone + "-Ab12Cd",
                                        ".a.gif.wellen-" + gone + "-zzzzzz"};
    const std::vector<std::string> kept{".b.gif.wellen-" + gone + "-Ab12Cd",
                                        ".a.gif.wellen-" + running + "-Ab12Cd",
                                        ".a.gif.wellen-" + gone + "-short", "a.gif.old"};
    for (const std::vector<std::string> *names : {&left, &kept}) {
        for (const std::string &name : *names)
            put(dir / name, "half a GIF");
    }
    StagedFiles files;
    ASSERT_TRUE(files.write(path("a.gif"), "GIF89a"));
    ASSERT_TRUE(files.commit());
    std::vector<std::string> expected = kept;
    expected.push_back("a.gif");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(), expected);
}

// Two names of one file are one target, however they reach it.
TEST_F(Staged, TwoNamesOfOneFileAreOne)
{
    fs::create_directory(dir / "adir");
    fs::create_directory(dir / "real");
    put(path("old.png"), "old");
    fs::create_hard_link(dir / "old.png", dir / "hard.png");
    fs::create_symlink("adir/../same.png", dir / "samelink"); // same.png is not there yet
    fs::create_symlink("real", dir / "folderlink");
    fs::create_symlink("samelink", dir / "linklink");
    const struct
    {
        const char *one;
        const char *other;
        bool same;
    } cases[] = {
        {"same.png", "samelink", true},           {"same.png", "linklink", true},
        {"same.png", "adir/../same.png", true},   {"old.png", "hard.png", true},
        {"real/x.csv", "folderlink/x.csv", true}, {"old.png", "./old.png", true},
        {"old.png", "same.png", false},           {"adir/x.png", "real/x.png", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(sameFile(path(c.one), path(c.other)), c.same) << c.one << " " << c.other;
        StagedFiles files;
        ASSERT_TRUE(files.write(path(c.one), "1"));
        EXPECT_EQ(files.write(path(c.other), "2"), !c.same) << c.one << " " << c.other;
    }
    EXPECT_EQ(contents(path("old.png")), "old");
}

// A target that became something else after it was staged (here a pipe) is not replaced.
TEST_F(Staged, ATargetThatChangedMeanwhileIsNotReplaced)
{
    StagedFiles files;
    ASSERT_TRUE(files.write(path("a.png"), "new"));
    ASSERT_TRUE(files.write(path("b.png"), "new"));
    ASSERT_EQ(mkfifo(path("b.png").c_str(), 0600), 0);
    EXPECT_FALSE(files.commit());
    EXPECT_EQ(files.failure().file, path("b.png"));
    struct stat st = {};
    ASSERT_EQ(lstat(path("b.png").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(entries(), std::vector<std::string>{"b.png"});
}

struct StoppingSignal
{
    const char *name;
    int signal;
};

class StagedStopped : public Staged, public testing::WithParamInterface<StoppingSignal>
{ };

// A process stopped by a signal while it writes (Ctrl+C, a closed terminal, kill) leaves the old
// file as it was and nothing beside it, and ends by that signal.
TEST_P(StagedStopped, LeavesNothing)
{
    put(path("a.gif"), "old");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(GetParam().signal, SIG_DFL);
        removeStagedFilesOnSignals({SIGINT, SIGTERM, SIGHUP});
        StagedFiles files;
        files.write(path("a.gif"), [&](const ByteSink &sink) {
            sink("GIF89a", 6);
            (void)!::write(ready[1], "!", 1);
            for (;;)
                pause();
            return std::string();
        });
        _exit(0);
    }
    close(ready[1]);
    char got = 0;
    ASSERT_EQ(read(ready[0], &got, 1), 1);
    close(ready[0]);
    EXPECT_EQ(entries().size(), 2u) << "the staged file is there";
    kill(child, GetParam().signal);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), GetParam().signal);
    EXPECT_EQ(entries(), std::vector<std::string>{"a.gif"});
    EXPECT_EQ(contents(path("a.gif")), "old");
}

INSTANTIATE_TEST_SUITE_P(Signals, StagedStopped,
                         testing::Values(StoppingSignal{"SIGINT", SIGINT},
                                         StoppingSignal{"SIGTERM", SIGTERM},
                                         StoppingSignal{"SIGHUP", SIGHUP}),
                         [](const auto &tested) { return std::string(tested.param.name); });

// A signal the process was started to ignore (nohup) stays ignored.
TEST_F(Staged, AnIgnoredSignalStaysIgnored)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGHUP, SIG_IGN);
        removeStagedFilesOnSignals({SIGHUP});
        raise(SIGHUP);
        _exit(7);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7);
}

// The settings file ----------------------------------------------------------------------------

const std::vector<std::string> kKnown{"ansicht/knotenUndBaeuche", "ansicht/zeitInSekunden"};

// Only the keys asked for are kept, with their values as written: unknown keys, comments, lines
// without a value, other sections and bytes of any kind are dropped.
TEST_F(Staged, SettingsKeepOnlyTheKnownKeys)
{
    std::string junk = "; comment\r\n[ansicht]\r\nknotenUndBaeuche = true\r\nunbekannt=1\n";
    junk += std::string("\x00\xff\x1b[2J", 6) + "\nkeinWert\n[andere]\nzeitInSekunden=true\n";
    junk += "[ansicht]\nzeitInSekunden=false\n";
    put(path("wellen.conf"), junk);
    const SettingsRead read = readSettingsFile(path("wellen.conf"), kKnown);
    EXPECT_EQ(read.outcome, SettingsRead::Outcome::Read);
    EXPECT_EQ(read.values,
              (std::map<std::string, std::string>{{"ansicht/knotenUndBaeuche", "true"},
                                                  {"ansicht/zeitInSekunden", "false"}}));

    // Written, the file holds those keys alone, in Qt's own form.
    ASSERT_EQ(writeSettingsFile(path("wellen.conf"), {{"ansicht/knotenUndBaeuche", "true"},
                                                      {"ansicht/zeitInSekunden", "false"}}),
              std::nullopt);
    EXPECT_EQ(contents(path("wellen.conf")),
              "[ansicht]\nknotenUndBaeuche=true\nzeitInSekunden=false\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"wellen.conf"});
}

// A file beyond 64 kB (a flood of unknown keys) is not read at all; its next write replaces it.
TEST_F(Staged, SettingsBeyond64kBAreNotRead)
{
    std::string flood = "[ansicht]\nknotenUndBaeuche=true\n";
    while (flood.size() <= kSettingsFileMost)
        flood += "k" + std::to_string(flood.size()) + "=1\n";
    put(path("wellen.conf"), flood);
    const SettingsRead read = readSettingsFile(path("wellen.conf"), kKnown);
    EXPECT_EQ(read.outcome, SettingsRead::Outcome::TooLarge);
    EXPECT_TRUE(read.values.empty());
    ASSERT_EQ(writeSettingsFile(path("wellen.conf"), {{"ansicht/zeitInSekunden", "true"}}),
              std::nullopt);
    EXPECT_EQ(contents(path("wellen.conf")), "[ansicht]\nzeitInSekunden=true\n");

    EXPECT_EQ(readSettingsFile(path("none.conf"), kKnown).outcome, SettingsRead::Outcome::Missing);
}

// A settings file that is no regular file, as itself or behind a link: a pipe (which would
// block whoever opens it), a device node of the test's own (making one needs root), a folder.
// It is neither read nor replaced, and stays what it was.
TEST_F(Staged, SettingsThatAreNoRegularFileAreLeftAlone)
{
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    std::vector<std::string> targets{"pipe", "folder"};
    if (mknod(path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        targets.emplace_back("null");
    for (const std::string &target : targets) {
        fs::create_symlink(target, dir / ("link-" + target));
        for (const std::string &name : {target, "link-" + target}) {
            const SettingsRead read = readSettingsFile(path(name.c_str()), kKnown);
            EXPECT_EQ(read.outcome, SettingsRead::Outcome::NotRegularFile) << name;
            EXPECT_TRUE(writeSettingsFile(path(name.c_str()), {{"ansicht/zeitInSekunden", "true"}})
                            .has_value())
                << name;
        }
        struct stat st = {};
        ASSERT_EQ(lstat(path(target.c_str()).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, target == "pipe"     ? S_IFIFO
                                       : target == "folder" ? S_IFDIR
                                                            : S_IFCHR)
            << target;
    }
    EXPECT_EQ(entries().size(), 2 * targets.size()) << "no staged file left";
}

// The first write makes the folders, for their owner alone; a link is followed to its file.
TEST_F(Staged, SettingsMakeTheirFolderAndFollowLinks)
{
    ASSERT_EQ(writeSettingsFile(path("config/wellen/wellen.conf"), {{"ansicht/a", "true"}}),
              std::nullopt);
    EXPECT_EQ(contents(path("config/wellen/wellen.conf")), "[ansicht]\na=true\n");
    EXPECT_EQ(fs::status(dir / "config").permissions() & fs::perms::all, fs::perms::owner_all);

    put(path("kept.conf"), "[ansicht]\na=false\n");
    fs::create_symlink("kept.conf", dir / "link.conf");
    const SettingsRead read = readSettingsFile(path("link.conf"), {"ansicht/a"});
    EXPECT_EQ(read.values.at("ansicht/a"), "false");
    ASSERT_EQ(writeSettingsFile(path("link.conf"), {{"ansicht/a", "true"}}), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(dir / "link.conf"));
    EXPECT_EQ(contents(path("kept.conf")), "[ansicht]\na=true\n");
}

} // namespace
} // namespace wellen
