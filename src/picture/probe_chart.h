#pragma once

#include "model/probe_trace.h"
#include "picture/scene.h"
#include "picture/vector_picture.h"

#include <string>

namespace wellen {

/// The y-t chart of the probes (Messpunkte): for each probe a panel with its displacement over
/// the last chartSteps() steps, the newest at the right, as the trace followed it: the incident,
/// reflected and summed values (beyond a boundary the transmitted ones) in the frame's colours and
/// line styles, each only while its front had arrived there; the picture's vertical scale; a time
/// axis in steps (with "Zeit in Sekunden" in seconds); the period T = 1/f marked, the values now,
/// and with two probes where only the incident wave has reached them their phase difference
/// 2 pi dx / lambda. With the answers hidden, T and the phase difference are left out. The scene is
/// the frame drawn at the trace's newest step. 650 wide; one panel kChartHeight1 high, two
/// kChartHeight2.
/// With a `textScale` above 1 the texts, the room they take and the curves' width are that many
/// times the window's, the plots as high, the chart higher: the presentation's for the back row,
/// on a phone's narrow column what is as large as the page's own text there.
VectorPicture probeChart(const Scene &scene, const ProbeTrace &trace, double textScale = 1.0);

inline constexpr double kChartWidth = 650;
inline constexpr double kChartHeight1 = 190;
inline constexpr double kChartHeight2 = 320;

/// What a screen reader hears of the chart, when asked: for each probe its place, its value now,
/// its largest displacement in the chart, the period; the phase difference where the chart shows
/// it.
std::string probeChartDescription(const Scene &scene, const ProbeTrace &trace);

/// The phase difference of two places for the incident wave, 2 pi dx / lambda, in units of pi;
/// nothing where the chart shows none (a single crest, a place beyond a boundary, the answers
/// hidden, or the reflected wave already at either place).
struct PhaseDifference
{
    int dx;          ///< the second place less the first, px
    double inLambda; ///< dx / lambda
    double inPi;     ///< 2 dx / lambda
};
std::optional<PhaseDifference> phaseDifference(const Scene &scene, const ProbeTrace &trace);

} // namespace wellen
