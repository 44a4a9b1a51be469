#pragma once

#include "model/wave.h"
#include "picture/canvas.h"
#include "picture/scene.h"

namespace wellen {

/// Wipes the whole area cream; leaves pen and brush cream.
void Loesche(Canvas &canvas);

/// Draws one frame from the rows that Rechne has just computed for this end mode: caption row,
/// rest line with wavelength ticks, in the bounded modes the end of the medium, then the
/// incident (blue), reflected (green) and summed (red) curves, each only as far as its front has
/// travelled. Writes s.lamda. The frame is described first (scene.h) and kept in `scene`.
void Zeichne(Canvas &canvas, WaveState &s, EndMode mode, Scene &scene);
void Zeichne(Canvas &canvas, WaveState &s, EndMode mode);

/// The redraw cycle: Loesche, Rechne, Zeichne; the frame's description kept in `scene`.
void redraw(Canvas &canvas, WaveState &s, EndMode mode, Direction direction, Scene &scene);
void redraw(Canvas &canvas, WaveState &s, EndMode mode, Direction direction);

} // namespace wellen
