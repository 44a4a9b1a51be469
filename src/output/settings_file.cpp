/*
 * Reads and writes an INI-style settings file. Reading checks the file's type before and after
 * opening, takes in a bounded amount and leaves the parsing to keepKnown; a refused file yields an
 * outcome and no values. Writing builds the whole text first, makes missing folders and hands the
 * text to StagedFiles, which replaces the old file at commit. Both directions map a key's part
 * before the first slash to a section, and a key without a slash to General, so that keys read
 * back under the names they were written with.
 */
#include "output/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace wellen {

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Walks the text line by line. A key that occurs twice keeps its last value, and a line that is no
// header, comment or key is passed over.
void keepKnown(std::string_view text, const std::vector<std::string> &known,
               std::map<std::string, std::string> &values)
{
    std::string section;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = std::string(trimmed(line.substr(1, line.size() - 2)));
            continue;
        }
        // Only the first equals sign divides: a=b=c gives the key a with the value b=c.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        // Qt's settings put keys without a section under [General].
        const std::string key = (section.empty() || section == "General" ? "" : section + "/")
                                + std::string(trimmed(line.substr(0, equals)));
        if (std::find(known.begin(), known.end(), key) != known.end())
            values[key] = std::string(trimmed(line.substr(equals + 1)));
    }
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The folder and those above it that are missing, each only for its owner (as the folders of a
// user's settings are meant to be).
void makeFolders(const std::string &folder)
{
    struct stat st = {};
    if (folder.empty() || stat(folder.c_str(), &st) == 0)
        return;
    // The recursion climbs until a folder exists; the comparison stops it at the root, whose
    // parent is itself.
    const std::string above = folderOf(folder);
    if (above != folder)
        makeFolders(above);
    // A failure is not reported here: it shows when the file is to be staged in the folder.
    mkdir(folder.c_str(), 0700);
}

} // namespace

SettingsRead readSettingsFile(const std::string &path, const std::vector<std::string> &known)
{
    SettingsRead read;
    const auto refused = [&read](SettingsRead::Outcome outcome, int error = 0) {
        read.outcome = outcome;
        read.error = error;
        return read;
    };
    struct stat st = {};
    if (stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR
                   ? refused(SettingsRead::Outcome::Missing)
                   : refused(SettingsRead::Outcome::Unreadable, errno);
    if (!S_ISREG(st.st_mode))
        return refused(SettingsRead::Outcome::NotRegularFile);
    if (st.st_size > static_cast<off_t>(kSettingsFileMost))
        return refused(SettingsRead::Outcome::TooLarge);
    // Without blocking, should a pipe have taken its place since.
    const int fd = open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refused(SettingsRead::Outcome::Unreadable, errno);
    // One byte more than allowed, so that a file that grew after stat is noticed: 65536 bytes
    // pass, 65537 are too large.
    std::string text(kSettingsFileMost + 1, '\0');
    std::size_t size = 0;
    int error = 0;
    // Asks the descriptor, not the path, because the name may have come to mean another file since
    // stat.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return refused(SettingsRead::Outcome::NotRegularFile);
    }
    while (size < text.size()) {
        const ssize_t got = ::read(fd, text.data() + size, text.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        // Saved at once, since close may change errno.
        if (got < 0)
            error = errno;
        if (got <= 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    close(fd);
    if (error != 0)
        return refused(SettingsRead::Outcome::Unreadable, error);
    if (size > kSettingsFileMost)
        return refused(SettingsRead::Outcome::TooLarge);
    text.resize(size);
    keepKnown(text, known, read.values);
    read.outcome = SettingsRead::Outcome::Read;
    return read;
}

std::optional<StagedFiles::Failure>
writeSettingsFile(const std::string &path,
                  const std::vector<std::pair<std::string, std::string>> &values)
{
    std::string text;
    std::string section = "General";
    bool first = true;
    for (const auto &[key, value] : values) {
        const std::size_t slash = key.find('/');
        const std::string in = slash == std::string::npos ? "General" : key.substr(0, slash);
        // A header is written whenever the section changes, so keys of one section should stand
        // together; otherwise its header is repeated, which reading accepts.
        if (first || in != section)
            text += std::string(first ? "" : "\n") + "[" + in + "]\n";
        first = false;
        section = in;
        text += key.substr(slash == std::string::npos ? 0 : slash + 1) + "=" + value + "\n";
    }
    makeFolders(folderOf(path));
    StagedFiles files(StagedFiles::Targets::RegularFilesOnly);
    if (!files.write(path, text) || !files.commit())
        return files.failure();
    return std::nullopt;
}

} // namespace wellen
