// Reflection at both ends and damping: the waves as sums over their round trips.
//
// With "Reflexion auch am Erreger" the source end reflects as well: the source prescribes the
// displacement at x = 0, so a wave arriving there goes back inverted (factor r0 = -1) and travels
// on as part of the right-going wave. With s = +-1 for the direction, A = 50 px, omega the angular
// step, rL the far end's factor (-1 fixed, +1 free) and a(d) the damping after a path of d px,
//   R(x, t)  = sum_k (r0 rL)^k a(2kL + x) s A sin(omega (t - (2kL + x) / c)),        c t >= 2kL + x
//   Lg(x, t) = sum_k rL (r0 rL)^k a(2(k+1)L - x) s A sin(omega (t - (2(k+1)L - x) / c)),
//                                                                             c t >= 2(k+1)L - x
// Without it only k = 0 counts, which with a = 1 is the single reflection of the plain rows.
// Damping: a(d) = (1 - D / 100)^(d / 100), D whole percent of amplitude lost per 100 px.
//
// A term's phase depends only on how far it is behind its front, the way w = c t - d; one period
// is 100 c / f px of way. On the grid of whole steps and pixels the ways are whole numbers, so
// the phase is reduced exactly and read from a table of one period. Term k's damping is
// a(d0) rho^k with rho = a(2L), so beyond a few round trips the sum is a geometric series,
// summed in closed form: its value does not take longer to find after many round trips.

#include "model/wave.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

namespace wellen {

namespace {

constexpr double kTau = 6.283185307179586477;

// Up to this many terms are added one by one; beyond, the closed form of the geometric series.
constexpr std::int64_t kTermsAddedOneByOne = 32;

// sin(omega (t - d / c)) as a function of the way w = c t - d: sin(2 pi f w / (100 c)), with f
// in tenths of a hertz sin(2 pi tenths w / (1000 c)). A whole f keeps the fraction f / (100 c),
// so that its values are those of the whole frequency to the last bit.
class Sines
{
public:
    // With `tabled`, one period's values are kept for whole ways (at most 100 c of them at a
    // whole f, 1000 c at a fine one).
    Sines(std::int32_t tenths, std::int32_t c, bool tabled)
        : whole_(tenths % kTenthsPerHertz == 0)
        , f_(whole_ ? tenths / kTenthsPerHertz : tenths)
        , c_(c)
        , perHertz_(whole_ ? kStepsPerSecond : kTenthsPerHertz * kStepsPerSecond)
        , numerator_(f_ / std::gcd(f_, perHertz_ * c))
        , period_(perHertz_ * c / std::gcd(f_, perHertz_ * c))
        , table_(tabled ? static_cast<std::size_t>(period_) : 0)
    {
        for (std::size_t i = 0; i < table_.size(); ++i)
            table_[static_cast<std::size_t>(i)]
                = std::sin(kTau * static_cast<double>(i) / static_cast<double>(period_));
    }

    bool fits(std::int32_t tenths, std::int32_t c) const
    {
        return tenths == (whole_ ? kTenthsPerHertz * f_ : f_) && c == c_;
    }

    // A whole way's place in the table, and the table's value there (tabled only).
    std::int64_t period() const { return period_; }
    std::int64_t indexOf(std::int64_t way) const
    {
        const std::int64_t i = (numerator_ * way) % period_;
        return i < 0 ? i + period_ : i;
    }
    double at(std::int64_t index) const { return table_[static_cast<std::size_t>(index)]; }

    double operator()(std::int64_t way) const
    {
        std::int64_t i = (numerator_ * way) % period_;
        if (i < 0)
            i += period_;
        if (table_.empty())
            return std::sin(kTau * static_cast<double>(i) / static_cast<double>(period_));
        return table_[static_cast<std::size_t>(i)];
    }

    double operator()(double way) const
    {
        const double turns = f_ * way / (perHertz_ * c_);
        return std::sin(kTau * (turns - std::floor(turns)));
    }

    // cos(2 pi f w / (100 c)) for a whole way: the quarter period need not be whole. A frame
    // asks for one way only (a round trip's), so the last one is kept.
    double cosine(std::int64_t way) const
    {
        if (way != cosineWay_) {
            const std::int64_t i = (numerator_ * way) % period_;
            cosineWay_ = way;
            cosine_ = std::cos(kTau * static_cast<double>(i) / static_cast<double>(period_));
        }
        return cosine_;
    }

    // Whether `way` is a whole number of periods (half = false) or an odd number of half
    // periods (half = true).
    bool inPhase(std::int64_t way, bool half) const
    {
        const std::int64_t i = (2 * numerator_ * way) % (2 * period_);
        return i == (half ? period_ : 0);
    }

private:
    bool whole_;
    std::int32_t f_; // in Hz where whole_, else in tenths
    std::int32_t c_;
    std::int32_t perHertz_; // the ways per second and px/step: 100, or 1000 with tenths
    std::int64_t numerator_;
    std::int64_t period_;
    std::vector<double> table_;
    mutable std::int64_t cosineWay_ = -1;
    mutable double cosine_ = 1.0;
};

// a(d) = (1 - D / 100)^(d / 100): the amplitude left after a path of d px.
class Damping
{
public:
    // With `tabledUpTo` >= 0, a(d) for the whole d up to it is kept, as a frame needs it.
    Damping(const Situation &s, std::int64_t trip, std::int64_t tabledUpTo)
        : base_(1.0 - s.daempfung / 100.0)
        , on_(s.daempfung > 0)
        , perTrip_(on_ ? std::pow(base_, static_cast<double>(trip) / 100.0) : 1.0)
    {
        if (!on_ || tabledUpTo < 0)
            return;
        // Step by step: after the 1300 steps of the longest medium, 1e-13 of a pixel apart.
        const double step = std::pow(base_, 0.01);
        table_.resize(static_cast<std::size_t>(tabledUpTo) + 1);
        double a = 1.0;
        for (double &entry : table_) {
            entry = a;
            a *= step;
        }
    }

    double at(double distance) const
    {
        if (!on_)
            return 1.0;
        const auto whole = static_cast<std::size_t>(distance);
        if (distance >= 0 && whole < table_.size() && static_cast<double>(whole) == distance)
            return table_[whole];
        return std::pow(base_, distance / 100.0);
    }

    double perTrip() const { return perTrip_; }

    // a(trip)^n; a frame asks for at most two n, so the last one is kept.
    double perTripPower(std::int64_t n) const
    {
        if (!on_)
            return 1.0;
        if (n != keptN_) {
            keptN_ = n;
            kept_ = std::pow(perTrip_, static_cast<double>(n));
        }
        return kept_;
    }

private:
    double base_;
    bool on_;
    double perTrip_;
    std::vector<double> table_;
    mutable std::int64_t keptN_ = -1;
    mutable double kept_ = 1.0;
};

// (+-1)^k: r is +1 or -1 per round trip.
double signPower(double r, std::int64_t k)
{
    return r < 0 && k % 2 != 0 ? -1.0 : 1.0;
}

struct Terms
{
    double d0;         // path of the first term, px
    std::int64_t trip; // path of one round trip, 2 laenge
    double r;          // r0 rL: +1 between two fixed ends, -1 with a free far end
    bool severalTrips; // the source reflects: terms beyond the first
};

// sum_k r^k a(d0 + k trip) sin(phase of way w0 - k trip) over the terms that have arrived
// (w0 - k trip >= 0), the first one always, as in the plain rows, whose fronts the picture and
// the values files look after; with a single crest only the terms whose crest is there
// (0 <= w0 - k trip < lambda / 2).
template<typename Way>
double series(const Situation &s, const Sines &sine, const Damping &damping, Way w0,
              const Terms &terms)
{
    std::int64_t last = 0;
    if (terms.severalTrips && terms.trip > 0 && w0 > 0)
        last = static_cast<std::int64_t>(
            std::floor(static_cast<double>(w0) / static_cast<double>(terms.trip)));
    const auto way = [&](std::int64_t k) { return w0 - static_cast<Way>(k * terms.trip); };
    if (s.puls) {
        double sum = 0.0;
        for (std::int64_t k = last; k >= 0; --k) {
            const Way w = way(k);
            if (static_cast<double>(w) * s.f >= double{kStepsPerHalfSecond} * s.c)
                break; // and so are the earlier terms
            if (w >= 0)
                sum += signPower(terms.r, k)
                       * damping.at(terms.d0 + static_cast<double>(k * terms.trip)) * sine(w);
        }
        return sum;
    }
    const double a0 = damping.at(terms.d0);
    const double rho = terms.r * damping.perTrip();
    if (last < kTermsAddedOneByOne) {
        double sum = 0.0;
        double amplitude = a0;
        for (std::int64_t k = 0; k <= last; ++k, amplitude *= rho)
            sum += amplitude * sine(way(k));
        return sum;
    }
    // n terms: sum_k rho^k sin(theta - k psi), theta the first term's phase, psi a round
    // trip's, is Im(e^(i theta) (1 - z^n) / (1 - z)) with z = rho e^(-i psi):
    // [sin theta - rho sin(theta + psi) - rho^n sin(theta - n psi)
    //  + rho^(n+1) sin(theta - (n-1) psi)] / (1 - 2 rho cos psi + rho^2).
    const std::int64_t n = last + 1;
    if (s.daempfung <= 0 && sine.inPhase(terms.trip, terms.r < 0))
        return a0 * static_cast<double>(n) * sine(w0); // z = 1: every term in phase
    const double rhoN = signPower(terms.r, n) * damping.perTripPower(n);
    const double numerator = sine(w0) - rho * sine(w0 + static_cast<Way>(terms.trip))
                             - rhoN * sine(way(n)) + rhoN * rho * sine(way(n - 1));
    const double cosPsi = sine.cosine(terms.trip);
    return a0 * numerator / (1.0 - 2.0 * rho * cosPsi + rho * rho);
}

// One row of the series at the places p = 0, 1, ..., last, whose first term has the path
// d0 = base + p and the way w0 = w - p: series() above, term for term the same arithmetic, with
// the table's indexes and the round trips so far carried from place to place instead of found
// anew (an integer division and up to four remainders a place, and the cosine of a round trip).
template<typename Plain>
void seriesRow(Row &row, int last, const Situation &s, const Sines &sine, const Damping &damping,
               std::int64_t w, std::int64_t base, const Terms &first, double amplitude,
               const Plain &plain)
{
    const std::int64_t P = sine.period();
    const auto minus = [P](std::int64_t i, std::int64_t d) { return i >= d ? i - d : i - d + P; };
    const auto plus = [P](std::int64_t i, std::int64_t d) { return i + d < P ? i + d : i + d - P; };
    const std::int64_t trip = first.trip;
    const bool several = first.severalTrips && trip > 0;
    const std::int64_t tripIndex = several ? sine.indexOf(trip) : 0;
    const std::int64_t placeStep = sine.indexOf(1);
    const double rho = first.r * damping.perTrip();
    const double cosPsi = several ? sine.cosine(trip) : 0.0;
    const double denominator = 1.0 - 2.0 * rho * cosPsi + rho * rho;
    const bool allInPhase = several && s.daempfung <= 0 && sine.inPhase(trip, first.r < 0);
    std::int64_t i0 = sine.indexOf(w);
    // The terms that have arrived beyond the first, and how far the last of them is on.
    std::int64_t trips = several && w > 0 ? w / trip : 0;
    std::int64_t beyond = several && w > 0 ? w % trip : 0;
    std::int64_t keptN = -1;
    std::int64_t nIndex = 0;
    for (int p = 0; p <= last; ++p, i0 = minus(i0, placeStep)) {
        const std::int64_t w0 = w - p;
        if (p > 0 && several && w0 >= 0) {
            if (--beyond < 0) {
                beyond += trip;
                --trips;
            }
        }
        if (w0 <= 0)
            trips = 0;
        if (const std::optional<std::int32_t> v = plain(p, w0)) {
            row[static_cast<std::size_t>(p)] = *v;
            continue;
        }
        const double a0 = damping.at(static_cast<double>(base + p));
        double sum = 0.0;
        if (trips < kTermsAddedOneByOne) {
            double a = a0;
            std::int64_t i = i0;
            for (std::int64_t k = 0; k <= trips; ++k, a *= rho, i = minus(i, tripIndex))
                sum += a * sine.at(i);
        } else {
            const std::int64_t n = trips + 1;
            if (allInPhase) {
                sum = a0 * static_cast<double>(n) * sine.at(i0);
            } else {
                if (n != keptN) {
                    keptN = n;
                    nIndex = sine.indexOf(n * trip);
                }
                const double rhoN = signPower(first.r, n) * damping.perTripPower(n);
                const std::int64_t iN = minus(i0, nIndex);
                const double numerator = sine.at(i0) - rho * sine.at(plus(i0, tripIndex))
                                         - rhoN * sine.at(iN)
                                         + rhoN * rho * sine.at(plus(iN, tripIndex));
                sum = a0 * numerator / denominator;
            }
        }
        row[static_cast<std::size_t>(p)]
            = static_cast<std::int32_t>(std::nearbyint(amplitude * sum));
    }
}

Terms terms(const Situation &s, EndMode mode, double d0)
{
    return Terms{d0, 2 * std::int64_t{s.laenge}, mode == kFestesEnde ? 1.0 : -1.0,
                 s.erreger && mode != kUnendlichLang && s.laenge > 0};
}

double sign(Direction direction)
{
    return direction == kNachOben ? 1.0 : -1.0;
}

double farEnd(EndMode mode)
{
    return mode == kFestesEnde ? -1.0 : 1.0;
}

} // namespace

bool beyondOneReflection(const Situation &s)
{
    return s.erreger || s.daempfung > 0;
}

double rightGoing(const Situation &s, double t, double x)
{
    const EndMode mode = s.ende;
    const Direction direction = s.richtung;
    const Sines sine(frequencyTenths(s), s.c, false);
    const Damping damping(s, 2 * std::int64_t{s.laenge}, -1);
    return sign(direction) * kAmplitude * series(s, sine, damping, s.c * t - x, terms(s, mode, x));
}

double leftGoing(const Situation &s, double t, double x)
{
    const EndMode mode = s.ende;
    const Direction direction = s.richtung;
    if (mode == kUnendlichLang)
        return 0.0;
    const double d0 = 2.0 * s.laenge - x;
    const Sines sine(frequencyTenths(s), s.c, false);
    const Damping damping(s, 2 * std::int64_t{s.laenge}, -1);
    return farEnd(mode) * sign(direction) * kAmplitude
           * series(s, sine, damping, s.c * t - d0, terms(s, mode, d0));
}

void RechneBeyond(WaveState &s, EndMode mode, Direction direction)
{
    thread_local std::vector<Sines> kept;
    const std::int32_t tenths = frequencyTenths(s);
    if (kept.empty() || !kept.front().fits(tenths, s.c))
        kept.assign(1, Sines(tenths, s.c, true));
    const Sines &sine = kept.front();
    const Damping damping(s, 2 * std::int64_t{s.laenge}, 2 * std::int64_t{s.laenge});
    // Where only the first term has arrived and nothing is damped, the value is the plain
    // row's, which decides its rounding exactly (the plain rows are of whole frequencies).
    // On the heap: a wave state's four rows are over 10 kB of the page's small stack.
    const auto copy = std::make_unique<WaveState>(s);
    WaveState &plain = *copy;
    const bool exactFirstTerms = s.daempfung == 0 && tenths % kTenthsPerHertz == 0;
    if (exactFirstTerms) {
        plain.erreger = false;
        Rechne(plain, mode, direction);
    }
    const double sA = sign(direction) * kAmplitude;
    const std::int64_t front = std::int64_t{s.c} * s.t;
    const auto rounded = [](double v) { return static_cast<std::int32_t>(std::nearbyint(v)); };
    const auto firstOnly = [&](std::int64_t w0) {
        return exactFirstTerms && (s.laenge <= 0 || w0 < 2 * std::int64_t{s.laenge});
    };
    const int last = mode == kUnendlichLang ? kLastPosition : s.laenge;
    const auto row = [&](Row &values, int lastPlace, std::int64_t w, std::int64_t base,
                         const Row &plainRow, double amplitude) {
        if (s.puls) {
            // A single crest: the few terms whose crest is there, one by one.
            for (int p = 0; p <= lastPlace; ++p) {
                const std::int64_t w0 = w - p;
                values[p] = firstOnly(w0) ? plainRow[p]
                                          : rounded(amplitude
                                                    * series(s, sine, damping, w0,
                                                             terms(s, mode, double(base + p))));
            }
            return;
        }
        seriesRow(values, lastPlace, s, sine, damping, w, base, terms(s, mode, double(base)),
                  amplitude, [&](int p, std::int64_t w0) -> std::optional<std::int32_t> {
                      if (firstOnly(w0))
                          return plainRow[p];
                      return std::nullopt;
                  });
    };
    row(s.einlaufend, last, front, 0, plain.einlaufend, sA);
    if (mode == kUnendlichLang)
        return;
    // At distance j from the end, position laenge - j: the first term's path is laenge + j.
    row(s.reflektiert, s.laenge, front - s.laenge, s.laenge, plain.reflektiert, farEnd(mode) * sA);
    for (int x = 0; x <= s.laenge; ++x)
        s.summe[x] = s.einlaufend[x] + s.reflektiert[s.laenge - x];
}

} // namespace wellen
