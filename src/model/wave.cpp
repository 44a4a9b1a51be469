#include "model/wave.h"

#include "model/boundary_sines.h"
#include "model/resonance.h"
#include "model/sine_table.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

namespace wellen {

namespace {

// 2 pi in extended precision, to the digits the original constant carries.
constexpr long double kTwoPi = 6.283185307179586477L;
constexpr double kPi = 3.14159265358979323846;

// Round(50 sin(phase)), to nearest with ties to even (the default rounding mode).
std::int32_t displacement(long double phase)
{
    return static_cast<std::int32_t>(std::nearbyint(kAmplitude * std::sin(phase)));
}

// The defined evaluation of one incident (toEnd 0, which subtracts exactly nothing) or reflected
// value.
std::int32_t evaluate(long double omega, const Situation &s, int x, long double toEnd)
{
    const long double q = static_cast<long double>(x) / s.c;
    return displacement(omega * ((static_cast<long double>(s.t) - q) - toEnd));
}

// The reflected wave is the incident one delayed by the travel time to the end; a fixed end
// inverts it, a free end keeps its sign.
std::int32_t reflectedSign(EndMode mode, std::int32_t up)
{
    return mode == kFestesEnde ? -up : up;
}

// With `puls`, the rows keep their values only within the pulse: the incident value at x lies
// c t - x behind its front, the reflected one at distance j from the end c t - laenge - j.
void keepPulse(WaveState &s, EndMode mode)
{
    if (!s.puls)
        return;
    const std::int64_t front = std::int64_t{s.c} * s.t;
    const int last = mode == kUnendlichLang ? kLastPosition : s.laenge;
    for (int x = 0; x <= last; ++x) {
        if (!withinPulse(s, front - x))
            s.einlaufend[x] = 0;
    }
    if (mode == kUnendlichLang)
        return;
    for (int j = 0; j <= s.laenge; ++j) {
        if (!withinPulse(s, front - s.laenge - j))
            s.reflektiert[j] = 0;
    }
}

void addRows(WaveState &s)
{
    for (int x = 0; x <= s.laenge; ++x)
        s.summe[x] = s.einlaufend[x] + s.reflektiert[s.laenge - x];
}

// One row from the table: row[x] = sign * value(k0 - x) for x = 0..last, falling back to the
// defined evaluation where the table cannot decide the rounding.
void fillRow(Row &row, int last, std::int64_t k0, std::int32_t sign, SineTable &table,
             const Situation &s, long double toEnd)
{
    const long double omega = angularStep(s.f);
    std::int32_t index = table.indexOf(k0);
    for (int x = 0; x <= last; ++x) {
        std::int32_t v = table.value(index);
        if (v == SineTable::kNearTie)
            v = evaluate(omega, s, x, toEnd);
        row[x] = sign * v;
        index = index == 0 ? table.period() - 1 : index - 1;
    }
}

} // namespace

long double angularStep(std::int32_t f)
{
    return (static_cast<long double>(f) * kTwoPi) / static_cast<long double>(kStepsPerSecond);
}

std::int32_t wavelength(std::int32_t f, std::int32_t c)
{
    return static_cast<std::int32_t>(std::nearbyint(static_cast<long double>(kStepsPerSecond * c)
                                                    / static_cast<long double>(f)));
}

bool tunesFinely(const Situation &s)
{
    return s.erreger && (s.ende == kFestesEnde || s.ende == kLosesEnde) && s.laenge >= s.c
           && s.laenge > 0 && !s.puls;
}

std::int32_t frequencyTenths(const Situation &s)
{
    return kTenthsPerHertz * s.f + (tunesFinely(s) ? s.zehntel : 0);
}

double frequencyHz(const Situation &s)
{
    const std::int32_t tenths = frequencyTenths(s);
    return tenths % kTenthsPerHertz == 0 ? static_cast<double>(s.f)
                                         : static_cast<double>(tenths) / kTenthsPerHertz;
}

std::int32_t wavelengthTenths(std::int32_t tenths, std::int32_t c)
{
    if (tenths % kTenthsPerHertz == 0)
        return wavelength(tenths / kTenthsPerHertz, c);
    return static_cast<std::int32_t>(
        std::nearbyint(static_cast<long double>(kTenthsPerHertz * kStepsPerSecond * c)
                       / static_cast<long double>(tenths)));
}

bool withinPulse(const Situation &s, std::int64_t ahead)
{
    // ahead < lambda / 2 = c kStepsPerHalfSecond / f, in whole numbers.
    return ahead >= 0 && ahead * s.f < std::int64_t{kStepsPerHalfSecond} * s.c;
}

std::int64_t behindTransmittedFront(const Situation &s, std::int64_t t, std::int64_t x)
{
    return t * s.c * s.c2 - std::int64_t{s.laenge} * s.c2 - (x - s.laenge) * s.c;
}

namespace {

// The transmitted front (or with `puls` the pulse's tail, half a period behind it) has passed
// the last position: u c c2 >= 0, or u f >= kStepsPerHalfSecond.
bool transmittedHasPassed(const Situation &s, std::int64_t t)
{
    const std::int64_t u = behindTransmittedFront(s, t, kLastPosition);
    if (s.puls)
        return u * s.f >= std::int64_t{kStepsPerHalfSecond} * s.c * s.c2;
    return u >= 0;
}

std::int64_t ceilDiv(std::int64_t a, std::int64_t b)
{
    return a >= 0 ? (a + b - 1) / b : -(-a / b);
}

} // namespace

bool hasRunItsCourse(const Situation &s)
{
    if (s.c2 > 0 && !transmittedHasPassed(s, s.t))
        return false;
    // In 64 bits: past the stop test t goes on to kLastStep.
    const std::int64_t back = std::int64_t{s.c} * s.t - 2 * s.laenge;
    if (s.puls) // c t - 2 laenge >= lambda / 2: the pulse's tail is back at the start
        return back * s.f >= std::int64_t{kStepsPerHalfSecond} * s.c;
    return back >= 0;
}

std::int32_t stopStep(const Situation &s)
{
    if (hasRunItsCourse(s))
        return s.t;
    std::int64_t stop = 0;
    if (s.puls) // the first t with c f t >= 2 laenge f + kStepsPerHalfSecond c
        stop = ceilDiv(std::int64_t{2} * s.laenge * s.f + std::int64_t{kStepsPerHalfSecond} * s.c,
                       std::int64_t{s.c} * s.f);
    else // the first t with c t >= 2 laenge
        stop = ceilDiv(2 * std::int64_t{s.laenge}, s.c);
    if (s.c2 > 0) {
        // The first t with t c c2 f >= laenge c2 f + (last - laenge) c f (+ kStepsPerHalfSecond
        // c c2 for the pulse's tail).
        const std::int64_t ccf = std::int64_t{s.c} * s.c2 * s.f;
        const std::int64_t need
            = (std::int64_t{s.laenge} * s.c2 + std::int64_t{kLastPosition - s.laenge} * s.c) * s.f
              + (s.puls ? std::int64_t{kStepsPerHalfSecond} * s.c * s.c2 : 0);
        stop = std::max(stop, ceilDiv(need, ccf));
    }
    return static_cast<std::int32_t>(std::max<std::int64_t>(stop, s.t));
}

std::int32_t stepAfter(std::int32_t t)
{
    return t < kLastStep ? t + 1 : t + 1 - kStepsPerSecond;
}

namespace {

// A medium without length whose source reflects is the source alone: x = 0 moves as the
// generator moves it, whatever the end (a free end would double it, a fixed one hold it still),
// and nothing comes back.
void sourceHoldsItsPlace(WaveState &s)
{
    if (!s.erreger || s.laenge != 0 || !hasEnd(s.ende))
        return;
    s.reflektiert[0] = 0;
    s.summe[0] = s.einlaufend[0];
}

} // namespace

void Rechne(WaveState &s, EndMode mode, Direction direction)
{
    // A table per f and c, kept: a run changes only t, and a class moving the scroll bars back
    // and forth comes back to the same pairs (16 x 36 of them, at most 4000 bytes each).
    thread_local std::map<std::pair<std::int32_t, std::int32_t>, SineTable> tables;
    auto it = tables.find({s.f, s.c});
    if (it == tables.end())
        it = tables.try_emplace({s.f, s.c}, s.f, s.c).first;
    Rechne(s, mode, direction, it->second);
}

void Rechne(WaveState &s, EndMode mode, Direction direction, SineTable &table)
{
    // The rows are of these choices: the wave state keeps them beside them.
    s.ende = mode;
    s.richtung = direction;
    if (mode == kUebergang)
        return RechneBoundary(s, direction, table);
    if (beyondOneReflection(s)) {
        RechneBeyond(s, mode, direction);
        return sourceHoldsItsPlace(s);
    }
    const std::int32_t up = direction == kNachOben ? 1 : -1;
    // Incident value at x: k = c t - x; reflected value at distance x from the end:
    // k = c t - x - laenge.
    const std::int64_t front = static_cast<std::int64_t>(s.c) * s.t;
    if (mode == kUnendlichLang) {
        fillRow(s.einlaufend, kLastPosition, front, up, table, s, 0.0L);
        return keepPulse(s, mode);
    }
    fillRow(s.einlaufend, s.laenge, front, up, table, s, 0.0L);
    fillRow(s.reflektiert, s.laenge, front - s.laenge, reflectedSign(mode, up), table, s,
            static_cast<long double>(s.laenge) / s.c);
    keepPulse(s, mode);
    addRows(s);
    sourceHoldsItsPlace(s);
}

double reflectionFactor(const Situation &s)
{
    const EndMode mode = s.ende;
    if (mode == kUebergang)
        return static_cast<double>(s.c2 - s.c) / static_cast<double>(s.c2 + s.c);
    return mode == kFestesEnde ? -1.0 : 1.0;
}

double transmissionFactor(const Situation &s)
{
    return 2.0 * s.c2 / static_cast<double>(s.c + s.c2);
}

std::int32_t secondWavelength(const Situation &s)
{
    return wavelength(s.f, s.c2);
}

void RechneBoundary(WaveState &s, Direction direction, SineTable &table)
{
    const std::int32_t up = direction == kNachOben ? 1 : -1;
    const std::int64_t front = std::int64_t{s.c} * s.t;
    // The reflected and the transmitted values of the f, c and c2 in use: a run changes only t.
    struct Kept
    {
        std::int32_t f, c, c2;
        ScaledSines reflected, transmitted;
    };
    thread_local std::unique_ptr<Kept> kept;
    if (!kept || kept->f != s.f || kept->c != s.c || kept->c2 != s.c2) {
        const std::int64_t cc2 = std::int64_t{s.c} * s.c2;
        kept = std::make_unique<Kept>(
            Kept{s.f, s.c, s.c2,
                 ScaledSines(kAmplitude * std::int64_t{s.c2 - s.c}, s.c2 + s.c, s.f,
                             std::int64_t{kStepsPerSecond} * s.c),
                 ScaledSines(2 * kAmplitude * std::int64_t{s.c2}, s.c + s.c2, s.f,
                             kStepsPerSecond * cc2)});
    }
    // The incident row as at an end; the reflected one at distance j from the boundary has come
    // k = c t - laenge - j behind its front, as there, its amplitude r times.
    fillRow(s.einlaufend, s.laenge, front, up, table, s, 0.0L);
    ScaledSines &reflected = kept->reflected;
    std::int64_t index = reflected.indexOf(front - s.laenge);
    const std::int64_t back = reflected.indexOf(1);
    for (int j = 0; j <= s.laenge; ++j, index = reflected.before(index, back))
        s.reflektiert[j] = up * reflected.value(index);
    keepPulse(s, kFestesEnde);
    addRows(s);
    // Beyond the boundary, the phase from the whole number u c c2, c less at each place on.
    ScaledSines &transmitted = kept->transmitted;
    const std::int64_t first = behindTransmittedFront(s, s.t, s.laenge);
    std::int64_t at = transmitted.indexOf(first);
    const std::int64_t onwards = transmitted.indexOf(s.c);
    for (int x = s.laenge; x <= kLastPosition; ++x, at = transmitted.before(at, onwards)) {
        const std::int64_t behind = first - std::int64_t{x - s.laenge} * s.c;
        const bool inPulse
            = behind >= 0 && behind * s.f < std::int64_t{kStepsPerHalfSecond} * s.c * s.c2;
        s.durchgehend[x] = s.puls && !inPulse ? 0 : up * transmitted.value(at);
    }
    // At the boundary itself the displacement is one: the sum of the two rows there (tau = 1 + r
    // makes the rounded product differ from it by 1 now and then).
    if (first >= 0)
        s.durchgehend[s.laenge] = s.summe[s.laenge];
}

double transmittedAt(const Situation &s, double t, double x)
{
    const double behind = t - static_cast<double>(s.laenge) / s.c - (x - s.laenge) / s.c2;
    if (s.puls && (behind < 0 || behind * s.f >= double{kStepsPerHalfSecond}))
        return 0.0;
    const double up = s.richtung == kNachOben ? 1.0 : -1.0;
    const double omega = static_cast<double>(angularStep(s.f));
    return up * transmissionFactor(s) * kAmplitude * std::sin(omega * behind);
}

double transmittedFront(const Situation &s, double t)
{
    return s.laenge + s.c2 * (t - static_cast<double>(s.laenge) / s.c);
}

double incidentAt(const Situation &s, double t, double x)
{
    if (beyondOneReflection(s))
        return rightGoing(s, t, x);
    // The pulse: c t - x within [0, lambda / 2).
    if (s.puls && (s.c * t - x < 0 || (s.c * t - x) * s.f >= double{kStepsPerHalfSecond} * s.c))
        return 0.0;
    const double up = s.richtung == kNachOben ? 1.0 : -1.0;
    const double omega = static_cast<double>(angularStep(s.f));
    return up * kAmplitude * std::sin(omega * (t - x / s.c));
}

double reflectedAt(const Situation &s, double t, double x)
{
    if (beyondOneReflection(s))
        return leftGoing(s, t, x);
    return reflectionFactor(s) * incidentAt(s, t, 2.0 * s.laenge - x);
}

double incidentFront(const Situation &s, double t)
{
    return s.c * t;
}

double reflectedFront(const Situation &s, double t)
{
    return 2.0 * s.laenge - incidentFront(s, t);
}

StandingWaveMarks standingWaveMarks(const Situation &s, std::int32_t turned)
{
    const EndMode mode = s.ende;
    StandingWaveMarks marks;
    const std::int64_t front = std::int64_t{s.c} * s.t;
    // A single crest forms no standing wave: it passes each place once; nor does a boundary
    // that reflects nothing (c2 = c), nor waves between two reflecting ends that beat or have
    // not settled yet.
    const double r = reflectionFactor(s);
    const Swing swing = bothEndsReflect(s) ? swingOf(s, turned) : Swing::FirstTrip;
    if (mode == kUnendlichLang || front <= s.laenge || s.puls || r == 0.0 || swing == Swing::Beats
        || swing == Swing::Settling) {
        marks.from = s.laenge + 1; // nothing formed yet
        return marks;
    }
    marks.from = static_cast<std::int32_t>(std::max<std::int64_t>(2 * s.laenge - front, 0));
    if (swing != Swing::FirstTrip)
        marks.from = 0;
    // From the end: k quarter wavelengths; even k are nodes at a fixed end, antinodes at a free
    // one.
    const double quarter = 25.0 * s.c / frequencyHz(s);
    for (int k = 0;; ++k) {
        const auto x = static_cast<std::int32_t>(std::lround(s.laenge - k * quarter));
        if (x < marks.from)
            break;
        // At a boundary the minima (nodes of the partial standing wave) lie where they would at
        // a fixed end for a denser medium (r < 0), at a free end for a thinner one.
        const bool node = (k % 2 == 0) == (r < 0);
        (node ? marks.nodes : marks.antinodes).push_back(x);
    }
    return marks;
}

double standingWaveEnvelope(const Situation &s, double x)
{
    const EndMode mode = s.ende;
    const double phase
        = 2.0 * kPi * (s.laenge - x) * frequencyHz(s) / (double{kStepsPerSecond} * s.c);
    if (mode == kUebergang) {
        const double r = reflectionFactor(s);
        return kAmplitude * std::sqrt(1.0 + r * r + 2.0 * r * std::cos(2.0 * phase));
    }
    return 2.0 * kAmplitude * std::abs(mode == kFestesEnde ? std::sin(phase) : std::cos(phase));
}

} // namespace wellen
