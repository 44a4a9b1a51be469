/*
 * Works out how a wave driven at one side and reflected at the far end builds up, with no state
 * kept between calls. One half goes from frequency to amplitude through the closed sum of all
 * round trips; the other goes from the medium's length to the order of the eigenmode that fits it,
 * compared in whole pixels. The classification of the swing joins the two views: undamped it rests
 * on the order found for the length, damped on how much of the start is left.
 */
#include "model/resonance.h"

#include "model/wave.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace wellen {

namespace {

constexpr double kTwoPi = 6.283185307179586477;

// The share of an amplitude left after `distance` px, daempfung being the percentage lost per 100
// px: at 10, a path of 200 px leaves 0.9^2 = 0.81.
double damped(const Situation &s, double distance)
{
    return s.daempfung > 0 ? std::pow(1.0 - s.daempfung / 100.0, distance / 100.0) : 1.0;
}

} // namespace

double steadyAmplitude(const Situation &s, double f, double x)
{
    using namespace std::complex_literals;
    const double L = s.laenge;
    const double k = kTwoPi * f / (double{kStepsPerSecond} * s.c); // per px
    const double rL = s.ende == kFestesEnde ? -1.0 : 1.0;
    // The factor of one full round trip. Its leading minus is the source's own reflection; with
    // damping |z| stays below 1, which keeps the divisor 1 - z away from zero.
    const std::complex<double> z = -rL * damped(s, 2 * L) * std::exp(-1i * k * 2.0 * L);
    const std::complex<double> swing
        = damped(s, x) * std::exp(-1i * k * x)
          + rL * damped(s, 2 * L - x) * std::exp(-1i * k * (2 * L - x));
    return kAmplitude * std::abs(swing) / std::abs(1.0 - z);
}

double largestSteadyAmplitude(const Situation &s, double f)
{
    return largestSteadyAmplitudes(s, {f}).front();
}

std::vector<double> largestSteadyAmplitudes(const Situation &s, const std::vector<double> &fs)
{
    // |R + Lg|^2 / A^2 |1 - z|^-2 = a(x)^2 + a(2L - x)^2 + 2 rL a(x) a(2L - x) cos(2 k (L - x)):
    // one cosine a place; a place every half pixel finds the largest antinode to well within a
    // pixel's worth of its height.
    using namespace std::complex_literals;
    const double L = s.laenge;
    const double rL = s.ende == kFestesEnde ? -1.0 : 1.0;
    std::vector<double> places, squares, crossed;
    for (double x = 0.0; x <= L; x += 0.5) {
        const double near = damped(s, x);
        const double far = damped(s, 2 * L - x);
        // The phase between the two waves depends on the distance from the end, so that is what is
        // kept, not x.
        places.push_back(L - x);
        squares.push_back(near * near + far * far);
        crossed.push_back(2 * rL * near * far);
    }
    std::vector<double> amplitudes;
    amplitudes.reserve(fs.size());
    for (const double f : fs) {
        const double k = kTwoPi * f / (double{kStepsPerSecond} * s.c);
        double largest = 0.0;
        for (std::size_t i = 0; i < places.size(); ++i)
            largest = std::max(largest, squares[i] + crossed[i] * std::cos(2 * k * places[i]));
        const std::complex<double> z = -rL * damped(s, 2 * L) * std::exp(-1i * k * 2.0 * L);
        amplitudes.push_back(kAmplitude * std::sqrt(std::max(largest, 0.0)) / std::abs(1.0 - z));
    }
    return amplitudes;
}

std::vector<Eigenfrequency> eigenfrequencies(const Situation &s, double lowest, double highest)
{
    std::vector<Eigenfrequency> found;
    if (s.laenge <= 0)
        return found;
    const double cPerSecond = double{kStepsPerSecond} * s.c;
    const bool fixed = s.ende == kFestesEnde;
    // n also counts orders below `lowest`, so each hit carries its true order. The frequencies
    // rise with n, which ends the loop; the 1e-9 keeps one lying on a bound despite rounding.
    for (int n = 1;; ++n) {
        const double f = fixed ? n * cPerSecond / (2.0 * s.laenge)
                               : (2 * n - 1) * cPerSecond / (4.0 * s.laenge);
        if (f > highest + 1e-9)
            break;
        if (f >= lowest - 1e-9)
            found.push_back({n, f});
    }
    return found;
}

bool bothEndsReflect(const Situation &s)
{
    return s.erreger && (s.ende == kFestesEnde || s.ende == kLosesEnde) && s.laenge > 0;
}

Swing swingOf(const Situation &s, std::int32_t turned)
{
    const std::int64_t trip = 2 * std::int64_t{s.laenge};
    if (turned < 0 && std::int64_t{s.c} * s.t <= trip)
        return Swing::FirstTrip;
    if (s.daempfung == 0)
        return eigenmodeAt(s) > 0 ? Swing::Growing : Swing::Beats;
    // What the start or the turn set going loses a(2L) on every round trip since.
    // That is a(path travelled since) = (1 - D / 100)^(c (t - turned) / 100).
    const double path = static_cast<double>(s.c) * (s.t - std::max(turned, 0));
    const double left = std::pow(1.0 - s.daempfung / 100.0, path / 100.0);
    // At daempfung 10 this takes 2844 px of travel, as 0.9^28.44 is just under 0.05.
    return left <= 0.05 ? Swing::Settled : Swing::Settling;
}

double eigenmodeLength(const Situation &s, int n)
{
    const double lambda = double{kStepsPerSecond} * s.c / frequencyHz(s);
    return s.ende == kFestesEnde ? n * lambda / 2 : (2 * n - 1) * lambda / 4;
}

namespace {

bool resonates(const Situation &s)
{
    return s.ende == kFestesEnde || s.ende == kLosesEnde;
}

std::int64_t pixelOf(double length)
{
    return std::llround(length);
}

} // namespace

int eigenmodeAt(const Situation &s)
{
    if (!resonates(s))
        return 0;
    // With lambda 200 and a fixed end the lengths are 100, 200, 300: a laenge of 300 gives 3, one
    // of 250 passes them by and gives 0.
    for (int n = 1; pixelOf(eigenmodeLength(s, n)) <= s.laenge; ++n) {
        if (pixelOf(eigenmodeLength(s, n)) == s.laenge)
            return n;
    }
    return 0;
}

int largestEigenmode(const Situation &s)
{
    if (!resonates(s))
        return 0;
    int n = 0;
    while (pixelOf(eigenmodeLength(s, n + 1)) <= kLengthRange.maximum)
        ++n;
    return n;
}

int nearestEigenmode(const Situation &s)
{
    int nearest = 0;
    for (int n = 1; n <= largestEigenmode(s); ++n) {
        // The <= lets the higher order win a tie: lengths 200 and 300 are equally far from 250, so
        // order 3 replaces 2.
        if (nearest == 0
            || std::abs(eigenmodeLength(s, n) - s.laenge)
                   <= std::abs(eigenmodeLength(s, nearest) - s.laenge))
            nearest = n;
    }
    return nearest;
}

} // namespace wellen
