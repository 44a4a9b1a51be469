#pragma once

#include "model/place_values.h"
#include "model/source_history.h"
#include "model/wave.h"

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace wellen {

/// The places the situation's probes stand at, in their order (Messpunkt 1, then 2), each held to
/// the places the medium has (0..laenge at an end): a probe left beyond an end moved to it
/// stands at the end. A probe of place 0 is none.
std::vector<int> probePlaces(const Situation &s);

/// How many steps the y-t chart shows: four periods of the source, rounded up to tens of steps,
/// from 20 (20 Hz: 16 periods would crowd the picture) to 80 (5 Hz).
int chartSteps(std::int32_t f);

/// One moment of a probe: the step and the values there, as the values files have them.
struct ProbeSample
{
    std::int32_t t;
    PlaceValues values;
};

/// The probes' values over the last steps, for the y-t chart: taken from the rows of each frame
/// drawn as the run goes on (one step on adds one sample, one step back drops one), and only
/// after a jump (a reset, another length, speed or end) worked out again for the chart's steps,
/// never from step 0. It keeps twice the chart's steps, so that going back a few steps needs
/// nothing worked out.
class ProbeTrace
{
public:
    /// Follows the wave state just drawn (its rows those of its step and of its situation's end
    /// and direction); a generator's history, where there is one, gives the earlier steps' waves.
    void follow(const WaveState &s, const SourceHistory *history = nullptr);
    /// The samples of the probe at places()[probe], oldest first, up to the step followed.
    const std::deque<ProbeSample> &samples(std::size_t probe) const { return samples_[probe]; }
    const std::vector<int> &places() const { return places_; }
    void clear();
    /// How many steps' rows have been worked out to fill samples in (a measure of the work).
    std::int64_t stepsWorkedOut() const { return workedOut_; }

private:
    bool sameWaves(const WaveState &s, const SourceHistory *history) const;
    void sample(const WaveState &s);
    void fillIn(const WaveState &s, const SourceHistory *history);

    Situation kept_{};
    bool keptTurned_ = false;
    std::vector<int> places_;
    std::array<std::deque<ProbeSample>, 2> samples_;
    std::int64_t workedOut_ = 0;
};

} // namespace wellen
