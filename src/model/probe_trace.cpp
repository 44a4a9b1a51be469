#include "model/probe_trace.h"

#include <algorithm>
#include <memory>

namespace wellen {

std::vector<int> probePlaces(const Situation &s)
{
    // The last place the medium has: its end, or beyond a boundary the last a probe may take.
    const int last = hasEnd(s.ende) && s.ende != kUebergang ? s.laenge : kProbeRange.maximum;
    std::vector<int> places;
    for (const std::int32_t place : {s.sonde1, s.sonde2}) {
        if (place > 0)
            places.push_back(std::min<int>(place, last));
    }
    return places;
}

int chartSteps(std::int32_t f)
{
    const int fourPeriods = (4 * kStepsPerSecond + f - 1) / std::max(f, 1);
    return std::clamp((fourPeriods + 9) / 10 * 10, 20, 80);
}

void ProbeTrace::clear()
{
    for (auto &probe : samples_)
        probe.clear();
    places_.clear();
}

// Whether the samples kept are of the same waves at the same places: the situation but for the
// step. Where the generator keeps a history, a turn of f changes only what comes after it.
bool ProbeTrace::sameWaves(const WaveState &s, const SourceHistory *history) const
{
    const bool turned = history && history->active();
    const Situation &k = kept_;
    return k.c == s.c && k.laenge == s.laenge && k.ende == s.ende && k.richtung == s.richtung
           && k.puls == s.puls && k.erreger == s.erreger && k.daempfung == s.daempfung
           && k.c2 == s.c2 && (k.f == s.f || (turned && keptTurned_)) && places_ == probePlaces(s);
}

void ProbeTrace::sample(const WaveState &s)
{
    for (std::size_t i = 0; i < places_.size(); ++i)
        samples_[i].push_back({s.t, valuesAt(s, places_[i])});
}

void ProbeTrace::follow(const WaveState &s, const SourceHistory *history)
{
    if (!sameWaves(s, history)) {
        clear();
        places_ = probePlaces(s);
    }
    kept_ = s;
    keptTurned_ = history && history->active();
    if (places_.empty())
        return;
    std::deque<ProbeSample> &first = samples_[0];
    if (!first.empty() && first.back().t == s.t - 1) {
        sample(s); // the run's next step
    } else if (!first.empty() && s.t >= first.front().t && s.t <= first.back().t) {
        // Back in time (or the same step again): the samples after it go.
        for (std::size_t i = 0; i < places_.size(); ++i) {
            while (samples_[i].back().t > s.t)
                samples_[i].pop_back();
            samples_[i].back() = {s.t, valuesAt(s, places_[i])};
        }
    } else {
        for (auto &probe : samples_)
            probe.clear();
        sample(s);
    }
    const auto keep = static_cast<std::size_t>(2 * chartSteps(s.f) + 1);
    for (std::size_t i = 0; i < places_.size(); ++i) {
        while (samples_[i].size() > keep)
            samples_[i].pop_front();
    }
    fillIn(s, history);
}

// The chart's steps before the oldest sample, where it has none: their rows worked out on a copy,
// oldest first, so that a generator's history is stepped forward once.
void ProbeTrace::fillIn(const WaveState &s, const SourceHistory *history)
{
    const std::int32_t wanted = std::max(0, s.t - chartSteps(s.f) + 1);
    const std::int32_t oldest = samples_[0].front().t;
    if (oldest <= wanted)
        return;
    const auto earlier = std::make_unique<WaveState>(s);
    SourceHistory turned = history ? *history : SourceHistory();
    std::array<std::vector<ProbeSample>, 2> filled;
    for (std::int32_t t = wanted; t < oldest; ++t) {
        earlier->t = t;
        if (!turned.rows(*earlier, s.ende, s.richtung))
            Rechne(*earlier, s.ende, s.richtung);
        ++workedOut_;
        for (std::size_t i = 0; i < places_.size(); ++i)
            filled[i].push_back({t, valuesAt(*earlier, places_[i])});
    }
    for (std::size_t i = 0; i < places_.size(); ++i)
        samples_[i].insert(samples_[i].begin(), filled[i].begin(), filled[i].end());
}

} // namespace wellen
