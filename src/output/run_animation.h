#pragma once

#include "model/source_history.h"
#include "model/wave.h"
#include "output/byte_sink.h"
#include "picture/raster_canvas.h"

#include <functional>
#include <string>

namespace wellen {

/// The frames of a run as the window shows them (the state's situation, its end and direction),
/// from its step on: one per step up to
/// and including lastStep (just the one frame if the state's step is already there or past it).
/// A run stops at stopStep(); one past it shows the standing wave going on.
/// visit(index, canvas) gets each frame; returning false stops.
/// With a generator's history (source_history.h), its waves go on from it.
void forEachRunFrame(WaveState state, std::int32_t lastStep,
                     const std::function<bool(int index, const RasterCanvas &)> &visit,
                     const SourceHistory *history = nullptr);

/// How many frames forEachRunFrame shows from this state.
int runFrameCount(const WaveState &state, std::int32_t lastStep);

/// Writes the run from this state on to lastStep as a looping animated GIF, each frame shown for
/// the wait `pause` (milliseconds). progress(done, total) is called as the work goes on;
/// returning false stops it. Returns an empty string when written, otherwise the reason
/// ("abgebrochen" when stopped). What reached the sink stays there: the caller keeps or
/// discards it.
std::string writeRunGif(const ByteSink &sink, const WaveState &start, int pause,
                        std::int32_t lastStep,
                        const std::function<bool(int done, int total)> &progress = {},
                        const SourceHistory *history = nullptr);

} // namespace wellen
