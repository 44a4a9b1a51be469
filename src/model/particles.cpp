#include "model/particles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace wellen {

std::vector<std::int32_t> particlePlaces(const Situation &s)
{
    const std::int32_t last = kLengthRange.maximum;
    std::vector<std::int32_t> places;
    if (!hasEnd(s.ende)) {
        for (std::int32_t x = 0; x <= last; x += kParticleSpacing)
            places.push_back(x);
        return places;
    }
    for (std::int32_t x = s.laenge % kParticleSpacing; x <= s.laenge; x += kParticleSpacing)
        places.push_back(x);
    if (s.ende == kUebergang) {
        for (std::int32_t x = s.laenge + kParticleSpacing; x <= last; x += kParticleSpacing)
            places.push_back(x);
    }
    return places;
}

int markedParticle(const Situation &s, const std::vector<std::int32_t> &places)
{
    const std::int32_t wanted = s.markiert > 0 ? s.markiert : s.laenge / 2;
    int nearest = -1;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (nearest < 0 || std::abs(places[i] - wanted) < std::abs(places[nearest] - wanted))
            nearest = static_cast<int>(i);
    }
    return nearest;
}

std::int32_t alongScale(const Situation &s, double largest)
{
    // How close two neighbours come in a medium of this speed, whose waves reach `share` of the
    // largest displacement.
    const auto closestIn = [&](std::int32_t c, double share) {
        const double lambda = double{kStepsPerSecond} * c / s.f;
        return 2 * share * largest
               * std::sin(
                   std::min(std::numbers::pi * kParticleSpacing / lambda, std::numbers::pi / 2));
    };
    double closest = closestIn(s.c, 1.0);
    // Beyond a boundary the transmitted wave alone, tau 50 of the sum's room of 100.
    if (s.ende == kUebergang && s.c2 > 0)
        closest = std::max(closest, closestIn(s.c2, transmissionFactor(s) / 2));
    // Shifted by closest / n at most, neighbours stay at least a third of their spacing apart.
    for (std::int32_t scale = 1;; scale *= 10) {
        for (const std::int32_t step : {1, 2, 5}) {
            if (closest <= scale * step * (2.0 / 3.0) * kParticleSpacing || scale * step >= 1000000)
                return scale * step;
        }
    }
}

} // namespace wellen
