#include "wave.h"

#include <cmath>

namespace wellen {

namespace {

// 2 pi in extended precision, to the digits the original constant carries.
constexpr long double kTwoPi = 6.283185307179586477L;

// Round(50 sin(phase)), to nearest with ties to even (the default rounding mode).
std::int32_t displacement(long double phase)
{
    return static_cast<std::int32_t>(std::nearbyintl(kAmplitude * std::sin(phase)));
}

} // namespace

std::int32_t wavelength(std::int32_t f, std::int32_t c)
{
    return static_cast<std::int32_t>(
        std::nearbyintl(static_cast<long double>(100 * c) / static_cast<long double>(f)));
}

bool hasRunItsCourse(const WaveState &s)
{
    return s.c * s.t >= 2 * s.laenge;
}

void Rechne(WaveState &s, int mode, int direction)
{
    // One step is 1/100 s of the oscillation at f Hz: the phase advances by omega per step.
    const long double omega = (static_cast<long double>(s.f) * kTwoPi) / 100.0L;
    const long double c = s.c;
    const long double t = s.t;
    const std::int32_t up = direction == kNachOben ? 1 : -1;

    if (mode <= kUnendlichLang) {
        for (int x = 0; x <= kLastPosition; ++x) {
            // The oscillation at position 0 arrives at x after x / c steps.
            const long double q = static_cast<long double>(x) / c;
            s.einlaufend[x] = up * displacement(omega * (t - q));
        }
        return;
    }

    // The reflected wave is the incident one delayed by the travel time to the end; a fixed end
    // inverts it, a free end keeps its sign. Index x holds it at distance x from the end.
    const std::int32_t reflectedSign = mode == kFestesEnde ? -up : up;
    const long double toEnd = static_cast<long double>(s.laenge) / c;
    for (int x = 0; x <= s.laenge; ++x) {
        const long double q = static_cast<long double>(x) / c;
        s.einlaufend[x] = up * displacement(omega * (t - q));
        s.reflektiert[x] = reflectedSign * displacement(omega * ((t - q) - toEnd));
    }
    for (int x = 0; x <= s.laenge; ++x)
        s.summe[x] = s.einlaufend[x] + s.reflektiert[s.laenge - x];
}

} // namespace wellen
