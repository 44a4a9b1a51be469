#pragma once

#include "model/situation.h"
#include "picture/vector_picture.h"

#include <vector>

namespace wellen {

/// The swing the medium reached in a run at frequency f: its largest over the last period there.
struct ResonancePoint
{
    double f;
    double amplitude;
};

/// The resonance curve of a medium whose source reflects too: the steady amplitude of its largest
/// antinode (resonance.h) against f over the frequency slider's range, for its length, speed,
/// damping and end; the eigenfrequencies marked and named, the frequency set now (with its fine
/// tenths) marked, and the amplitudes reached in the run so far as points. 650 x 300, upward the
/// amplitude in px.
VectorPicture resonanceCurve(const Situation &s, const std::vector<ResonancePoint> &reached = {});

/// The picture's width and height.
inline constexpr double kResonanceWidth = 650;
inline constexpr double kResonanceHeight = 300;

} // namespace wellen
