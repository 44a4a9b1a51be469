#include "model/resonance.h"
#include "model/sine_table.h"
#include "model/source_history.h"
#include "model/wave.h"

#include "print_modes.h"
#include "reference_rows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>

namespace wellen {
namespace {

WaveState startState(std::int32_t t = 0)
{
    WaveState s;
    s.f = 10;
    s.c = 20;
    s.laenge = 400;
    s.pause = 150;
    s.t = t;
    return s;
}

struct WavelengthCase
{
    const char *name;
    std::int32_t f;
    std::int32_t c;
    std::int32_t lamda;
};

class Wavelength : public testing::TestWithParam<WavelengthCase>
{ };

TEST_P(Wavelength, RoundsTheQuotientHalfToEven)
{
    EXPECT_EQ(wavelength(GetParam().f, GetParam().c), GetParam().lamda);
}

INSTANTIATE_TEST_SUITE_P(Cases, Wavelength,
                         testing::Values(WavelengthCase{"start", 10, 20, 200},
                                         WavelengthCase{"tieDown_62_5", 8, 5, 62},
                                         WavelengthCase{"tieUp_187_5", 8, 15, 188},
                                         WavelengthCase{"shortest", 20, 5, 25},
                                         WavelengthCase{"longest", 5, 40, 800}),
                         [](const auto &tested) { return std::string(tested.param.name); });

TEST(StopTest, StartValuesStopAfterFortySteps)
{
    EXPECT_FALSE(hasRunItsCourse(startState(39)));
    EXPECT_TRUE(hasRunItsCourse(startState(40)));
    EXPECT_TRUE(hasRunItsCourse(startState(41)));
}

TEST(StopTest, ZeroLengthHoldsAtOnceForEverySpeed)
{
    for (std::int32_t c = 5; c <= 40; ++c) {
        WaveState s = startState();
        s.laenge = 0;
        s.c = c;
        EXPECT_TRUE(hasRunItsCourse(s)) << "c " << c;
    }
}

// Past the stop test t goes on (the standing wave) up to kLastStep: c t leaves 32 bits long
// before, and the step after kLastStep is one second back, where the rows are the same.
TEST(StopTest, HoldsFarPastTheStopStepAndTheCounterWrapsBySecond)
{
    WaveState s = startState(kLastStep);
    s.c = 40;
    s.laenge = 649;
    EXPECT_TRUE(hasRunItsCourse(s));
    EXPECT_EQ(stepAfter(0), 1);
    EXPECT_EQ(stepAfter(kLastStep - 1), kLastStep);
    EXPECT_EQ(stepAfter(kLastStep), kLastStep - 99);
    for (const auto &[f, c] : {std::pair{7, 40}, std::pair{10, 20}, std::pair{13, 5}}) {
        for (EndMode mode : {kUnendlichLang, kFestesEnde, kLosesEnde}) {
            WaveState past = startState(kLastStep + 1);
            past.f = f;
            past.c = c;
            WaveState wrapped = past;
            wrapped.t = stepAfter(kLastStep);
            Rechne(past, mode, kNachOben);
            Rechne(wrapped, mode, kNachOben);
            ASSERT_EQ(past.einlaufend, wrapped.einlaufend) << f << " " << c << " " << mode;
            ASSERT_EQ(past.summe, wrapped.summe) << f << " " << c << " " << mode;
            // And the fast rows are the defined ones that far out.
            WaveState reference = past;
            test::referenceRows(reference, mode, kNachOben);
            ASSERT_EQ(past.einlaufend, reference.einlaufend) << f << " " << c << " " << mode;
            ASSERT_EQ(past.reflektiert, reference.reflektiert) << f << " " << c << " " << mode;
        }
    }
}

// Known values of the rows; row 'e' einlaufend, 'r' reflektiert, 's' summe.
struct RowCase
{
    const char *name;
    EndMode mode;
    std::int32_t t;
    char row;
    int index;
    std::int32_t value;
};

class Rows : public testing::TestWithParam<RowCase>
{ };

TEST_P(Rows, HoldTheKnownValue)
{
    const RowCase &p = GetParam();
    WaveState s = startState(p.t);
    Rechne(s, p.mode, kNachOben);
    const Row &row = p.row == 'e' ? s.einlaufend : p.row == 'r' ? s.reflektiert : s.summe;
    EXPECT_EQ(row[p.index], p.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Rows,
    testing::Values(RowCase{"originAtRest", kUnendlichLang, 0, 'e', 0, 0},
                    RowCase{"quarterWaveAhead", kUnendlichLang, 0, 'e', 50, -50},
                    RowCase{"firstStep", kUnendlichLang, 1, 'e', 0, 29},
                    RowCase{"secondStep", kUnendlichLang, 2, 'e', 0, 48},
                    RowCase{"lastPositionComputed", kUnendlichLang, 40, 'e', 660, -48},
                    RowCase{"fixedIncident", kFestesEnde, 25, 'e', 350, -50},
                    RowCase{"fixedReflected", kFestesEnde, 25, 'r', 50, -50},
                    RowCase{"fixedSumTrough", kFestesEnde, 25, 's', 350, -100},
                    RowCase{"fixedSumAtEnd", kFestesEnde, 25, 's', 400, 0},
                    RowCase{"freeIncidentAtEnd", kLosesEnde, 22, 'e', 400, 48},
                    RowCase{"freeSumAtEnd", kLosesEnde, 22, 's', 400, 96}),
    [](const auto &tested) { return std::string(tested.param.name); });

TEST(Rechne, FixedEndCancelsAndFreeEndDoublesAtTheEnd)
{
    for (std::int32_t laenge : {0, 1, 137, 400, 649}) {
        for (std::int32_t t = 0; t <= 60; ++t) {
            WaveState fixed = startState(t);
            fixed.laenge = laenge;
            fixed.c = 7;
            fixed.f = 13;
            WaveState free = fixed;
            Rechne(fixed, kFestesEnde, kNachOben);
            Rechne(free, kLosesEnde, kNachOben);
            EXPECT_EQ(fixed.summe[laenge], 0) << "laenge " << laenge << " t " << t;
            EXPECT_EQ(free.summe[laenge], 2 * free.einlaufend[laenge])
                << "laenge " << laenge << " t " << t;
        }
    }
}

TEST(Rechne, DownwardNegatesEveryRow)
{
    for (EndMode mode : {kUnendlichLang, kFestesEnde, kLosesEnde}) {
        for (std::int32_t t : {0, 7, 25, 40}) {
            WaveState up = startState(t);
            Rechne(up, mode, kNachOben);
            WaveState down = startState(t);
            Rechne(down, mode, kNachUnten);
            const int last = mode == kUnendlichLang ? kLastPosition : up.laenge;
            for (int x = 0; x <= last; ++x) {
                ASSERT_EQ(down.einlaufend[x], -up.einlaufend[x])
                    << mode << " t " << t << " x " << x;
                ASSERT_EQ(down.reflektiert[x], -up.reflektiert[x]) << mode << " t " << t;
                ASSERT_EQ(down.summe[x], -up.summe[x]) << mode << " t " << t << " x " << x;
            }
        }
    }
}

TEST(Rechne, SumPairsValuesOfTheSamePosition)
{
    WaveState s = startState(31);
    s.laenge = 333;
    Rechne(s, kLosesEnde, kNachUnten);
    for (int x = 0; x <= s.laenge; ++x)
        ASSERT_EQ(s.summe[x], s.einlaufend[x] + s.reflektiert[s.laenge - x]) << "x " << x;
}

// Rechne writes exactly the entries its mode computes and leaves the rest as they were.
TEST(Rechne, WritesOnlyTheRangeOfItsMode)
{
    constexpr std::int32_t kUntouched = 12345;
    struct Case
    {
        EndMode mode;
        std::int32_t laenge;
        int lastIncident;
        int lastBounded; // -1: reflektiert and summe not written
    };
    for (const Case &k : {Case{kUnendlichLang, 400, kLastPosition, -1}, Case{kFestesEnde, 0, 0, 0},
                          Case{kLosesEnde, 649, 649, 649}, Case{kFestesEnde, 400, 400, 400}}) {
        WaveState s = startState(33);
        s.laenge = k.laenge;
        s.einlaufend.fill(kUntouched);
        s.reflektiert.fill(kUntouched);
        s.summe.fill(kUntouched);
        Rechne(s, k.mode, kNachOben);
        for (int x = 0; x <= kLastPosition; ++x) {
            ASSERT_EQ(s.einlaufend[x] == kUntouched, x > k.lastIncident) << k.mode << " x " << x;
            ASSERT_EQ(s.reflektiert[x] == kUntouched, x > k.lastBounded) << k.mode << " x " << x;
            ASSERT_EQ(s.summe[x] == kUntouched, x > k.lastBounded) << k.mode << " x " << x;
        }
    }
    WaveState zero = startState(0);
    zero.laenge = 0;
    Rechne(zero, kFestesEnde, kNachOben);
    EXPECT_EQ(zero.summe[0], zero.einlaufend[0] + zero.reflektiert[0]);
}

bool sameRows(const WaveState &a, const WaveState &b, EndMode mode)
{
    if (mode == kUnendlichLang)
        return a.einlaufend == b.einlaufend;
    return a.einlaufend == b.einlaufend && a.reflektiert == b.reflektiert && a.summe == b.summe;
}

// The table path against the defined evaluation, for every f and c and every k of a period: with
// laenge 649, the incident row covers 650 consecutive k (c t - x) and the reflected row 650 more
// (c t - x - 649); steps of t move k by less than 650, so the windows overlap over one period.
TEST(FastRechne, MatchesTheDefinedEvaluationForEveryFrequencySpeedAndPhase)
{
    int nearTies = 0;
    for (std::int32_t f = 5; f <= 20; ++f) {
        for (std::int32_t c = 5; c <= 40; ++c) {
            SineTable table(f, c);
            const std::int32_t stride = std::max(1, 600 / c);
            for (std::int32_t t = 0; t * c <= table.period() + 1300; t += stride) {
                for (EndMode mode : {kFestesEnde, kLosesEnde}) {
                    WaveState fast = startState(t);
                    fast.f = f;
                    fast.c = c;
                    fast.laenge = 649;
                    WaveState reference = fast;
                    Rechne(fast, mode, kNachUnten, table);
                    test::referenceRows(reference, mode, kNachUnten);
                    ASSERT_TRUE(sameRows(fast, reference, mode))
                        << "f " << f << " c " << c << " t " << t << " mode " << mode;
                }
            }
            for (std::int32_t k = 0; k < table.period(); ++k)
                nearTies += table.value(k) == SineTable::kNearTie;
        }
    }
    // Informative: how often the fallback is taken at all.
    RecordProperty("near_ties", nearTies);
}

// States a run or the tool can reach: odd lengths, both modes and directions, late steps.
TEST(FastRechne, MatchesTheDefinedEvaluationInReachableStates)
{
    struct Case
    {
        std::int32_t f, c, laenge, t;
    };
    for (const Case &k :
         {Case{10, 20, 400, 40}, Case{7, 13, 0, 0}, Case{20, 5, 649, 260}, Case{13, 40, 1, 1},
          Case{5, 5, 333, 100000}, Case{19, 37, 648, 99999}, Case{8, 5, 17, 3}}) {
        for (EndMode mode : {kUnendlichLang, kFestesEnde, kLosesEnde}) {
            for (Direction direction : {kNachOben, kNachUnten}) {
                WaveState fast = startState(k.t);
                fast.f = k.f;
                fast.c = k.c;
                fast.laenge = k.laenge;
                WaveState reference = fast;
                Rechne(fast, mode, direction);
                test::referenceRows(reference, mode, direction);
                ASSERT_TRUE(sameRows(fast, reference, mode))
                    << "f " << k.f << " c " << k.c << " laenge " << k.laenge << " t " << k.t
                    << " mode " << mode << " direction " << direction;
            }
        }
    }
}

// Where the table cannot decide the rounding, the row falls back to the defined evaluation: with
// a margin wider than any distance to a tie, every value takes that way.
TEST(FastRechne, FallsBackNearRoundingTies)
{
    SineTable everywhere(10, 20, 1.0L);
    EXPECT_EQ(everywhere.value(everywhere.indexOf(-7)), SineTable::kNearTie);
    WaveState fast = startState(25);
    WaveState reference = fast;
    Rechne(fast, kFestesEnde, kNachOben, everywhere);
    test::referenceRows(reference, kFestesEnde, kNachOben);
    EXPECT_TRUE(sameRows(fast, reference, kFestesEnde));
    EXPECT_EQ(fast.summe[350], -100);
}

// A single crest: half a period leaves the source, travels to the end and back. At the fixed
// end it returns as a trough and the medium at the end never moves; at the free end it returns
// as a crest and the end swings twice as far while the pulse is there. Afterwards the medium is
// at rest, and the run stops once the pulse is back past the start.
TEST(Pulse, ReflectsWithTheEndsSignAndThenLeavesTheMediumAtRest)
{
    for (const EndMode mode : {kFestesEnde, kLosesEnde}) {
        for (const Direction direction : {kNachOben, kNachUnten}) {
            SCOPED_TRACE(testing::Message() << mode << " " << direction);
            WaveState s = startState();
            s.f = 8; // lambda / 2 = 125 px: a pulse of 6.25 steps
            s.puls = true;
            const int up = direction == kNachOben ? 1 : -1;
            // c t = 2 laenge + lambda / 2 = 925: step 47 (c t 940) is the first past the start.
            EXPECT_EQ(stopStep(s), 47);
            int endSwung = 0, returned = 0;
            for (s.t = 0; s.t <= 60; ++s.t) {
                Rechne(s, mode, direction);
                WaveState reference = s;
                test::referenceRows(reference, mode, direction);
                ASSERT_TRUE(sameRows(s, reference, mode)) << "t " << s.t;
                const std::int64_t front = std::int64_t{s.c} * s.t;
                for (int x = 0; x <= s.laenge; ++x) {
                    // Nothing beyond half a period behind the front, the source's crest ahead.
                    const std::int64_t ahead = front - x;
                    if (ahead < 0 || ahead * s.f >= 50 * s.c)
                        ASSERT_EQ(s.einlaufend[x], 0) << "t " << s.t << " x " << x;
                    else
                        ASSERT_GE(up * s.einlaufend[x], 0) << "t " << s.t << " x " << x;
                    const int reflected = s.reflektiert[s.laenge - x];
                    if (reflected != 0) {
                        ++returned;
                        ASSERT_EQ(reflected * up > 0, mode == kLosesEnde) << "t " << s.t;
                    }
                }
                const int atEnd = s.summe[s.laenge];
                if (mode == kFestesEnde) {
                    ASSERT_EQ(atEnd, 0) << "t " << s.t;
                } else {
                    ASSERT_EQ(atEnd, 2 * s.einlaufend[s.laenge]) << "t " << s.t;
                    endSwung += atEnd != 0;
                }
                ASSERT_EQ(hasRunItsCourse(s), s.t >= 47) << "t " << s.t;
                if (s.t >= 47) {
                    for (int x = 0; x <= s.laenge; ++x)
                        ASSERT_EQ(s.summe[x], 0) << "t " << s.t << " x " << x;
                }
            }
            EXPECT_GT(returned, 0);
            EXPECT_EQ(endSwung > 0, mode == kLosesEnde);
        }
    }
}

// Marked nodes stay at rest over a whole period and marked antinodes swing as far as anywhere:
// where lambda / 4 is a whole number of pixels, to the rows' rounding.
TEST(StandingWaveMarks, NodesStayAtRestAndAntinodesSwingFullest)
{
    struct Case
    {
        EndMode mode;
        std::int32_t f, c, laenge;
    };
    for (const Case &k : {Case{kFestesEnde, 10, 20, 400}, Case{kLosesEnde, 10, 20, 400},
                          Case{kFestesEnde, 5, 20, 649}, Case{kLosesEnde, 8, 16, 333},
                          Case{kFestesEnde, 20, 10, 300}}) {
        SCOPED_TRACE(testing::Message() << k.mode << " f " << k.f << " c " << k.c);
        WaveState s = startState();
        s.f = k.f;
        s.c = k.c;
        s.laenge = k.laenge;
        s.t = stopStep(s); // formed over the whole medium
        const StandingWaveMarks marks = standingWaveMarks(test::withEnd(s, k.mode));
        EXPECT_EQ(marks.from, 0);
        ASSERT_FALSE(marks.nodes.empty());
        ASSERT_FALSE(marks.antinodes.empty());
        EXPECT_EQ(k.mode == kFestesEnde ? marks.nodes[0] : marks.antinodes[0], k.laenge);
        int nodeSwing = 0, antinodeSwing = 100, widest = 0;
        const std::int32_t start = s.t;
        for (s.t = start; s.t < start + 100 / s.f; ++s.t) { // one period
            Rechne(s, k.mode, kNachOben);
            for (int x = 0; x <= s.laenge; ++x)
                widest = std::max(widest, std::abs(s.summe[x]));
            for (std::int32_t x : marks.nodes)
                nodeSwing = std::max(nodeSwing, std::abs(s.summe[x]));
        }
        for (std::int32_t x : marks.antinodes) {
            int swing = 0;
            for (s.t = start; s.t < start + 100 / s.f; ++s.t) {
                Rechne(s, k.mode, kNachOben);
                swing = std::max(swing, std::abs(s.summe[x]));
            }
            antinodeSwing = std::min(antinodeSwing, swing);
        }
        EXPECT_LE(nodeSwing, 1);
        EXPECT_GE(antinodeSwing, widest - 1);
    }
    // Before the front has come back from the end nothing is marked.
    WaveState s = startState(20);
    EXPECT_TRUE(standingWaveMarks(test::withEnd(s, kFestesEnde)).nodes.empty());
    EXPECT_TRUE(standingWaveMarks(test::withEnd(s, kUnendlichLang)).antinodes.empty());
}

// The stop step of a single crest is the first step at which all of it has passed the start:
// c t >= 2 laenge + lambda / 2 with lambda / 2 = 50 c / f, found here by counting, for
// frequencies that divide 50 c (the crest ends on a whole step) and for those that do not.
TEST(Pulse, StopsAtTheFirstStepPastTheStart)
{
    int exact = 0;
    for (int f = 5; f <= 20; ++f) {
        for (int c = 5; c <= 40; c += 5) {
            for (const int laenge : {0, 1, 399, 400, 649}) {
                WaveState s = startState();
                s.f = f;
                s.c = c;
                s.laenge = laenge;
                s.puls = true;
                int first = 0;
                while (static_cast<long long>(c) * first * f < 2LL * laenge * f + 50LL * c)
                    ++first;
                exact += (2 * laenge * f + 50 * c) % (c * f) == 0;
                ASSERT_EQ(stopStep(s), first) << "f " << f << " c " << c << " laenge " << laenge;
                s.t = first - 1;
                ASSERT_TRUE(first == 0 || !hasRunItsCourse(s));
                s.t = first;
                ASSERT_TRUE(hasRunItsCourse(s));
            }
        }
    }
    EXPECT_GT(exact, 10) << "some crests end exactly on a step";
}

// The envelope of the standing wave is 2 A |sin| at a fixed end (a node at the end) and
// 2 A |cos| at a free one (an antinode there) of 2 pi (laenge - x) / lambda.
TEST(StandingWave, EnvelopeIsTheFormulas)
{
    for (const auto &[f, c, laenge] : {std::tuple{10, 20, 400}, std::tuple{8, 5, 333},
                                       std::tuple{7, 13, 500}, std::tuple{20, 40, 649}}) {
        WaveState s = startState();
        s.f = f;
        s.c = c;
        s.laenge = laenge;
        const double lambda = 100.0 * c / f;
        for (double x = 0; x <= laenge; x += 7.25) {
            const double phase = 2 * 3.14159265358979323846 * (laenge - x) / lambda;
            EXPECT_NEAR(standingWaveEnvelope(test::withEnd(s, kFestesEnde), x),
                        100 * std::abs(std::sin(phase)), 1e-9)
                << "x " << x;
            EXPECT_NEAR(standingWaveEnvelope(test::withEnd(s, kLosesEnde), x),
                        100 * std::abs(std::cos(phase)), 1e-9)
                << "x " << x;
        }
        EXPECT_NEAR(standingWaveEnvelope(test::withEnd(s, kFestesEnde), laenge), 0, 1e-9);
        EXPECT_NEAR(standingWaveEnvelope(test::withEnd(s, kLosesEnde), laenge), 100, 1e-9);
        EXPECT_NEAR(standingWaveEnvelope(test::withEnd(s, kFestesEnde), laenge - lambda / 4), 100,
                    1e-9);
        EXPECT_NEAR(standingWaveEnvelope(test::withEnd(s, kLosesEnde), laenge - lambda / 4), 0,
                    1e-9);
    }
}

// Reflection at both ends and damping, term by term: the sums over every round trip, added one
// by one here (however many), as the formulas say.
struct BounceCase
{
    const char *name;
    int f, c, laenge;
    EndMode mode;
    Direction direction;
    int damping;
    int t;
    bool pulse = false;
    int zehntel = 0; ///< a fine frequency, f + zehntel / 10 Hz
};

long double termByTerm(const WaveState &s, EndMode mode, Direction direction, long double x,
                       bool left)
{
    const long double omega
        = s.zehntel == 0 ? angularStep(s.f)
                         : 2.0L * 3.14159265358979323846L * (s.f + s.zehntel / 10.0L) / 100.0L;
    const long double sA = (direction == kNachOben ? 1.0L : -1.0L) * 50.0L;
    const long double rL = mode == kFestesEnde ? -1.0L : 1.0L;
    const long double half = 50.0L * s.c / s.f;
    const auto a = [&](long double d) { return std::pow(1.0L - s.daempfung / 100.0L, d / 100.0L); };
    long double sum = 0.0L;
    for (long long k = 0;; ++k) {
        const long double d = left ? 2.0L * (k + 1) * s.laenge - x : 2.0L * k * s.laenge + x;
        // The first term everywhere (the picture shows it from its front on), the others where
        // they have arrived.
        if (k > 0 && static_cast<long double>(s.c) * s.t < d)
            break;
        const long double behind = static_cast<long double>(s.c) * s.t - d;
        if (!s.puls || (behind >= 0 && behind < half))
            sum += (left ? rL : 1.0L) * std::pow(-rL, static_cast<long double>(k)) * a(d) * sA
                   * std::sin(omega * (s.t - d / s.c));
        if (s.laenge == 0)
            break;
    }
    return sum;
}

class Bounce : public testing::TestWithParam<BounceCase>
{ };

TEST_P(Bounce, RowsAreTheSumsOverTheRoundTrips)
{
    const BounceCase &c = GetParam();
    WaveState s = startState(c.t);
    s.f = c.f;
    s.c = c.c;
    s.laenge = c.laenge;
    s.erreger = true;
    s.daempfung = c.damping;
    s.puls = c.pulse;
    s.zehntel = c.zehntel;
    s.ende = c.mode;
    ASSERT_EQ(frequencyTenths(s), 10 * c.f + c.zehntel);
    Rechne(s, c.mode, c.direction);
    for (int x = 0; x <= s.laenge; ++x) {
        const long double r = termByTerm(s, c.mode, c.direction, x, false);
        const long double l = termByTerm(s, c.mode, c.direction, x, true);
        ASSERT_LE(std::abs(s.einlaufend[x] - r), 0.5L + 1e-6L)
            << "x " << x << " R " << static_cast<double>(r);
        ASSERT_LE(std::abs(s.reflektiert[s.laenge - x] - l), 0.5L + 1e-6L) << "x " << x;
        ASSERT_EQ(s.summe[x], s.einlaufend[x] + s.reflektiert[s.laenge - x]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Bounce,
    testing::Values(
        // Resonant (L = n lambda / 2 between fixed ends, (2n - 1) lambda / 4 with a free end),
        // detuned, damped, over few and over many round trips (the closed form), both directions.
        BounceCase{"fixedResonantFewTrips", 10, 20, 300, kFestesEnde, kNachOben, 0, 70},
        BounceCase{"fixedResonantManyTrips", 10, 20, 300, kFestesEnde, kNachOben, 0, 2000},
        BounceCase{"fixedDetunedManyTrips", 10, 20, 333, kFestesEnde, kNachUnten, 0, 3001},
        BounceCase{"fixedDampedManyTrips", 10, 20, 300, kFestesEnde, kNachOben, 5, 4000},
        BounceCase{"freeResonant", 8, 20, 375, kLosesEnde, kNachOben, 0, 900},
        BounceCase{"freeDetunedDamped", 13, 7, 410, kLosesEnde, kNachUnten, 12, 2500},
        BounceCase{"shortMedium", 20, 40, 1, kFestesEnde, kNachOben, 3, 1500},
        BounceCase{"pulseFixed", 10, 20, 400, kFestesEnde, kNachOben, 0, 130, true},
        BounceCase{"pulseFreeDamped", 7, 13, 250, kLosesEnde, kNachUnten, 8, 400, true},
        // Fine frequencies: f_3 = 10.5 Hz at c 21, L 300, and one far into the run.
        BounceCase{"fineResonant", 10, 21, 300, kFestesEnde, kNachOben, 0, 3000, false, 5},
        BounceCase{"fineFreeDampedFarOn", 7, 13, 200, kLosesEnde, kNachUnten, 4, 6000, false, 3}),
    [](const auto &tested) { return std::string(tested.param.name); });

// Within the first round trip, and without damping, a reflecting source changes nothing: the
// rows are those of the single reflection.
TEST(Bounce, FirstRoundTripIsTheSingleReflection)
{
    for (const EndMode mode : {kFestesEnde, kLosesEnde}) {
        for (std::int32_t t = 0; 20 * t < 2 * 400; ++t) {
            WaveState plain = startState(t);
            WaveState both = plain;
            both.erreger = true;
            Rechne(plain, mode, kNachOben);
            Rechne(both, mode, kNachOben);
            ASSERT_TRUE(sameRows(plain, both, mode)) << "t " << t;
        }
    }
}

// At resonance between two fixed ends the antinodes grow by 2 A each round trip; with damping the
// growth levels off below 2 A / (1 - a(2L)).
TEST(Bounce, ResonanceGrowsUntilDampingHoldsIt)
{
    WaveState s = startState();
    s.laenge = 300; // 3 lambda / 2
    s.erreger = true;
    const int trip = 2 * 300 / 20; // steps per round trip
    // The largest displacement over a period (10 steps), after k round trips.
    const auto swing = [&](int trips) {
        int largest = 0;
        for (s.t = trips * trip + trip; s.t < trips * trip + trip + 10; ++s.t) {
            Rechne(s, kFestesEnde, kNachOben);
            for (int x = 0; x <= s.laenge; ++x)
                largest = std::max(largest, std::abs(s.summe[x]));
        }
        return largest;
    };
    for (const int trips : {1, 2, 5, 20})
        EXPECT_NEAR(swing(trips + 1) - swing(trips), 2 * 50, 2) << trips << " round trips";
    s.daempfung = 5;
    const double a = std::pow(0.95, 600.0 / 100.0);
    const double bound = 2 * 50 / (1 - a);
    const int late = swing(200);
    EXPECT_LE(late, bound + 2);
    EXPECT_GE(late, 0.75 * bound);
    EXPECT_NEAR(swing(300), late, 2) << "levelled off";
}

// A medium of length 0 with a reflecting source: nothing to run back and forth, and nothing
// breaks, however long it runs.
TEST(Bounce, ZeroLengthIsSane)
{
    WaveState s = startState(100000);
    s.laenge = 0;
    s.erreger = true;
    s.daempfung = 0;
    Rechne(s, kFestesEnde, kNachOben);
    EXPECT_LE(std::abs(s.summe[0]), 100);
    EXPECT_EQ(s.summe[0], s.einlaufend[0] + s.reflektiert[0]);
}

// The boundary between two media against the formulas: incident A sin(omega (t - x / c)),
// reflected r A sin(omega (t - (2 L - x) / c)), transmitted tau A sin(omega (t - L / c - (x - L) /
// c2)), each rounded as a whole, with s = -1 for "nach unten" and the half period alone for a
// single crest. Values whose exact product lies on a rounding tie are left out (none in these
// cases but by design).
struct BoundaryCase
{
    std::int32_t c;
    std::int32_t c2;
    std::int32_t f;
    std::int32_t laenge;
    std::int32_t t;
    Direction direction;
    bool puls;
};

class Boundary : public testing::TestWithParam<BoundaryCase>
{ };

TEST_P(Boundary, RowsAreTheFormulas)
{
    const BoundaryCase &k = GetParam();
    WaveState s = startState(k.t);
    s.c = k.c;
    s.c2 = k.c2;
    s.f = k.f;
    s.laenge = k.laenge;
    s.puls = k.puls;
    Rechne(s, kUebergang, k.direction);
    const long double pi = 3.14159265358979323846264338327950288L;
    const long double omega = 2 * pi * k.f / 100;
    const long double up = k.direction == kNachOben ? 1 : -1;
    const long double r = static_cast<long double>(k.c2 - k.c) / (k.c2 + k.c);
    const long double tau = 2.0L * k.c2 / (k.c + k.c2);
    const long double halfPeriod = 50.0L / k.f;
    // Round(v) unless v lies within 1e-9 of a tie; nullopt there.
    const auto expected = [&](long double amplitude, long double behind) -> std::optional<int> {
        if (k.puls && (behind < -1e-12L || behind >= halfPeriod - 1e-12L))
            return 0;
        const long double v = up * amplitude * 50 * std::sin(omega * behind);
        if (std::abs(std::abs(v) - std::floor(std::abs(v)) - 0.5L) < 1e-9L)
            return std::nullopt;
        return static_cast<int>(std::lround(v));
    };
    int compared = 0;
    for (int x = 0; x <= k.laenge; ++x) {
        if (const auto e = expected(1, k.t - static_cast<long double>(x) / k.c)) {
            EXPECT_EQ(s.einlaufend[x], *e) << "incident at " << x;
            ++compared;
        }
        if (const auto e = expected(r, k.t - static_cast<long double>(2 * k.laenge - x) / k.c)) {
            EXPECT_EQ(s.reflektiert[k.laenge - x], *e) << "reflected at " << x;
            ++compared;
        }
        EXPECT_EQ(s.summe[x], s.einlaufend[x] + s.reflektiert[k.laenge - x]);
    }
    // At the boundary itself the sum of the two rows, one displacement (continuity).
    if (std::int64_t{k.c} * k.t >= k.laenge) {
        EXPECT_EQ(s.durchgehend[k.laenge], s.summe[k.laenge]);
    }
    for (int x = k.laenge + 1; x <= kLastPosition; ++x) {
        const long double behind = k.t - static_cast<long double>(k.laenge) / k.c
                                   - static_cast<long double>(x - k.laenge) / k.c2;
        if (const auto e = expected(tau, behind)) {
            EXPECT_EQ(s.durchgehend[x], *e) << "transmitted at " << x;
            ++compared;
        }
    }
    EXPECT_GT(compared, 2 * k.laenge);
}

INSTANTIATE_TEST_SUITE_P(DenserThinnerAlike, Boundary,
                         testing::Values(BoundaryCase{20, 10, 10, 400, 40, kNachOben, false},
                                         BoundaryCase{20, 40, 10, 300, 30, kNachOben, false},
                                         BoundaryCase{20, 20, 10, 400, 25, kNachOben, false},
                                         BoundaryCase{13, 7, 7, 333, 61, kNachUnten, false},
                                         BoundaryCase{5, 80, 20, 120, 50, kNachOben, false},
                                         BoundaryCase{40, 1, 5, 649, 37, kNachUnten, false},
                                         BoundaryCase{20, 10, 8, 400, 33, kNachOben, true},
                                         BoundaryCase{20, 40, 8, 250, 31, kNachUnten, true},
                                         BoundaryCase{17, 30, 11, 500, 1234, kNachOben, false}));

// Between a reflecting source and the end the marks stand only where a standing wave does: in
// the first round trip as at a single reflection, at an eigenmode as it grows, damped once the
// start has died away; never in the beats of an undamped medium off its eigenmodes, where the
// places a single reflection would call nodes swing by about 50 px (f 10, c 20: lambda 200).
TEST(StandingWaveMarks, BetweenTwoReflectingEndsOnlyWhereTheWavesStand)
{
    struct Case
    {
        std::int32_t laenge, daempfung, t, turned;
        Swing swing;
        std::int32_t from; // laenge + 1: none
    };
    for (const Case &k : {
             Case{330, 0, 25, -1, Swing::FirstTrip, 160},
             Case{330, 0, 3000, -1, Swing::Beats, 331},
             Case{300, 0, 3000, -1, Swing::Growing, 0},
             Case{300, 5, 150, -1, Swing::Settling, 301},  // 3000 px: 0.95^30 = 0.21 left
             Case{330, 5, 320, -1, Swing::Settled, 0},     // 6400 px: 0.95^64 = 0.04
             Case{330, 5, 400, 300, Swing::Settling, 331}, // turned 100 steps ago
             Case{330, 5, 700, 300, Swing::Settled, 0},
         }) {
        WaveState s = startState(k.t);
        s.laenge = k.laenge;
        s.daempfung = k.daempfung;
        s.erreger = true;
        s.ende = kFestesEnde;
        SCOPED_TRACE(testing::Message()
                     << "L " << k.laenge << " D " << k.daempfung << " t " << k.t);
        EXPECT_EQ(swingOf(s, k.turned), k.swing);
        const StandingWaveMarks marks = standingWaveMarks(s, k.turned);
        EXPECT_EQ(marks.from, k.from);
        EXPECT_EQ(marks.nodes.empty(), k.from > k.laenge);
    }
    // The beats: where a node would be marked, the medium swings.
    WaveState s = startState(3000);
    s.laenge = 330;
    s.erreger = true;
    int swing = 0;
    for (; s.t < 3200; ++s.t) {
        Rechne(s, kFestesEnde, kNachOben);
        swing = std::max({swing, std::abs(s.summe[130]), std::abs(s.summe[230])});
    }
    EXPECT_GT(swing, 25);
    // Without the source reflecting, the marks are those of the single reflection as ever.
    s.erreger = false;
    s.ende = kFestesEnde;
    EXPECT_EQ(standingWaveMarks(s).from, 0);
}

// A medium without length whose source reflects is the source alone: x = 0 moves as the source
// does, at either end; without the source reflecting the free end doubles it as before.
TEST(SourceReflects, AMediumWithoutLengthMovesWithTheSource)
{
    for (const EndMode mode : {kFestesEnde, kLosesEnde}) {
        for (const bool reflects : {true, false}) {
            for (std::int32_t t = 1; t < 40; t += 3) {
                WaveState s = startState(t);
                s.laenge = 0;
                s.erreger = reflects;
                Rechne(s, mode, kNachOben);
                const int source = static_cast<int>(
                    std::lround(50 * std::sin(2 * std::numbers::pi * 10 * t / 100.0)));
                const int expected = reflects             ? source
                                     : mode == kLosesEnde ? 2 * s.einlaufend[0]
                                                          : 0;
                EXPECT_EQ(s.einlaufend[0], source) << t;
                EXPECT_EQ(s.summe[0], expected)
                    << static_cast<int>(mode) << " " << reflects << " t " << t;
            }
        }
    }
}

// Where the exact value lies halfway between two whole pixels, it rounds to even, in the page as
// on the desktop (the extended-precision sine fell on either side, by the format's rounding):
// f 5, c 9, c2 11 reflects r = 1/10, 5 px, and sin = ±1/2 gives ±2.5; f 5, c 15, c2 5 sends
// tau = 1/2 on, 25 px, and ±12.5. Those places are the ones a twelfth of a period away from a
// zero crossing (12 f w a whole number of 100 c, or of 100 c c2, neither even nor a multiple of 3).
TEST(Boundary, ExactTiesRoundToEven)
{
    struct Case
    {
        std::int32_t c, c2, t;
        Direction direction;
        bool transmitted;
        std::int32_t even; // the magnitude there
    };
    for (const Case &k :
         {Case{9, 11, 1234, kNachOben, false, 2}, Case{9, 11, 777, kNachUnten, false, 2},
          Case{15, 5, 4321, kNachOben, true, 12}, Case{15, 5, 99999, kNachUnten, true, 12}}) {
        WaveState s = startState(k.t);
        s.f = 5;
        s.c = k.c;
        s.c2 = k.c2;
        s.laenge = 334; // (at 333 no place of the second medium is a twelfth from a crossing)
        Rechne(s, kUebergang, k.direction);
        int ties = 0;
        const std::int64_t full = 100 * std::int64_t{k.c} * (k.transmitted ? k.c2 : 1);
        for (int x = k.transmitted ? s.laenge + 1 : 0;
             x <= (k.transmitted ? kLastPosition : s.laenge); ++x) {
            const std::int64_t way = k.transmitted ? behindTransmittedFront(s, s.t, x)
                                                   : std::int64_t{s.c} * s.t - s.laenge - x;
            const std::int64_t twelfths = 12 * s.f * way;
            const std::int64_t m = twelfths % full == 0 ? ((twelfths / full) % 12 + 12) % 12 : 0;
            if (m != 1 && m != 5 && m != 7 && m != 11)
                continue;
            const std::int32_t v = k.transmitted ? s.durchgehend[x] : s.reflektiert[x];
            EXPECT_EQ(std::abs(v), k.even) << "c " << k.c << ", c2 " << k.c2 << ", x " << x;
            ++ties;
        }
        EXPECT_GE(ties, 5);
    }
}

// The displacement is continuous at the boundary: the sum there and the transmitted wave there
// are one value once the wave has arrived (not two roundings of r and tau = 1 + r).
TEST(Boundary, DisplacementIsContinuousThere)
{
    for (const std::int32_t c2 : {1, 5, 10, 20, 39, 80}) {
        for (std::int32_t t = 0; t < 200; t += 7) {
            WaveState s = startState(t);
            s.c2 = c2;
            Rechne(s, kUebergang, kNachOben);
            if (std::int64_t{s.c} * t < s.laenge)
                continue;
            EXPECT_EQ(s.summe[s.laenge], s.durchgehend[s.laenge]) << "c2 " << c2 << ", t " << t;
        }
    }
}

// The factors by value, worked out by hand: r = (c2 - c) / (c2 + c) of the amplitude comes back,
// tau = 2 c2 / (c + c2) = 1 + r goes on; at a fixed end r = -1, at a free one +1.
TEST(Boundary, FactorsByValue)
{
    struct Case
    {
        std::int32_t c, c2;
        double r, tau;
    };
    for (const Case &k : {Case{20, 10, -1.0 / 3, 2.0 / 3}, Case{20, 40, 1.0 / 3, 4.0 / 3},
                          Case{20, 20, 0.0, 1.0}, Case{5, 80, 75.0 / 85, 160.0 / 85},
                          Case{40, 1, -39.0 / 41, 2.0 / 41}, Case{20, 8, -12.0 / 28, 16.0 / 28}}) {
        Situation s = startSituation();
        s.c = k.c;
        s.c2 = k.c2;
        s.ende = kUebergang;
        EXPECT_NEAR(reflectionFactor(s), k.r, 1e-12) << k.c << " " << k.c2;
        EXPECT_NEAR(transmissionFactor(s), k.tau, 1e-12) << k.c << " " << k.c2;
    }
    Situation end = startSituation();
    for (const auto &[mode, r] : {std::pair{kFestesEnde, -1.0}, std::pair{kLosesEnde, 1.0}}) {
        end.ende = mode;
        EXPECT_EQ(reflectionFactor(end), r);
    }
}

// The fixed end is the limit of an ever denser medium, the free end of an ever thinner one, and
// between alike media nothing is reflected: the boundary's rows against today's modes.
TEST(Boundary, FixedFreeAndNoneAreItsLimits)
{
    for (std::int32_t t = 0; t <= 60; t += 3) {
        const auto rows = [&](EndMode mode, std::int32_t c2) {
            WaveState s = startState(t);
            s.c2 = mode == kUebergang ? c2 : 0;
            Rechne(s, mode, kNachOben);
            return s;
        };
        // c2 / c = 1 / 20000 and 100000: r within 1e-4 of -1 and +1.
        WaveState denser = startState(t);
        denser.c = 20000;
        denser.c2 = 1;
        WaveState fixed = denser;
        fixed.c2 = 0;
        Rechne(denser, kUebergang, kNachOben);
        Rechne(fixed, kFestesEnde, kNachOben);
        const WaveState thinner = rows(kUebergang, 2'000'000);
        const WaveState free = rows(kLosesEnde, 0);
        const WaveState alike = rows(kUebergang, 20);
        const WaveState infinite = rows(kUnendlichLang, 0);
        for (int x = 0; x <= 400; ++x) {
            EXPECT_LE(std::abs(denser.reflektiert[x] - fixed.reflektiert[x]), 1) << t << " " << x;
            EXPECT_LE(std::abs(thinner.reflektiert[x] - free.reflektiert[x]), 1) << t << " " << x;
            EXPECT_EQ(alike.reflektiert[x], 0);
            EXPECT_EQ(alike.summe[x], infinite.einlaufend[x]);
        }
        for (int x = 400; x <= kLastPosition; ++x) {
            EXPECT_LE(std::abs(denser.durchgehend[x]), 1) << "nothing passes into a wall";
            EXPECT_LE(std::abs(alike.durchgehend[x] - infinite.einlaufend[x]), 1) << t << " " << x;
        }
        // At the boundary itself a free end swings twice as far, and so does a thinner medium.
        EXPECT_LE(std::abs(thinner.durchgehend[400] - free.summe[400]), 1) << t;
    }
}

// The run ends when the reflected wave (or crest) has passed the start and the transmitted one
// the last place: the first such step, found by counting.
TEST(Boundary, RunEndsWhenBothHavePassed)
{
    for (const bool puls : {false, true}) {
        for (const auto &[c, c2, f, laenge] :
             {std::tuple{20, 10, 10, 400}, std::tuple{20, 80, 10, 400}, std::tuple{7, 3, 8, 100},
              std::tuple{40, 40, 20, 600}, std::tuple{13, 2, 7, 649}, std::tuple{5, 1, 5, 0}}) {
            WaveState s = startState();
            s.c = c;
            s.c2 = c2;
            s.f = f;
            s.laenge = laenge;
            s.puls = puls;
            std::int32_t first = 0;
            for (;; ++first) {
                // Exact rationals: the reflected way back c t - 2 L against 0 or lambda / 2 = 50 c
                // / f, the transmitted way beyond the last place against 0 or lambda2 / 2.
                const long long back = (static_cast<long long>(c) * first - 2LL * laenge) * f;
                const long long beyond
                    = (static_cast<long long>(c2) * (static_cast<long long>(c) * first - laenge)
                       - static_cast<long long>(c) * (kLastPosition - laenge))
                      * f;
                if (back >= (puls ? 50LL * c : 0) && beyond >= (puls ? 50LL * c * c2 : 0))
                    break;
            }
            EXPECT_EQ(stopStep(s), first) << c << " " << c2 << " " << f << " " << laenge << puls;
            s.t = first - 1;
            EXPECT_FALSE(hasRunItsCourse(s));
            s.t = first;
            EXPECT_TRUE(hasRunItsCourse(s));
        }
    }
}

// A partial standing wave forms in front of a boundary that reflects: its minima lie where the
// nodes would at a fixed end (denser) or at a free end (thinner), its envelope between (1 - |r|)
// and (1 + |r|) times 50 px; alike media form none.
TEST(Boundary, PartialStandingWave)
{
    for (const auto &[c2, likeMode] : {std::pair{10, kFestesEnde}, std::pair{40, kLosesEnde}}) {
        WaveState s = startState(60);
        s.c2 = c2;
        WaveState end = startState(60);
        const StandingWaveMarks marks = standingWaveMarks(test::withEnd(s, kUebergang));
        const StandingWaveMarks expected = standingWaveMarks(test::withEnd(end, likeMode));
        EXPECT_EQ(marks.nodes, expected.nodes);
        EXPECT_EQ(marks.antinodes, expected.antinodes);
        const double r = reflectionFactor(test::withEnd(s, kUebergang));
        for (const std::int32_t x : marks.nodes)
            EXPECT_NEAR(standingWaveEnvelope(test::withEnd(s, kUebergang), x),
                        50 * (1 - std::abs(r)), 1e-9);
        for (const std::int32_t x : marks.antinodes)
            EXPECT_NEAR(standingWaveEnvelope(test::withEnd(s, kUebergang), x),
                        50 * (1 + std::abs(r)), 1e-9);
    }
    WaveState alike = startState(60);
    alike.c2 = alike.c;
    EXPECT_TRUE(standingWaveMarks(test::withEnd(alike, kUebergang)).nodes.empty());
    EXPECT_EQ(standingWaveMarks(test::withEnd(alike, kUebergang)).from, alike.laenge + 1);
}

} // namespace
} // namespace wellen

namespace wellen {
namespace {

WaveState resonator(std::int32_t f, std::int32_t c, std::int32_t laenge, EndMode mode,
                    std::int32_t damping, std::int32_t t)
{
    WaveState s;
    s.f = f;
    s.c = c;
    s.laenge = laenge;
    s.ende = mode;
    s.erreger = true;
    s.daempfung = damping;
    s.t = t;
    return s;
}

int largestDifference(const Row &a, const Row &b, int last)
{
    int largest = 0;
    for (int x = 0; x <= last; ++x)
        largest = std::max(largest, std::abs(a[x] - b[x]));
    return largest;
}

// The medium stepped in time is the closed sums over the round trips: a turn of the generator
// to another frequency and back at the same step leaves the source as it was, and the stepped
// waves then stay the sums' rows, to their rounding, step after step, in both directions.
TEST(SourceHistory, SteppedWithoutATurnTheWavesAreTheSums)
{
    struct Case
    {
        std::int32_t f, c, laenge;
        EndMode mode;
        Direction direction;
        std::int32_t damping, from;
        std::int32_t zehntel = 0; // a fine frequency, from the closed sums as a whole one
    };
    for (const Case &k : {Case{10, 20, 300, kFestesEnde, kNachOben, 0, 50},
                          Case{10, 21, 300, kFestesEnde, kNachOben, 0, 60, 5},
                          Case{7, 13, 512, kLosesEnde, kNachUnten, 4, 30000, 3},
                          Case{10, 20, 333, kFestesEnde, kNachUnten, 5, 700},
                          Case{8, 20, 375, kLosesEnde, kNachOben, 0, 90},
                          Case{13, 7, 410, kLosesEnde, kNachUnten, 12, 1500},
                          Case{20, 40, 40, kFestesEnde, kNachOben, 3, 11}}) {
        SCOPED_TRACE(testing::Message()
                     << k.f << "." << k.zehntel << " " << k.c << " " << k.laenge << " " << k.mode);
        WaveState s = resonator(k.f, k.c, k.laenge, k.mode, k.damping, k.from);
        s.richtung = k.direction;
        s.zehntel = k.zehntel;
        SourceHistory history;
        ASSERT_TRUE(history.turn(s, frequencyTenths(s) + 1));
        ASSERT_TRUE(history.turn(s, frequencyTenths(s)));
        int rounding = 0;
        for (s.t = k.from; s.t <= k.from + 400; ++s.t) {
            WaveState sums = s;
            Rechne(sums, k.mode, k.direction);
            ASSERT_TRUE(history.rows(s, k.mode, k.direction));
            ASSERT_LE(largestDifference(s.einlaufend, sums.einlaufend, s.laenge), 1) << s.t;
            ASSERT_LE(largestDifference(s.reflektiert, sums.reflektiert, s.laenge), 1) << s.t;
            rounding += s.einlaufend != sums.einlaufend || s.reflektiert != sums.reflektiert;
        }
        EXPECT_LE(rounding, 5) << "but for a value near a rounding tie now and then";
        // Back to a step already shown: the same rows.
        WaveState back = s;
        back.t = k.from + 123;
        ASSERT_TRUE(history.rows(back, k.mode, k.direction));
        WaveState again = back;
        again.t = k.from + 124;
        ASSERT_TRUE(history.rows(again, k.mode, k.direction));
        again.t = k.from + 123;
        ASSERT_TRUE(history.rows(again, k.mode, k.direction));
        EXPECT_EQ(again.summe, back.summe);
    }
}

// A step back long after a turn is as cheap as a few steps on (from a kept step), and gives
// exactly the rows the way forward gave, also behind turns made after the kept step.
TEST(SourceHistory, StepsBackFarAfterATurnExactly)
{
    WaveState s = resonator(10, 20, 300, kFestesEnde, 5, 100);
    SourceHistory history;
    ASSERT_TRUE(history.turn(s, 11));
    std::map<std::int32_t, Row> forward;
    for (s.t = 100; s.t <= 1400; ++s.t) {
        if (s.t == 700) {
            ASSERT_TRUE(history.turn(s, 12));
        }
        ASSERT_TRUE(history.rows(s, kFestesEnde, kNachOben));
        forward[s.t] = s.summe;
    }
    for (const std::int32_t back : {1399, 1100, 701, 699, 640, 357, 356, 100}) {
        s.t = back;
        ASSERT_TRUE(history.rows(s, kFestesEnde, kNachOben));
        EXPECT_EQ(s.summe, forward[back]) << back;
    }
    // And on again from there.
    s.t = 1400;
    ASSERT_TRUE(history.rows(s, kFestesEnde, kNachOben));
    EXPECT_EQ(s.summe, forward[1400]);
}

// A turn acts on what the source sends from then on: the frame of the step it is made at stays,
// the source's own place follows the generator without a jump of its phase, and the waves already
// on the medium keep theirs (a built-up resonance detuned decays with its damping, and a turn is
// not the run that had the new frequency from its start).
TEST(SourceHistory, ATurnActsFromThenOn)
{
    const std::int32_t turnAt = 495;
    WaveState s = resonator(10, 20, 300, kFestesEnde, 5, turnAt);
    WaveState before = s;
    Rechne(before, kFestesEnde, kNachOben);
    SourceHistory history;
    ASSERT_TRUE(history.turn(s, 110));
    ASSERT_TRUE(history.rows(s, kFestesEnde, kNachOben));
    EXPECT_LE(largestDifference(s.summe, before.summe, s.laenge), 2);
    const double omega10 = 2 * 3.14159265358979323846 * 10 / 100;
    const double omega11 = 2 * 3.14159265358979323846 * 11 / 100;
    const auto swing = [&](std::int32_t from, std::int32_t to) {
        int largest = 0;
        for (s.t = from; s.t < to; ++s.t) {
            EXPECT_TRUE(history.rows(s, kFestesEnde, kNachOben));
            largest = std::max(largest, std::abs(s.summe[150]));
            // At the source the medium moves as the generator does.
            const double phase = omega10 * turnAt + omega11 * (s.t - turnAt);
            EXPECT_LE(std::abs(s.summe[0] - 50 * std::sin(phase)), 1.0) << "t " << s.t;
        }
        return largest;
    };
    const int resonant = swing(turnAt, turnAt + 10);
    const int later = swing(turnAt + 600, turnAt + 610);
    EXPECT_LT(later, resonant / 2) << resonant << " " << later;
    // A run with 11 Hz from its start looks otherwise.
    WaveState fresh = resonator(11, 20, 300, kFestesEnde, 5, turnAt + 1);
    Rechne(fresh, kFestesEnde, kNachOben);
    s.t = turnAt + 1;
    ASSERT_TRUE(history.rows(s, kFestesEnde, kNachOben));
    EXPECT_GT(largestDifference(s.summe, fresh.summe, s.laenge), 20);
    // Another length, speed or damping ends the history: the sums hold again.
    s.laenge = 310;
    EXPECT_FALSE(history.rows(s, kFestesEnde, kNachOben));
    EXPECT_FALSE(history.active());
}

// Where nothing can resonate there is no history: the closed sums (or the plain rows) hold.
TEST(SourceHistory, OnlyWhereTheSourceResonates)
{
    SourceHistory history;
    WaveState plain = resonator(10, 20, 300, kFestesEnde, 0, 100);
    plain.erreger = false;
    EXPECT_FALSE(history.turn(plain, 110));
    WaveState infinite = resonator(10, 20, 300, kUnendlichLang, 0, 100);
    EXPECT_FALSE(history.turn(infinite, 110));
    WaveState shortMedium = resonator(10, 20, 19, kFestesEnde, 0, 100);
    EXPECT_FALSE(history.turn(shortMedium, 110));
    WaveState pulse = resonator(10, 20, 300, kLosesEnde, 0, 100);
    pulse.puls = true;
    EXPECT_FALSE(history.turn(pulse, 110));
    WaveState unchanged = resonator(10, 20, 300, kLosesEnde, 0, 100);
    EXPECT_FALSE(history.turn(unchanged, 100));
    EXPECT_FALSE(history.active());
}

} // namespace
} // namespace wellen

namespace wellen {
namespace {

// The steady amplitudes of the resonance curve are what the waves reach: driven long enough,
// the largest swing of the medium over a period is the formula's largest antinode, at
// resonance, off it, at a fixed and at a free end; the eigenfrequencies are n c / (2 L) and
// (2n - 1) c / (4 L).
TEST(Resonance, SteadyAmplitudesAreWhatTheWavesReach)
{
    struct Case
    {
        std::int32_t f, c, laenge;
        EndMode mode;
        std::int32_t damping;
    };
    for (const Case &k : {Case{10, 20, 300, kFestesEnde, 5}, Case{10, 20, 330, kFestesEnde, 5},
                          Case{8, 20, 375, kLosesEnde, 8}, Case{13, 7, 410, kLosesEnde, 12},
                          Case{17, 33, 200, kFestesEnde, 20}}) {
        SCOPED_TRACE(testing::Message() << k.f << " " << k.c << " " << k.laenge << " " << k.mode);
        WaveState s;
        s.f = k.f;
        s.c = k.c;
        s.laenge = k.laenge;
        s.erreger = true;
        s.daempfung = k.damping;
        int swing = 0;
        for (s.t = 6000; s.t < 6000 + 100; ++s.t) { // a second: a whole number of periods
            Rechne(s, k.mode, kNachOben);
            for (int x = 0; x <= s.laenge; ++x)
                swing = std::max(swing, std::abs(s.summe[x]));
        }
        Situation settled = s;
        settled.ende = k.mode;
        EXPECT_NEAR(swing, largestSteadyAmplitude(settled, k.f), 2.5);
    }
    Situation fixed;
    fixed.c = 20;
    fixed.laenge = 300;
    fixed.ende = kFestesEnde;
    const auto found = eigenfrequencies(fixed, 5, 20);
    ASSERT_EQ(found.size(), 5u);
    EXPECT_EQ(found[0].n, 2);
    EXPECT_NEAR(found[0].f, 2000.0 / 300.0, 1e-12);
    EXPECT_NEAR(found[1].f, 10.0, 1e-12);
    fixed.ende = kLosesEnde;
    EXPECT_NEAR(eigenfrequencies(fixed, 5, 20).front().f, 3 * 2000.0 / 1200.0, 1e-12);
}

} // namespace
} // namespace wellen
