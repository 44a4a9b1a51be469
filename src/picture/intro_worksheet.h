#pragma once

#include "model/situation.h"
#include "picture/vector_picture.h"

#include <array>
#include <cstdint>
#include <vector>

namespace wellen {

/// The beginners' worksheet ("Arbeitsblatt (Einstieg)"), for a first lesson on waves: of the
/// situation it takes f, c, the length, the end (fixed or free) and the direction, nothing else.
/// Its moments, in whole steps so that each can be shown in the program.
struct IntroMoments
{
    /// Picture 1: the wave's front has just reached the end, no reflection yet.
    std::int32_t wave;
    /// Picture 2, a single crest: on its way to the end, a third of the way along; and back on
    /// its way after the reflection, two thirds of the way along.
    std::int32_t crestThere;
    std::int32_t crestBack;
    /// Picture 3: the standing wave over the whole medium (once the reflected front is back at
    /// the start), four moments a sixth of a period apart from one at which it swings furthest.
    std::array<std::int32_t, 4> standing;
};
IntroMoments introMoments(const Situation &s);

/// How many of the drawing area's pixels one centimetre on the page shows: 25, where the medium
/// (and its end) fits the page's width at that scale (up to a length of about 430 px), else 40.
int introPixelsPerCm(const Situation &s);

/// Two A4 pages in points (595 x 842): the task and its solution. The task: a title, lines for
/// name and date, and three pictures across the page's width, each with a centimetre scale
/// under it: the wave travelling (read off λ, work out c = λ · f in cm/s on the page), a single
/// crest going to the end and the place it comes back to (how does it come back?), and the
/// standing wave, four moments drawn over each other (where does the medium stay at rest, how far
/// apart, what does the end do?). The solution answers each, with the crest drawn, the nodes and
/// antinodes marked, and a line for the teacher with the program's numbers and steps. No program
/// words on the task page.
std::vector<VectorPicture> introWorksheetPages(const Situation &s);

} // namespace wellen
