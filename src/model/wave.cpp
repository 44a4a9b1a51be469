#include "model/wave.h"

#include "model/sine_table.h"

#include <cmath>
#include <map>
#include <utility>

namespace wellen {

namespace {

// 2 pi in extended precision, to the digits the original constant carries.
constexpr long double kTwoPi = 6.283185307179586477L;

// Round(50 sin(phase)), to nearest with ties to even (the default rounding mode).
std::int32_t displacement(long double phase)
{
    return static_cast<std::int32_t>(std::nearbyint(kAmplitude * std::sin(phase)));
}

// The defined evaluation of one incident (toEnd 0, which subtracts exactly nothing) or reflected
// value.
std::int32_t evaluate(long double omega, const WaveState &s, int x, long double toEnd)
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

void addRows(WaveState &s)
{
    for (int x = 0; x <= s.laenge; ++x)
        s.summe[x] = s.einlaufend[x] + s.reflektiert[s.laenge - x];
}

// One row from the table: row[x] = sign * value(k0 - x) for x = 0..last, falling back to the
// defined evaluation where the table cannot decide the rounding.
void fillRow(Row &row, int last, std::int64_t k0, std::int32_t sign, SineTable &table,
             const WaveState &s, long double toEnd)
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
    return (static_cast<long double>(f) * kTwoPi) / 100.0L;
}

std::int32_t wavelength(std::int32_t f, std::int32_t c)
{
    return static_cast<std::int32_t>(
        std::nearbyint(static_cast<long double>(100 * c) / static_cast<long double>(f)));
}

bool hasRunItsCourse(const WaveState &s)
{
    // In 64 bits: past the stop test t goes on to kLastStep.
    return std::int64_t{s.c} * s.t >= 2 * s.laenge;
}

std::int32_t stopStep(const WaveState &s)
{
    if (hasRunItsCourse(s))
        return s.t;
    // The first t with c t >= 2 laenge.
    return (2 * s.laenge + s.c - 1) / s.c;
}

std::int32_t stepAfter(std::int32_t t)
{
    return t < kLastStep ? t + 1 : t + 1 - 100;
}

void RechneReference(WaveState &s, EndMode mode, Direction direction)
{
    const long double omega = angularStep(s.f);
    const std::int32_t up = direction == kNachOben ? 1 : -1;
    if (mode == kUnendlichLang) {
        for (int x = 0; x <= kLastPosition; ++x)
            s.einlaufend[x] = up * evaluate(omega, s, x, 0.0L);
        return;
    }
    const long double toEnd = static_cast<long double>(s.laenge) / s.c;
    for (int x = 0; x <= s.laenge; ++x) {
        s.einlaufend[x] = up * evaluate(omega, s, x, 0.0L);
        s.reflektiert[x] = reflectedSign(mode, up) * evaluate(omega, s, x, toEnd);
    }
    addRows(s);
}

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
    const std::int32_t up = direction == kNachOben ? 1 : -1;
    // Incident value at x: k = c t - x; reflected value at distance x from the end:
    // k = c t - x - laenge.
    const std::int64_t front = static_cast<std::int64_t>(s.c) * s.t;
    if (mode == kUnendlichLang) {
        fillRow(s.einlaufend, kLastPosition, front, up, table, s, 0.0L);
        return;
    }
    fillRow(s.einlaufend, s.laenge, front, up, table, s, 0.0L);
    fillRow(s.reflektiert, s.laenge, front - s.laenge, reflectedSign(mode, up), table, s,
            static_cast<long double>(s.laenge) / s.c);
    addRows(s);
}

double incidentAt(const WaveState &s, Direction direction, double t, double x)
{
    const double up = direction == kNachOben ? 1.0 : -1.0;
    const double omega = static_cast<double>(angularStep(s.f));
    return up * kAmplitude * std::sin(omega * (t - x / s.c));
}

double reflectedAt(const WaveState &s, EndMode mode, Direction direction, double t, double x)
{
    const double sign = mode == kFestesEnde ? -1.0 : 1.0;
    return sign * incidentAt(s, direction, t, 2.0 * s.laenge - x);
}

double incidentFront(const WaveState &s, double t)
{
    return s.c * t;
}

double reflectedFront(const WaveState &s, double t)
{
    return 2.0 * s.laenge - incidentFront(s, t);
}

} // namespace wellen
