#include "picture/worksheet.h"

#include "picture/print_picture.h"

#include <cmath>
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

std::string endName(EndMode mode)
{
    return mode == kFestesEnde ? "am festen Ende" : "am losen Ende";
}

void addLegend(VectorPicture &page, double y, const CurveStyles &styles, bool withSum)
{
    double x = kMargin;
    const auto item = [&](const Stroke &stroke, const std::string &word) {
        page.items.emplace_back(VectorLine{{{x, y - 3.5}, {x + 24, y - 3.5}}, stroke});
        page.items.emplace_back(VectorText{x + 30, y, word, clBlack, 10});
        x += 150;
    };
    item(styles.incident, "einlaufende Welle");
    item(styles.reflected, "reflektierte Welle");
    if (withSum)
        item(styles.sum, "Summe");
}

VectorPicture page(const WaveState &s, EndMode mode, Direction direction,
                   const WorksheetSteps &steps, bool solution)
{
    VectorPicture sheet;
    sheet.width = kPageWidth;
    sheet.height = kPageHeight;
    const CurveStyles styles = curveStyles(true);

    double y = kMargin + 10;
    sheet.items.emplace_back(VectorText{
        kMargin, y, (solution ? "Lösung: Reflexion " : "Arbeitsblatt: Reflexion ") + endName(mode),
        clBlack, 16, true});
    y += 30;
    // Lines to write name and date on.
    sheet.items.emplace_back(VectorText{kMargin, y, "Name:", clBlack, 11});
    sheet.items.emplace_back(
        VectorLine{{{kMargin + 36, y + 2}, {kMargin + 260, y + 2}}, {clBlack, 0.6, {}}});
    sheet.items.emplace_back(VectorText{kMargin + 290, y, "Datum:", clBlack, 11});
    sheet.items.emplace_back(
        VectorLine{{{kMargin + 332, y + 2}, {kPageWidth - kMargin, y + 2}}, {clBlack, 0.6, {}}});
    y += 24;
    sheet.items.emplace_back(VectorText{kMargin, y, parameterText(s, mode), clBlack, 9.5});
    y += 16;
    sheet.items.emplace_back(VectorText{
        kMargin, y,
        solution ? "Die Summe aus einlaufender und reflektierter Welle ist eingezeichnet."
                 : "Zeichne in jedes Bild die Summe aus einlaufender und reflektierter Welle ein.",
        clBlack, 10});
    y += 18;
    addLegend(sheet, y, styles, solution);

    const MediumParts parts{true, true, solution, true};
    const std::array<Placement, 4> places = worksheetPlacements(s);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Placement &at = places[i];
        sheet.items.emplace_back(
            VectorText{at.left, at.top + kBandTop * kScale - 6,
                       "Bild " + std::to_string(i + 1) + ":  " + timeText(steps[i]), clBlack, 10});
        addMedium(sheet, at, s, mode, direction, steps[i], styles, parts);
    }
    return sheet;
}

} // namespace

std::array<Placement, 4> worksheetPlacements(const WaveState &s)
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

WorksheetSteps worksheetSteps(const WaveState &s)
{
    double first = s.t;
    if (incidentFront(s, s.t) <= s.laenge)
        first = std::ceil(1.5 * s.laenge / s.c);
    const double quarter = kStepsPerSecond / 4.0 / s.f;
    return {first, first + quarter, first + 2 * quarter, first + 3 * quarter};
}

bool worksheetPossible(EndMode mode)
{
    return mode != kUnendlichLang;
}

std::vector<VectorPicture> worksheetPages(const WaveState &s, EndMode mode, Direction direction,
                                          const WorksheetSteps &steps)
{
    return {page(s, mode, direction, steps, false), page(s, mode, direction, steps, true)};
}

} // namespace wellen
