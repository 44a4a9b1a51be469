#pragma once

#include "model/situation.h"

#include <array>
#include <cstdint>
#include <vector>

namespace wellen {

/// Number of entries in each displacement row: positions 0..660.
inline constexpr int kRowSize = 661;
/// Last position computed for the infinitely long medium.
inline constexpr int kLastPosition = kRowSize - 1;

/// Amplitude of the incident and of the reflected wave, in pixels.
inline constexpr int kAmplitude = 50;

/// Steps per second: one step stands for 1/100 s of the oscillation at f Hz, so that c px per
/// step is 100 c px/s and the wavelength 100 c / f px.
inline constexpr int kStepsPerSecond = 100;
/// Steps in half a second. Half a period of the source lasts kStepsPerHalfSecond / f steps, and
/// a single crest is c kStepsPerHalfSecond / f = lambda / 2 pixels long.
inline constexpr int kStepsPerHalfSecond = kStepsPerSecond / 2;

using Row = std::array<std::int32_t, kRowSize>;

/// Everything the simulation knows: the situation, the wavelength last drawn, the wait and the
/// run, and the rows of displacements (whole pixels, upward positive). All fields start at zero;
/// the window sets the start values when it is created.
struct WaveState : Situation
{
    std::int32_t lamda = 0; ///< wavelength in pixels, written by each frame drawn (25..800)
    std::int32_t pause = 0; ///< wait after each frame, milliseconds (1..300)
    bool laeuft = false;    ///< the animation is running
    /// The vertical scale 1 : runScale the run has reached so far: the picture's scale grows when
    /// the waves outgrow it and does not shrink again until the run starts afresh.
    std::int32_t runScale = 1;
    /// The ruler's two ends, as places of the drawing area (kept apart from the situation: it
    /// is a tool on the picture, not part of what is shown), and the stopwatch: whether it is
    /// started, and the steps it has counted, one for each step the run takes while it is.
    std::int32_t massbandVon = 0;
    std::int32_t massbandBis = 0;
    bool uhrLaeuft = false;
    std::int32_t uhrSchritte = 0;
    Row einlaufend{};  ///< incident wave at position x
    Row reflektiert{}; ///< reflected wave at distance j from the end, i.e. position laenge - j
    Row summe{};       ///< superposition at position x
    /// With the boundary: the transmitted wave at position x, from laenge to kLastPosition.
    Row durchgehend{};
    /// Where the source reflects and kept its history: the step it last turned to the
    /// frequency it sends; -1 where it has sent it from the start.
    std::int32_t sourceTurnedAt = -1;
};

/// With `puls`, a wave has a value only within the half period the source made: where
/// c t - x (incident) or c t - (2 laenge - x) (reflected) lies in [0, lambda / 2), lambda / 2
/// being 50 c / f pixels. `ahead` is that distance behind the front, in pixels.
bool withinPulse(const Situation &s, std::int64_t ahead);

/// Wavelength in pixels: Round(100 c / f), the product in integers, the quotient in
/// extended precision, ties to even (c 5, f 8 gives 62).
std::int32_t wavelength(std::int32_t f, std::int32_t c);

/// Phase advance per step: (f 2 pi) / 100, in extended precision. One step stands for 1/100 s.
long double angularStep(std::int32_t f);

/// Tenths of a hertz in a hertz: the step of the fine tuning.
inline constexpr int kTenthsPerHertz = 10;
/// Whether the tenths of the fine tuning count: where the source can resonate (it reflects too,
/// the medium has an end at least c long, and it sends a sine), that is where it keeps a
/// history (SourceHistory::keepsHistory); elsewhere f is the scroll bar's whole f.
bool tunesFinely(const Situation &s);
/// The source's frequency in tenths of a hertz: 10 f, plus the tenths where they count.
std::int32_t frequencyTenths(const Situation &s);
/// The same in Hz: exactly f where the tenths are 0, so that every formula of a whole f keeps
/// its value to the last bit.
double frequencyHz(const Situation &s);
/// The wavelength for the frequency in tenths: Round(1000 c / tenths), the same rounding as
/// wavelength(); at a whole f exactly wavelength(f, c).
std::int32_t wavelengthTenths(std::int32_t tenths, std::int32_t c);

/// True once the front has travelled to the end and back (c t >= 2 laenge); with `puls`, once
/// the reflected pulse has passed the start as well (c t >= 2 laenge + lambda / 2). At a boundary
/// (c2 > 0) the transmitted front (or the pulse's tail) must have passed kLastPosition too. Neither
/// the run nor a single step advances t past this point, unless the standing wave is to go on; it
/// holds in every boundary mode.
bool hasRunItsCourse(const Situation &s);

/// The step at which a run from this state stops: the first from s.t on at which the wave has
/// run its course.
std::int32_t stopStep(const Situation &s);

/// The highest step count: 2e9 steps are 231 days at the fastest playback.
inline constexpr std::int32_t kLastStep = 2'000'000'000;

/// The step after t. A run that goes on past the stop test would in the end overflow t; from
/// kLastStep on, t goes back by 100 steps instead. 100 steps are one second, a whole number of
/// periods for every whole frequency, and long after both fronts have left the picture: the
/// rows and the curves are those of t + 1, only the counter reads 100 less.
std::int32_t stepAfter(std::int32_t t);

/// Fills the displacement rows for the current step, and keeps the end mode and the direction
/// they are of in the state. In mode kUnendlichLang only einlaufend[0..660] is written; in the
/// bounded modes all three rows over 0..laenge, and entries above laenge keep what they held.
/// The rows are defined by their evaluation: q = x / c, incident phase omega (t - q), reflected
/// phase omega ((t - q) - laenge / c), each value Round(50 sin(phase)) with the sign applied
/// after rounding. They come from a table of one period of the wave, built as f and c change,
/// which gives exactly those values (sine_table.h).
void Rechne(WaveState &s, EndMode mode, Direction direction);

/// With "Reflexion auch am Erreger" or "Dämpfung" the waves are sums over their round trips
/// (bounce.cpp): einlaufend holds the right-going wave R, reflektiert the left-going one Lg (at
/// distance j from the end), each the exact sum rounded as a whole, summe the two added. With
/// neither, the plain rows above.
bool beyondOneReflection(const Situation &s);
double rightGoing(const Situation &s, double t, double x);
double leftGoing(const Situation &s, double t, double x);
void RechneBeyond(WaveState &s, EndMode mode, Direction direction);

/// The boundary between two media (mode kUebergang, speed c2 beyond laenge): for a string under
/// one tension the reflected wave carries r = (c2 - c) / (c2 + c), inverted at a denser medium
/// (c2 < c) and upright at a thinner one, and the transmitted wave goes on with
/// tau = 2 c2 / (c + c2) = 1 + r, so that the displacement is continuous at the boundary. A fixed
/// end is the limit c2 -> 0 (r = -1), a free one c2 -> infinity (r = +1).
double reflectionFactor(const Situation &s);
double transmissionFactor(const Situation &s);
/// The second medium's wavelength, Round(100 c2 / f) as wavelength() rounds.
std::int32_t secondWavelength(const Situation &s);
/// The boundary's rows: einlaufend and reflektiert over 0..laenge as for an end, the reflected
/// one Round(r 50 sin(phase)); durchgehend over laenge..kLastPosition, Round(tau 50 sin(omega u))
/// with u = t - laenge / c - (x - laenge) / c2 (u c c2 a whole number), except at laenge itself,
/// where it is summe there once the wave has arrived; summe over 0..laenge.
/// With `puls` each keeps its values only within the half period.
class SineTable;
void RechneBoundary(WaveState &s, Direction direction, SineTable &table);
/// At a boundary, the transmitted wave's time behind its front at place x >= laenge and step t,
/// times c c2: t c c2 - laenge c2 - (x - laenge) c, a whole number (in 64 bits: t may run far);
/// the front has arrived where it is not negative.
std::int64_t behindTransmittedFront(const Situation &s, std::int64_t t, std::int64_t x);
/// The transmitted wave as a continuous function (for print), where its front has arrived.
double transmittedAt(const Situation &s, double t, double x);
/// How far the transmitted front has come at time t: laenge + c2 (t - laenge / c).
double transmittedFront(const Situation &s, double t);

/// Where the standing wave has formed (from the reflected front, 2 laenge - c t, to the end; none
/// before the front has come back from the end, none on the infinite medium, none for a single
/// crest, which passes each place once and forms none), the places of its
/// nodes and antinodes, rounded to whole pixels: at a fixed end a node at the end and then every
/// lambda / 2, antinodes half way between; at a free end the other way round. Nearest the end
/// first. Where the source reflects too, after the first round trip only where the waves stand
/// (swingOf, resonance.h: growing at an eigenmode or settled, over the whole medium; never
/// while they beat or settle); `turned` is the step the source last turned to its frequency.
struct StandingWaveMarks
{
    std::int32_t from = 0; ///< where the standing wave begins; the marks lie in from..laenge
    std::vector<std::int32_t> nodes;
    std::vector<std::int32_t> antinodes;
};
StandingWaveMarks standingWaveMarks(const Situation &s, std::int32_t turned = -1);

/// Half the distance between the envelope's lines at place x of the standing wave: 2 x 50 times
/// |sin| (fixed end) or |cos| (free end) of 2 pi (laenge - x) / lambda; at a boundary, where the
/// standing wave is partial, 50 sqrt(1 + r^2 + 2 r cos(4 pi (laenge - x) / lambda)), between
/// 50 (1 - |r|) and 50 (1 + |r|).
double standingWaveEnvelope(const Situation &s, double x);

/// The waves as continuous functions of the place x (pixels) and the time t (steps, not
/// necessarily whole), unrounded: what the rows approximate to whole pixels, for pictures meant
/// for print. Upward positive; each is the wave's value wherever its front has arrived, which the
/// caller checks (incidentFront, reflectedFront).
double incidentAt(const Situation &s, double t, double x);
/// The reflected wave at the place x: the incident one delayed by the way to the end and back,
/// 2 laenge - x, inverted at a fixed end.
double reflectedAt(const Situation &s, double t, double x);
/// How far the incident front has come at time t: c t.
double incidentFront(const Situation &s, double t);
/// Where the reflected front has come back to at time t: 2 laenge - c t (only when c t > laenge).
double reflectedFront(const Situation &s, double t);

} // namespace wellen
