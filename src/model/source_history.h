#pragma once

#include "model/wave.h"

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace wellen {

/// The generator's history on a medium whose source end reflects too: turned to another
/// frequency, the source sends the new one from then on, while the waves already on the medium
/// keep theirs, so that detuning a resonance shows its decay and beats and tuning shows the
/// build-up. Until the first turn the waves are the closed sums over the round trips
/// (bounce.cpp); from it on they are the medium's own, stepped in time:
///
/// the right-going wave R and the left-going wave Lp (by place) move c px a step, losing
/// a(c) = (1 - D / 100)^(c / 100) on the way; at the far end R comes back as rL R (-1 fixed,
/// +1 free); at the source the displacement is the generator's, s A sin(phi), so R leaves it as
/// s A sin(phi) - Lp, the arriving wave inverted. The phase phi grows by omega = 2 pi f / 100 a
/// step at the frequency of that step, without a jump at a turn. On the whole-pixel grid a step
/// moves exactly c places, and the values entering at the source within a step are taken at
/// their own time: nothing is approximated but the rounding of floating point.
///
/// It holds for the situation of its first turn; any other change of the medium or of the waves
/// (its length, c, the damping, the end, the direction, a step before the first turn) ends it,
/// and the closed sums hold again, as if the situation had always been so.
class SourceHistory
{
public:
    /// Whether the source can resonate here and so keeps a history: it reflects, the medium has
    /// an end (not a boundary) at least c long, and it sends a sine (not a single crest).
    static bool keepsHistory(const Situation &s);

    /// The source is turned to a frequency, in tenths of a hertz (frequencyTenths), from the
    /// wave state's step on; s is the state as it is (its rows those of its step, its f and
    /// tenths the ones it had). False where it keeps no history.
    bool turn(const WaveState &s, std::int32_t tenths);

    /// The rows of the wave state at its step, with its end and direction kept in it, from the
    /// stepped waves; false (and no history any more) where s is not a situation of this history.
    bool rows(WaveState &s, EndMode mode, Direction direction);

    bool active() const { return !turns_.empty(); }
    void clear();

private:
    void start();
    void rewind(std::int32_t t);
    void step(std::int32_t tenths);
    std::int32_t frequencyAfter(std::int32_t t) const;

    Situation base_; ///< the situation at the first turn, its frequency the one it had before
    std::int32_t first_ = 0;                                   ///< the step of the first turn
    std::vector<std::pair<std::int32_t, std::int32_t>> turns_; ///< (step, tenths), in order
    // The waves at step t_: by place 0..laenge.
    std::int32_t t_ = 0;
    double phase_ = 0.0;
    std::vector<double> right_;
    std::vector<double> left_;
    // The waves kept every kKeptEvery steps since the first turn, the latest kMostKept of them
    // (128 x 2 x 650 doubles at most: 1.3 MB, the last 4096 steps), for steps back.
    struct Kept
    {
        std::int32_t t;
        double phase;
        std::vector<double> right;
        std::vector<double> left;
    };
    static constexpr std::int32_t kKeptEvery = 32;
    static constexpr std::size_t kMostKept = 128;
    std::deque<Kept> kept_;
};

} // namespace wellen
