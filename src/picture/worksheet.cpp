#include "picture/worksheet.h"

#include "picture/print_picture.h"
#include "picture/scene.h"
#include "texts/texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>

namespace wellen {

namespace {

constexpr double kPageWidth = 595.28; // A4 in points
constexpr double kPageHeight = 841.89;
constexpr double kMargin = 56.0;

// Each moment shows the band of the drawing area the medium uses: the end bar's rows 30..230.
constexpr double kBandTop = 26.0;
constexpr double kBandBottom = 236.0;
constexpr double kScale = 0.66;
constexpr double kMomentHeight = (kBandBottom - kBandTop) * kScale + 18.0;
// Below the title, the name and date lines, the parameters, the task and the legend.
constexpr double kFirstMoment = 164.0;

void addLegend(VectorPicture &page, double y, const CurveStyles &styles, bool withSum)
{
    double x = kMargin;
    const auto item = [&](const Stroke &stroke, std::string_view word) {
        page.items.emplace_back(VectorLine{{{x, y - 3.5}, {x + 24, y - 3.5}}, stroke});
        page.items.emplace_back(VectorText{x + 30, y, std::string(word), clBlack, 10});
        x += 150;
    };
    item(styles.incident, texts::kIncidentWave);
    item(styles.reflected, texts::kReflectedWave);
    if (withSum)
        item(styles.sum, texts::kLegendSum);
}

VectorPicture page(const Situation &s, const WorksheetSteps &steps, bool solution)
{
    VectorPicture sheet;
    sheet.width = kPageWidth;
    sheet.height = kPageHeight;
    const CurveStyles styles = curveStyles(true);

    double y = kMargin + 10;
    const bool fixed = s.ende == kFestesEnde;
    const std::string_view what
        = s.puls ? (fixed ? texts::kCrestAtFixedEnd : texts::kCrestAtFreeEnd)
                 : (fixed ? texts::kReflectionAtFixedEnd : texts::kReflectionAtFreeEnd);
    sheet.items.emplace_back(VectorText{
        kMargin, y,
        fill(solution ? texts::kSolutionHeading : texts::kWorksheetHeading, {std::string(what)}),
        clBlack, 16, true});
    y += 30;
    // Lines to write name and date on.
    sheet.items.emplace_back(VectorText{kMargin, y, std::string(texts::kName), clBlack, 11});
    sheet.items.emplace_back(
        VectorLine{{{kMargin + 36, y + 2}, {kMargin + 260, y + 2}}, {clBlack, 0.6, {}}});
    sheet.items.emplace_back(VectorText{kMargin + 290, y, std::string(texts::kDate), clBlack, 11});
    sheet.items.emplace_back(
        VectorLine{{{kMargin + 332, y + 2}, {kPageWidth - kMargin, y + 2}}, {clBlack, 0.6, {}}});
    y += 24;
    sheet.items.emplace_back(VectorText{kMargin, y, parameterText(s), clBlack, 9.5});
    // The damping, where the waves lose amplitude on their way, on a line of its own.
    if (const std::string mode = modeText(s); !mode.empty()) {
        y += 13;
        sheet.items.emplace_back(VectorText{kMargin, y, mode, clBlack, 9.5});
    }
    y += 16;
    sheet.items.emplace_back(VectorText{
        kMargin, y, std::string(solution ? texts::kWorksheetSolved : texts::kWorksheetTask),
        clBlack, 10});
    y += 18;
    addLegend(sheet, y, styles, solution);

    // The marks of the standing wave (with "Knoten und Bäuche") are part of the solution.
    const MediumParts parts{true, true, solution, true, solution};
    const std::array<Placement, 4> places = worksheetPlacements(s);
    // Each moment's picture as the frame of its step would show it.
    const auto moment = std::make_unique<WaveState>();
    const auto scene = std::make_unique<Scene>();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Placement &at = places[i];
        sheet.items.emplace_back(
            VectorText{at.left, at.top + kBandTop * kScale - 6,
                       fill(texts::kMoment, {std::to_string(i + 1), std::to_string(steps[i]),
                                             secondsText(steps[i])}),
                       clBlack, 10});
        static_cast<Situation &>(*moment) = s;
        // Without the particles: they would show the sum the students are to draw.
        moment->teilchen = moment->longitudinal = moment->nurTeilchen = false;
        moment->t = steps[i];
        Rechne(*moment, s.ende, s.richtung);
        describeFrame(*moment, *scene);
        addMedium(sheet, at, *scene, styles, parts);
    }
    return sheet;
}

} // namespace

std::array<Placement, 4> worksheetPlacements(const Situation &s)
{
    // In the middle of the page: the medium and its end bar.
    const double left = (kPageWidth - (s.laenge + 11) * kScale) / 2;
    std::array<Placement, 4> places;
    for (std::size_t i = 0; i < places.size(); ++i)
        places[i]
            = {left, kFirstMoment + static_cast<double>(i) * kMomentHeight + 18 - kBandTop * kScale,
               kScale};
    return places;
}

WorksheetSteps worksheetSteps(const Situation &s)
{
    const double c = s.c;
    if (s.puls) {
        // The crest is lambda / 2 long. It reaches the end at L / c and has turned there
        // completely at (L + lambda / 2) / c: in between it is incident and reflected at once.
        const double half = double{kStepsPerHalfSecond} * s.c / s.f;
        const double reaches = s.laenge / c, turned = (s.laenge + half) / c;
        // Before: the whole crest on its way, a quarter wavelength short of the end; on a medium
        // too short for the whole crest, the last step before it reaches the end.
        const auto before = static_cast<std::int32_t>(
            std::min(std::max(std::ceil(half / c), std::floor((s.laenge - half / 2) / c)),
                     std::ceil(reaches) - 1));
        // At the end: the whole steps a third and two thirds of the way (the crest takes at
        // least 2.5 steps to turn, so that two whole steps lie strictly within).
        auto at = static_cast<std::int32_t>(std::lround(reaches + (turned - reaches) / 3));
        at = std::max<std::int32_t>(at, static_cast<std::int32_t>(std::floor(reaches)) + 1);
        auto later = static_cast<std::int32_t>(std::lround(reaches + 2 * (turned - reaches) / 3));
        later = std::min<std::int32_t>(std::max(later, at + 1),
                                       static_cast<std::int32_t>(std::ceil(turned)) - 1);
        later = std::max(later, at + 1);
        // After: turned, and a quarter wavelength away from the end.
        const auto after = std::max<std::int32_t>(
            static_cast<std::int32_t>(std::ceil(turned + half / 2 / c)), later + 1);
        return {std::max<std::int32_t>(0, std::min(before, at - 1)), at, later, after};
    }
    // Whether the curves coincide does not depend on the direction.
    Situation upward = s;
    upward.richtung = kNachOben;
    std::int32_t first = s.t;
    if (incidentFront(s, s.t) <= s.laenge)
        first = static_cast<std::int32_t>(std::ceil(1.5 * s.laenge / c));
    const double quarter = kStepsPerSecond / 4.0 / s.f;
    // Moved on a step at a time (at most a period) while a moment would hide the reflected wave.
    const auto period = static_cast<std::int32_t>(std::ceil(4 * quarter));
    WorksheetSteps steps{};
    for (std::int32_t shift = 0; shift <= period; ++shift) {
        bool apart = true;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            steps[k] = first + shift
                       + static_cast<std::int32_t>(std::lround(static_cast<double>(k) * quarter));
            apart = apart && !curvesCoincide(upward, steps[k]);
        }
        if (apart)
            return steps;
    }
    for (std::size_t k = 0; k < steps.size(); ++k)
        steps[k] = first + static_cast<std::int32_t>(std::lround(static_cast<double>(k) * quarter));
    return steps;
}

std::string worksheetStepsText(const WorksheetSteps &steps)
{
    std::string text;
    for (const std::int32_t step : steps) {
        if (!text.empty())
            text += ',';
        text += std::to_string(step);
    }
    return text;
}

std::optional<WorksheetSteps> readWorksheetSteps(std::string_view text)
{
    WorksheetSteps steps{};
    std::size_t count = 0;
    while (true) {
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        long long number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (end == text.data() || error != std::errc() || number < 0 || number > kLastRunStep
            || count == steps.size())
            return std::nullopt;
        steps[count++] = static_cast<std::int32_t>(number);
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        if (text.empty())
            break;
        if (text.front() != ',')
            return std::nullopt;
        text.remove_prefix(1);
    }
    if (count != steps.size())
        return std::nullopt;
    return steps;
}

bool worksheetPossible(EndMode mode)
{
    return mode == kFestesEnde || mode == kLosesEnde;
}

std::vector<VectorPicture> worksheetPages(const Situation &s, const WorksheetSteps &steps)
{
    return {page(s, steps, false), page(s, steps, true)};
}

} // namespace wellen
