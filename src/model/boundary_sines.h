#pragma once

#include <cstdint>
#include <vector>

namespace wellen {

/// Round((a / b) sin(2 pi f w / full)) over whole numbers w, for the boundary's rows: the
/// reflected wave (a / b = 50 r, full = 100 c, w = c t - x - laenge) and the transmitted one
/// (a / b = 50 tau, full = 100 c c2, w = t c c2 - laenge c2 - (x - laenge) c).
///
/// The values repeat with period full / gcd(f, full) in w; the phase is reduced exactly in whole
/// numbers and each entry is computed once, on first use, in double precision. Over every f, c
/// and c2 the program offers, a value that is not a tie lies at least 5e-9 from one (f 7, c 35,
/// c2 25, transmitted), a million times what double precision can be off, so the rounding is the
/// exact value's: the same in the page and on the desktop, and the same as the extended-precision
/// evaluation at every step up to far beyond 10^5. Values that lie exactly halfway (sin = ±1/2
/// or ±1 with 2 (a / b) sin odd, such as 2.5 at f 5, c 9, c2 11) round to even.
class ScaledSines
{
public:
    ScaledSines(std::int64_t a, std::int64_t b, std::int32_t f, std::int64_t full);

    std::int64_t period() const { return period_; }
    /// The index of way w in one period.
    std::int64_t indexOf(std::int64_t w) const
    {
        const std::int64_t r = (numerator_ * (w % period_)) % period_;
        return r < 0 ? r + period_ : r;
    }
    /// The index of way w - step where w has `index`, `back` being indexOf(step).
    std::int64_t before(std::int64_t index, std::int64_t back) const
    {
        return index >= back ? index - back : index - back + period_;
    }

    std::int32_t value(std::int64_t index)
    {
        std::int8_t &v = values_[static_cast<std::size_t>(index)];
        if (v == kUnknown)
            v = compute(index);
        return v;
    }

private:
    static constexpr std::int8_t kUnknown = -128;
    std::int8_t compute(std::int64_t index) const;

    std::int64_t a_;
    std::int64_t b_;
    std::int64_t numerator_;
    std::int64_t period_;
    std::vector<std::int8_t> values_;
};

} // namespace wellen
