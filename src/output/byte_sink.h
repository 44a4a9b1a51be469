#pragma once

#include <cstddef>
#include <functional>

namespace wellen {

/// Where a file's bytes go as they are made: a file, a buffer, a download. Returns false when
/// the bytes could not be taken; the writer then stops and reports it.
using ByteSink = std::function<bool(const char *data, std::size_t size)>;

} // namespace wellen
