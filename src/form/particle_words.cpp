/*
 * Turns the marked particle of a drawn scene into a German sentence for screen readers, followed
 * by one on the drawing where the particles are shifted along the medium. The particle's rest
 * place is compared with the wave's front: ahead of it the particle rests, behind it it swings,
 * and where a standing wave has formed it may stand still in a node or swing farthest in an
 * antinode.
 */
#include "form/particle_words.h"

#include "model/particles.h"
#include "texts/texts.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace wellen {

namespace {

// What the screen reader says of the marked particle: %1 its rest place in px, %2 how it swings.
constexpr Text kAcross = T("auf und ab");
constexpr Text kAlong = T("längs des Wellenträgers hin und her");
constexpr Text kAtRest
    = T("Das markierte Teilchen bei x = %1 px ist noch in Ruhe, die Welle hat es "
        "noch nicht erreicht. ");
constexpr Text kPulsePasses
    = T("Das markierte Teilchen bei x = %1 px bewegt sich %2, während der Wellenberg vorbeiläuft, "
        "und kehrt in seine Ruhelage zurück; es wandert nicht mit. ");
constexpr Text kAtNode = T("Das markierte Teilchen bei x = %1 px steht in einem Knoten still. ");
constexpr Text kAtAntinode = T("Das markierte Teilchen bei x = %1 px schwingt in einem Bauch am "
                               "weitesten %2, es wandert nicht mit. ");
constexpr Text kSwings
    = T("Das markierte Teilchen bei x = %1 px schwingt %2, es wandert nicht mit. ");
/// %1: the scale of the displacement drawn along the medium.
constexpr Text kAlongWords = T(
    "Längswelle: die Teilchen sind längs verschoben gezeichnet, Auslenkung längs 1 : %1; wo sie "
    "dicht stehen, ist eine Verdichtung, wo sie weit auseinander stehen, eine Verdünnung. ");

// One pixel of tolerance to either side: with a node listed at 200, a particle at 199 or 201
// counts as standing in it, one at 202 does not. An empty list gives false.
bool near(const std::vector<std::int32_t> &places, std::int32_t x)
{
    return std::any_of(places.begin(), places.end(),
                       [x](std::int32_t place) { return std::abs(place - x) <= 1; });
}

} // namespace

std::string particleWords(const Scene &scene)
{
    const auto marks = marksOf<SceneParticles>(scene);
    if (marks.empty())
        return {};
    const SceneParticles &mark = *marks.back();
    const WaveState &s = scene.state;
    std::string text;
    // A negative index means that no particle is marked; it must not reach the array access below.
    if (mark.marked >= 0) {
        const std::int32_t x = mark.particles[static_cast<std::size_t>(mark.marked)].rest;
        const std::string swing(mark.along ? kAlong : kAcross);
        // Widened before the multiplication, so that a long run cannot overflow 32 bits.
        const std::int64_t front = std::int64_t{s.c} * s.t;
        const bool beyond = s.ende == kUebergang && x > s.laenge;
        // Past a boundary the wave runs at another speed, so c times t no longer tells where its
        // front is.
        const bool reached = beyond ? transmittedFront(s, s.t) >= x : front >= x;
        // The standing wave has formed where the reflected front has passed.
        const bool standing = (s.ende == kFestesEnde || s.ende == kLosesEnde) && !s.puls
                              && front > s.laenge && x >= 2 * std::int64_t{s.laenge} - front;
        // With the end at 400 and the front at 500, the reflected wave is back at 300, so
        // particles from 300 on are in the standing wave. Elsewhere the lists stay empty and the
        // plain swinging sentence is used.
        const StandingWaveMarks places = standing ? standingWaveMarks(s) : StandingWaveMarks{};
        const std::string place = std::to_string(x);
        if (!reached)
            text = fill(kAtRest, {place});
        else if (s.puls)
            text = fill(kPulsePasses, {place, swing});
        else if (standing && near(places.nodes, x))
            text = fill(kAtNode, {place});
        else if (standing && near(places.antinodes, x))
            text = fill(kAtAntinode, {place, swing});
        else
            text = fill(kSwings, {place, swing});
    }
    if (mark.along)
        text += fill(kAlongWords, {std::to_string(mark.alongScale)});
    return text;
}

} // namespace wellen
