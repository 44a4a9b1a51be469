#pragma once

#include "model/wave.h"

#include <cstdint>
#include <optional>

namespace wellen {

/// What the medium holds at one place of the frame, from the rows Rechne left for its step: each
/// wave's displacement where its front has arrived, nothing where it has not (as the picture
/// draws it only there), and the displacement of the medium itself, the sum of whatever has
/// arrived (0 where it is still at rest). The values files, the scene in words and the views of
/// one place over time all read this.
struct PlaceValues
{
    std::optional<std::int32_t>
        einlaufend; ///< incident (the right-going wave at a reflecting source)
    std::optional<std::int32_t> reflektiert; ///< reflected (left-going), on a medium with an end
    std::optional<std::int32_t> summe;       ///< the two added, where both have arrived
    std::optional<std::int32_t>
        durchgehend;             ///< beyond a boundary (and at it), the transmitted wave
    std::int32_t auslenkung = 0; ///< the medium's displacement
};

/// The values at place x (0..kLastPosition; on a medium with an end and no boundary, 0..laenge)
/// of the wave state's situation and rows. The fronts: the incident one at c t, the reflected one
/// back from the end at 2 laenge - c t, the transmitted one at laenge + c2 (t - laenge / c).
PlaceValues valuesAt(const WaveState &s, int x);

} // namespace wellen
