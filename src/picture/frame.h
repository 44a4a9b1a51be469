#pragma once

#include "model/wave.h"
#include "picture/canvas.h"

#include <string>

namespace wellen {

/// Where the letter (K or B) of a node or antinode mark at place x starts, `width` pixels wide:
/// centred under the mark; at the end of the medium beside the end's bar, not under it; never
/// beyond the area's left edge.
int markLabelLeft(int x, int width, const WaveState &s);

/// Said in the frame, and wherever nodes and antinodes are marked, when a single crest is shown
/// with them: it forms no standing wave.
inline constexpr const char *kNoStandingWaveNote = "Einzelner Wellenberg: keine stehende Welle";

/// The picture's vertical scale 1 : n (1, 2, 5, 10, 20, ...): 1 unless the waves, summed over
/// several round trips (a reflecting source, at resonance), would leave the drawing area; the
/// values files keep their pixels unscaled.
std::int32_t verticalScale(const WaveState &s, EndMode mode);

/// The step count as time, one step being 1/100 s: "t = 0,31 s".
std::string secondsText(std::int32_t t);

/// Wipes the whole area cream; leaves pen and brush cream.
void Loesche(Canvas &canvas);

/// Draws one frame from the rows that Rechne has just computed: caption row, rest line with
/// wavelength ticks, in the bounded modes the end of the medium, then the incident (blue),
/// reflected (green) and summed (red) curves, each only as far as its front has travelled.
/// Writes s.lamda.
void Zeichne(Canvas &canvas, WaveState &s, EndMode mode);

/// The redraw cycle: Loesche, Rechne, Zeichne.
void redraw(Canvas &canvas, WaveState &s, EndMode mode, Direction direction);

} // namespace wellen
