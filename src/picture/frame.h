#pragma once

#include "model/wave.h"
#include "picture/canvas.h"

namespace wellen {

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
