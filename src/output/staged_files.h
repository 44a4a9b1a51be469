#pragma once

#include "output/byte_sink.h"

#include <functional>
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
/// What is staged and not committed is removed when the object goes. Open files stay bounded:
/// a staged file is closed once written, so a long series holds none open.
class StagedFiles
{
public:
    /// Why a file could not be written: the name as given and the system's reason.
    struct Failure
    {
        std::string file;
        std::string reason;
    };

    StagedFiles() = default;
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
        std::string file;      ///< as given, for messages
        std::string target;    ///< where it goes, links followed
        std::string temporary; ///< the staged regular file; empty for a direct target
        std::string bytes;     ///< a direct target's bytes, written at commit
    };

    bool fail(const std::string &file, int error);
    bool fail(const std::string &file, std::string reason);

    std::vector<Staged> staged_;
    Failure failure_;
};

} // namespace wellen
