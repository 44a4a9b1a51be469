#pragma once

#include "model/wave.h"

#include <cmath>
#include <cstdint>

namespace wellen::test {

/// The rows by their definition, worked out here on their own, to check the program's: for a
/// place x, q = x / c; the incident phase omega (t - q), the reflected one omega ((t - q) -
/// laenge / c), omega = (f 2 pi) / 100 in extended precision; each value Round(50 sin(phase)), ties
/// to even, the sign applied after the rounding (inverted at a fixed end, both inverted "nach
/// unten"); the sum pairs the values of one place. With a single crest, a value only where it
/// lies within half a period behind its front: 0 <= c t - d < 50 c / f for the way d it has come.
/// The plain modes only (no boundary, no reflecting source, no damping).
inline void referenceRows(WaveState &s, EndMode mode, Direction direction)
{
    const long double omega = (static_cast<long double>(s.f) * 6.283185307179586477L) / 100.0L;
    const auto value = [&](int x, long double toEnd) {
        const long double q = static_cast<long double>(x) / s.c;
        const long double phase = omega * ((static_cast<long double>(s.t) - q) - toEnd);
        return static_cast<std::int32_t>(std::nearbyint(50.0L * std::sin(phase)));
    };
    const auto arrived = [&](std::int64_t way) {
        if (!s.puls)
            return true;
        const std::int64_t ahead = std::int64_t{s.c} * s.t - way;
        return ahead >= 0 && ahead * s.f < 50 * std::int64_t{s.c};
    };
    const std::int32_t up = direction == kNachOben ? 1 : -1;
    s.ende = mode;
    s.richtung = direction;
    if (mode == kUnendlichLang) {
        for (int x = 0; x <= kLastPosition; ++x)
            s.einlaufend[x] = arrived(x) ? up * value(x, 0.0L) : 0;
        return;
    }
    const long double toEnd = static_cast<long double>(s.laenge) / s.c;
    const std::int32_t reflected = mode == kFestesEnde ? -up : up;
    for (int x = 0; x <= s.laenge; ++x) {
        s.einlaufend[x] = arrived(x) ? up * value(x, 0.0L) : 0;
        // At distance x from the end, the way there and back is laenge + x.
        s.reflektiert[x] = arrived(std::int64_t{s.laenge} + x) ? reflected * value(x, toEnd) : 0;
    }
    for (int x = 0; x <= s.laenge; ++x)
        s.summe[x] = s.einlaufend[x] + s.reflektiert[s.laenge - x];
}

} // namespace wellen::test
