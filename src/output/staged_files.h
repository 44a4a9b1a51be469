#pragma once

#include "output/byte_sink.h"

#include <sys/types.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace wellen {

/// The files of one command, written whole or not at all: each is first written completely
/// into a temporary file beside its target (every write, the flush to the disk and the close
/// checked), and only commit() puts them in place. A full disk, a missing folder or a name the
/// file system refuses therefore leaves every old file as it was.
///
/// Only regular files are replaced. A target that is a device node, a FIFO or a socket
/// (/dev/null, a pipe) is written into as it is, at commit() and before anything is replaced;
/// a symbolic link keeps pointing where it pointed, and the file it points to is replaced.
///
/// What is staged and not committed is removed when the object goes, and, once
/// removeStagedFilesOnSignals() is called, when a signal ends the process. Open files stay
/// bounded: a staged file is closed once written, so a long series holds none open.
///
/// A staged file is named after its target and the process: ".NAME.wellen-PID-XXXXXX" beside
/// NAME. One left by a process that is gone (killed by SIGKILL, a power cut) is removed by the
/// next write of the same target.
class StagedFiles
{
public:
    /// Why a file could not be written: the name as given, the system's error number (0 where
    /// the reason is the program's own) and the reason in words.
    struct Failure
    {
        std::string file;
        std::string reason;
        int error = 0;
    };

    /// Which targets may be written: any file (exports, which may go to a device or a pipe), or
    /// regular files alone (a file the program keeps for itself, such as its settings), where
    /// anything else is refused and left untouched.
    enum class Targets { AnyFile, RegularFilesOnly };

    explicit StagedFiles(Targets targets = Targets::AnyFile)
        : targets_(targets)
    { }
    ~StagedFiles();
    StagedFiles(const StagedFiles &) = delete;
    StagedFiles &operator=(const StagedFiles &) = delete;

    /// Stages `file` with these bytes. False on failure (see failure()).
    bool write(const std::string &file, std::string_view bytes);
    /// Stages `file` with the bytes `produce` hands to its sink as it makes them; produce
    /// returns an empty string when done, otherwise its reason for stopping (which fails it).
    bool write(const std::string &file,
               const std::function<std::string(const ByteSink &sink)> &produce);
    /// Puts every staged file in place: all of them, or, on a failure, none (what was replaced
    /// already is put back). False on failure (see failure()). Nothing is staged afterwards.
    bool commit();
    /// Drops what is staged; no target is touched.
    void discard();

    const Failure &failure() const { return failure_; }

private:
    struct Staged
    {
        std::string file;           ///< as given, for messages
        std::string target;         ///< where it goes, links followed
        std::string temporary;      ///< the staged regular file; empty for a direct target
        std::string bytes;          ///< a direct target's bytes, written at commit
        void *registered = nullptr; ///< the temporary's entry among those a signal removes
    };

    bool fail(const std::string &file, int error);
    bool fail(const std::string &file, std::string reason);
    void removeLeftovers(const std::string &target);

    Targets targets_;
    std::vector<Staged> staged_;
    std::set<std::string> targetsSeen_;           ///< the staged targets, resolved
    std::set<std::pair<dev_t, ino_t>> filesSeen_; ///< those already there, as files
    /// Per folder, the staged files left there by processes that are gone (read once).
    std::map<std::string, std::vector<std::string>> leftovers_;
    Failure failure_;
};

/// The file a name stands for: its symbolic links followed (a link to a link, a link to a file
/// not yet there) and its folder resolved, so that every name of one file gives one path.
std::string resolvedPath(const std::string &file);

/// True when two names are one file however they reach it: the same file once resolved
/// (`a/../b`, links, relative and absolute names), or two names of one existing file (hard
/// links, the same device and inode).
bool sameFile(const std::string &a, const std::string &b);

/// From now on, when one of these signals ends the process, everything staged and not yet in
/// place is removed first, and the process then ends with that signal as before. While the
/// staged files are put in place (renamed over their targets) the signal waits until they are,
/// so that a command is whole or not at all; a second signal then ends it at once. A signal that
/// is ignored (nohup, a background job) stays ignored. The handler is async-signal-safe.
void removeStagedFilesOnSignals(std::initializer_list<int> ending);

} // namespace wellen
