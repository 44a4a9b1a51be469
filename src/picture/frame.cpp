#include "picture/frame.h"

#include "picture/glyphs.h"
#include "picture/raster_canvas.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

namespace wellen {

namespace {

bool isBounded(EndMode mode)
{
    return hasEnd(mode);
}

// The row of a displacement in the picture's vertical scale (1 : scale).
int rowOf(std::int32_t displacement, std::int32_t scale = 1)
{
    if (scale == 1)
        return kRestRow - displacement;
    return kRestRow - static_cast<int>(std::lround(static_cast<double>(displacement) / scale));
}

} // namespace

std::string secondsText(std::int32_t t)
{
    const std::int32_t hundredths = t % kStepsPerSecond;
    return "t = " + std::to_string(t / kStepsPerSecond) + (hundredths < 10 ? ",0" : ",")
           + std::to_string(hundredths) + " s";
}

int markLabelLeft(int x, int width, const WaveState &s)
{
    const int left = x >= s.laenge ? s.laenge - width - 2 : x - width / 2;
    return std::max(left, 1);
}

std::int32_t verticalScale(const WaveState &s, EndMode mode)
{
    if (!beyondOneReflection(s))
        return 1;
    const bool bounded = isBounded(mode);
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

void Loesche(Canvas &canvas)
{
    canvas.setPenColor(clCream);
    canvas.setBrushColor(clCream);
    canvas.Rectangle(0, 0, kAreaWidth, kAreaHeight);
}

namespace {

// Where the standing wave has formed: its envelope, dotted, and the letters K (node) and B
// (antinode) under the rest line.
template<class AnyCanvas>
void drawStandingWaveMarks(AnyCanvas &canvas, const WaveState &s, EndMode mode)
{
    const StandingWaveMarks marks = standingWaveMarks(s, mode);
    if (marks.from > s.laenge)
        return; // not formed yet
    canvas.setPenColor(clGray);
    // The envelope 2 A |sin|, |cos| holds for one reflection; summed over round trips and
    // damped the standing wave has another, so only the marks are drawn then.
    for (int x = marks.from; x <= s.laenge && !beyondOneReflection(s); x += 3) {
        const int envelope = static_cast<int>(std::lround(standingWaveEnvelope(s, mode, x)));
        for (int row : {kRestRow - envelope, kRestRow + envelope}) {
            canvas.MoveTo(x, row);
            canvas.LineTo(x + 1, row);
        }
    }
    canvas.setFontColor(clBlack);
    canvas.setBrushColor(clCream);
    for (const auto &[places, letter] :
         {std::pair{&marks.nodes, "K"}, std::pair{&marks.antinodes, "B"}}) {
        for (std::int32_t x : *places) {
            canvas.MoveTo(x, kRestRow - 3);
            canvas.LineTo(x, kRestRow + 4);
            canvas.TextOut(markLabelLeft(x, textWidth(letter), s), kRestRow + 6, letter);
        }
    }
}

// "Linien unterscheiden": the reflected wave dashed (6 px drawn, 4 left out), the sum twice as
// thick, as the pictures for a black-and-white copy draw them.
bool inDash(int x)
{
    return x % 10 < 6;
}

// The darker red of the legend's "Summe" where the lines are told apart: 4.5 : 1 on the cream.
constexpr Rgb kDarkRed = rgb(176, 0, 0);

// The legend's sample of a curve's line under its word, `width` pixels long.
template<class AnyCanvas>
void drawLegendLine(AnyCanvas &canvas, int x, int y, int width, Rgb curve)
{
    for (int at = x; at < x + width; ++at) {
        if (curve == clGreen && !inDash(at - x))
            continue;
        canvas.MoveTo(at, y);
        canvas.LineTo(at + 1, y);
        if (curve == clRed) {
            canvas.MoveTo(at, y + 1);
            canvas.LineTo(at + 1, y + 1);
        }
    }
}

// Beyond a boundary: the second medium shaded from the boundary to the area's right edge, a
// line at the boundary, a tick every one of its wavelengths, and what it is in words: its speed,
// its wavelength, denser or thinner (a slower medium is the denser one).
template<class AnyCanvas>
void drawSecondMedium(AnyCanvas &canvas, const WaveState &s)
{
    canvas.setPenColor(kSecondMedium);
    canvas.setBrushColor(kSecondMedium);
    canvas.Rectangle(s.laenge, 30, kAreaWidth, 231);
    canvas.setPenColor(clGray);
    canvas.MoveTo(s.laenge, 30);
    canvas.LineTo(s.laenge, 231);
    const std::int32_t lambda2 = secondWavelength(s);
    for (std::int32_t x = s.laenge + lambda2; x < kAreaWidth; x += lambda2) {
        canvas.MoveTo(x, kRestRow - 5);
        canvas.LineTo(x, kRestRow + 5);
    }
    const std::string kind = s.c2 < s.c   ? "dichteres Medium"
                             : s.c2 > s.c ? "dünneres Medium"
                                          : "gleiches Medium";
    canvas.setFontColor(clBlack);
    canvas.setBrushColor(kSecondMedium);
    if (s.laenge + 6 + textWidth(kind) < kAreaWidth)
        canvas.TextOut(s.laenge + 6, 34, kind);
    canvas.setBrushColor(clCream);
    canvas.TextOut(200, 240,
                   "c2 = " + std::to_string(s.c2)
                       + " px/klick   Lamda2 = c2 / f = " + std::to_string(lambda2) + " px");
}

// Zeichne on any canvas type; on the final RasterCanvas every call is direct.
template<class AnyCanvas>
void drawFrame(AnyCanvas &canvas, WaveState &s, EndMode mode)
{
    const bool bounded = isBounded(mode);

    // Caption row: step counter, wavelength, and in the bounded modes the legend.
    canvas.setFontColor(clBlack);
    canvas.TextOut(10, 10, std::to_string(s.t));
    s.lamda = wavelength(s.f, s.c);
    canvas.TextOut(80, 10, "Lamda = c / f = " + std::to_string(s.lamda) + " px");
    if (bounded && !s.linien) {
        canvas.setFontColor(clBlue);
        canvas.TextOut(200, 10, "einlaufend");
        canvas.setFontColor(clGreen);
        canvas.TextOut(280, 10, "reflektiert");
        canvas.setFontColor(clRed);
        canvas.TextOut(350, 10, "Summe");
    } else if (bounded) {
        // "Linien unterscheiden": each word in a shade that reads well on the cream (the red
        // darker), over a sample of its curve's line.
        const std::tuple<int, Rgb, Rgb, const char *> legend[]
            = {{200, clBlue, clBlue, "einlaufend"},
               {280, clGreen, clGreen, "reflektiert"},
               {350, clRed, kDarkRed, "Summe"}};
        for (const auto &[x, curve, word, text] : legend) {
            canvas.setFontColor(word);
            canvas.TextOut(x, 10, text);
            canvas.setPenColor(curve);
            drawLegendLine(canvas, x, 24, textWidth(text), curve);
        }
    }

    // The second medium beyond a boundary, shaded, with its own wavelength's ticks; the medium
    // goes on there, so the rest line does too.
    const bool boundary = mode == kUebergang;
    if (boundary)
        drawSecondMedium(canvas, s);

    // Rest line with a tick every wavelength, none beyond the end of the line.
    canvas.setPenColor(clGray);
    canvas.MoveTo(0, kRestRow);
    canvas.LineTo(bounded && !boundary ? s.laenge : kAreaWidth, kRestRow);
    const long double lineLength = bounded ? s.laenge : kAreaWidth;
    const auto ticks = static_cast<std::int32_t>(std::trunc(lineLength / s.lamda));
    for (std::int32_t k = 0; k <= ticks; ++k) {
        canvas.MoveTo(k * s.lamda, kRestRow - 5);
        canvas.LineTo(k * s.lamda, kRestRow + 5);
    }

    // The end of the medium: a fixed end is a solid bar, a free end an outlined one.
    if (bounded && !boundary) {
        canvas.setBrushColor(mode == kFestesEnde ? clGray : clCream);
        canvas.Rectangle(s.laenge, 30, s.laenge + 10, 230);
    }
    if (bounded) {
        canvas.setFontColor(clBlack);
        canvas.setBrushColor(clCream);
        canvas.TextOut(10, 240, "Länge des Wellenträgers " + std::to_string(s.laenge) + " px");
    }

    if (s.sekunden) {
        // One step is 1/100 s: the time and c per second, so that lambda = c / f checks.
        canvas.setFontColor(clBlack);
        canvas.setBrushColor(clCream);
        canvas.TextOut(440, 240,
                       secondsText(s.t) + "   c = " + std::to_string(kStepsPerSecond * s.c)
                           + " px/s");
    }
    if (s.knoten && bounded && s.puls) {
        // Nothing to mark, and the frame says why, top right.
        canvas.setFontColor(clBlack);
        canvas.setBrushColor(clCream);
        canvas.TextOut(kAreaWidth - 8 - textWidth(kNoStandingWaveNote), 10, kNoStandingWaveNote);
    } else if (s.knoten && bounded) {
        drawStandingWaveMarks(canvas, s, mode);
    }

    // Where the waves grow beyond the area (at resonance), the picture's vertical scale steps
    // down and the frame says so.
    const std::int32_t scale = verticalScale(s, mode);
    if (scale > 1) {
        const std::string note = "Maßstab 1 : " + std::to_string(scale);
        canvas.setFontColor(clBlack);
        canvas.setBrushColor(clCream);
        canvas.TextOut(kAreaWidth - 8 - textWidth(note), 240, note);
    }

    // Incident wave up to its front at c t. The first stroke rises from the rest line at x 0,
    // which has zero length while the oscillator there is still at rest.
    // 64 bits: t may run far past the stop test.
    const std::int64_t front = std::int64_t{s.c} * s.t;
    const int lastIncident = bounded ? s.laenge : kLastPosition;
    for (int x = 0; x <= lastIncident && x <= front; ++x) {
        canvas.setPenColor(clBlue);
        if (x == 0)
            canvas.MoveTo(0, kRestRow);
        canvas.LineTo(x, rowOf(s.einlaufend[x], scale));
    }
    if (!bounded)
        return;

    // The reflected front has come back to s = 2 laenge - c t. The reflected value at position
    // x is reflektiert[laenge - x].
    const std::int64_t reflectedFront = 2 * s.laenge - front;
    if (front > s.laenge) {
        for (int x = static_cast<int>(std::max<std::int64_t>(reflectedFront, 0)); x <= s.laenge;
             ++x) {
            // Dashed where the lines are told apart: the stretch into each dash's gap is left out.
            if (s.linien && !inDash(x))
                continue;
            canvas.setPenColor(clGreen);
            if (x == 0)
                canvas.MoveTo(0, kRestRow);
            else if (x < s.laenge)
                canvas.MoveTo(x - 1, rowOf(s.reflektiert[s.laenge - x + 1], scale));
            canvas.LineTo(x, rowOf(s.reflektiert[s.laenge - x], scale));
        }
    }
    // The sum exists from the reflected front to the end; drawn already when the incident front
    // just touches the end (c t = laenge), as one segment.
    if (reflectedFront <= s.laenge) {
        for (int x = static_cast<int>(std::max<std::int64_t>(reflectedFront, 1)); x <= s.laenge;
             ++x) {
            canvas.setPenColor(clRed);
            canvas.MoveTo(x - 1, rowOf(s.summe[x - 1], scale));
            canvas.LineTo(x, rowOf(s.summe[x], scale));
            // Twice as thick where the lines are told apart.
            if (s.linien) {
                canvas.MoveTo(x - 1, rowOf(s.summe[x - 1], scale) + 1);
                canvas.LineTo(x, rowOf(s.summe[x], scale) + 1);
            }
        }
    }
    // Beyond a boundary the sum is the transmitted wave, from the boundary to its front.
    if (mode == kUebergang && front > s.laenge) {
        const std::int64_t reached
            = s.laenge + (std::int64_t{s.c2} * (front - s.laenge)) / s.c; // L + c2 (t - L / c)
        std::int32_t last = s.summe[s.laenge];
        for (int x = s.laenge + 1; x <= kLastPosition && x <= reached; ++x) {
            for (int thick = 0; thick <= (s.linien ? 1 : 0); ++thick) {
                canvas.setPenColor(clRed);
                canvas.MoveTo(x - 1, rowOf(last, scale) + thick);
                canvas.LineTo(x, rowOf(s.durchgehend[x], scale) + thick);
            }
            last = s.durchgehend[x];
        }
    }
}

} // namespace

void Zeichne(Canvas &canvas, WaveState &s, EndMode mode)
{
    // A frame makes some two thousand canvas calls; the pixel canvas is worth calling directly.
    if (auto *raster = dynamic_cast<RasterCanvas *>(&canvas))
        drawFrame(*raster, s, mode);
    else
        drawFrame(canvas, s, mode);
}

void redraw(Canvas &canvas, WaveState &s, EndMode mode, Direction direction)
{
    Loesche(canvas);
    Rechne(s, mode, direction);
    Zeichne(canvas, s, mode);
}

} // namespace wellen
