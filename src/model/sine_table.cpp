/*
 * Sizes the table to one period and computes single entries on demand, marking those too near a
 * rounding tie.
 */
#include "model/sine_table.h"

#include "model/wave.h"

#include <cmath>
#include <numeric>

namespace wellen {

// With f 8 and c 5, 500 / gcd(8, 500) gives 125 entries, two whole oscillations.
SineTable::SineTable(std::int32_t f, std::int32_t c, long double tieMargin)
    : f_(f)
    , c_(c)
    , period_(kStepsPerSecond * c / std::gcd(f, kStepsPerSecond * c))
    , tieMargin_(tieMargin)
    , values_(static_cast<std::size_t>(period_), kUnknown)
{ }

std::int8_t SineTable::compute(std::int32_t k) const
{
    const long double v
        = kAmplitude * std::sin(angularStep(f_) * (static_cast<long double>(k) / c_));
    // Distance from the nearest n + 1/2, where rounding would tip.
    const long double tie = std::fabs(v - std::floor(v) - 0.5L);
    if (tie < tieMargin_)
        return kNearTie;
    // At most 50 in magnitude, so it fits and never equals the markers 127 and -128.
    return static_cast<std::int8_t>(std::nearbyint(v));
}

} // namespace wellen
