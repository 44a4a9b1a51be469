#include "model/source_history.h"

#include <algorithm>
#include <cmath>

namespace wellen {

namespace {

constexpr double kTau = 6.283185307179586477;

// The angular step of a frequency in tenths of a hertz; a whole one's as it always was.
double omegaOf(std::int32_t tenths)
{
    if (tenths % kTenthsPerHertz == 0)
        return kTau * (tenths / kTenthsPerHertz) / kStepsPerSecond;
    return kTau * tenths / (kTenthsPerHertz * kStepsPerSecond);
}

// The phase omega t at step t, for a fine frequency reduced to one period first (tenths t /
// 1000 turns, exact in whole numbers), as the closed sums reduce it.
double phaseAt(std::int32_t tenths, std::int32_t t)
{
    if (tenths % kTenthsPerHertz == 0)
        return omegaOf(tenths) * t;
    constexpr std::int64_t perTurn = kTenthsPerHertz * kStepsPerSecond;
    return kTau * static_cast<double>((std::int64_t{tenths} * t) % perTurn) / perTurn;
}

// a(d): the amplitude left after a path of d px.
double damping(const Situation &s, double distance)
{
    return s.daempfung > 0 ? std::pow(1.0 - s.daempfung / 100.0, distance / 100.0) : 1.0;
}

// Whether two situations are of the same medium and waves, f and the step aside.
bool sameMedium(const Situation &a, const Situation &b)
{
    return a.c == b.c && a.laenge == b.laenge && a.daempfung == b.daempfung && a.ende == b.ende
           && a.richtung == b.richtung && a.erreger == b.erreger && a.puls == b.puls
           && a.c2 == b.c2;
}

std::int32_t rounded(double v)
{
    return static_cast<std::int32_t>(std::nearbyint(v));
}

} // namespace

bool SourceHistory::keepsHistory(const Situation &s)
{
    return tunesFinely(s);
}

void SourceHistory::clear()
{
    kept_.clear();
    turns_.clear();
    first_ = 0;
    right_.clear();
    left_.clear();
}

bool SourceHistory::turn(const WaveState &s, std::int32_t tenths)
{
    if (!keepsHistory(s)) {
        clear();
        return false;
    }
    if (active() && (!sameMedium(s, base_) || s.t < first_))
        clear();
    if (!active()) {
        if (tenths == frequencyTenths(s))
            return false;
        base_ = s;
        first_ = s.t;
        start();
    }
    // The waves up to this step are as they were; from it on the source sends f (turns made
    // after it, before a step back, are no longer its history).
    if (s.t < t_)
        rewind(s.t);
    while (t_ < s.t)
        step(frequencyAfter(t_));
    while (!turns_.empty() && turns_.back().first >= s.t)
        turns_.pop_back();
    // What was kept beyond this step followed the turns just given up.
    while (!kept_.empty() && kept_.back().t > s.t)
        kept_.pop_back();
    turns_.emplace_back(s.t, tenths);
    return true;
}

// The waves at the first turn, from the closed sums of the frequency before it; nothing where
// a front has not come yet (the sums' first terms stand there for the picture's sake only).
void SourceHistory::start()
{
    const Situation &s = base_;
    const std::size_t places = static_cast<std::size_t>(s.laenge) + 1;
    right_.assign(places, 0.0);
    left_.assign(places, 0.0);
    const std::int64_t front = std::int64_t{s.c} * first_;
    for (int x = 0; x <= s.laenge; ++x) {
        if (x <= front)
            right_[static_cast<std::size_t>(x)] = rightGoing(s, first_, x);
        if (2 * std::int64_t{s.laenge} - x <= front)
            left_[static_cast<std::size_t>(x)] = leftGoing(s, first_, x);
    }
    t_ = first_;
    phase_ = phaseAt(frequencyTenths(s), first_);
    kept_.clear();
}

// The waves at the latest kept step not after t, or else at the first turn: going back costs at
// most kKeptEvery steps, unless it goes back beyond all that is kept.
void SourceHistory::rewind(std::int32_t t)
{
    auto k
        = std::find_if(kept_.rbegin(), kept_.rend(), [t](const Kept &kept) { return kept.t <= t; });
    if (k == kept_.rend())
        return start();
    t_ = k->t;
    phase_ = k->phase;
    right_ = k->right;
    left_ = k->left;
}

std::int32_t SourceHistory::frequencyAfter(std::int32_t t) const
{
    std::int32_t tenths = frequencyTenths(base_);
    for (const auto &[at, turned] : turns_) {
        if (at <= t)
            tenths = turned;
    }
    return tenths;
}

void SourceHistory::step(std::int32_t tenths)
{
    const Situation &s = base_;
    const int c = s.c;
    const int length = s.laenge;
    const double perStep = damping(s, c);
    const double sA = (s.richtung == kNachOben ? 1.0 : -1.0) * kAmplitude;
    const double farEnd = s.ende == kFestesEnde ? -1.0 : 1.0;
    const double omega = omegaOf(tenths);
    std::vector<double> right(right_.size()), left(left_.size());
    const auto at
        = [](const std::vector<double> &row, int x) { return row[static_cast<std::size_t>(x)]; };
    // Entering at the source within the step, each at its own time t + 1 - x / c; the wave
    // arriving there goes back inverted.
    for (int x = 0; x < c; ++x) {
        const double sent = sA * std::sin(phase_ + omega * (1.0 - static_cast<double>(x) / c));
        right[static_cast<std::size_t>(x)] = damping(s, x) * sent - perStep * at(left_, c - x);
    }
    for (int x = c; x <= length; ++x)
        right[static_cast<std::size_t>(x)] = perStep * at(right_, x - c);
    for (int x = 0; x + c <= length; ++x)
        left[static_cast<std::size_t>(x)] = perStep * at(left_, x + c);
    // Back from the far end within the step.
    for (int x = std::max(length - c + 1, 0); x <= length; ++x)
        left[static_cast<std::size_t>(x)] = farEnd * perStep * at(right_, 2 * length - c - x);
    right_.swap(right);
    left_.swap(left);
    phase_ += omega;
    ++t_;
    // Kept now and then, so that a step back is as cheap as a few steps on; the oldest go.
    if ((t_ - first_) % kKeptEvery == 0 && (kept_.empty() || kept_.back().t < t_)) {
        if (kept_.size() == kMostKept)
            kept_.pop_front();
        kept_.push_back({t_, phase_, right_, left_});
    }
}

bool SourceHistory::rows(WaveState &s, EndMode mode, Direction direction)
{
    if (!active())
        return false;
    Situation asked = s;
    asked.ende = mode;
    asked.richtung = direction;
    if (!sameMedium(asked, base_) || !keepsHistory(asked) || s.t < first_) {
        clear();
        return false;
    }
    // Back in time: the waves again from the last kept step before.
    if (s.t < t_)
        rewind(s.t);
    while (t_ < s.t)
        step(frequencyAfter(t_));
    s.ende = mode;
    s.richtung = direction;
    for (const auto &[at, turned] : turns_) {
        if (at <= s.t)
            s.sourceTurnedAt = at;
    }
    for (int x = 0; x <= s.laenge; ++x) {
        s.einlaufend[x] = rounded(right_[static_cast<std::size_t>(x)]);
        s.reflektiert[s.laenge - x] = rounded(left_[static_cast<std::size_t>(x)]);
    }
    for (int x = 0; x <= s.laenge; ++x)
        s.summe[x] = s.einlaufend[x] + s.reflektiert[s.laenge - x];
    return true;
}

} // namespace wellen
