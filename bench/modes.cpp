// The lesson's modes against the plain end ("the seed"): the redraw cycle of a run (clear,
// compute, draw, the scene described) over a grid of f, c, length, end and step, each state
// timed with the option and without it, alternately, over a few steps of a run from there. The
// figure is the worst ratio over the grid (and where it is), and the median ratio:
//   build/bench/wellen-bench --benchmark_filter=BM_Modes
// The goal is 2 at most at every state.

#include "model/source_history.h"
#include "model/wave.h"
#include "picture/frame.h"
#include "picture/raster_canvas.h"
#include "picture/scene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

enum class Mode { Boundary, Bouncing, BouncingDamped, Damped, Turned, Nodes, Pulse };

struct GridState
{
    std::int32_t f, c, laenge, t;
    wellen::EndMode ende;
};

std::vector<GridState> grid()
{
    std::vector<GridState> states;
    for (const std::int32_t f : {5, 13, 20})
        for (const std::int32_t c : {5, 17, 40})
            for (const std::int32_t laenge : {1, 300, 649})
                for (const std::int32_t t : {259, 10000, 100000})
                    for (const wellen::EndMode ende : {wellen::kFestesEnde, wellen::kLosesEnde})
                        states.push_back({f, c, laenge, t, ende});
    return states;
}

// A run of `steps` redraw cycles from the state's step on; the median time of one, in ns.
class Run
{
public:
    Run(const GridState &g, bool withMode, Mode mode)
    {
        s_.f = g.f;
        s_.c = g.c;
        s_.laenge = g.laenge;
        s_.t = g.t;
        s_.ende = g.ende;
        s_.richtung = wellen::kNachOben;
        if (!withMode)
            return;
        switch (mode) {
        case Mode::Boundary:
            s_.c2 = g.ende == wellen::kFestesEnde ? std::max(1, g.c / 3) : 80;
            s_.ende = wellen::kUebergang;
            break;
        case Mode::Bouncing:
            s_.erreger = true;
            break;
        case Mode::BouncingDamped:
            s_.erreger = true;
            s_.daempfung = 5;
            break;
        case Mode::Damped:
            s_.daempfung = 3;
            break;
        case Mode::Turned: {
            // The generator turned 1000 steps before (one Hz down), the waves stepped since.
            s_.erreger = true;
            s_.daempfung = 5;
            wellen::WaveState at = s_;
            at.t = std::max(1, g.t - 1000);
            wellen::Rechne(at, at.ende, at.richtung);
            turned_ = history_.turn(at, g.f - 1);
            s_.f = g.f - 1;
            break;
        }
        case Mode::Nodes:
            s_.knoten = true;
            break;
        case Mode::Pulse:
            s_.puls = true;
            break;
        }
    }

    double nanoseconds(int steps)
    {
        std::vector<double> times;
        for (int i = 0; i < steps; ++i) {
            ++s_.t;
            const auto start = std::chrono::steady_clock::now();
            wellen::Loesche(canvas_);
            if (!turned_ || !history_.rows(s_, s_.ende, s_.richtung))
                wellen::Rechne(s_, s_.ende, s_.richtung);
            wellen::Zeichne(canvas_, s_, s_.ende, scene_);
            benchmark::DoNotOptimize(canvas_.pixels());
            times.push_back(
                std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        std::nth_element(times.begin(), times.begin() + steps / 2, times.end());
        return times[static_cast<std::size_t>(steps / 2)];
    }

private:
    wellen::WaveState s_;
    wellen::RasterCanvas canvas_;
    wellen::Scene scene_;
    wellen::SourceHistory history_;
    bool turned_ = false;
};

void BM_Modes(benchmark::State &bench, Mode mode)
{
    const std::vector<GridState> states = grid();
    for (auto _ : bench) {
        std::vector<double> ratios;
        double worst = 0;
        double seedNs = 0, modeNs = 0;
        std::string where;
        for (const GridState &g : states) {
            Run seed(g, false, mode);
            Run with(g, true, mode);
            // Alternately, five rounds of 20 steps each: the median of the round's medians.
            std::vector<double> a, b;
            for (int round = 0; round < 5; ++round) {
                a.push_back(seed.nanoseconds(20));
                b.push_back(with.nanoseconds(20));
            }
            std::nth_element(a.begin(), a.begin() + 2, a.end());
            std::nth_element(b.begin(), b.begin() + 2, b.end());
            const double ratio = b[2] / a[2];
            ratios.push_back(ratio);
            if (ratio > worst) {
                worst = ratio;
                seedNs = a[2];
                modeNs = b[2];
                where = "f " + std::to_string(g.f) + " c " + std::to_string(g.c) + " L "
                        + std::to_string(g.laenge) + " t " + std::to_string(g.t)
                        + (g.ende == wellen::kFestesEnde ? " fixed" : " free");
            }
        }
        std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 2),
                         ratios.end());
        bench.counters["worst_ratio"] = worst;
        bench.counters["median_ratio"] = ratios[ratios.size() / 2];
        bench.counters["worst_us"] = modeNs / 1000;
        bench.counters["seed_there_us"] = seedNs / 1000;
        bench.SetLabel("worst at " + where);
    }
}
BENCHMARK_CAPTURE(BM_Modes, boundary, Mode::Boundary)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Modes, bouncing, Mode::Bouncing)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Modes, bouncing_damped, Mode::BouncingDamped)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Modes, damped, Mode::Damped)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Modes, turned, Mode::Turned)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Modes, nodes, Mode::Nodes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Modes, pulse, Mode::Pulse)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
