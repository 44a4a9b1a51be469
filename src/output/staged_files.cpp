#include "output/staged_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace wellen {

namespace {

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a name stands for once its symbolic links are followed (a link to a link, a link to
// a file not yet there): replacing that file keeps every link pointing where it pointed. A loop
// ends here and fails later, when the file is opened.
std::string followLinks(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st = {};
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t size = readlink(path.c_str(), target.data(), target.size());
        if (size < 0)
            return path;
        target.resize(static_cast<std::size_t>(size));
        path = target.starts_with('/') ? target : folderOf(path) + "/" + target;
    }
    return path;
}

// Every byte, however the system splits the write; false with errno set otherwise.
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A name for a temporary beside `target`, made by mkstemp: short, so that a long target name
// does not make it too long.
int makeTemporary(const std::string &target, std::string &name)
{
    name = folderOf(target) + "/.wellen-XXXXXX";
    return mkostemp(name.data(), O_CLOEXEC);
}

mode_t newFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

StagedFiles::~StagedFiles()
{
    discard();
}

bool StagedFiles::fail(const std::string &file, int error)
{
    return fail(file, std::string(std::strerror(error)));
}

bool StagedFiles::fail(const std::string &file, std::string reason)
{
    failure_ = {file, std::move(reason)};
    return false;
}

bool StagedFiles::write(const std::string &file, std::string_view bytes)
{
    return write(file, [bytes](const ByteSink &sink) {
        return sink(bytes.data(), bytes.size()) ? std::string() : std::string("write failed");
    });
}

bool StagedFiles::write(const std::string &file,
                        const std::function<std::string(const ByteSink &)> &produce)
{
    Staged staged{file, followLinks(file), {}, {}};
    for (const Staged &other : staged_) {
        if (other.target == staged.target)
            return fail(file, "named twice");
    }
    struct stat st = {};
    const bool exists = stat(staged.target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        return fail(file, EISDIR);
    // A file the user may not write stays, as it would for any other tool.
    if (exists && access(staged.target.c_str(), W_OK) != 0)
        return fail(file, errno);

    if (exists && !S_ISREG(st.st_mode)) {
        // A device, a FIFO or a socket takes the bytes as they are, at commit.
        const ByteSink keep = [&staged](const char *data, std::size_t size) {
            staged.bytes.append(data, size);
            return true;
        };
        std::string reason = produce(keep);
        if (!reason.empty())
            return fail(file, std::move(reason));
        staged_.push_back(std::move(staged));
        return true;
    }

    const long nameMax = pathconf(folderOf(staged.target).c_str(), _PC_NAME_MAX);
    if (static_cast<long>(nameOf(staged.target).size()) > (nameMax > 0 ? nameMax : NAME_MAX))
        return fail(file, ENAMETOOLONG);
    const int fd = makeTemporary(staged.target, staged.temporary);
    if (fd < 0)
        return fail(file, errno);
    // The replaced file keeps its permissions and, where allowed, its owner.
    if (exists) {
        (void)fchmod(fd, st.st_mode & 07777);
        (void)fchown(fd, st.st_uid, st.st_gid);
    } else {
        (void)fchmod(fd, newFileMode());
    }
    int error = 0;
    const ByteSink sink = [fd, &error](const char *data, std::size_t size) {
        if (error == 0 && !writeAll(fd, std::string_view(data, size)))
            error = errno;
        return error == 0;
    };
    const std::string reason = produce(sink);
    // Some file systems report a full disk only when the file is closed.
    if (close(fd) != 0 && error == 0 && reason.empty())
        error = errno;
    if (error != 0 || !reason.empty()) {
        unlink(staged.temporary.c_str());
        return error != 0 ? fail(file, error) : fail(file, reason);
    }
    staged_.push_back(std::move(staged));
    return true;
}

bool StagedFiles::commit()
{
    // Devices and pipes first: what they took cannot be taken back, so nothing has been
    // replaced yet if one of them fails.
    for (const Staged &staged : staged_) {
        if (!staged.temporary.empty())
            continue;
        const int fd = open(staged.target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        int error = fd < 0 ? errno : 0;
        if (fd >= 0) {
            if (!writeAll(fd, staged.bytes))
                error = errno;
            if (close(fd) != 0 && error == 0)
                error = errno;
        }
        if (error != 0) {
            const std::string file = staged.file;
            discard();
            return fail(file, error);
        }
    }

    // The staged files onto the disk, once for each folder (a series is one), before any of
    // them takes the place of an old file: a failure here still keeps every old file.
    std::vector<std::string> folders;
    for (const Staged &staged : staged_) {
        const std::string folder = folderOf(staged.target);
        if (staged.temporary.empty()
            || std::find(folders.begin(), folders.end(), folder) != folders.end())
            continue;
        folders.push_back(folder);
        const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int error = fd < 0 || syncfs(fd) == 0 ? 0 : errno;
        if (fd >= 0)
            close(fd);
        if (error != 0) {
            const std::string file = staged.file;
            discard();
            return fail(file, error);
        }
    }

    // Then the regular files, each by a rename over its target. The old file is kept under a
    // second name (a hard link) until all are in place, so that a failure can put it back.
    struct Replaced
    {
        const Staged *staged;
        std::string kept; ///< the old file's second name; empty: there was none
        bool existed;
    };
    std::vector<Replaced> replaced;
    const auto putBack = [&replaced] {
        for (auto it = replaced.rbegin(); it != replaced.rend(); ++it) {
            if (!it->kept.empty())
                rename(it->kept.c_str(), it->staged->target.c_str());
            else if (!it->existed)
                unlink(it->staged->target.c_str());
        }
    };
    for (const Staged &staged : staged_) {
        if (staged.temporary.empty())
            continue;
        struct stat st = {};
        const bool existed = lstat(staged.target.c_str(), &st) == 0;
        std::string kept;
        if (existed) {
            const int fd = makeTemporary(staged.target, kept);
            if (fd >= 0) {
                close(fd);
                unlink(kept.c_str());
                if (link(staged.target.c_str(), kept.c_str()) != 0)
                    kept.clear();
            } else {
                kept.clear();
            }
        }
        if (rename(staged.temporary.c_str(), staged.target.c_str()) != 0) {
            const int error = errno;
            if (!kept.empty())
                unlink(kept.c_str());
            putBack();
            const std::string file = staged.file;
            discard();
            return fail(file, error);
        }
        replaced.push_back({&staged, kept, existed});
    }
    for (const Replaced &r : replaced) {
        if (!r.kept.empty())
            unlink(r.kept.c_str());
    }
    staged_.clear();
    return true;
}

void StagedFiles::discard()
{
    for (const Staged &staged : staged_) {
        if (!staged.temporary.empty())
            unlink(staged.temporary.c_str());
    }
    staged_.clear();
}

} // namespace wellen
