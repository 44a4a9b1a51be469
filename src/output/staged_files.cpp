#include "output/staged_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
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

// The folder resolved (links, "..") and the name in it; as given where the folder is not there.
std::string inResolvedFolder(const std::string &path)
{
    char *folder = realpath(folderOf(path).c_str(), nullptr);
    if (folder == nullptr)
        return path;
    const std::string name = nameOf(path);
    std::string resolved = folder;
    std::free(folder);
    if (name.empty() || name == "." || name == "..")
        return path;
    return (resolved == "/" ? "" : resolved) + "/" + name;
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

// The staged files of every StagedFiles of the process, for a signal handler to remove. A
// handler may run on any thread at any moment, so all it reads are atomics: names in slots of
// chunks that are never freed, each slot null or a name of its own. A name given up while a
// handler may be reading it stays allocated (the process is ending then).
class Registry
{
public:
    using Slot = std::atomic<char *>;
    static_assert(Slot::is_always_lock_free && std::atomic<int>::is_always_lock_free,
                  "a signal handler may only read atomics that take no lock");

    Slot *add(const std::string &name)
    {
        char *copy = strdup(name.c_str());
        if (copy == nullptr)
            return nullptr;
        const std::lock_guard lock(mutex_);
        Slot *slot = nullptr;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            if (last_ == nullptr || used_ == kChunk) {
                auto *chunk = new Chunk;
                (last_ != nullptr ? last_->next : first_).store(chunk);
                last_ = chunk;
                used_ = 0;
            }
            slot = &last_->slots[used_++];
        }
        slot->store(copy);
        return slot;
    }

    void remove(void *entry)
    {
        auto *slot = static_cast<Slot *>(entry);
        if (slot == nullptr)
            return;
        char *name = slot->exchange(nullptr);
        if (handlers_.load() == 0)
            std::free(name);
        const std::lock_guard lock(mutex_);
        free_.push_back(slot);
    }

    // Async-signal-safe: atomics and unlink() alone.
    void unlinkAll()
    {
        handlers_.fetch_add(1);
        for (Chunk *chunk = first_.load(); chunk != nullptr; chunk = chunk->next.load()) {
            for (Slot &slot : chunk->slots) {
                if (const char *name = slot.load())
                    unlink(name);
            }
        }
    }

private:
    static constexpr std::size_t kChunk = 1024;
    struct Chunk
    {
        Slot slots[kChunk] = {};
        std::atomic<Chunk *> next = nullptr;
    };

    std::atomic<Chunk *> first_ = nullptr;
    std::atomic<int> handlers_ = 0;
    std::mutex mutex_; // adding and removing; never taken by a handler
    Chunk *last_ = nullptr;
    std::size_t used_ = 0; // slots of the last chunk handed out
    std::vector<Slot *> free_;
};

constinit Registry registry;
// Set while staged files are renamed over their targets: a signal then waits (pendingSignal).
constinit std::atomic<int> committing = 0;
constinit std::atomic<int> pendingSignal = 0;

extern "C" void removeStagedAndEnd(int signal)
{
    const int saved = errno;
    if (committing.load() > 0 && pendingSignal.exchange(signal) == 0) {
        errno = saved;
        return;
    }
    registry.unlinkAll();
    // SA_RESETHAND has put the default action back and SA_NODEFER lets it act at once: the
    // process ends as the signal would have ended it.
    raise(signal);
    errno = saved;
}

// Staged files are called ".NAME.wellen-PID-XXXXXX": NAME cut so that the whole fits the
// folder's limit for names whatever the process id (seven digits at most), at a character's
// start, so that the next write of NAME finds what a process that is gone left behind.
constexpr std::string_view kMark = ".wellen-";
constexpr std::size_t kMarkAndNumbers = 1 + kMark.size() + 7 + 1 + 6;

long nameLimit(const std::string &folder)
{
    const long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? limit : NAME_MAX;
}

std::string nameInTemporary(const std::string &target)
{
    std::string name = nameOf(target);
    const long limit = nameLimit(folderOf(target));
    const std::size_t room
        = limit > static_cast<long>(kMarkAndNumbers) ? limit - kMarkAndNumbers : 0;
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xc0u) == 0x80u)
            --cut;
        name.resize(cut);
    }
    return name;
}

// A name for a temporary beside `target`, made by mkostemp.
int makeTemporary(const std::string &target, std::string &name)
{
    name = folderOf(target) + "/." + nameInTemporary(target) + std::string(kMark)
           + std::to_string(getpid()) + "-XXXXXX";
    return mkostemp(name.data(), O_CLOEXEC);
}

// The target's name inside a staged file's name and the process that made it; false for any
// other name.
bool readTemporaryName(std::string_view name, std::string &target, pid_t &process)
{
    const std::size_t mark = name.rfind(kMark);
    if (name.size() < 1 + kMark.size() + 1 + 1 + 6 || name[0] != '.' || mark == std::string::npos
        || mark == 0 || name[name.size() - 7] != '-')
        return false;
    for (const char c : name.substr(name.size() - 6)) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    const std::string_view number
        = name.substr(mark + kMark.size(), name.size() - 7 - mark - kMark.size());
    if (number.empty() || number.size() > 7
        || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    target = std::string(name.substr(1, mark - 1));
    process = static_cast<pid_t>(std::stol(std::string(number)));
    return true;
}

// A signal that came while files were put in place ends the process now that they are.
void endIfSignalled()
{
    committing.fetch_sub(1);
    if (const int signal = pendingSignal.exchange(0)) {
        registry.unlinkAll();
        struct sigaction action = {};
        action.sa_handler = SIG_DFL;
        sigaction(signal, &action, nullptr);
        raise(signal);
    }
}

// A process that is gone leaves its staged files behind; one that runs (ours, or another's we
// may not signal) still needs them.
bool isGone(pid_t process)
{
    return process != getpid() && kill(process, 0) != 0 && errno == ESRCH;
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
    fail(file, std::string(std::strerror(error)));
    failure_.error = error;
    return false;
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
    // One file named twice, by whatever names (sameFile), looked up rather than compared with
    // each: a series may stage many.
    Staged staged{file, resolvedPath(file), {}, {}};
    struct stat st = {};
    const bool exists = stat(staged.target.c_str(), &st) == 0;
    if (targetsSeen_.contains(staged.target)
        || (exists && filesSeen_.contains({st.st_dev, st.st_ino})))
        return fail(file, "named twice");
    if (exists && S_ISDIR(st.st_mode))
        return fail(file, EISDIR);
    if (exists && !S_ISREG(st.st_mode) && targets_ == Targets::RegularFilesOnly)
        return fail(file, "not a regular file");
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
        targetsSeen_.insert(staged.target);
        if (exists)
            filesSeen_.insert({st.st_dev, st.st_ino});
        staged_.push_back(std::move(staged));
        return true;
    }

    if (static_cast<long>(nameOf(staged.target).size()) > nameLimit(folderOf(staged.target)))
        return fail(file, ENAMETOOLONG);
    removeLeftovers(staged.target);
    // The ending signals wait while the file is made and given to their handler: one that came
    // between the two would leave the file behind.
    sigset_t ending;
    sigset_t before;
    sigemptyset(&ending);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
        sigaddset(&ending, signal);
    pthread_sigmask(SIG_BLOCK, &ending, &before);
    const int fd = makeTemporary(staged.target, staged.temporary);
    const int made = errno;
    if (fd >= 0)
        staged.registered = registry.add(staged.temporary);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (fd < 0)
        return fail(file, made);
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
        registry.remove(staged.registered);
        return error != 0 ? fail(file, error) : fail(file, reason);
    }
    targetsSeen_.insert(staged.target);
    if (exists)
        filesSeen_.insert({st.st_dev, st.st_ino});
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

    // The staged files onto the disk before any of them takes the place of an old file, so that
    // a failure here still keeps every old file: a folder's one file by itself, a folder of
    // several (a series) at once.
    std::map<std::string, std::vector<const Staged *>> folders;
    for (const Staged &staged : staged_) {
        if (!staged.temporary.empty())
            folders[folderOf(staged.target)].push_back(&staged);
    }
    for (const auto &[folder, files] : folders) {
        const bool one = files.size() == 1;
        const int fd = one ? open(files.front()->temporary.c_str(), O_RDONLY | O_CLOEXEC)
                           : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int error = fd < 0 ? errno : 0;
        if (fd >= 0 && (one ? fsync(fd) : syncfs(fd)) != 0)
            error = errno;
        if (fd >= 0)
            close(fd);
        if (error != 0) {
            const std::string file = files.front()->file;
            discard();
            return fail(file, error);
        }
    }

    // Then the regular files, each by a rename over its target. The old file is kept under a
    // second name (a hard link) until all are in place, so that a failure can put it back. A
    // signal meanwhile waits until they are in place or back.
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
    committing.fetch_add(1);
    for (const Staged &staged : staged_) {
        if (staged.temporary.empty())
            continue;
        struct stat st = {};
        const bool existed = lstat(staged.target.c_str(), &st) == 0;
        // What became something else since it was staged (a device, a link) is not replaced.
        int error = existed && !S_ISREG(st.st_mode) ? EEXIST : 0;
        std::string kept;
        if (existed && error == 0) {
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
        if (error == 0 && rename(staged.temporary.c_str(), staged.target.c_str()) != 0)
            error = errno;
        if (error != 0) {
            if (!kept.empty())
                unlink(kept.c_str());
            putBack();
            const std::string file = staged.file;
            discard();
            fail(file, error);
            endIfSignalled();
            return false;
        }
        replaced.push_back({&staged, kept, existed});
    }
    for (const Replaced &r : replaced) {
        if (!r.kept.empty())
            unlink(r.kept.c_str());
    }
    for (const Staged &staged : staged_)
        registry.remove(staged.registered);
    staged_.clear();
    targetsSeen_.clear();
    filesSeen_.clear();
    endIfSignalled();
    return true;
}

void StagedFiles::discard()
{
    for (const Staged &staged : staged_) {
        if (!staged.temporary.empty())
            unlink(staged.temporary.c_str());
        registry.remove(staged.registered);
    }
    staged_.clear();
    targetsSeen_.clear();
    filesSeen_.clear();
}

void StagedFiles::removeLeftovers(const std::string &target)
{
    const std::string folder = folderOf(target);
    auto found = leftovers_.find(folder);
    if (found == leftovers_.end()) {
        // The folder is read once: a series of many files in it costs one reading.
        std::vector<std::string> names;
        if (DIR *entries = opendir(folder.c_str())) {
            std::map<pid_t, bool> gone;
            while (const dirent *entry = readdir(entries)) {
                std::string name;
                pid_t process = 0;
                if (!readTemporaryName(entry->d_name, name, process))
                    continue;
                const auto known = gone.find(process);
                if (known == gone.end() ? (gone[process] = isGone(process)) : known->second)
                    names.emplace_back(entry->d_name);
            }
            closedir(entries);
        }
        found = leftovers_.emplace(folder, std::move(names)).first;
    }
    const std::string name = nameInTemporary(target);
    std::erase_if(found->second, [&](const std::string &leftover) {
        std::string of;
        pid_t process = 0;
        if (!readTemporaryName(leftover, of, process) || of != name)
            return false;
        const std::string path = folder + "/" + leftover;
        struct stat st = {};
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            unlink(path.c_str());
        return true;
    });
}

std::string resolvedPath(const std::string &file)
{
    return inResolvedFolder(followLinks(file));
}

bool sameFile(const std::string &a, const std::string &b)
{
    if (resolvedPath(a) == resolvedPath(b))
        return true;
    struct stat first = {};
    struct stat second = {};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0
           && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

void removeStagedFilesOnSignals(std::initializer_list<int> ending)
{
    for (const int signal : ending) {
        struct sigaction old = {};
        if (sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN)
            continue;
        struct sigaction action = {};
        action.sa_handler = removeStagedAndEnd;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        sigaction(signal, &action, nullptr);
    }
}

} // namespace wellen
