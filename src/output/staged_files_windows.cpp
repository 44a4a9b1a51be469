// The files of one command written whole or not at all, on Windows: the same promise as on
// Linux (staged_files.cpp), with Windows' own calls. Names are UTF-8, as the tool takes its
// wide command line; each is opened by its wide form, so that every name the file system allows
// works, Umlauts included.

#include "output/staged_files.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <utility>

namespace wellen {

namespace {

std::wstring wide(const std::string &utf8)
{
    if (utf8.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                         static_cast<int>(utf8.size()), nullptr, 0);
    if (size <= 0)
        return {};
    std::wstring result(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                        result.data(), size);
    return result;
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos)
        return ".";
    return path.substr(0, slash + 1);
}

// The system's error number that a Windows error stands for (the window and the page word a
// failure by it), 0 where there is none.
int errnoOf(DWORD error)
{
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    default:
        return 0;
    }
}

// The reasons as the Linux tool words them, so that a message reads the same on both systems;
// others in Windows' own words.
std::string reasonOf(DWORD error)
{
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "No space left on device";
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return "No such file or directory";
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return "Permission denied";
    case ERROR_FILENAME_EXCED_RANGE:
        return "File name too long";
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
        return "Invalid argument";
    default:
        break;
    }
    char *text = nullptr;
    const DWORD size = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                          | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, error, MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT),
                                      reinterpret_cast<char *>(&text), 0, nullptr);
    std::string reason
        = size > 0 && text ? std::string(text, size) : "error " + std::to_string(error);
    if (text)
        LocalFree(text);
    while (!reason.empty()
           && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
        reason.pop_back();
    return reason;
}

// Every byte, however the system splits the write.
bool writeAll(HANDLE file, const char *data, std::size_t size)
{
    while (size > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, data, chunk, &written, nullptr))
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// A new file beside `target`, opened for writing; its name in `name`.
HANDLE makeTemporary(const std::string &target, std::string &name)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folderOf(target) + ".wellen-" + std::to_string(GetCurrentProcessId()) + "-"
               + std::to_string(++counter);
        const HANDLE file = CreateFileW(wide(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

// What an existing name is: a regular file (or nothing), a folder, or something that takes bytes
// as they come (the NUL device, a console, a pipe).
enum class Kind { File, Folder, Stream };

Kind kindOf(const std::wstring &name, bool &exists)
{
    const DWORD attributes = GetFileAttributesW(name.c_str());
    exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Kind::Folder;
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Kind::File;
    exists = true;
    const DWORD type = GetFileType(file);
    CloseHandle(file);
    return type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE ? Kind::Stream : Kind::File;
}

// The staged temporaries not yet in place, for a signal to remove: Windows runs a signal's
// handler on a thread of its own (Ctrl+C), so the list is locked.
std::mutex stagedLock;
std::vector<std::wstring> *stagedNow = nullptr;

void registerStaged(const std::string &temporary)
{
    const std::lock_guard<std::mutex> lock(stagedLock);
    if (!stagedNow)
        stagedNow = new std::vector<std::wstring>();
    stagedNow->push_back(wide(temporary));
}

void unregisterStaged(const std::string &temporary)
{
    const std::lock_guard<std::mutex> lock(stagedLock);
    if (!stagedNow)
        return;
    const std::wstring name = wide(temporary);
    stagedNow->erase(std::remove(stagedNow->begin(), stagedNow->end(), name), stagedNow->end());
}

void removeStagedAndEnd(int signal)
{
    {
        const std::lock_guard<std::mutex> lock(stagedLock);
        if (stagedNow) {
            for (const std::wstring &name : *stagedNow)
                DeleteFileW(name.c_str());
        }
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

std::string resolvedPath(const std::string &file)
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::u8path(file);
    const std::filesystem::path resolved
        = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    const std::u8string name
        = (error ? std::filesystem::absolute(path).lexically_normal() : resolved).u8string();
    return std::string(name.begin(), name.end());
}

bool sameFile(const std::string &a, const std::string &b)
{
    // Names on Windows are the same file whatever their case.
    return CompareStringOrdinal(wide(resolvedPath(a)).c_str(), -1, wide(resolvedPath(b)).c_str(),
                                -1, TRUE)
           == CSTR_EQUAL;
}

void removeStagedFilesOnSignals(std::initializer_list<int> ending)
{
    for (const int signal : ending) {
        void (*before)(int) = std::signal(signal, removeStagedAndEnd);
        // An ignored signal stays ignored.
        if (before == SIG_IGN)
            std::signal(signal, SIG_IGN);
    }
}

StagedFiles::~StagedFiles()
{
    discard();
}

bool StagedFiles::fail(const std::string &file, int error)
{
    failure_ = {file, reasonOf(static_cast<DWORD>(error)), errnoOf(static_cast<DWORD>(error))};
    return false;
}

bool StagedFiles::fail(const std::string &file, std::string reason)
{
    failure_ = {file, std::move(reason), 0};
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
    Staged staged{file, file, {}, {}, nullptr};
    const std::wstring target = wide(file);
    if (target.empty())
        return fail(file, "Invalid argument");
    for (const Staged &other : staged_) {
        if (CompareStringOrdinal(wide(other.target).c_str(), -1, target.c_str(), -1, TRUE)
            == CSTR_EQUAL)
            return fail(file, "named twice");
    }
    bool exists = false;
    const Kind kind = kindOf(target, exists);
    if (kind == Kind::Folder)
        return fail(file, "Is a directory");
    // A file the user may not write stays, as it would for any other tool.
    if (exists && kind == Kind::File
        && (GetFileAttributesW(target.c_str()) & FILE_ATTRIBUTE_READONLY))
        return fail(file, "Permission denied");

    if (kind == Kind::Stream && targets_ == Targets::RegularFilesOnly)
        return fail(file, "not a regular file");
    if (kind == Kind::Stream) {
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

    const HANDLE handle = makeTemporary(staged.target, staged.temporary);
    if (handle == INVALID_HANDLE_VALUE)
        return fail(file, static_cast<int>(GetLastError()));
    registerStaged(staged.temporary);
    DWORD error = 0;
    const ByteSink sink = [handle, &error](const char *data, std::size_t size) {
        if (error == 0 && !writeAll(handle, data, size))
            error = GetLastError();
        return error == 0;
    };
    const std::string reason = produce(sink);
    // Onto the disk before it may take the old file's place.
    if (error == 0 && reason.empty() && !FlushFileBuffers(handle))
        error = GetLastError();
    if (!CloseHandle(handle) && error == 0 && reason.empty())
        error = GetLastError();
    if (error != 0 || !reason.empty()) {
        DeleteFileW(wide(staged.temporary).c_str());
        unregisterStaged(staged.temporary);
        return error != 0 ? fail(file, static_cast<int>(error)) : fail(file, reason);
    }
    staged_.push_back(std::move(staged));
    return true;
}

bool StagedFiles::commit()
{
    // Devices and pipes first: what they took cannot be taken back.
    for (const Staged &staged : staged_) {
        if (!staged.temporary.empty())
            continue;
        const HANDLE file
            = CreateFileW(wide(staged.target).c_str(), GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        DWORD error = file == INVALID_HANDLE_VALUE ? GetLastError() : 0;
        if (file != INVALID_HANDLE_VALUE) {
            if (!writeAll(file, staged.bytes.data(), staged.bytes.size()))
                error = GetLastError();
            CloseHandle(file);
        }
        if (error != 0) {
            const std::string name = staged.file;
            discard();
            return fail(name, static_cast<int>(error));
        }
    }

    // Then the files, each moved over its target. The old file is kept under a second name (a
    // hard link) until all are in place, so that a failure can put it back.
    struct Replaced
    {
        const Staged *staged;
        std::string kept;
        bool existed;
    };
    std::vector<Replaced> replaced;
    const auto putBack = [&replaced] {
        for (auto it = replaced.rbegin(); it != replaced.rend(); ++it) {
            const std::wstring target = wide(it->staged->target);
            if (!it->kept.empty())
                MoveFileExW(wide(it->kept).c_str(), target.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
            else if (!it->existed)
                DeleteFileW(target.c_str());
        }
    };
    for (const Staged &staged : staged_) {
        if (staged.temporary.empty())
            continue;
        const std::wstring target = wide(staged.target);
        const bool existed = GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES;
        std::string kept;
        if (existed) {
            const HANDLE file = makeTemporary(staged.target, kept);
            if (file != INVALID_HANDLE_VALUE) {
                CloseHandle(file);
                DeleteFileW(wide(kept).c_str());
                if (!CreateHardLinkW(wide(kept).c_str(), target.c_str(), nullptr))
                    kept.clear();
            } else {
                kept.clear();
            }
        }
        if (!MoveFileExW(wide(staged.temporary).c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            const DWORD error = GetLastError();
            if (!kept.empty())
                DeleteFileW(wide(kept).c_str());
            putBack();
            const std::string name = staged.file;
            discard();
            return fail(name, static_cast<int>(error));
        }
        unregisterStaged(staged.temporary);
        replaced.push_back({&staged, kept, existed});
    }
    for (const Replaced &r : replaced) {
        if (!r.kept.empty())
            DeleteFileW(wide(r.kept).c_str());
    }
    staged_.clear();
    return true;
}

void StagedFiles::discard()
{
    for (const Staged &staged : staged_) {
        if (!staged.temporary.empty()) {
            DeleteFileW(wide(staged.temporary).c_str());
            unregisterStaged(staged.temporary);
        }
    }
    staged_.clear();
}

} // namespace wellen
