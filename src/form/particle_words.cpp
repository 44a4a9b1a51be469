#include "form/particle_words.h"

#include "model/particles.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace wellen {

namespace {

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
    if (mark.marked >= 0) {
        const std::int32_t x = mark.particles[static_cast<std::size_t>(mark.marked)].rest;
        const std::string swing = mark.along ? "längs des Wellenträgers hin und her" : "auf und ab";
        const std::int64_t front = std::int64_t{s.c} * s.t;
        const bool beyond = s.ende == kUebergang && x > s.laenge;
        const bool reached = beyond ? transmittedFront(s, s.t) >= x : front >= x;
        // The standing wave has formed where the reflected front has passed.
        const bool standing = (s.ende == kFestesEnde || s.ende == kLosesEnde) && !s.puls
                              && front > s.laenge && x >= 2 * std::int64_t{s.laenge} - front;
        const StandingWaveMarks places = standing ? standingWaveMarks(s) : StandingWaveMarks{};
        text = "Das markierte Teilchen bei x = " + std::to_string(x) + " px ";
        if (!reached)
            text += "ist noch in Ruhe, die Welle hat es noch nicht erreicht. ";
        else if (s.puls)
            text += "bewegt sich " + swing
                    + ", während der Wellenberg vorbeiläuft, und kehrt in seine Ruhelage zurück; "
                      "es wandert nicht mit. ";
        else if (standing && near(places.nodes, x))
            text += "steht in einem Knoten still. ";
        else if (standing && near(places.antinodes, x))
            text += "schwingt in einem Bauch am weitesten " + swing + ", es wandert nicht mit. ";
        else
            text += "schwingt " + swing + ", es wandert nicht mit. ";
    }
    if (mark.along)
        text += "Längswelle: die Teilchen sind längs verschoben gezeichnet, Auslenkung längs 1 : "
                + std::to_string(mark.alongScale)
                + "; wo sie dicht stehen, ist eine Verdichtung, wo sie weit auseinander stehen, "
                  "eine Verdünnung. ";
    return text;
}

} // namespace wellen
