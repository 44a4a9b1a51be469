// The frame described once: the marks of the picture and the drawing area's operations that
// draw them as pixels, in the order the frame is drawn (later drawing covers earlier drawing).

#include "picture/scene.h"

#include "model/particles.h"
#include "model/probe_trace.h"
#include "model/resonance.h"
#include "picture/glyphs.h"
#include "picture/particle_marks.h"
#include "picture/print_picture.h"
#include "picture/raster_canvas.h"
#include "texts/texts.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace wellen {

namespace t = texts;

std::string secondsText(std::int32_t steps)
{
    return fill(t::kTimeInSeconds, {secondsNumber(steps)});
}

std::string secondsNumber(std::int32_t steps)
{
    const std::int32_t hundredths = steps % kStepsPerSecond;
    return std::to_string(steps / kStepsPerSecond) + decimalMark() + (hundredths < 10 ? "0" : "")
           + std::to_string(hundredths);
}

int markLabelLeft(int x, int width, const Situation &s)
{
    const int left = x >= s.laenge ? s.laenge - width - 2 : x - width / 2;
    return std::max(left, 1);
}

std::int32_t verticalScale(const WaveState &s)
{
    if (!beyondOneReflection(s))
        return 1;
    const bool bounded = hasEnd(s.ende);
    std::int32_t largest = 0;
    for (int x = 0; x <= (bounded ? s.laenge : kLastPosition); ++x) {
        largest = std::max({largest, std::abs(s.einlaufend[x]),
                            bounded ? std::abs(s.reflektiert[x]) : 0,
                            bounded ? std::abs(s.summe[x]) : 0});
    }
    // 1 : 1, 2, 5, 10, 20, 50, ...: the sums' room of 100 px either side.
    for (std::int32_t scale = 1;; scale *= 10) {
        for (const std::int32_t step : {1, 2, 5}) {
            if (largest <= 2 * kAmplitude * scale * step)
                return scale * step;
        }
    }
}

std::int32_t pictureScale(const WaveState &s)
{
    if (s.massstab > 0)
        return s.massstab;
    return std::max(verticalScale(s), s.runScale);
}

Rgb waveColour(Wave wave)
{
    switch (wave) {
    case Wave::Incident:
        return clBlue;
    case Wave::Reflected:
        return clGreen;
    case Wave::Sum:
    case Wave::Transmitted:
        break;
    }
    return clRed;
}

double waveAt(const Scene &scene, Wave wave, double x)
{
    const WaveState &s = scene.state;
    switch (wave) {
    case Wave::Incident:
        return incidentAt(s, s.t, x);
    case Wave::Reflected:
        return reflectedAt(s, s.t, x);
    case Wave::Sum:
        return incidentAt(s, s.t, x) + reflectedAt(s, s.t, x);
    case Wave::Transmitted:
        break;
    }
    return transmittedAt(s, s.t, x);
}

namespace {

// "Linien unterscheiden": the reflected wave dashed (6 px drawn, 4 left out), the sum twice as
// thick, as the pictures for a black-and-white copy draw them.
bool inDash(int x)
{
    return x % 10 < 6;
}

// The darker red of the legend's "Summe" where the lines are told apart: 4.5 : 1 on the cream.
constexpr Rgb kDarkRed = rgb(176, 0, 0);

int asInt(Rgb colour)
{
    return static_cast<int>(colour);
}

// Writes a scene: each mark, and the operations that draw it, with the colours the canvas holds
// meanwhile (a text takes the font's and the brush's).
class Builder
{
public:
    explicit Builder(Scene &scene)
        : scene_(scene)
    { }

    void pen(Rgb colour) { op({SceneOp::Pen, asInt(colour)}); }
    void brush(Rgb colour)
    {
        brush_ = colour;
        op({SceneOp::Brush, asInt(colour)});
    }
    void font(Rgb colour)
    {
        font_ = colour;
        op({SceneOp::Font, asInt(colour)});
    }
    void move(int x, int y) { op({SceneOp::Move, x, y}); }
    void line(int x, int y) { op({SceneOp::Line, x, y}); }
    void rect(int x1, int y1, int x2, int y2) { op({SceneOp::Rect, x1, y1, x2, y2}); }
    void text(TextRole role, int x, int top, std::string text, Wave wave = Wave::Incident)
    {
        op({SceneOp::Text, static_cast<int>(scene_.marks.size())});
        mark(SceneText{role, x, top, std::move(text), font_, brush_, wave});
    }
    // A curve: its mark with the exact places, and the pixel frame's from the rows.
    void curve(Wave wave, double from, double to, int firstPixel, int lastPixel)
    {
        op({SceneOp::Curve, static_cast<int>(scene_.marks.size()), firstPixel, lastPixel});
        mark(SceneCurve{wave, from, to});
    }
    template<class Mark>
    void mark(Mark mark)
    {
        scene_.marks.emplace_back(std::in_place_type<Mark>, std::move(mark));
    }
    // A line of its own, which every picture draws: its mark, and its pixels in its colour.
    void drawnLine(int x1, int y1, int x2, int y2, Rgb colour)
    {
        mark(SceneLine{x1, y1, x2, y2, colour});
        pen(colour);
        move(x1, y1);
        line(x2, y2);
    }

private:
    void op(SceneOp op) { scene_.ops.push_back(op); }

    Scene &scene_;
    // Loesche leaves the brush cream.
    Rgb brush_ = clCream;
    Rgb font_ = clBlack;
};

// Where the standing wave has formed: its envelope, dotted, and the letters K (node) and B
// (antinode) under the rest line; at a boundary, whose standing wave is partial, Min and Max.
void describeStandingWaveMarks(Builder &out, const WaveState &s)
{
    const StandingWaveMarks marks = standingWaveMarks(s, s.sourceTurnedAt);
    if (marks.from > s.laenge)
        return; // not formed yet
    out.pen(clGray);
    // The envelope 2 A |sin|, |cos| holds for one reflection; summed over round trips and
    // damped the standing wave has another, so only the marks are drawn then.
    if (!beyondOneReflection(s)) {
        out.mark(SceneEnvelope{marks.from, s.laenge});
        for (int x = marks.from; x <= s.laenge; x += 3) {
            const int envelope = static_cast<int>(std::lround(standingWaveEnvelope(s, x)));
            for (int row : {kRestRow - envelope, kRestRow + envelope}) {
                out.move(x, row);
                out.line(x + 1, row);
            }
        }
    }
    out.font(clBlack);
    out.brush(clCream);
    const bool partial = s.ende == kUebergang;
    // Min and Max in one row where a quarter wavelength holds them apart, else Max a row lower
    // (half a wavelength apart); closer still, the ticks alone (the scene's words still name
    // the places).
    const double room = static_cast<double>(textWidth(t::kMaximumLetter)) + 4;
    const double quarter = 25.0 * s.c / frequencyHz(s);
    const bool named = !partial || 2 * quarter >= room;
    const int lower = partial && quarter < room ? 12 : 0;
    for (const auto &[places, letter] :
         {std::pair{&marks.nodes, partial ? t::kMinimumLetter : t::kNodeLetter},
          std::pair{&marks.antinodes, partial ? t::kMaximumLetter : t::kAntinodeLetter}}) {
        for (std::int32_t x : *places) {
            out.mark(SceneMarkTick{x});
            out.move(x, kRestRow - 3);
            out.line(x, kRestRow + 4);
            if (named)
                out.text(TextRole::Letter, markLabelLeft(x, textWidth(letter), s),
                         kRestRow + 6 + (places == &marks.antinodes ? lower : 0),
                         std::string(letter));
        }
    }
}

// The legend's sample of a curve's line under its word, `width` pixels long.
void describeLegendLine(Builder &out, int x, int y, int width, Wave wave)
{
    out.mark(SceneLegendLine{wave, x, y, width});
    for (int at = x; at < x + width; ++at) {
        if (wave == Wave::Reflected && !inDash(at - x))
            continue;
        out.move(at, y);
        out.line(at + 1, y);
        if (wave == Wave::Sum) {
            out.move(at, y + 1);
            out.line(at + 1, y + 1);
        }
    }
}

// Beyond a boundary: the second medium shaded from the boundary to the area's right edge, a
// line at the boundary, a tick every one of its wavelengths, and what it is in words: its speed,
// its wavelength, denser or thinner (a slower medium is the denser one).
void describeSecondMedium(Builder &out, const WaveState &s)
{
    out.mark(SceneSecondMedium{s.laenge});
    out.pen(kSecondMedium);
    out.brush(kSecondMedium);
    out.rect(s.laenge, 30, kAreaWidth, 231);
    out.pen(clGray);
    out.move(s.laenge, 30);
    out.line(s.laenge, 231);
    const std::int32_t lambda2 = secondWavelength(s);
    const double exact2 = double{kStepsPerSecond} * s.c2 / s.f;
    if (!s.ausblenden)
        out.mark(SceneTicks{s.laenge + exact2, kAreaWidth - 1.0, exact2, true});
    for (std::int32_t x = s.laenge + lambda2; x < kAreaWidth && !s.ausblenden; x += lambda2) {
        out.move(x, kRestRow - 5);
        out.line(x, kRestRow + 5);
    }
    const std::string_view kind = s.c2 < s.c   ? t::kDenserMedium
                                  : s.c2 > s.c ? t::kThinnerMedium
                                               : t::kSameMedium;
    out.font(clBlack);
    out.brush(kSecondMedium);
    if (s.laenge + 6 + textWidth(kind) < kAreaWidth)
        out.text(TextRole::MediumKind, s.laenge + 6, 34, std::string(kind));
    out.brush(clCream);
    out.text(TextRole::SecondMedium, 200, 240,
             s.ausblenden
                 ? fill(t::kSecondMediumHidden, {std::to_string(s.c2)})
                 : fill(t::kSecondMediumCaption, {std::to_string(s.c2), std::to_string(lambda2)}));
}

// The tools for measuring as in the lab, under the curves: each probe a thin line across the
// medium with its number, the ruler between its two ends with its length, the stopwatch's count.
void describeMeasures(Builder &out, const WaveState &s)
{
    const std::vector<int> probes = probePlaces(s);
    if (!probes.empty()) {
        out.font(kProbeColour);
        out.brush(clCream);
    }
    for (std::size_t i = 0; i < probes.size(); ++i) {
        const int x = probes[i];
        out.drawnLine(x, kMeasureTop, x, kMeasureBottom, kProbeColour);
        const std::string number = std::to_string(i + 1);
        out.text(TextRole::Label,
                 x + 3 + textWidth(number) > kAreaWidth ? x - 3 - textWidth(number) : x + 3,
                 kMeasureTop, number);
    }
    if (s.massband) {
        const int from = std::min(s.massbandVon, s.massbandBis);
        const int to = std::max(s.massbandVon, s.massbandBis);
        for (const int x : {from, to})
            out.drawnLine(x, kMeasureTop, x, kRulerRow + 6, kRulerColour);
        out.drawnLine(from, kRulerRow, to, kRulerRow, kRulerColour);
        const double lambda = double{kStepsPerSecond} * s.c / frequencyHz(s);
        const std::string length
            = s.massbandLambda && !s.ausblenden
                  ? fill(t::kRulerCaptionLambda,
                         {std::to_string(to - from), germanNumber(double(to - from) / lambda, 2)})
                  : fill(t::kRulerCaption, {std::to_string(to - from)});
        const int width = textWidth(length);
        out.font(kRulerColour);
        out.brush(clCream);
        out.text(TextRole::Label,
                 std::clamp((from + to) / 2 - width / 2, 1, kAreaWidth - 1 - width), kRulerRow - 13,
                 length);
    }
    if (s.stoppuhr) {
        const std::string watch
            = fill(s.uhrLaeuft ? t::kStopwatchRunning : t::kStopwatchCaption,
                   {std::to_string(s.uhrSchritte), secondsNumber(s.uhrSchritte)});
        out.font(clBlack);
        out.brush(clCream);
        out.text(TextRole::Stopwatch, kAreaWidth - 8 - textWidth(watch), kStopwatchTop, watch);
    }
}

} // namespace

std::string modeText(const Situation &s)
{
    const std::string damping
        = s.daempfung > 0 ? fill(t::kModeDamping, {std::to_string(s.daempfung)}) : std::string();
    if (bothEndsReflect(s))
        return std::string(t::kModeSourceReflects) + ", "
               + (damping.empty() ? std::string(t::kModeUndamped) : damping);
    return damping;
}

namespace {

// The frame but for the particles over it.
void describeMarksAndCurves(const WaveState &state, Scene &scene)
{
    if (&state != &scene.state)
        scene.state = state;
    const WaveState &s = scene.state;
    scene.state.lamda = wavelengthTenths(frequencyTenths(s), s.c);
    scene.marks.clear();
    scene.ops.clear();
    Builder out(scene);
    const std::int32_t lamda = scene.state.lamda;
    const EndMode mode = s.ende;
    const bool bounded = hasEnd(mode);
    const bool boundary = mode == kUebergang;

    // Caption row: step counter, wavelength, and in the bounded modes the legend.
    out.font(clBlack);
    out.text(TextRole::Step, 10, 10, std::to_string(s.t));
    if (!s.ausblenden)
        out.text(TextRole::Wavelength, 80, 10,
                 fill(t::kWavelengthCaption, {std::to_string(lamda)}));
    // Between two reflecting ends the curves are the right- and the left-going wave.
    const bool bothReflect = bothEndsReflect(s);
    const std::tuple<int, Wave, std::string_view> legend[]
        = {{200, Wave::Incident, bothReflect ? t::kLegendRightGoing : t::kLegendIncident},
           {280, Wave::Reflected, bothReflect ? t::kLegendLeftGoing : t::kLegendReflected},
           {350, Wave::Sum, t::kLegendSum}};
    // With "Nur Teilchen" there are no curves to name.
    const bool curves = !hidesCurves(s);
    if (bounded && !s.linien && curves) {
        for (const auto &[x, wave, word] : legend) {
            out.font(waveColour(wave));
            out.text(TextRole::Legend, x, 10, std::string(word), wave);
        }
    } else if (bounded && curves) {
        // "Linien unterscheiden": each word in a shade that reads well on the cream (the red
        // darker), over a sample of its curve's line.
        for (const auto &[x, wave, word] : legend) {
            out.font(wave == Wave::Sum ? kDarkRed : waveColour(wave));
            out.text(TextRole::Legend, x, 10, std::string(word), wave);
            out.pen(waveColour(wave));
            describeLegendLine(out, x, 24, textWidth(word), wave);
        }
    }

    // The second medium beyond a boundary, shaded, with its own wavelength's ticks; the medium
    // goes on there, so the rest line does too.
    if (boundary)
        describeSecondMedium(out, s);

    // The medium's particles: along it, its density shaded under the rest line.
    describeParticles(scene, ParticleLayer::Under);

    // Rest line with a tick every wavelength, none beyond the end of the line.
    const int lineEnd = bounded && !boundary ? s.laenge : kAreaWidth;
    out.mark(SceneRestLine{bounded && !boundary ? s.laenge : kAreaWidth - 1});
    out.pen(clGray);
    out.move(0, kRestRow);
    out.line(lineEnd, kRestRow);
    const long double lineLength = bounded ? s.laenge : kAreaWidth;
    // With the answers hidden the ticks go: the wavelength is to be measured.
    if (!s.ausblenden)
        out.mark(SceneTicks{0.0, bounded ? double(s.laenge) : kAreaWidth - 1.0,
                            double{kStepsPerSecond} * s.c / frequencyHz(s), false});
    const auto ticks
        = s.ausblenden ? -1 : static_cast<std::int32_t>(std::trunc(lineLength / lamda));
    for (std::int32_t k = 0; k <= ticks; ++k) {
        out.move(k * lamda, kRestRow - 5);
        out.line(k * lamda, kRestRow + 5);
    }

    // The end of the medium: a fixed end is a solid bar, a free end an outlined one.
    if (bounded && !boundary) {
        out.mark(SceneEndBar{s.laenge, mode == kFestesEnde});
        out.brush(mode == kFestesEnde ? clGray : clCream);
        out.rect(s.laenge, 30, s.laenge + 10, 230);
    }
    // The source end, where it reflects too: a bar at the left edge, under the curves.
    if (bothReflect) {
        for (int x = 0; x < 3; ++x)
            out.drawnLine(x, 30, x, 229, clGray);
    }
    if (bounded) {
        out.font(clBlack);
        out.brush(clCream);
        out.text(TextRole::Length, 10, 240, fill(t::kLengthCaption, {std::to_string(s.laenge)}));
    }

    if (s.sekunden) {
        // One step is 1/100 s: the time and c per second, so that lambda = c / f checks.
        out.font(clBlack);
        out.brush(clCream);
        out.text(TextRole::Time, 440, 240,
                 fill(t::kTimeCaption, {secondsText(s.t), std::to_string(kStepsPerSecond * s.c)}));
    }
    if (s.knoten && bounded && s.puls) {
        // Nothing to mark, and the frame says why, top right.
        out.font(clBlack);
        out.brush(clCream);
        out.text(TextRole::Note, kAreaWidth - 8 - textWidth(t::kNoStandingWaveNote), 10,
                 std::string(t::kNoStandingWaveNote));
    } else if (s.knoten && bounded) {
        describeStandingWaveMarks(out, s);
    }
    // The mode beyond a single reflection, top right (under the note where there is one).
    if (const std::string words = modeText(s); !words.empty()) {
        out.font(clBlack);
        out.brush(clCream);
        out.text(TextRole::Mode, kAreaWidth - 8 - textWidth(words),
                 s.knoten && bounded && s.puls ? 24 : 10, words);
    }

    // Where the waves grow beyond the area (at resonance), the picture's vertical scale steps
    // down and the frame says so.
    scene.scale = pictureScale(s);
    if (scene.scale > 1) {
        const std::string note = fill(t::kScaleNote, {std::to_string(scene.scale)});
        out.font(clBlack);
        out.brush(clCream);
        out.text(TextRole::Scale, kAreaWidth - 8 - textWidth(note), 240, note);
    }

    describeMeasures(out, s);

    // Incident wave up to its front at c t; the reflected one back from the end, where its
    // front has come back to 2 laenge - c t; their sum from there to the end; beyond a boundary
    // the transmitted wave from the boundary to its front. 64 bits: t may run far past the stop
    // test.
    if (!curves)
        return;
    const std::int64_t front = std::int64_t{s.c} * s.t;
    const double exactFront = incidentFront(s, s.t);
    const int lastIncident = bounded ? s.laenge : kLastPosition;
    out.curve(Wave::Incident, 0.0, std::min(exactFront, bounded ? double(s.laenge) : 649.0), 0,
              static_cast<int>(std::min<std::int64_t>(lastIncident, front)));
    if (!bounded)
        return;
    const std::int64_t reflectedFront = 2 * s.laenge - front;
    const double back = std::max(wellen::reflectedFront(s, s.t), 0.0);
    if (front > s.laenge)
        out.curve(Wave::Reflected, back, s.laenge,
                  static_cast<int>(std::max<std::int64_t>(reflectedFront, 0)), s.laenge);
    // The sum exists from the reflected front to the end; drawn already when the incident front
    // just touches the end (c t = laenge), as one segment.
    if (reflectedFront <= s.laenge)
        out.curve(Wave::Sum, back, s.laenge,
                  static_cast<int>(std::max<std::int64_t>(reflectedFront, 1)), s.laenge);
    if (boundary && front > s.laenge) {
        const std::int64_t reached
            = s.laenge + (std::int64_t{s.c2} * (front - s.laenge)) / s.c; // L + c2 (t - L / c)
        out.curve(Wave::Transmitted, s.laenge, std::min(transmittedFront(s, s.t), kAreaWidth - 1.0),
                  s.laenge + 1, static_cast<int>(std::min<std::int64_t>(kLastPosition, reached)));
    }
}

} // namespace

void describeFrame(const WaveState &state, Scene &scene)
{
    describeMarksAndCurves(state, scene);
    // The medium's particles over the curves that go through them.
    describeParticles(scene, ParticleLayer::Over);
}

namespace {

// The row of a displacement in the picture's vertical scale (1 : scale).
int rowOf(std::int32_t displacement, std::int32_t scale)
{
    if (scale == 1)
        return kRestRow - displacement;
    // Rounded half away from zero, in whole numbers (as lround of the quotient, without the call).
    const std::int32_t half = displacement >= 0 ? (2 * displacement + scale) / (2 * scale)
                                                : -((scale - 2 * displacement) / (2 * scale));
    return kRestRow - half;
}

// A curve of the frame from its rows, places first..last.
template<class AnyCanvas>
void playCurve(AnyCanvas &canvas, const Scene &scene, Wave wave, int first, int last)
{
    const WaveState &s = scene.state;
    const std::int32_t scale = scene.scale;
    switch (wave) {
    case Wave::Incident:
        // The first stroke rises from the rest line at x 0, which has zero length while the
        // oscillator there is still at rest.
        for (int x = first; x <= last; ++x) {
            canvas.setPenColor(clBlue);
            if (x == 0)
                canvas.MoveTo(0, kRestRow);
            canvas.LineTo(x, rowOf(s.einlaufend[x], scale));
        }
        return;
    case Wave::Reflected:
        // The reflected value at position x is reflektiert[laenge - x]. Dashed where the lines
        // are told apart: the stretch into each dash's gap is left out.
        for (int x = first; x <= last; ++x) {
            if (s.linien && !inDash(x))
                continue;
            canvas.setPenColor(clGreen);
            if (x == 0)
                canvas.MoveTo(0, kRestRow);
            else if (x < s.laenge)
                canvas.MoveTo(x - 1, rowOf(s.reflektiert[s.laenge - x + 1], scale));
            canvas.LineTo(x, rowOf(s.reflektiert[s.laenge - x], scale));
        }
        return;
    case Wave::Sum:
        for (int x = first; x <= last; ++x) {
            canvas.setPenColor(clRed);
            canvas.MoveTo(x - 1, rowOf(s.summe[x - 1], scale));
            canvas.LineTo(x, rowOf(s.summe[x], scale));
            // Twice as thick where the lines are told apart.
            if (s.linien) {
                canvas.MoveTo(x - 1, rowOf(s.summe[x - 1], scale) + 1);
                canvas.LineTo(x, rowOf(s.summe[x], scale) + 1);
            }
        }
        return;
    case Wave::Transmitted: {
        // It goes on from the sum at the boundary.
        std::int32_t previous = s.summe[s.laenge];
        for (int x = first; x <= last; ++x) {
            for (int thick = 0; thick <= (s.linien ? 1 : 0); ++thick) {
                canvas.setPenColor(clRed);
                canvas.MoveTo(x - 1, rowOf(previous, scale) + thick);
                canvas.LineTo(x, rowOf(s.durchgehend[x], scale) + thick);
            }
            previous = s.durchgehend[x];
        }
        return;
    }
    }
}

template<class AnyCanvas>
void play(AnyCanvas &canvas, const Scene &scene)
{
    for (const SceneOp &op : scene.ops) {
        switch (op.kind) {
        case SceneOp::Pen:
            canvas.setPenColor(static_cast<Rgb>(op.a));
            break;
        case SceneOp::Brush:
            canvas.setBrushColor(static_cast<Rgb>(op.a));
            break;
        case SceneOp::Font:
            canvas.setFontColor(static_cast<Rgb>(op.a));
            break;
        case SceneOp::Move:
            canvas.MoveTo(op.a, op.b);
            break;
        case SceneOp::Line:
            canvas.LineTo(op.a, op.b);
            break;
        case SceneOp::Rect:
            canvas.Rectangle(op.a, op.b, op.c, op.d);
            break;
        case SceneOp::Text: {
            const auto &text = std::get<SceneText>(scene.marks[static_cast<std::size_t>(op.a)]);
            canvas.TextOut(text.x, text.top, text.text);
            break;
        }
        case SceneOp::Curve:
            playCurve(canvas, scene,
                      std::get<SceneCurve>(scene.marks[static_cast<std::size_t>(op.a)]).wave, op.b,
                      op.c);
            break;
        }
    }
}

} // namespace

void playFrame(Canvas &canvas, const Scene &scene)
{
    // A frame makes some two thousand canvas calls; the pixel canvas is worth calling directly.
    if (auto *raster = dynamic_cast<RasterCanvas *>(&canvas))
        play(*raster, scene);
    else
        play(canvas, scene);
}

} // namespace wellen
