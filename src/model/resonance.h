#pragma once

#include "model/situation.h"

#include <vector>

namespace wellen {

/// Resonance between a reflecting source and the far end, once the waves have settled: driven
/// at frequency f (Hz), the right-going wave is the geometric series of its round trips,
///   R(x) = A a(x) e^(-i k x) / (1 - z),   Lg(x) = rL A a(2L - x) e^(-i k (2L - x)) / (1 - z),
/// k = omega / c, z = r0 rL a(2L) e^(-i k 2L) with r0 = -1 at the source and rL = -1 at a fixed,
/// +1 at a free far end, a(d) the damping after d px. The medium then swings at x with the
/// amplitude |R + Lg|: at an eigenfrequency (z -> a(2L)) as far as the damping lets it.
double steadyAmplitude(const Situation &s, double f, double x);

/// The largest steady amplitude over the medium: its largest antinode's.
double largestSteadyAmplitude(const Situation &s, double f);
/// The same for several frequencies at once (the damping along the medium worked out once).
std::vector<double> largestSteadyAmplitudes(const Situation &s, const std::vector<double> &fs);

/// The medium's eigenfrequencies from `lowest` to `highest` Hz, with their order n: between the
/// source and a fixed end f_n = n c / (2 L), with a free end f_n = (2n - 1) c / (4 L) (c in px/s,
/// 100 times the px per step).
struct Eigenfrequency
{
    int n;
    double f;
};
std::vector<Eigenfrequency> eigenfrequencies(const Situation &s, double lowest, double highest);

/// How the waves between a reflecting source and the end stand at the situation's step, the
/// source having sent its frequency since step `turned` (-1: since the start, the closed sums):
/// in the first round trip as at a single reflection; after it, undamped, they grow in phase at
/// an eigenmode and beat off it (no standing wave); damped, they settle into a steady standing
/// wave once what the start or the turn set going has died away to 5 % (a(2L) per round trip).
enum class Swing {
    FirstTrip, ///< c t <= 2 L and no turn: the single reflection's standing wave forms
    Growing,   ///< undamped at an eigenmode: the standing wave grows by 2 A a period
    Beats,     ///< undamped off the eigenmodes: beats, no standing wave
    Settling,  ///< damped, not yet settled
    Settled,   ///< damped and settled: a steady standing wave
};
Swing swingOf(const Situation &s, std::int32_t turned = -1);
/// Whether the reflecting source takes part here: it reflects, and the medium has an end (not a
/// boundary) and a length.
bool bothEndsReflect(const Situation &s);

/// The lengths at which the medium resonates for its f and c, the other way round: L_n = n λ/2
/// at a fixed end, (2n - 1) λ/4 at a free one, λ = 100 c / f exactly (not rounded).
double eigenmodeLength(const Situation &s, int n);
/// The order n whose length, to the nearest pixel, is the medium's length; 0 where none is or
/// the medium has no end.
int eigenmodeAt(const Situation &s);
/// The largest order whose length, to the pixel, the drawing area holds; 0 where even the
/// first's does not (or the medium has no end).
int largestEigenmode(const Situation &s);
/// The order whose length is nearest the medium's length, among those the drawing area holds;
/// the higher of two as near; 0 where none fits.
int nearestEigenmode(const Situation &s);

} // namespace wellen
