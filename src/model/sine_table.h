#pragma once

#include <cstdint>
#include <vector>

namespace wellen {

/// Round(50 sin(omega k / c)) for one frequency f and speed c, over whole numbers k.
///
/// Every displacement of a row is such a value: the incident phase omega (t - x / c) is
/// omega k / c with k = c t - x, the reflected one has k = c t - x - laenge. The values repeat
/// with period 100 c / gcd(f, 100 c) in k, at most 4000 entries, each computed on first use.
///
/// The rows are defined by a particular order of floating-point operations, which a table
/// evaluation does not follow; the two results differ by far less than 1e-9 pixels before
/// rounding (phases up to 2e5 radians, 64-bit mantissas), so they round alike unless the value
/// lies within that distance of a rounding tie. Entries closer to a tie than `tieMargin` are
/// marked, and the caller then evaluates that position the defined way.
class SineTable
{
public:
    static constexpr long double kDefaultTieMargin = 1e-6L;
    /// Returned by value() where the table cannot decide the rounding.
    static constexpr std::int32_t kNearTie = 127;

    SineTable(std::int32_t f, std::int32_t c, long double tieMargin = kDefaultTieMargin);

    std::int32_t f() const { return f_; }
    std::int32_t c() const { return c_; }
    std::int32_t period() const { return period_; }

    /// Index into one period for any whole k, negative ones included.
    std::int32_t indexOf(std::int64_t k) const
    {
        const auto r = static_cast<std::int32_t>(k % period_);
        return r < 0 ? r + period_ : r;
    }

    /// Round(50 sin(omega k / c)) for k = index, or kNearTie.
    std::int32_t value(std::int32_t index)
    {
        std::int8_t &v = values_[static_cast<std::size_t>(index)];
        if (v == kUnknown)
            v = compute(index);
        return v;
    }

private:
    static constexpr std::int8_t kUnknown = -128;

    std::int8_t compute(std::int32_t k) const;

    std::int32_t f_;
    std::int32_t c_;
    std::int32_t period_;
    long double tieMargin_;
    std::vector<std::int8_t> values_;
};

struct WaveState;
enum class EndMode;
enum class Direction;

/// Rechne with a given table, which must be one for s.f and s.c.
void Rechne(WaveState &s, EndMode mode, Direction direction, SineTable &table);

} // namespace wellen
