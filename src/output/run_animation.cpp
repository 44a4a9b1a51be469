/*
 * Replays a run frame by frame and writes it as a GIF. forEachRunFrame works on its own copies of
 * state and history, so writeRunGif can call it twice from the same start: the first pass counts
 * colours, the second hands the frames to a GifWriter whose palette comes from those counts. Both
 * passes must draw the same frames, or the palette would not fit what is written.
 */
#include "output/run_animation.h"

#include "output/gif_writer.h"
#include "picture/frame.h"
#include "texts/catalog.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace wellen {

void forEachRunFrame(WaveState state, std::int32_t lastStep,
                     const std::function<bool(int, const RasterCanvas &)> &visit,
                     const SourceHistory *history)
{
    SourceHistory turned = history ? *history : SourceHistory();
    RasterCanvas canvas;
    const auto frame = std::make_unique<Scene>();
    const EndMode mode = state.ende;
    const Direction direction = state.richtung;
    for (int index = 0;; ++index, ++state.t) {
        Loesche(canvas);
        // Rechne steps in only when the history reports that it gave no rows.
        if (!turned.rows(state, mode, direction))
            Rechne(state, mode, direction);
        Zeichne(canvas, state, mode, *frame);
        // The picture's scale holds still for the rest of the run, as in the window.
        state.runScale = frame->scale;
        if (!visit(index, canvas) || state.t >= lastStep)
            break;
    }
}

int runFrameCount(const WaveState &state, std::int32_t lastStep)
{
    // The loop visits before it tests the step, so one frame comes even past the end: from t 3 to
    // lastStep 5 there are 3 frames, from t 9 just 1.
    return std::max(lastStep - state.t, 0) + 1;
}

std::string writeRunGif(const ByteSink &sink, const WaveState &start, int pause,
                        std::int32_t lastStep, const std::function<bool(int, int)> &progress,
                        const SourceHistory *history)
{
    // Two passes: the colours of all frames first, for the palette, then the frames themselves.
    const int total = 2 * runFrameCount(start, lastStep);
    int done = 0;
    const auto goOn = [&] { return !progress || progress(++done, total); };
    std::unordered_map<Rgb, long long> histogram;
    bool stopped = false;
    forEachRunFrame(
        start, lastStep,
        [&](int, const RasterCanvas &frame) {
            const Rgb *pixel = frame.pixels();
            const Rgb *const end = pixel + kAreaWidth * kAreaHeight;
            while (pixel != end) {
                // Equal neighbours are counted as one run, which costs one map lookup per run
                // instead of one per pixel.
                const Rgb *run = std::find_if(pixel, end, [c = *pixel](Rgb p) { return p != c; });
                histogram[argbOf(*pixel, frame.order())] += run - pixel;
                pixel = run;
            }
            // Kept outside the callback, as forEachRunFrame does not tell whether it ended early.
            stopped = !goOn();
            return !stopped;
        },
        history);
    if (stopped)
        return T("abgebrochen");
    const std::vector<Rgb> exact = {clCream, clGray, clBlack, clBlue, clGreen, clRed};
    GifWriter gif(sink, exact, histogram);
    forEachRunFrame(
        start, lastStep,
        [&, delay = gifDelay(pause)](int, const RasterCanvas &frame) {
            gif.addFrame(frame, delay);
            stopped = !goOn();
            return !stopped;
        },
        history);
    if (stopped)
        return T("abgebrochen");
    return gif.finish() ? std::string() : gif.error();
}

} // namespace wellen
