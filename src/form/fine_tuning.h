#pragma once

#include "model/situation.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace wellen {

/// The frequencies the fine tuning can set, in tenths of a hertz: the scroll bar's range.
inline constexpr Range kFrequencyTenthsRange{
    10 * kFrequencyRange.minimum, 10 * kFrequencyRange.maximum, 10 * kFrequencyRange.start};

/// A frequency as a teacher types it or a link and wellen-frame write it: "10", "10,3" or
/// "10.3" (or "10,30"), spaces around it and " Hz" after it allowed; in tenths of a hertz,
/// whatever its size (the caller holds it to a range). Nothing where it is no number or finer
/// than a tenth.
std::optional<std::int64_t> readFrequencyTenths(std::string_view text);

} // namespace wellen
