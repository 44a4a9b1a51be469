#include "model/boundary_sines.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace wellen {

namespace {

constexpr double kTwoPi = 6.283185307179586477;

} // namespace

ScaledSines::ScaledSines(std::int64_t a, std::int64_t b, std::int32_t f, std::int64_t full)
    : a_(a)
    , b_(b)
    , numerator_(f / std::gcd(std::int64_t{f}, full))
    , period_(full / std::gcd(std::int64_t{f}, full))
    , values_(static_cast<std::size_t>(period_), kUnknown)
{ }

std::int8_t ScaledSines::compute(std::int64_t index) const
{
    // sin(2 pi index / period) is rational only at the twelfths of a turn: 0, ±1/2, ±1.
    if ((12 * index) % period_ == 0) {
        static constexpr std::int64_t kTwiceSine[12] = {0, 1, 0, 2, 0, 1, 0, -1, 0, -2, 0, -1};
        const std::int64_t twiceSine = kTwiceSine[12 * index / period_];
        // (a / b) sin = (a twiceSine) / (2 b), halfway between two whole numbers when the
        // quotient 2 (a / b) sin is an odd whole number: to even.
        if (twiceSine != 0 && (a_ * twiceSine) % b_ == 0 && ((a_ * twiceSine) / b_) % 2 != 0)
            return static_cast<std::int8_t>(
                std::nearbyint(static_cast<double>((a_ * twiceSine) / b_) / 2.0));
    }
    const double v = static_cast<double>(a_) / static_cast<double>(b_)
                     * std::sin(kTwoPi * static_cast<double>(index) / static_cast<double>(period_));
    return static_cast<std::int8_t>(std::nearbyint(v));
}

} // namespace wellen
