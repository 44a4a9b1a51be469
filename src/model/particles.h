#pragma once

#include "model/wave.h"

#include <cstdint>
#include <vector>

namespace wellen {

/// The medium's particles ("Teilchen", "Longitudinalwelle"): one every kParticleSpacing pixels.
/// They belong to the medium, not to the wave, so f and c do not move them. On a medium with an
/// end they are counted from the end, so that the end, with its node or antinode, is one of them
/// (and with lambda / 4 a multiple of the spacing, every node and antinode); beyond a boundary
/// the second medium's go on at the same spacing.
inline constexpr int kParticleSpacing = 10;

/// Whether the frame shows the particles: "Teilchen", "Longitudinalwelle" or "Nur Teilchen".
constexpr bool showsParticles(const Situation &s)
{
    return s.teilchen || s.longitudinal || s.nurTeilchen;
}
/// Whether the curves are left out: "Nur Teilchen".
constexpr bool hidesCurves(const Situation &s)
{
    return s.nurTeilchen;
}
/// Whether the particles are beads: across the medium always, along it with "Teilchen" (else
/// they are layers, as of air).
constexpr bool particlesAreBeads(const Situation &s)
{
    return s.teilchen || !s.longitudinal;
}

/// The particles' rest places, left to right, within the medium (0..laenge at an end, else up to
/// the drawing area's last column, kLengthRange.maximum).
std::vector<std::int32_t> particlePlaces(const Situation &s);

/// The index in `places` of the marked particle: the one nearest s.markiert, or with
/// markiert 0 the one nearest the middle of the medium (laenge / 2); -1 when there is none.
int markedParticle(const Situation &s, const std::vector<std::int32_t> &places);

/// The scale 1 : n at which a longitudinal picture shifts each particle along the medium (n from
/// 1, 2, 5, 10, 20, ...): the smallest that keeps neighbours at least a third of their spacing
/// apart for every wave of amplitude up to `largest` px (and the shortest wavelength of the
/// situation), so that no two pass each other. Two neighbours of a sine of amplitude A and
/// wavelength lambda differ by at most 2 A sin(pi spacing / lambda).
std::int32_t alongScale(const Situation &s, double largest);

} // namespace wellen
