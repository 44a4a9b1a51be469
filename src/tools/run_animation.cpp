/*
 * Plays a wave run off screen and can write it as a GIF. stopStep() computes the step at which a
 * run ends, forEachRunFrame() draws step after step on one canvas, and writeRunGif() goes through
 * the run twice, first counting colours, then feeding GifWriter. The state is passed on by value,
 * so both passes start at the same step.
 */
#include "run_animation.h"

#include "frame.h"
#include "frame_image.h"
#include "gif_writer.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

// While the wave is still on its way, the division rounds up: laenge 400 and c 30 give (800 + 29)
// / 30 = 27, and 27 * 30 = 810 is the first multiple to reach 800.
std::int32_t stopStep(const wellen::WaveState &state)
{
    if (wellen::hasRunItsCourse(state))
        return state.t;
    // The first t with c t >= 2 laenge.
    return (2 * state.laenge + state.c - 1) / state.c;
}

void forEachRunFrame(wellen::WaveState state, int mode, int direction, std::int32_t lastStep,
                     const std::function<bool(int, const wellen::RasterCanvas &)> &visit)
{
    wellen::RasterCanvas canvas;
    for (int index = 0;; ++index, ++state.t) {
        wellen::redraw(canvas, state, mode, direction);
        if (!visit(index, canvas) || state.t >= lastStep)
            break;
    }
}

int runFrameCount(const wellen::WaveState &state, std::int32_t lastStep)
{
    // Steps 5 to 40 make 36 frames; a lastStep already passed still makes 1, as forEachRunFrame()
    // draws before it tests.
    return std::max(lastStep - state.t, 0) + 1;
}

std::string writeRunGif(QIODevice &device, const wellen::WaveState &start, int mode, int direction,
                        int pause, std::int32_t lastStep,
                        const std::function<bool(int, int)> &progress)
{
    // Two passes: the colours of all frames first, for the palette, then the frames themselves.
    const int total = 2 * runFrameCount(start, lastStep);
    int done = 0;
    const auto goOn = [&] { return !progress || progress(++done, total); };
    std::unordered_map<QRgb, long long> histogram;
    bool stopped = false;
    forEachRunFrame(start, mode, direction, lastStep, [&](int, const wellen::RasterCanvas &frame) {
        const QRgb *pixel = frame.pixels();
        const QRgb *const end = pixel + wellen::kAreaWidth * wellen::kAreaHeight;
        while (pixel != end) {
            // A run holds at least its first pixel, so the loop always advances, and the map is
            // touched once per run instead of once per pixel.
            const QRgb *run = std::find_if(pixel, end, [c = *pixel](QRgb p) { return p != c; });
            histogram[*pixel | 0xff000000u] += run - pixel;
            pixel = run;
        }
        stopped = !goOn();
        return !stopped;
    });
    // The writer does not exist yet, so stopping here leaves the device untouched.
    if (stopped)
        return "abgebrochen";
    const std::vector<QRgb> exact = {wellen::clCream, wellen::clGray,  wellen::clBlack,
                                     wellen::clBlue,  wellen::clGreen, wellen::clRed};
    GifWriter gif(device, QSize(wellen::kAreaWidth, wellen::kAreaHeight), exact, histogram);
    forEachRunFrame(start, mode, direction, lastStep,
                    [&, delay = gifDelay(pause)](int, const wellen::RasterCanvas &frame) {
                        // The image shares the canvas's pixels, which the next redraw overwrites;
                        // addFrame() encodes them before it returns.
                        gif.addFrame(frameImage(frame), delay);
                        stopped = !goOn();
                        return !stopped;
                    });
    if (stopped)
        return "abgebrochen";
    return gif.finish() ? std::string() : gif.error();
}
