#include "run_animation.h"

#include "frame.h"
#include "frame_image.h"
#include "gif_writer.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

void forEachRunFrame(wellen::WaveState state, int mode, int direction,
                     const std::function<bool(int, const wellen::RasterCanvas &)> &visit)
{
    wellen::RasterCanvas canvas;
    for (int index = 0;; ++index, ++state.t) {
        wellen::redraw(canvas, state, mode, direction);
        if (!visit(index, canvas) || wellen::hasRunItsCourse(state))
            break;
    }
}

int runFrameCount(wellen::WaveState state)
{
    int frames = 1;
    for (; !wellen::hasRunItsCourse(state); ++state.t)
        ++frames;
    return frames;
}

std::string writeRunGif(QIODevice &device, const wellen::WaveState &start, int mode, int direction,
                        int pause, const std::function<bool(int, int)> &progress)
{
    // Two passes: the colours of all frames first, for the palette, then the frames themselves.
    const int total = 2 * runFrameCount(start);
    int done = 0;
    const auto goOn = [&] { return !progress || progress(++done, total); };
    std::unordered_map<QRgb, long long> histogram;
    bool stopped = false;
    forEachRunFrame(start, mode, direction, [&](int, const wellen::RasterCanvas &frame) {
        const QRgb *pixel = frame.pixels();
        const QRgb *const end = pixel + wellen::kAreaWidth * wellen::kAreaHeight;
        while (pixel != end) {
            const QRgb *run = std::find_if(pixel, end, [c = *pixel](QRgb p) { return p != c; });
            histogram[*pixel | 0xff000000u] += run - pixel;
            pixel = run;
        }
        stopped = !goOn();
        return !stopped;
    });
    if (stopped)
        return "abgebrochen";
    const std::vector<QRgb> exact = {wellen::clCream, wellen::clGray,  wellen::clBlack,
                                     wellen::clBlue,  wellen::clGreen, wellen::clRed};
    GifWriter gif(device, QSize(wellen::kAreaWidth, wellen::kAreaHeight), exact, histogram);
    forEachRunFrame(start, mode, direction,
                    [&, delay = gifDelay(pause)](int, const wellen::RasterCanvas &frame) {
                        gif.addFrame(frameImage(frame), delay);
                        stopped = !goOn();
                        return !stopped;
                    });
    if (stopped)
        return "abgebrochen";
    return gif.finish() ? std::string() : gif.error();
}
