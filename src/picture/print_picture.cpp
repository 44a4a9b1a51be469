#include "picture/print_picture.h"

#include "picture/frame.h"
#include "picture/glyphs.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace wellen {

namespace {

// The curves are sampled every half pixel of the drawing area: at 4000 px wide that is a point
// every three pixels, and the shortest wavelength (25 px) still gets fifty.
constexpr double kSampleStep = 0.5;

// Place x of the drawing area is the pixel column x, whose centre is x + 0.5: the print picture
// lies exactly over the screen's.
constexpr double kCentre = 0.5;

const Rgb kGridColour = rgb(210, 210, 210);

bool isBounded(EndMode mode)
{
    return mode != kUnendlichLang;
}

Point place(const Placement &at, double x, double y)
{
    return {at.left + at.scale * (x + kCentre), at.top + at.scale * (y + kCentre)};
}

Stroke scaled(Stroke stroke, double scale)
{
    stroke.width *= scale;
    for (double &d : stroke.dashes)
        d *= scale;
    return stroke;
}

// The curve value(x) for x from `from` to `to`, as a line; nothing when the range is empty.
template<class Value>
void addCurve(VectorPicture &picture, const Placement &at, double from, double to,
              const Stroke &stroke, Value value)
{
    if (to < from)
        return;
    VectorLine line{{}, scaled(stroke, at.scale)};
    for (double x = from;; x = std::min(x + kSampleStep, to)) {
        line.points.push_back(place(at, x, kRestRow - value(x)));
        if (x >= to)
            break;
    }
    if (line.points.size() == 1) // a front just leaving the start: a dot would be nothing
        return;
    picture.items.emplace_back(std::move(line));
}

// The standing wave's marks at time t (the whole step it has reached), as the frame draws them:
// the envelope dotted in grey, a tick and K or B under the rest line at each node and antinode.
void addStandingWaveMarks(VectorPicture &picture, const Placement &at, const WaveState &s,
                          EndMode mode, double t)
{
    WaveState moment = s;
    moment.t = static_cast<std::int32_t>(std::floor(t));
    const StandingWaveMarks marks = standingWaveMarks(moment, mode);
    if (marks.from > s.laenge)
        return;
    const Stroke dotted{clGray, 1.0, {1.0, 2.0}};
    for (const double side : {-1.0, 1.0})
        addCurve(picture, at, marks.from, s.laenge, dotted,
                 [&](double x) { return side * standingWaveEnvelope(s, mode, x); });
    const Stroke tick{clGray, 1.0, {}};
    for (const auto &[places, letter] :
         {std::pair{&marks.nodes, "K"}, std::pair{&marks.antinodes, "B"}}) {
        for (const std::int32_t x : *places) {
            picture.items.emplace_back(VectorLine{
                {place(at, x, kRestRow - 3), place(at, x, kRestRow + 4)}, scaled(tick, at.scale)});
            const Point text = place(at, markLabelLeft(x, textWidth(letter), s) - kCentre,
                                     kRestRow + 15 - kCentre);
            picture.items.emplace_back(VectorText{text.x, text.y, letter, clBlack, 11 * at.scale});
        }
    }
}

} // namespace

bool curvesCoincide(const WaveState &s, EndMode mode, Direction direction, double t)
{
    if (!isBounded(mode) || incidentFront(s, t) <= s.laenge)
        return false;
    const double back = std::max(reflectedFront(s, t), 0.0);
    for (double x = back; x <= s.laenge; x += kSampleStep) {
        if (std::abs(incidentAt(s, mode, direction, t, x) - reflectedAt(s, mode, direction, t, x))
            >= 2.0)
            return false;
    }
    return true;
}

CurveStyles curveStyles(bool blackAndWhite)
{
    if (!blackAndWhite)
        return {{clBlue, 1.5, {}}, {clGreen, 1.5, {}}, {clRed, 1.5, {}}};
    // Apart in grey, too: the reflected wave dashed, the sum twice as thick.
    return {{clBlue, 1.5, {}}, {clGreen, 1.5, {6.0, 4.0}}, {clRed, 3.0, {}}};
}

void addMedium(VectorPicture &picture, const Placement &at, const WaveState &s, EndMode mode,
               Direction direction, double t, const CurveStyles &styles, MediumParts parts)
{
    const bool bounded = isBounded(mode);
    const bool boundary = mode == kUebergang;
    const double lineEnd = bounded ? s.laenge : kAreaWidth - 1;

    if (boundary) {
        // The second medium, shaded as in the frame, a line at the boundary.
        const Point corner = place(at, s.laenge, 30);
        picture.items.emplace_back(VectorBox{corner.x, corner.y,
                                             (kAreaWidth - kCentre - s.laenge) * at.scale,
                                             200 * at.scale, std::nullopt, kSecondMedium});
        picture.items.emplace_back(VectorLine{{place(at, s.laenge, 30), place(at, s.laenge, 230)},
                                              scaled(Stroke{clGray, 1.0, {}}, at.scale)});
        const char *kind = s.c2 < s.c   ? "dichteres Medium"
                           : s.c2 > s.c ? "dünneres Medium"
                                        : "gleiches Medium";
        if (s.laenge + 6 + textWidth(kind) < kAreaWidth) {
            const Point text = place(at, s.laenge + 6 - kCentre, 44 - kCentre);
            picture.items.emplace_back(VectorText{text.x, text.y, kind, clBlack, 11 * at.scale});
        }
    }

    if (parts.grid) {
        // Every 10 px over the medium and the curves' height (the sum reaches 2 x 50).
        const Stroke grid{kGridColour, 0.5 / at.scale, {}};
        for (int x = 0; x <= lineEnd; x += 10)
            picture.items.emplace_back(
                VectorLine{{place(at, x, kRestRow - 100), place(at, x, kRestRow + 100)},
                           scaled(grid, at.scale)});
        for (int y = -100; y <= 100; y += 10)
            picture.items.emplace_back(
                VectorLine{{place(at, 0, kRestRow + y), place(at, lineEnd, kRestRow + y)},
                           scaled(grid, at.scale)});
    }

    // Rest line with a tick every wavelength (the exact one, 100 c / f).
    const Stroke rest{clGray, 1.0, {}};
    picture.items.emplace_back(VectorLine{
        {place(at, 0, kRestRow), place(at, boundary ? kAreaWidth - 1 : lineEnd, kRestRow)},
        scaled(rest, at.scale)});
    const double lambda = double{kStepsPerSecond} * s.c / s.f;
    for (double x = 0; x <= lineEnd + 1e-9; x += lambda)
        picture.items.emplace_back(VectorLine{
            {place(at, x, kRestRow - 5), place(at, x, kRestRow + 5)}, scaled(rest, at.scale)});
    // Beyond a boundary, a tick every one of the second medium's wavelengths.
    const double lambda2 = double{kStepsPerSecond} * s.c2 / s.f;
    for (double x = s.laenge + lambda2; boundary && x <= kAreaWidth - 1; x += lambda2)
        picture.items.emplace_back(VectorLine{
            {place(at, x, kRestRow - 5), place(at, x, kRestRow + 5)}, scaled(rest, at.scale)});

    // The end of the medium: a fixed end is a solid bar, a free end an outlined one.
    if (bounded && !boundary) {
        const Point corner = place(at, s.laenge, 30);
        VectorBox bar{corner.x,    corner.y, 10 * at.scale, 200 * at.scale, scaled(rest, at.scale),
                      std::nullopt};
        if (mode == kFestesEnde)
            bar.fill = clGray;
        picture.items.emplace_back(std::move(bar));
    }

    if (parts.marks && s.knoten && bounded)
        addStandingWaveMarks(picture, at, s, mode, t);

    // Where the waves grow beyond the area (at resonance), the same scale as the frame's, and
    // the same note.
    const auto moment = std::make_unique<WaveState>(s); // 8 kB: not on the page's small stack
    moment->t = static_cast<std::int32_t>(std::floor(t));
    Rechne(*moment, mode, direction);
    const double scale = verticalScale(*moment, mode);
    if (scale > 1) {
        const std::string note = "Maßstab 1 : " + std::to_string(static_cast<int>(scale));
        const Point corner = place(at, kAreaWidth - 8 - textWidth(note) - kCentre, 250 - kCentre);
        picture.items.emplace_back(VectorText{corner.x, corner.y, note, clBlack, 11 * at.scale});
    }

    const double front = incidentFront(s, t);
    // Where the reflected wave lies on the incident one, the incident one is drawn over it,
    // thinner, so that both stay visible, in colour and on a grey copy.
    const bool over = parts.incident && parts.reflected && curvesCoincide(s, mode, direction, t);
    const auto incident = [&](const Stroke &stroke) {
        addCurve(picture, at, 0.0, std::min(front, lineEnd), stroke,
                 [&](double x) { return incidentAt(s, mode, direction, t, x) / scale; });
    };
    if (parts.incident && !over)
        incident(styles.incident);
    if (!bounded || front < s.laenge)
        return;
    const double back = std::max(reflectedFront(s, t), 0.0);
    if (parts.reflected && front > s.laenge)
        addCurve(picture, at, back, s.laenge, styles.reflected,
                 [&](double x) { return reflectedAt(s, mode, direction, t, x) / scale; });
    if (over) {
        Stroke thinner = styles.incident;
        thinner.width = styles.reflected.width / 2;
        incident(thinner);
    }
    if (parts.sum)
        addCurve(picture, at, back, s.laenge, styles.sum, [&](double x) {
            return (incidentAt(s, mode, direction, t, x) + reflectedAt(s, mode, direction, t, x))
                   / scale;
        });
    // Beyond a boundary the sum is the transmitted wave, up to its front.
    if (parts.sum && boundary && front > s.laenge)
        addCurve(picture, at, s.laenge, std::min(transmittedFront(s, t), kAreaWidth - 1.0),
                 styles.sum, [&](double x) { return transmittedAt(s, direction, t, x) / scale; });
}

std::string germanNumber(double value, int decimals)
{
    std::string text = decimalText(value, decimals);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string parameterText(const WaveState &s, EndMode mode)
{
    // With a boundary the second medium's numbers take the place of c in px/s.
    std::string text
        = "f = " + std::to_string(s.f) + " Hz   c = " + std::to_string(s.c)
          + (mode == kUebergang
                 ? " px/klick   "
                 : " px/klick = " + std::to_string(kStepsPerSecond * s.c) + " px/s   ");
    if (s.puls)
        text += "einzelner Wellenberg, Breite λ/2 = "
                + germanNumber(double{kStepsPerHalfSecond} * s.c / s.f, 1) + " px   ";
    else
        text += "λ = c / f = " + germanNumber(double{kStepsPerSecond} * s.c / s.f, 1) + " px   ";
    switch (mode) {
    case EndMode::UnendlichLang:
        return text + "unendlich langer Wellenträger";
    case EndMode::FestesEnde:
        return text + "Länge " + std::to_string(s.laenge) + " px, festes Ende";
    case EndMode::LosesEnde:
        return text + "Länge " + std::to_string(s.laenge) + " px, loses Ende";
    case EndMode::Uebergang:
        return text + "L = " + std::to_string(s.laenge) + " px   c₂ = " + std::to_string(s.c2)
               + " px/klick   λ₂ = " + germanNumber(double{kStepsPerSecond} * s.c2 / s.f, 1)
               + " px";
    }
    return text;
}

std::string timeText(double t)
{
    return "t = " + germanNumber(t, 2) + " (" + germanNumber(t / kStepsPerSecond, 4) + " s)";
}

VectorPicture printPicture(const WaveState &s, EndMode mode, Direction direction,
                           PrintOptions options)
{
    VectorPicture picture;
    picture.width = kAreaWidth;
    picture.height = kAreaHeight + kPrintCaptionHeight;
    const CurveStyles styles = curveStyles(options.blackAndWhite);

    if (isBounded(mode)) {
        // The legend shows each curve's line, so that it still tells them apart in grey.
        const std::pair<const Stroke *, const char *> legend[]
            = {{&styles.incident, "einlaufend"},
               {&styles.reflected, "reflektiert"},
               {&styles.sum, "Summe"}};
        double x = 200;
        for (const auto &[stroke, word] : legend) {
            picture.items.emplace_back(VectorLine{{{x, 16}, {x + 24, 16}}, *stroke});
            picture.items.emplace_back(VectorText{x + 30, 20, word, stroke->colour, 11});
            x += 110;
        }
    }
    addMedium(picture, {}, s, mode, direction, s.t, styles, {});
    if (s.knoten && s.puls && isBounded(mode))
        picture.items.emplace_back(
            VectorText{double(kAreaWidth - 8 - textWidth(kNoStandingWaveNote)), 20,
                       kNoStandingWaveNote, clBlack, 11});

    // The caption below the area, set off by a thin line.
    picture.items.emplace_back(
        VectorLine{{{0, kAreaHeight}, {kAreaWidth, kAreaHeight}}, Stroke{clGray, 0.5, {}}});
    picture.items.emplace_back(VectorText{
        10, kAreaHeight + 17, parameterText(s, mode) + "   " + timeText(s.t), clBlack, 11});
    return picture;
}

} // namespace wellen
