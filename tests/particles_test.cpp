// The medium's particles: where they rest, which is marked, how far they are shifted, and how
// the frame and the vector pictures draw them.

#include "model/particles.h"
#include "model/place_values.h"
#include "picture/frame.h"
#include "picture/particle_marks.h"
#include "picture/print_picture.h"
#include "picture/raster_canvas.h"
#include "picture/scaled_view.h"
#include "scenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace wellen {
namespace {

WaveState withParticles(std::int32_t t, EndMode mode, bool along = false, std::int32_t laenge = 400)
{
    WaveState s;
    s.f = 10;
    s.c = 20;
    s.laenge = laenge;
    s.t = t;
    s.ende = mode;
    s.teilchen = true;
    s.longitudinal = along;
    return s;
}

const SceneParticles &particlesIn(const Scene &scene)
{
    const auto found = marksOf<SceneParticles>(scene);
    EXPECT_EQ(found.size(), 1u);
    return *found.front();
}

struct PlacesCase
{
    const char *name;
    EndMode mode;
    std::int32_t laenge;
    std::int32_t c2;
    std::int32_t first;
    std::int32_t last;
    std::size_t count;
};

class ParticlePlaces : public testing::TestWithParam<PlacesCase>
{ };

// Every 10 px: from the start where the medium goes on, from the end where it has one (so that
// the end is a particle), and beyond a boundary on to the area's edge.
TEST_P(ParticlePlaces, EveryTenPixelsCountedFromTheEnd)
{
    const PlacesCase &p = GetParam();
    Situation s;
    s.f = 10;
    s.c = 20;
    s.ende = p.mode;
    s.laenge = p.laenge;
    s.c2 = p.c2;
    const std::vector<std::int32_t> places = particlePlaces(s);
    ASSERT_EQ(places.size(), p.count);
    EXPECT_EQ(places.front(), p.first);
    EXPECT_EQ(places.back(), p.last);
    for (std::size_t i = 1; i < places.size(); ++i)
        EXPECT_EQ(places[i] - places[i - 1], kParticleSpacing);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticlePlaces,
                         testing::Values(PlacesCase{"infinite", kUnendlichLang, 400, 0, 0, 640, 65},
                                         PlacesCase{"fixedEnd", kFestesEnde, 400, 0, 0, 400, 41},
                                         PlacesCase{"freeEndOffTheGrid", kLosesEnde, 123, 0, 3, 123,
                                                    13},
                                         PlacesCase{"lengthZero", kFestesEnde, 0, 0, 0, 0, 1},
                                         PlacesCase{"rightEdge", kLosesEnde, 649, 0, 9, 649, 65},
                                         PlacesCase{"boundary", kUebergang, 305, 8, 5, 645, 65}),
                         [](const auto &tested) { return std::string(tested.param.name); });

// The marked one: nearest the place asked for, else nearest the middle of the medium.
TEST(MarkedParticle, NearestThePlaceAskedForOrTheMiddle)
{
    Situation s;
    s.ende = kFestesEnde;
    s.laenge = 123;
    const std::vector<std::int32_t> places = particlePlaces(s); // 3, 13, ..., 123
    EXPECT_EQ(places[static_cast<std::size_t>(markedParticle(s, places))], 63);
    s.markiert = 100;
    EXPECT_EQ(places[static_cast<std::size_t>(markedParticle(s, places))], 103);
    s.markiert = 649;
    EXPECT_EQ(places[static_cast<std::size_t>(markedParticle(s, places))], 123);
    EXPECT_EQ(markedParticle(s, {}), -1);
}

struct AlongCase
{
    const char *name;
    std::int32_t f;
    std::int32_t c;
    double largest;
    std::int32_t scale;
};

class AlongScale : public testing::TestWithParam<AlongCase>
{ };

// The shift's scale grows as the wavelength shrinks and the waves grow: two neighbours of a sine
// of amplitude A differ by at most 2 A sin(pi 10 / lambda), which must stay within 2/3 of 10 px.
TEST_P(AlongScale, KeepsNeighboursApart)
{
    const AlongCase &p = GetParam();
    Situation s;
    s.f = p.f;
    s.c = p.c;
    EXPECT_EQ(alongScale(s, p.largest), p.scale);
}

INSTANTIATE_TEST_SUITE_P(Cases, AlongScale,
                         testing::Values(AlongCase{"start", 10, 20, 100, 5},
                                         AlongCase{"longest", 5, 40, 100, 2},
                                         AlongCase{"shortest", 20, 5, 100, 50},
                                         AlongCase{"resonanceTwice", 10, 20, 200, 10},
                                         AlongCase{"atRest", 10, 20, 0, 1}),
                         [](const auto &tested) { return std::string(tested.param.name); });

// Along the medium no two particles ever pass each other, nor come closer than a few pixels, in
// the frame's whole pixels and in the vector pictures alike: through a whole run at each end, at
// the shortest and longest wavelengths, at a boundary into a slow medium and at resonance.
TEST(Longitudinal, NoTwoParticlesPassEachOther)
{
    struct Run
    {
        EndMode mode;
        std::int32_t f;
        std::int32_t c;
        std::int32_t c2;
        bool erreger;
    };
    for (const Run run : {Run{kFestesEnde, 10, 20, 0, false}, Run{kLosesEnde, 20, 5, 0, false},
                          Run{kUnendlichLang, 5, 40, 0, false}, Run{kUebergang, 10, 20, 5, false},
                          Run{kFestesEnde, 10, 20, 0, true}}) {
        WaveState s = withParticles(0, run.mode, true);
        s.f = run.f;
        s.c = run.c;
        s.c2 = run.c2;
        s.erreger = run.erreger;
        s.daempfung = run.erreger ? 1 : 0;
        s.laenge = run.erreger ? 300 : 400; // 300: resonant at f 10, c 20
        for (std::int32_t t = 0; t <= 400; t += 3) {
            s.t = t;
            const Scene scene = test::sceneOf(s, run.mode == kUebergang ? kUebergang : run.mode);
            const SceneParticles &mark = particlesIn(scene);
            ASSERT_TRUE(mark.along);
            for (std::size_t i = 1; i < mark.particles.size(); ++i) {
                const int a = drawnParticle(scene, mark, mark.particles[i - 1]).x;
                const int b = drawnParticle(scene, mark, mark.particles[i]).x;
                ASSERT_GE(b - a, 2) << "t " << t << " at " << mark.particles[i].rest;
                const double exact
                    = (mark.particles[i].exact - mark.particles[i - 1].exact) / mark.alongScale;
                ASSERT_GT(kParticleSpacing + exact, kParticleSpacing / 3.0 - 1e-9)
                    << "t " << t << " at " << mark.particles[i].rest;
            }
        }
    }
}

// Each particle is displaced by the medium's displacement at its rest place, as the values file
// has it; the exact value within a pixel of it. A fixed end's particle never moves (a wall), a
// free end's swings twice as far as the incident wave.
TEST(Particles, DisplacedByTheMediumAtTheirRestPlace)
{
    int freeEndMoved = 0;
    for (const EndMode mode : {kFestesEnde, kLosesEnde, kUnendlichLang}) {
        for (std::int32_t t = 0; t <= 40; ++t) {
            const Scene scene = test::sceneOf(withParticles(t, mode), mode);
            const SceneParticles &mark = particlesIn(scene);
            for (const SceneParticle &particle : mark.particles) {
                EXPECT_EQ(particle.value, valuesAt(scene.state, particle.rest).auslenkung);
                EXPECT_NEAR(particle.exact, particle.value, 1.0) << t << " " << particle.rest;
            }
            const SceneParticle &end = mark.particles.back();
            if (mode == kFestesEnde) {
                EXPECT_EQ(end.value, 0) << t;
            }
            if (mode == kLosesEnde && std::abs(end.value) > 50)
                ++freeEndMoved;
        }
    }
    EXPECT_GT(freeEndMoved, 0);
}

// Across the medium the beads sit on the medium's displacement, the marked one an orange square
// with a black outline, its rest place an orange outline on the rest line; the start values at
// step 35 with a fixed end put it on a node at 200, where it stands still.
TEST(Particles, TheFrameDrawsBeadsAndTheMarkedOne)
{
    WaveState s = withParticles(35, kFestesEnde);
    const Scene scene = test::sceneOf(s, kFestesEnde);
    RasterCanvas canvas;
    Loesche(canvas);
    playFrame(canvas, scene);
    const SceneParticles &mark = particlesIn(scene);
    ASSERT_GE(mark.marked, 0);
    EXPECT_EQ(mark.particles[static_cast<std::size_t>(mark.marked)].rest, 200);
    EXPECT_EQ(canvas.pixel(200, kRestRow), kMarkedParticle);
    EXPECT_EQ(canvas.pixel(200 - 3, kRestRow), clBlack);
    for (const SceneParticle &particle : mark.particles) {
        if (particle.rest == 200 || particle.rest == 400)
            continue;
        EXPECT_EQ(canvas.pixel(particle.rest, kRestRow - particle.value), kParticle)
            << particle.rest;
    }
    // The rest place shows where the marked particle has gone from.
    WaveState moved = s;
    moved.markiert = 350; // an antinode
    const Scene away = test::sceneOf(moved, kFestesEnde);
    RasterCanvas other;
    Loesche(other);
    playFrame(other, away);
    const SceneParticle &p = particlesIn(away).particles[35];
    ASSERT_EQ(p.rest, 350);
    ASSERT_GT(std::abs(p.value), 50);
    EXPECT_EQ(other.pixel(350 - 3, kRestRow - 3), kMarkedParticle);
    EXPECT_EQ(other.pixel(350, kRestRow - p.value), kMarkedParticle);
}

// "Nur Teilchen": no curves and no legend in the frame or in any picture, the particles there;
// the vector pictures draw every particle as the frame does.
TEST(Particles, WithoutTheCurvesAndInEveryPicture)
{
    WaveState s = withParticles(31, kFestesEnde);
    s.nurTeilchen = true;
    const Scene scene = test::sceneOf(s, kFestesEnde);
    EXPECT_TRUE(marksOf<SceneCurve>(scene).empty());
    for (const SceneText *text : marksOf<SceneText>(scene))
        EXPECT_NE(text->role, TextRole::Legend) << text->text;
    const std::size_t count = particlesIn(scene).particles.size();
    const auto dots = [](const VectorPicture &picture, double diameter) {
        return std::count_if(picture.items.begin(), picture.items.end(),
                             [diameter](const VectorItem &item) {
                                 const auto *line = std::get_if<VectorLine>(&item);
                                 return line && line->points.size() == 2
                                        && std::abs(line->stroke.width - diameter) < 1e-9
                                        && line->stroke.colour == kParticle;
                             });
    };
    EXPECT_EQ(static_cast<std::size_t>(dots(printPicture(scene, {}), 5.0)), count);
    EXPECT_EQ(static_cast<std::size_t>(dots(scaledFrame(scene, ViewLayout::Area), 5.0)), count);
    // Along the medium without "Teilchen": layers, and the words of the compression.
    s.teilchen = false;
    s.longitudinal = true;
    const Scene along = test::sceneOf(s, kFestesEnde);
    std::vector<std::string> words;
    for (const SceneText *text : marksOf<SceneText>(along))
        words.push_back(text->text);
    EXPECT_NE(std::find(words.begin(), words.end(), "Verdichtung"), words.end());
    EXPECT_NE(std::find(words.begin(), words.end(), "Auslenkung längs 1 : 5"), words.end());
    EXPECT_FALSE(particlesIn(along).beads);
}

// A press on a particle finds it, across the medium on the bead, along it anywhere in its band;
// beside it, nothing.
TEST(Particles, APressOnAParticleFindsIt)
{
    const Scene across = test::sceneOf(withParticles(25, kFestesEnde), kFestesEnde);
    const SceneParticle &p = particlesIn(across).particles[35]; // 350, down at -100
    ASSERT_EQ(p.rest, 350);
    EXPECT_EQ(particleAt(across, 351, kRestRow - p.value + 3), 350);
    EXPECT_EQ(particleAt(across, 351, kRestRow), std::nullopt);
    EXPECT_EQ(particleAt(across, 355, kRestRow - p.value), std::nullopt);
    const Scene along = test::sceneOf(withParticles(25, kFestesEnde, true), kFestesEnde);
    const SceneParticles &mark = particlesIn(along);
    const int x = drawnParticle(along, mark, mark.particles[20]).x;
    EXPECT_EQ(particleAt(along, x, kAlongTop + 1), mark.particles[20].rest);
    EXPECT_EQ(particleAt(along, x, kAlongTop - 10), std::nullopt);
    WaveState plain = withParticles(25, kFestesEnde);
    plain.teilchen = false;
    EXPECT_EQ(particleAt(test::sceneOf(plain, kFestesEnde), 350, kRestRow + 100), std::nullopt);
}

} // namespace
} // namespace wellen
