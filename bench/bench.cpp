// Speed of the redraw cycle and of the animation loop. Run a Release build:
//   build/bench/wellen-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "frontend/qt/paint_box.h"
#include "frontend/qt/tform1.h"
#include "model/probe_trace.h"
#include "model/source_history.h"
#include "model/wave.h"
#include "picture/frame.h"
#include "picture/probe_chart.h"
#include "picture/raster_canvas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

// Fixed end, the longest medium at the slowest speed: the most positions and the most segments.
wellen::WaveState heavyState(std::int32_t t)
{
    wellen::WaveState s;
    s.f = 20;
    s.c = 5;
    s.laenge = 649;
    s.t = t;
    return s;
}

void BM_Rechne(benchmark::State &bench, wellen::EndMode mode)
{
    wellen::WaveState s = heavyState(100);
    if (mode == wellen::kUnendlichLang) {
        s.f = 10;
        s.c = 20;
        s.laenge = 400;
    }
    for (auto _ : bench) {
        // A new step each time, as in a run.
        s.t = s.t % 260 + 1;
        wellen::Rechne(s, mode, wellen::kNachOben);
        benchmark::DoNotOptimize(s.summe.data());
    }
}
BENCHMARK_CAPTURE(BM_Rechne, infinite, wellen::kUnendlichLang);
BENCHMARK_CAPTURE(BM_Rechne, fixed649, wellen::kFestesEnde);

void BM_Zeichne(benchmark::State &bench)
{
    wellen::WaveState s = heavyState(259);
    wellen::RasterCanvas canvas;
    wellen::Loesche(canvas);
    wellen::Rechne(s, wellen::kFestesEnde, wellen::kNachOben);
    for (auto _ : bench) {
        wellen::Zeichne(canvas, s, wellen::kFestesEnde);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(BM_Zeichne);

void BM_Loesche(benchmark::State &bench)
{
    wellen::RasterCanvas canvas;
    for (auto _ : bench) {
        wellen::Loesche(canvas);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(BM_Loesche);

void BM_RedrawCycle(benchmark::State &bench)
{
    wellen::WaveState s = heavyState(259);
    wellen::RasterCanvas canvas;
    for (auto _ : bench) {
        wellen::redraw(canvas, s, wellen::kFestesEnde, wellen::kNachOben);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(BM_RedrawCycle);

// The redraw cycle through a whole run (t 1..260) without the particles (0), with them across
// the medium (1), along it (2), along it without the curves (3): the particles come from the
// rows already computed, in the same cycle.
void BM_RedrawParticles(benchmark::State &bench)
{
    wellen::WaveState s = heavyState(1);
    const auto kind = bench.range(0);
    s.teilchen = kind == 1;
    s.longitudinal = kind >= 2;
    s.nurTeilchen = kind == 3;
    wellen::RasterCanvas canvas;
    for (auto _ : bench) {
        s.t = s.t % 260 + 1;
        wellen::redraw(canvas, s, wellen::kFestesEnde, wellen::kNachOben);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(BM_RedrawParticles)->ArgName("kind")->DenseRange(0, 3);

// The redraw cycle with the source reflecting too, after 100000 steps: a very short medium
// (L = 1, hundreds of thousands of round trips) and a long one, undamped and damped. The closed
// form keeps each frame as cheap as after a few round trips. Compare with BM_RedrawCycle.
void BM_RedrawBouncing(benchmark::State &bench)
{
    wellen::WaveState s = heavyState(100000);
    s.laenge = static_cast<std::int32_t>(bench.range(0));
    s.erreger = true;
    s.daempfung = static_cast<std::int32_t>(bench.range(1));
    wellen::RasterCanvas canvas;
    for (auto _ : bench) {
        wellen::redraw(canvas, s, wellen::kFestesEnde, wellen::kNachOben);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(BM_RedrawBouncing)->ArgNames({"L", "D"})->ArgsProduct({{1, 400}, {0, 5}});

// The redraw cycle of a run after the generator was turned (the medium's own waves, stepped in
// time), at step 100000 of a run turned at step 1000, and a step back there (from the last kept
// step). Compare with BM_RedrawCycle.
void BM_RedrawAfterTurn(benchmark::State &bench)
{
    wellen::WaveState s = heavyState(1000);
    s.erreger = true;
    s.daempfung = 5;
    s.ende = wellen::kFestesEnde;
    wellen::SourceHistory history;
    if (!history.turn(s, wellen::kTenthsPerHertz * (s.f - 1)))
        bench.SkipWithError("no history");
    s.f -= 1;
    s.t = 100000;
    wellen::RasterCanvas canvas;
    history.rows(s, wellen::kFestesEnde, wellen::kNachOben);
    const bool back = bench.range(0) == 1;
    for (auto _ : bench) {
        s.t += back ? -1 : 1;
        if (back && s.t < 99000)
            s.t = 100000; // (not timed apart: one jump forward in a thousand)
        wellen::Loesche(canvas);
        if (!history.rows(s, wellen::kFestesEnde, wellen::kNachOben))
            bench.SkipWithError("no history");
        wellen::Zeichne(canvas, s, wellen::kFestesEnde);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(BM_RedrawAfterTurn)->ArgName("back")->Arg(0)->Arg(1);

// The same at a fine frequency (19.7 Hz, tenths of a hertz, which only a reflecting source
// takes; tenths 0: 19 Hz), after 100000 steps: the closed sums at any step, as for a whole f.
void BM_RedrawFine(benchmark::State &bench)
{
    wellen::WaveState s = heavyState(100000);
    s.f = 19;
    s.zehntel = static_cast<std::int32_t>(bench.range(2));
    s.laenge = static_cast<std::int32_t>(bench.range(0));
    s.erreger = true;
    s.daempfung = static_cast<std::int32_t>(bench.range(1));
    s.ende = wellen::kFestesEnde;
    wellen::RasterCanvas canvas;
    for (auto _ : bench) {
        wellen::redraw(canvas, s, wellen::kFestesEnde, wellen::kNachOben);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(BM_RedrawFine)
    ->ArgNames({"L", "D", "tenths"})
    ->ArgsProduct({{1, 400, 649}, {0, 5}, {0, 7}});

// A run tuned finely at step 100000 (from 19 to 19.7 Hz): each frame the source's history one
// step on (the waves stepped in time, c px a step) and drawn, as "Zeichne" does after the turn.
void BM_RedrawFineTurned(benchmark::State &bench)
{
    wellen::WaveState s = heavyState(100000);
    s.laenge = static_cast<std::int32_t>(bench.range(0));
    s.erreger = true;
    s.daempfung = 5;
    s.ende = wellen::kFestesEnde;
    wellen::RasterCanvas canvas;
    wellen::Rechne(s, wellen::kFestesEnde, wellen::kNachOben);
    wellen::SourceHistory history;
    history.turn(s, 197);
    for (auto _ : bench) {
        s.t = wellen::stepAfter(s.t);
        wellen::Loesche(canvas);
        history.rows(s, wellen::kFestesEnde, wellen::kNachOben);
        wellen::Zeichne(canvas, s, wellen::kFestesEnde);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(BM_RedrawFineTurned)->ArgName("L")->Arg(400)->Arg(649);

// A run's redraw cycle from step t on (fixed end, L = 649, c = 5, f = 5: the chart's longest
// window, 80 steps), without and with two probes, their chart (followed, drawn as vectors and
// described), the ruler and the stopwatch. The chart follows the run; it is not worked out from
// step 0, so the two stay apart by the same margin at t = 100000 as at t = 300.
void BM_RunCycle(benchmark::State &bench, bool measuring)
{
    wellen::WaveState s = heavyState(static_cast<std::int32_t>(bench.range(0)));
    s.f = 5;
    s.ende = wellen::kFestesEnde;
    if (measuring) {
        s.sonde1 = 320;
        s.sonde2 = 400;
        s.massband = true;
        s.massbandVon = 100;
        s.massbandBis = 250;
        s.stoppuhr = true;
        s.uhrLaeuft = true;
    }
    wellen::RasterCanvas canvas;
    wellen::Scene scene;
    wellen::ProbeTrace trace;
    std::size_t made = 0;
    for (auto _ : bench) {
        ++s.t;
        wellen::redraw(canvas, s, wellen::kFestesEnde, wellen::kNachOben, scene);
        if (measuring) {
            trace.follow(s);
            made += wellen::probeChart(scene, trace).items.size();
            made += wellen::probeChartDescription(scene, trace).size();
        }
        benchmark::DoNotOptimize(canvas.pixels());
    }
    benchmark::DoNotOptimize(made);
}
BENCHMARK_CAPTURE(BM_RunCycle, seed, false)->Arg(300)->Arg(100000);
BENCHMARK_CAPTURE(BM_RunCycle, measuring, true)->Arg(300)->Arg(100000);

// The real window running "Zeichne" with a 1 ms wait: the time per frame beyond that wait.
void BM_AnimationFrame(benchmark::State &bench)
{
    TForm1 form;
    wellen::WaveState &s = form.state();
    form.show();
    QCoreApplication::processEvents();
    form.SB_speed->setValue(1);
    form.SB_c->setValue(5);
    std::int64_t frames = 0;
    form.setWait([&frames](int ms) {
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    });
    for (auto _ : bench) {
        // One whole run from t 0: 2 * 400 / 5 = 160 frames.
        bench.PauseTiming();
        s.t = 0;
        s.laeuft = false;
        form.b_lauf->setText(QStringLiteral("Zeichne"));
        const std::int64_t before = frames;
        bench.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        form.b_lauf->click();
        const double perFrame = static_cast<double>(timer.nsecsElapsed()) / 1e3
                                / static_cast<double>(frames - before);
        bench.counters["us_beyond_wait"] = perFrame - 1000.0;
    }
    bench.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_AnimationFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

// Catches the drawing area's first paint.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// From the end of FormCreate (its start-up wait included) to the first frame painted in the
// shown window.
void BM_FirstFrame(benchmark::State &bench)
{
    for (auto _ : bench) {
        bench.PauseTiming();
        TForm1 form;
        PaintWatch watch;
        form.PB1->installEventFilter(&watch);
        bench.ResumeTiming();
        form.showMaximized();
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen unless told otherwise (QT_QPA_PLATFORM=xcb under xvfb-run for a real window).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
