#pragma once

#include "output/staged_files.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wellen {

/// The program's settings file: `key=value` lines under `[section]` headers, as Qt's settings
/// have always written it, so that a file kept by an earlier version is read as it was. A key is
/// named "section/key".
///
/// Only a regular file (or what a symbolic link points to) is read or replaced; anything else (a
/// device, a pipe, a folder) is neither read nor written, so that opening it can neither block
/// the start nor turn a device into a file. Reading is bounded, and only the keys asked for are
/// kept: junk in the file is dropped the next time it is written.
inline constexpr std::size_t kSettingsFileMost = 64 * 1024;

struct SettingsRead
{
    enum class Outcome {
        Read,           ///< read; `values` holds the keys asked for that it has
        Missing,        ///< not there (nor its folder): nothing to read, written when asked
        NotRegularFile, ///< a device, a pipe, a folder: not read, and never written
        TooLarge,       ///< beyond kSettingsFileMost: not read, replaced when next written
        Unreadable,     ///< the system refused it (`error`): not read, replaced when written
    };
    Outcome outcome = Outcome::Missing;
    int error = 0;
    std::map<std::string, std::string> values;
};

/// The keys of `known` that the file at `path` holds, with their values as written.
SettingsRead readSettingsFile(const std::string &path, const std::vector<std::string> &known);

/// Replaces the file at `path` (a regular file, or none yet; a link is followed) by these keys
/// and values, whole or not at all and flushed to the disk; its folder is made if missing.
/// Nothing on success, otherwise why not.
std::optional<StagedFiles::Failure>
writeSettingsFile(const std::string &path,
                  const std::vector<std::pair<std::string, std::string>> &values);

} // namespace wellen
