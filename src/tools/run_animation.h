#pragma once

#include "raster_canvas.h"
#include "wave.h"

#include <QIODevice>

#include <functional>
#include <string>

/// The frames of a run as the window shows them, from the state's step on: one per step up to
/// and including the step at which the wave has run its course (just the one frame if it
/// already has). visit(index, canvas) gets each frame; returning false stops.
void forEachRunFrame(wellen::WaveState state, int mode, int direction,
                     const std::function<bool(int index, const wellen::RasterCanvas &)> &visit);

/// How many frames forEachRunFrame shows from this state.
int runFrameCount(wellen::WaveState state);

/// Writes the run from this state on as a looping animated GIF, each frame shown for the wait
/// `pause` (milliseconds). progress(done, total) is called as the work goes on; returning false
/// stops it. Returns an empty string when written, otherwise the reason ("abgebrochen" when
/// stopped). The device is left as it is: the caller keeps or discards what was written.
std::string writeRunGif(QIODevice &device, const wellen::WaveState &start, int mode, int direction,
                        int pause, const std::function<bool(int done, int total)> &progress = {});
