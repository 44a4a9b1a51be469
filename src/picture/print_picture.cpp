#include "picture/print_picture.h"

#include "picture/glyphs.h"
#include "picture/particle_marks.h"
#include "picture/probe_chart.h"
#include "picture/scene.h"
#include "texts/fine_frequency.h"
#include "texts/texts.h"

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

// A text of the scene at its place, on the baseline below its top: the letters under the rest
// line sit a pixel higher, closer to their ticks.
void addText(VectorPicture &picture, const Placement &at, const SceneText &text)
{
    const double baseline = text.top + (text.role == TextRole::Letter ? 9 : 10);
    const Point corner = place(at, text.x - kCentre, baseline - kCentre);
    picture.items.emplace_back(VectorText{corner.x, corner.y, text.text, clBlack, 11 * at.scale});
}

// Ticks across the rest line at the exact wavelength's places.
void addTicks(VectorPicture &picture, const Placement &at, const SceneTicks &ticks)
{
    const Stroke rest{clGray, 1.0, {}};
    for (double x = ticks.from; x <= ticks.to + (ticks.secondMedium ? 0.0 : 1e-9);
         x += ticks.spacing)
        picture.items.emplace_back(VectorLine{
            {place(at, x, kRestRow - 5), place(at, x, kRestRow + 5)}, scaled(rest, at.scale)});
}

// The standing wave's marks, as the frame draws them: the envelope dotted in grey, a tick and K
// or B under the rest line at each node and antinode.
void addStandingWaveMarks(VectorPicture &picture, const Placement &at, const Scene &scene,
                          bool letters)
{
    const Stroke dotted{clGray, 1.0, {1.0, 2.0}};
    for (const SceneEnvelope *envelope : marksOf<SceneEnvelope>(scene)) {
        for (const double side : {-1.0, 1.0})
            addCurve(picture, at, envelope->from, envelope->to, dotted,
                     [&](double x) { return side * standingWaveEnvelope(scene.state, x); });
    }
    const Stroke tick{clGray, 1.0, {}};
    for (const SceneMark &mark : scene.marks) {
        if (const auto *mt = std::get_if<SceneMarkTick>(&mark))
            picture.items.emplace_back(
                VectorLine{{place(at, mt->x, kRestRow - 3), place(at, mt->x, kRestRow + 4)},
                           scaled(tick, at.scale)});
        else if (const auto *text = std::get_if<SceneText>(&mark);
                 letters && text && text->role == TextRole::Letter)
            addText(picture, at, *text);
    }
}

const SceneText *textOf(const Scene &scene, TextRole role)
{
    for (const SceneText *text : marksOf<SceneText>(scene)) {
        if (text->role == role)
            return text;
    }
    return nullptr;
}

const Stroke &styleOf(const CurveStyles &styles, Wave wave)
{
    return wave == Wave::Incident    ? styles.incident
           : wave == Wave::Reflected ? styles.reflected
                                     : styles.sum;
}

} // namespace

bool curvesCoincide(const Situation &s, double t)
{
    if (!hasEnd(s.ende) || incidentFront(s, t) <= s.laenge)
        return false;
    const double back = std::max(reflectedFront(s, t), 0.0);
    for (double x = back; x <= s.laenge; x += kSampleStep) {
        if (std::abs(incidentAt(s, t, x) - reflectedAt(s, t, x)) >= 2.0)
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

void addMedium(VectorPicture &picture, const Placement &at, const Scene &scene,
               const CurveStyles &styles, MediumParts parts)
{
    const WaveState &s = scene.state;
    const Stroke rest{clGray, 1.0, {}};

    for (const SceneSecondMedium *second : marksOf<SceneSecondMedium>(scene)) {
        // The second medium, shaded as in the frame, a line at the boundary.
        const Point corner = place(at, second->x, 30);
        picture.items.emplace_back(VectorBox{corner.x, corner.y,
                                             (kAreaWidth - kCentre - second->x) * at.scale,
                                             200 * at.scale, std::nullopt, kSecondMedium});
        picture.items.emplace_back(VectorLine{{place(at, second->x, 30), place(at, second->x, 230)},
                                              scaled(rest, at.scale)});
        if (const SceneText *kind = textOf(scene, TextRole::MediumKind); kind && parts.texts)
            addText(picture, at, *kind);
    }

    const SceneRestLine *restLine = marksOf<SceneRestLine>(scene).front();
    if (parts.grid) {
        // Every 10 px over the medium and the curves' height (the sum reaches 2 x 50).
        const double lineEnd = hasEnd(s.ende) ? s.laenge : kAreaWidth - 1;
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

    addParticles(picture, at, scene, ParticleLayer::Under);

    // Rest line with a tick every wavelength (the exact one, 100 c / f), and beyond a boundary
    // every one of the second medium's.
    picture.items.emplace_back(VectorLine{
        {place(at, 0, kRestRow), place(at, restLine->to, kRestRow)}, scaled(rest, at.scale)});
    for (const bool second : {false, true}) {
        for (const SceneTicks *ticks : marksOf<SceneTicks>(scene)) {
            if (ticks->secondMedium == second)
                addTicks(picture, at, *ticks);
        }
    }

    // Marks of their own, where the frame has them, under the curves.
    for (const SceneMark &mark : scene.marks) {
        if (const auto *line = std::get_if<SceneLine>(&mark))
            picture.items.emplace_back(
                VectorLine{{place(at, line->x1, line->y1), place(at, line->x2, line->y2)},
                           scaled(Stroke{line->colour, 1.0, {}}, at.scale)});
        else if (const auto *text = std::get_if<SceneText>(&mark);
                 text && text->role == TextRole::Label && parts.texts)
            addText(picture, at, *text);
    }

    // The end of the medium: a fixed end is a solid bar, a free end an outlined one.
    for (const SceneEndBar *end : marksOf<SceneEndBar>(scene)) {
        const Point corner = place(at, end->x, 30);
        VectorBox bar{corner.x,    corner.y, 10 * at.scale, 200 * at.scale, scaled(rest, at.scale),
                      std::nullopt};
        if (end->fixed)
            bar.fill = clGray;
        picture.items.emplace_back(std::move(bar));
    }

    if (parts.marks)
        addStandingWaveMarks(picture, at, scene, parts.texts);

    // Where the waves grow beyond the area (at resonance), the same scale as the frame's, and
    // the same note.
    if (const SceneText *note = textOf(scene, TextRole::Scale); note && parts.texts)
        addText(picture, at, *note);

    // Where the reflected wave lies on the incident one, the incident one is drawn over it,
    // thinner, so that both stay visible, in colour and on a grey copy.
    const double scale = scene.scale;
    const bool over = parts.incident && parts.reflected && curvesCoincide(s, s.t);
    const auto curve = [&](const SceneCurve &c, const Stroke &stroke, double from, double to) {
        addCurve(picture, at, from, to, stroke,
                 [&](double x) { return waveAt(scene, c.wave, x) / scale; });
    };
    const SceneCurve *incident = nullptr;
    for (const SceneCurve *c : marksOf<SceneCurve>(scene)) {
        const bool shown = c->wave == Wave::Incident    ? parts.incident
                           : c->wave == Wave::Reflected ? parts.reflected
                                                        : parts.sum;
        if (c->wave == Wave::Incident)
            incident = c;
        if (shown && !(c->wave == Wave::Incident && over))
            curve(*c, styleOf(styles, c->wave), c->from, c->to);
        if (c->wave == Wave::Reflected && over && incident) {
            double from = incident->from;
            if (parts.fullWidthAlone && from < c->from) {
                curve(*incident, styles.incident, from, std::min(c->from, incident->to));
                from = std::min(c->from, incident->to);
            }
            Stroke thinner = styles.incident;
            thinner.width = styles.reflected.width / 2;
            curve(*incident, thinner, from, incident->to);
        }
    }
    addParticles(picture, at, scene, ParticleLayer::Over);
}

std::string germanNumber(double value, int decimals)
{
    return localNumber(decimalText(value, decimals));
}

std::string parameterText(const Situation &s)
{
    const EndMode mode = s.ende;
    // With a boundary the second medium's numbers take the place of c in px/s.
    std::string text
        = mode == kUebergang
              ? fill(texts::kPrintWaveAtBoundary, {std::to_string(s.f), std::to_string(s.c)})
              : fill(texts::kPrintWave, {hertzText(frequencyTenths(s)), std::to_string(s.c),
                                         std::to_string(kStepsPerSecond * s.c)});
    if (s.ausblenden)
        ; // to be measured: neither the wavelength nor a crest's width
    else if (s.puls)
        text
            += fill(texts::kPrintPulse, {germanNumber(double{kStepsPerHalfSecond} * s.c / s.f, 1)});
    else
        text += fill(texts::kPrintWavelength,
                     {germanNumber(double{kStepsPerSecond} * s.c / frequencyHz(s), 1)});
    switch (mode) {
    case EndMode::UnendlichLang:
        return text + std::string(texts::kPrintInfinite);
    case EndMode::FestesEnde:
        return text + fill(texts::kPrintFixedEnd, {std::to_string(s.laenge)});
    case EndMode::LosesEnde:
        return text + fill(texts::kPrintFreeEnd, {std::to_string(s.laenge)});
    case EndMode::Uebergang:
        if (s.ausblenden)
            return text
                   + fill(texts::kPrintBoundaryHidden,
                          {std::to_string(s.laenge), std::to_string(s.c2)});
        return text
               + fill(texts::kPrintBoundary,
                      {std::to_string(s.laenge), std::to_string(s.c2),
                       germanNumber(double{kStepsPerSecond} * s.c2 / s.f, 1)});
    }
    return text;
}

std::string timeText(double t)
{
    return fill(texts::kPrintTime, {germanNumber(t, 2), germanNumber(t / kStepsPerSecond, 4)});
}

VectorPicture printPicture(const Scene &scene, PrintOptions options)
{
    VectorPicture picture;
    picture.width = kAreaWidth;
    picture.height = kAreaHeight + kPrintCaptionHeight;
    const CurveStyles styles = curveStyles(options.blackAndWhite);

    // The legend shows each curve's line, so that it still tells them apart in grey.
    double x = 200;
    for (const SceneText *word : marksOf<SceneText>(scene)) {
        if (word->role != TextRole::Legend)
            continue;
        const Stroke &stroke = styleOf(styles, word->wave);
        picture.items.emplace_back(VectorLine{{{x, 16}, {x + 24, 16}}, stroke});
        picture.items.emplace_back(VectorText{x + 30, 20, word->text, stroke.colour, 11});
        x += 110;
    }
    addMedium(picture, {}, scene, styles, {});
    for (const TextRole role : {TextRole::Note, TextRole::Stopwatch, TextRole::AlongScale}) {
        if (const SceneText *note = textOf(scene, role))
            picture.items.emplace_back(
                VectorText{double(note->x), note->top + 10.0, note->text, clBlack, 11});
    }

    // The caption below the area, set off by a thin line.
    picture.items.emplace_back(
        VectorLine{{{0, kAreaHeight}, {kAreaWidth, kAreaHeight}}, Stroke{clGray, 0.5, {}}});
    picture.items.emplace_back(
        VectorText{10, kAreaHeight + 17,
                   parameterText(scene.state) + "   " + timeText(scene.state.t), clBlack, 11});
    // A second line names the mode beyond a single reflection and the scale of the curves
    // where it is not 1 : 1.
    std::string mode = modeText(scene.state);
    if (scene.scale > 1)
        mode
            += (mode.empty() ? "" : "   ") + fill(texts::kScaleNote, {std::to_string(scene.scale)});
    if (!mode.empty()) {
        picture.height += kPrintCaptionLine;
        picture.items.emplace_back(
            VectorText{10, kAreaHeight + 17 + kPrintCaptionLine, mode, clBlack, 11});
    }
    // The probes' chart below, its curves in the picture's styles (on a black-and-white copy
    // the reflected wave dashed, the sum thicker, as above).
    if (options.chart && !options.chart->places().empty()) {
        Scene styled = scene;
        styled.state.linien = styled.state.linien || options.blackAndWhite;
        picture.items.emplace_back(VectorLine{{{0, picture.height}, {kAreaWidth, picture.height}},
                                              Stroke{clGray, 0.5, {}}});
        appendBelow(picture, probeChart(styled, *options.chart), 0);
    }
    return picture;
}

} // namespace wellen
