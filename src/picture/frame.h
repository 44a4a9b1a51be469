#pragma once

#include "model/wave.h"
#include "picture/canvas.h"

#include <string>

namespace wellen {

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
