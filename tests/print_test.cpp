// Pictures for print and worksheets: the curves follow the continuous waves (and so the rows the
// screen draws, to their rounding), the line styles stay apart without colour, the caption and
// the worksheet say what they show.

#include "output/pdf_file.h"
#include "picture/glyphs.h"
#include "picture/intro_worksheet.h"
#include "picture/print_picture.h"
#include "picture/resonance_curve.h"
#include "picture/scaled_view.h"
#include "picture/worksheet.h"
#include "scenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace wellen {
namespace {

WaveState state(std::int32_t t, std::int32_t laenge, std::int32_t f = 10, std::int32_t c = 20)
{
    WaveState s;
    s.f = f;
    s.c = c;
    s.laenge = laenge;
    s.t = t;
    return s;
}

std::vector<const VectorLine *> linesOf(const VectorPicture &picture, Rgb colour)
{
    std::vector<const VectorLine *> lines;
    for (const VectorItem &item : picture.items) {
        if (const auto *line = std::get_if<VectorLine>(&item);
            line && line->stroke.colour == colour)
            lines.push_back(line);
    }
    return lines;
}

// The one curve of a colour in the drawing area (the legend's samples lie above row 25).
const VectorLine *curve(const VectorPicture &picture, Rgb colour)
{
    const VectorLine *found = nullptr;
    for (const VectorLine *line : linesOf(picture, colour)) {
        if (line->points.front().y > 25) {
            EXPECT_EQ(found, nullptr) << "two curves of one colour";
            found = line;
        }
    }
    return found;
}

std::string allText(const VectorPicture &picture)
{
    std::string text;
    for (const VectorItem &item : picture.items) {
        if (const auto *label = std::get_if<VectorText>(&item))
            text += label->text + '\n';
    }
    return text;
}

struct PrintCase
{
    const char *name;
    EndMode mode;
    Direction direction;
    WaveState s;
};

class PrintCurves : public testing::TestWithParam<PrintCase>
{ };

// Each curve runs from where its front allows to where it ends, through the continuous wave; at
// every whole place it lies within the rounding of the row the screen draws there.
TEST_P(PrintCurves, FollowTheContinuousWavesAndTheScreensRows)
{
    const PrintCase &c = GetParam();
    WaveState rows = c.s;
    Rechne(rows, c.mode, c.direction);
    const Situation situation = rows;
    const VectorPicture picture = printPicture(test::sceneOf(c.s, c.mode, c.direction), {});
    const bool bounded = c.mode != kUnendlichLang;
    const double front = static_cast<double>(c.s.c) * c.s.t;
    const double end = bounded ? c.s.laenge : kAreaWidth - 1;
    const double back = std::max(2.0 * c.s.laenge - front, 0.0);

    struct Expected
    {
        Rgb colour;
        bool drawn;
        double from;
        double to;
        std::function<int(int)> row;
        std::function<double(double)> value;
        double rounding; ///< how far the row may lie from the wave: a sum adds two roundings
    };
    const std::vector<Expected> expected{
        {clBlue, front > 0, 0, std::min(front, end), [&](int x) { return rows.einlaufend[x]; },
         [&](double x) { return incidentAt(situation, c.s.t, x); }, 0.5},
        {clGreen, bounded && front > c.s.laenge, back, double(c.s.laenge),
         [&](int x) { return rows.reflektiert[c.s.laenge - x]; },
         [&](double x) { return reflectedAt(situation, c.s.t, x); }, 0.5},
        {clRed, bounded && front > c.s.laenge, back, double(c.s.laenge),
         [&](int x) { return rows.summe[x]; },
         [&](double x) {
             return incidentAt(situation, c.s.t, x) + reflectedAt(situation, c.s.t, x);
         },
         1.0},
    };
    for (const Expected &e : expected) {
        SCOPED_TRACE(testing::Message() << "colour " << std::hex << e.colour);
        const VectorLine *line = curve(picture, e.colour);
        ASSERT_EQ(line != nullptr, e.drawn);
        if (!line)
            continue;
        EXPECT_NEAR(line->points.front().x, e.from + 0.5, 1e-9);
        EXPECT_NEAR(line->points.back().x, e.to + 0.5, 1e-9);
        for (const Point &p : line->points) {
            const double x = p.x - 0.5;
            EXPECT_NEAR(p.y - 0.5, kRestRow - e.value(x), 1e-9) << "at x " << x;
            if (x == std::floor(x)) {
                EXPECT_LE(std::abs(p.y - 0.5 - (kRestRow - e.row(static_cast<int>(x)))),
                          e.rounding + 1e-9)
                    << "at x " << x;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Situations, PrintCurves,
    testing::Values(PrintCase{"infinite", kUnendlichLang, kNachOben, state(17, 400)},
                    PrintCase{"infiniteFrontPastTheArea", kUnendlichLang, kNachUnten,
                              state(90, 400)},
                    PrintCase{"fixedBeforeTheEnd", kFestesEnde, kNachOben, state(12, 400)},
                    PrintCase{"fixedFrontAtTheEnd", kFestesEnde, kNachOben, state(20, 400)},
                    PrintCase{"fixedComingBack", kFestesEnde, kNachUnten, state(60, 400, 17, 9)},
                    PrintCase{"fixedWholeMedium", kFestesEnde, kNachOben, state(45, 400)},
                    PrintCase{"freeWholeMedium", kLosesEnde, kNachOben, state(55, 300, 15, 20)},
                    PrintCase{"freeOddWavelength", kLosesEnde, kNachUnten, state(70, 600, 8, 5)},
                    PrintCase{"atTheStart", kFestesEnde, kNachOben, state(0, 400)}),
    [](const auto &tested) { return std::string(tested.param.name); });

// The presentation's picture for the back row, in situations with many words: every text at the
// presentation's size (K and B smaller only where the marks are closer than a letter), inside
// the picture, none over another and none over the medium's rows, where the curves are; the
// curves wide, and smooth: a point at least every half pixel, on the continuous wave.
struct BackRowCase
{
    const char *name;
    EndMode mode;
    WaveState s;
};
class BackRow : public testing::TestWithParam<BackRowCase>
{ };

TEST_P(BackRow, TextsLargeApartAndOffTheCurves)
{
    const BackRowCase &c = GetParam();
    const Scene scene = test::sceneOf(c.s, c.mode);
    const VectorPicture picture = scaledFrame(scene, ViewLayout::BackRow);
    EXPECT_EQ(picture.width, kAreaWidth);
    EXPECT_GE(picture.height, kBackRowHeight);
    // The curves (a legend's sample is a line of two points), wide and smooth; the rows they
    // take, which no text may enter.
    double highest = picture.height;
    double lowest = 0.0;
    int curves = 0;
    for (const Rgb colour : {clBlue, clGreen, clRed}) {
        for (const VectorLine *line : linesOf(picture, colour)) {
            if (line->points.size() <= 2)
                continue;
            ++curves;
            // Where the reflected wave lies on the incident one, the incident is drawn over it,
            // half as wide; where it runs alone, ahead of the reflected front, at full width.
            if (line->stroke.width < kBackRowCurve) {
                EXPECT_EQ(colour, clBlue);
                EXPECT_GE(line->stroke.width, kBackRowCurve / 2);
                double reflectedFrom = kAreaWidth;
                for (const VectorLine *green : linesOf(picture, clGreen))
                    if (green->points.size() > 2)
                        reflectedFrom = std::min(reflectedFrom, green->points.front().x);
                EXPECT_GE(line->points.front().x, reflectedFrom - 0.5) << c.name;
            }
            for (std::size_t i = 1; i < line->points.size(); ++i) {
                EXPECT_LE(line->points[i].x - line->points[i - 1].x, 0.5 + 1e-9);
                highest = std::min(highest, line->points[i].y - line->stroke.width);
                lowest = std::max(lowest, line->points[i].y + line->stroke.width);
            }
        }
    }
    EXPECT_GE(curves, 1);
    struct Box
    {
        std::string text;
        double left, top, right, bottom;
    };
    std::vector<Box> boxes;
    for (const VectorItem &item : picture.items) {
        const auto *text = std::get_if<VectorText>(&item);
        if (!text)
            continue;
        const bool letter = text->text == "K" || text->text == "B";
        if (!letter) {
            EXPECT_GE(text->size, kBackRowText) << text->text;
        }
        const double width = textWidth(text->text) * text->size / 11;
        const Box box{text->text, text->x, text->y - 0.75 * text->size, text->x + width,
                      text->y + 0.22 * text->size};
        EXPECT_GE(box.left, 0) << box.text;
        EXPECT_LE(box.right, kAreaWidth) << box.text;
        // The measures' words stand where the frame has them, among the curves.
        const bool measure = text->colour == kProbeColour || text->colour == kRulerColour;
        EXPECT_TRUE(box.bottom <= highest || box.top >= lowest || measure) << box.text;
        EXPECT_LE(box.bottom, picture.height) << box.text;
        for (const Box &other : boxes) {
            EXPECT_TRUE(box.left >= other.right || box.right <= other.left
                        || box.top >= other.bottom || box.bottom <= other.top)
                << box.text << " over " << other.text;
        }
        boxes.push_back(box);
    }
    ASSERT_GE(boxes.size(), 3u);
}

WaveState withOptions(WaveState s, bool knoten, bool sekunden, bool linien, bool puls = false)
{
    s.knoten = knoten;
    s.sekunden = sekunden;
    s.linien = linien;
    s.puls = puls;
    return s;
}

WaveState atBoundary(WaveState s, std::int32_t c2)
{
    s.c2 = c2;
    s.sekunden = true;
    return s;
}

// Two probes (the second near the area's right edge, its number left of its line) and the ruler.
WaveState measuring(WaveState s)
{
    s.sonde1 = 300;
    s.sonde2 = 645;
    s.massband = true;
    s.massbandVon = 100;
    s.massbandBis = 300;
    return s;
}

WaveState resonating(WaveState s)
{
    s.erreger = true;
    s.knoten = true;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Situations, BackRow,
    testing::Values(
        BackRowCase{"fixedNodesSeconds", kFestesEnde,
                    withOptions(state(31, 400), true, true, false)},
        BackRowCase{"freeLinesNodes", kLosesEnde, withOptions(state(45, 600), true, true, true)},
        BackRowCase{"crestWithoutStandingWave", kFestesEnde,
                    withOptions(state(30, 400), true, true, true, true)},
        BackRowCase{"shortestWavelengthNodes", kFestesEnde,
                    withOptions(state(200, 649, 20, 5), true, false, false)},
        BackRowCase{"boundary", kUebergang, atBoundary(state(30, 350, 10, 20), 8)},
        BackRowCase{"resonanceScaledDown", kFestesEnde, resonating(state(600, 300))},
        BackRowCase{"infinite", kUnendlichLang, withOptions(state(20, 400), false, true, false)},
        BackRowCase{"reflectedOnIncident", kFestesEnde, state(35, 400)},
        BackRowCase{"measuring", kUnendlichLang, measuring(state(20, 400))}),
    [](const auto &tested) { return std::string(tested.param.name); });

// At a boundary the print picture shows the second medium, shaded from the boundary on with a
// tick every one of its wavelengths (100 c2 / f) and its kind in words; the reflected wave r times
// the incident one, the transmitted wave tau times it from the boundary to its front at
// L + c2 (t - L / c), both worked out here from the physics; the partial standing wave's minima
// and maxima where the formulas put them; and the caption names c2 and lambda2.
TEST(PrintPicture, BoundaryFollowsItsOwnFormulas)
{
    struct Case
    {
        std::int32_t c2, laenge, t;
        Direction direction;
        bool nodes;
        const char *kind;
        const char *caption;
    };
    for (const Case &k : {Case{8, 350, 35, kNachOben, false, "dichteres Medium",
                               "L = 350 px   c₂ = 8 px/klick   λ₂ = 80 px"},
                          Case{40, 250, 30, kNachUnten, true, "dünneres Medium",
                               "L = 250 px   c₂ = 40 px/klick   λ₂ = 400 px"}}) {
        SCOPED_TRACE(k.kind);
        WaveState s = state(k.t, k.laenge);
        s.c2 = k.c2;
        s.knoten = k.nodes;
        const VectorPicture picture = printPicture(test::sceneOf(s, kUebergang, k.direction), {});
        const double c = s.c, c2 = k.c2, L = k.laenge, t = k.t;
        const double up = k.direction == kNachOben ? 1 : -1;
        const double omega = 2 * 3.14159265358979323846 * s.f / 100;
        const double r = (c2 - c) / (c2 + c), tau = 2 * c2 / (c + c2);
        const auto onCurve = [&](const VectorLine &line, auto value) {
            for (const Point &p : line.points)
                ASSERT_NEAR(p.y - 0.5, kRestRow - up * value(p.x - 0.5), 1e-6) << "x " << p.x;
        };
        // The reflected wave, back from the boundary to its front at 2 L - c t.
        const VectorLine *green = curve(picture, clGreen);
        ASSERT_NE(green, nullptr);
        EXPECT_NEAR(green->points.front().x - 0.5, std::max(2 * L - c * t, 0.0), 1e-9);
        onCurve(*green, [&](double x) { return r * 50 * std::sin(omega * (t - (2 * L - x) / c)); });
        // The transmitted wave: the red line that starts at the boundary.
        const VectorLine *transmitted = nullptr;
        for (const VectorLine *line : linesOf(picture, clRed)) {
            if (std::abs(line->points.front().x - 0.5 - L) < 1e-9 && line->points.size() > 2)
                transmitted = line;
        }
        ASSERT_NE(transmitted, nullptr);
        EXPECT_NEAR(transmitted->points.back().x - 0.5,
                    std::min(L + c2 * (t - L / c), kAreaWidth - 1.0), 1e-9);
        onCurve(*transmitted,
                [&](double x) { return tau * 50 * std::sin(omega * (t - L / c - (x - L) / c2)); });
        // The second medium and its ticks.
        int shaded = 0;
        for (const VectorItem &item : picture.items) {
            if (const auto *box = std::get_if<VectorBox>(&item))
                shaded += box->fill == kSecondMedium && std::abs(box->x - (L + 0.5)) < 1e-9;
        }
        EXPECT_EQ(shaded, 1);
        std::vector<double> ticks;
        for (const VectorLine *line : linesOf(picture, clGray)) {
            const Point &a = line->points.front(), &b = line->points.back();
            if (line->points.size() == 2 && a.x == b.x && a.x > L + 1 && a.y == kRestRow - 4.5)
                ticks.push_back(a.x - 0.5);
        }
        const double lambda2 = 100 * c2 / s.f;
        ASSERT_EQ(ticks.size(), static_cast<std::size_t>((kAreaWidth - 1 - L) / lambda2));
        for (std::size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i], L + static_cast<double>(i + 1) * lambda2, 1e-9);
        const std::string text = allText(picture);
        EXPECT_NE(text.find(k.kind), std::string::npos) << text;
        EXPECT_NE(text.find(k.caption), std::string::npos) << text;
        // A thinner medium (r > 0): the minima of the partial standing wave (Min, not nodes: it
        // swings there by (1 - |r|) A) lie a quarter wavelength from the boundary and every half
        // wavelength before it, the maxima (Max) between.
        if (k.nodes) {
            const double lambda = 100 * c / s.f;
            std::vector<double> letters;
            for (const VectorItem &item : picture.items) {
                if (const auto *letter = std::get_if<VectorText>(&item);
                    letter && (letter->text == "Min" || letter->text == "Max"))
                    letters.push_back(letter->y);
            }
            // Every quarter wavelength from the boundary down to the start (the reflected wave
            // has come back all the way).
            ASSERT_LE(2 * L - c * t, 0);
            EXPECT_EQ(letters.size(), static_cast<std::size_t>(L / (lambda / 4)) + 1);
            // Each letter centred under its place, never beyond the left edge.
            const auto hasLetter = [&](const char *which, double x) {
                const int width = textWidth(which);
                const double left = std::max(std::round(x) - width / 2, 1.0);
                for (const VectorItem &item : picture.items) {
                    const auto *letter = std::get_if<VectorText>(&item);
                    if (letter && letter->text == which && std::abs(letter->x - left) < 1e-9)
                        return true;
                }
                return false;
            };
            for (double x = L - lambda / 4; x >= 0; x -= lambda / 2)
                EXPECT_TRUE(hasLetter("Min", x)) << "minimum at " << x;
            // The maximum at the boundary itself stands beside it.
            for (double x = L - lambda / 2; x >= 0; x -= lambda / 2)
                EXPECT_TRUE(hasLetter("Max", x)) << "maximum at " << x;
        }
    }
}

TEST(PrintPicture, LineStylesStayApartOnlyForBlackAndWhite)
{
    const WaveState s = state(36, 400); // (at 35 the reflected wave lies on the incident one)
    const VectorPicture colour = printPicture(test::sceneOf(s, kFestesEnde, kNachOben), {});
    const VectorPicture grey
        = printPicture(test::sceneOf(s, kFestesEnde, kNachOben), {.blackAndWhite = true});
    // In colour all three look as on the screen: solid, one width.
    for (Rgb c : {clBlue, clGreen, clRed}) {
        EXPECT_TRUE(curve(colour, c)->stroke.dashes.empty());
        EXPECT_EQ(curve(colour, c)->stroke.width, curve(colour, clBlue)->stroke.width);
    }
    // In grey: incident solid, reflected dashed, sum thicker; the legend shows the same lines.
    EXPECT_TRUE(curve(grey, clBlue)->stroke.dashes.empty());
    EXPECT_FALSE(curve(grey, clGreen)->stroke.dashes.empty());
    EXPECT_TRUE(curve(grey, clRed)->stroke.dashes.empty());
    EXPECT_GE(curve(grey, clRed)->stroke.width, 2 * curve(grey, clBlue)->stroke.width);
    for (Rgb c : {clBlue, clGreen, clRed}) {
        const auto lines = linesOf(grey, c);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0]->stroke.dashes, lines[1]->stroke.dashes);
        EXPECT_EQ(lines[0]->stroke.width, lines[1]->stroke.width);
    }
}

TEST(PrintPicture, CaptionSaysWhatThePictureShows)
{
    struct Case
    {
        WaveState s;
        EndMode mode;
        const char *caption;
    };
    for (const Case &c :
         {Case{state(25, 300, 15, 20), kFestesEnde,
               "f = 15 Hz   c = 20 px/klick = 2000 px/s   λ = c / f = 133,3 px   Länge 300 px, "
               "festes Ende   t = 25 (0,25 s)"},
          Case{state(0, 400, 8, 5), kLosesEnde,
               "f = 8 Hz   c = 5 px/klick = 500 px/s   λ = c / f = 62,5 px   Länge 400 px, loses "
               "Ende   t = 0 (0 s)"},
          Case{state(130, 400), kUnendlichLang,
               "f = 10 Hz   c = 20 px/klick = 2000 px/s   λ = c / f = 200 px   unendlich langer "
               "Wellenträger   t = 130 (1,3 s)"}}) {
        const VectorPicture picture = printPicture(test::sceneOf(c.s, c.mode, kNachOben), {});
        EXPECT_EQ(picture.height, kAreaHeight + kPrintCaptionHeight);
        const auto &caption = std::get<VectorText>(picture.items.back());
        EXPECT_EQ(caption.text, c.caption);
        EXPECT_GT(caption.y, kAreaHeight);
        EXPECT_LT(caption.y, picture.height);
    }
}

// Between a reflecting source and a fixed end at resonance the waves grow far beyond the area:
// the print picture scales them down as the frame does, and says so; at the first round trip
// nothing is scaled.
TEST(PrintPicture, ScaledDownWhereTheWavesWouldLeaveIt)
{
    for (const auto &[t, note] : {std::pair{400, "Maßstab 1 : 20"}, {25, ""}}) {
        WaveState s = state(t, 300);
        s.erreger = true;
        const VectorPicture picture = printPicture(test::sceneOf(s, kFestesEnde, kNachOben), {});
        const std::string text = allText(picture);
        EXPECT_EQ(text.find("Maßstab") != std::string::npos, *note != '\0') << text;
        if (*note) {
            EXPECT_NE(text.find(note), std::string::npos) << text;
        }
        for (const Rgb colour : {clBlue, clGreen, clRed}) {
            const VectorLine *line = curve(picture, colour);
            ASSERT_NE(line, nullptr);
            for (const Point &p : line->points) {
                EXPECT_GE(p.y, kRestRow - 100.5) << t;
                EXPECT_LE(p.y, kRestRow + 101.5) << t;
            }
        }
    }
}

// For the sine: whole steps as close to a quarter period apart as whole steps allow, from the
// step shown once the reflected wave is under way (else from c t = 1.5 laenge), and none at which
// the reflected wave lies on the incident one all along.
TEST(Worksheet, MomentsAreWholeStepsAQuarterPeriodApartAndShowBothWaves)
{
    struct Case
    {
        WaveState s;
        EndMode mode;
        std::int32_t from; ///< the first moment before any step to keep the waves apart
    };
    int moved = 0;
    for (const Case &c : {
             Case{state(35, 400), kFestesEnde, 35}, // c t 700 > 400: from the step shown
             Case{state(35, 400), kLosesEnde, 35},
             Case{state(10, 400, 8, 20), kFestesEnde, 30}, // c t 200: from 1.5 laenge / c
             Case{state(0, 301), kLosesEnde, 23},          // 1.5 x 301 / 20 = 22.575
             Case{state(0, 400, 10, 40), kFestesEnde, 15},
             Case{state(0, 200, 20, 5), kLosesEnde, 60},
             Case{state(0, 649, 7, 13), kFestesEnde, 75},
         }) {
        SCOPED_TRACE(testing::Message() << "f " << c.s.f << " c " << c.s.c << " laenge "
                                        << c.s.laenge << " t " << c.s.t);
        const WorksheetSteps steps = worksheetSteps(test::withEnd(c.s, c.mode));
        const double quarter = 25.0 / c.s.f;
        EXPECT_GE(steps[0], c.from);
        EXPECT_LE(steps[0], c.from + 4 * quarter + 1);
        moved += steps[0] != c.from;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            EXPECT_LE(std::abs(steps[k] - steps[0] - static_cast<double>(k) * quarter), 0.5)
                << "moment " << k + 1;
            EXPECT_FALSE(curvesCoincide(test::withEnd(c.s, c.mode), steps[k]))
                << "moment " << k + 1;
        }
    }
    EXPECT_GT(moved, 0) << "some start would have hidden the reflected wave";
    EXPECT_FALSE(worksheetPossible(kUnendlichLang));
    EXPECT_TRUE(worksheetPossible(kFestesEnde));
    EXPECT_TRUE(worksheetPossible(kLosesEnde));
}

// For a single crest the moments bracket the reflection: the whole crest on its way before the
// end, twice while it is at the end (incident and reflected there at once), once turned.
TEST(Worksheet, MomentsOfASingleCrestBracketTheReflection)
{
    for (const int f : {5, 8, 10, 13, 20}) {
        for (const int c : {5, 13, 20, 40}) {
            for (const int laenge : {150, 400, 649}) {
                WaveState s = state(0, laenge, f, c);
                s.puls = true;
                SCOPED_TRACE(testing::Message() << "f " << f << " c " << c << " laenge " << laenge);
                const WorksheetSteps steps = worksheetSteps(test::withEnd(s, kFestesEnde));
                const double half = 50.0 * c / f;
                const auto front = [&](std::int32_t t) { return double(c) * t; };
                // The whole crest on its way, where the medium is long enough for it.
                if (half + c < laenge) {
                    EXPECT_GE(front(steps[0]), half);
                }
                EXPECT_LT(front(steps[0]), laenge);
                for (const std::size_t k : {1u, 2u}) {
                    EXPECT_GT(front(steps[k]), laenge) << "moment " << k + 1;
                    EXPECT_LT(front(steps[k]), laenge + half) << "moment " << k + 1;
                }
                EXPECT_LT(steps[0], steps[1]);
                EXPECT_LT(steps[1], steps[2]);
                EXPECT_GE(front(steps[3]), laenge + half);
            }
        }
    }
}

// Four steps as text and back; anything else is refused.
TEST(Worksheet, StepsAsText)
{
    EXPECT_EQ(worksheetStepsText({20, 22, 25, 27}), "20,22,25,27");
    EXPECT_EQ(readWorksheetSteps("20,22,25,27"), (WorksheetSteps{20, 22, 25, 27}));
    EXPECT_EQ(readWorksheetSteps(" 1 , 2,3 ,200000 "), (WorksheetSteps{1, 2, 3, 200000}));
    for (const char *bad : {"", "1,2,3", "1,2,3,4,5", "1,2,3,x", "1,2,3,200001", "-1,2,3,4",
                            "1;2;3;4", "1,2,,3", "1.5,2,3,4"})
        EXPECT_FALSE(readWorksheetSteps(bad).has_value()) << bad;
}

// Where the reflected wave lies on the incident one (a fixed end at t 35), the incident one is
// drawn over it, thinner, so that a grey copy still shows two lines; elsewhere as before.
TEST(Worksheet, CoincidingCurvesStayVisible)
{
    const WaveState s = state(35, 400);
    ASSERT_TRUE(curvesCoincide(test::withEnd(s, kFestesEnde), 35));
    ASSERT_FALSE(curvesCoincide(test::withEnd(s, kFestesEnde), 36));
    for (const std::int32_t t : {35, 36}) {
        VectorPicture picture;
        addMedium(picture, {}, test::sceneOf(state(t, 400), kFestesEnde), curveStyles(true), {});
        std::vector<Rgb> order;
        for (const VectorItem &item : picture.items) {
            if (const auto *line = std::get_if<VectorLine>(&item);
                line && line->points.size() > 2
                && (line->stroke.colour == clBlue || line->stroke.colour == clGreen))
                order.push_back(line->stroke.colour);
        }
        ASSERT_EQ(order.size(), 2u);
        EXPECT_EQ(order.back(), t == 35 ? clBlue : clGreen) << "t " << t;
    }
    // The scaled views keep the incident wave's full width where it runs alone, ahead of the
    // reflected front (0 .. 100 px at t 35: 2 L - c t), and draw it thinner over the reflected one.
    VectorPicture picture;
    MediumParts parts;
    parts.fullWidthAlone = true;
    addMedium(picture, {}, test::sceneOf(state(35, 400), kFestesEnde), curveStyles(false), parts);
    std::vector<std::pair<double, double>> blue; // each blue curve's width and its last x
    for (const VectorItem &item : picture.items)
        if (const auto *line = std::get_if<VectorLine>(&item);
            line && line->points.size() > 2 && line->stroke.colour == clBlue)
            blue.emplace_back(line->stroke.width, line->points.back().x);
    ASSERT_EQ(blue.size(), 2u);
    EXPECT_EQ(blue[0].first, curveStyles(false).incident.width);
    EXPECT_NEAR(blue[0].second, 100, 1);
    EXPECT_EQ(blue[1].first, curveStyles(false).reflected.width / 2);
}

// The task page draws the incident and reflected waves on a grid, the solution adds the sums;
// both on A4, with the parameters and each moment's time.
TEST(Worksheet, TaskWithoutSumsAndSolutionWithThem)
{
    const WaveState s = state(35, 400);
    const WorksheetSteps steps{35, 36, 37, 38};
    const auto pages = worksheetPages(test::withEnd(s, kFestesEnde), steps);
    ASSERT_EQ(pages.size(), 2u);
    for (std::size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p == 0 ? "task" : "solution");
        EXPECT_NEAR(pages[p].width, 595.28, 0.01);
        EXPECT_NEAR(pages[p].height, 841.89, 0.01);
        const std::string text = allText(pages[p]);
        EXPECT_NE(text.find("Länge 400 px, festes Ende"), std::string::npos) << text;
        EXPECT_NE(text.find("Name:"), std::string::npos);
        EXPECT_NE(text.find("Datum:"), std::string::npos);
        EXPECT_NE(text.find("Bild 4:  Schritt 38,  t = 0,38 s"), std::string::npos) << text;
        std::size_t blue = 0, green = 0, red = 0;
        for (const VectorLine *line : linesOf(pages[p], clBlue))
            blue += line->points.size() > 2;
        for (const VectorLine *line : linesOf(pages[p], clGreen))
            green += line->points.size() > 2;
        for (const VectorLine *line : linesOf(pages[p], clRed))
            red += line->points.size() > 2;
        EXPECT_EQ(blue, 4u);
        EXPECT_EQ(green, 4u);
        EXPECT_EQ(red, p == 0 ? 0u : 4u);
        // Every moment lies on the page, below the one before.
        const auto places = worksheetPlacements(s);
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_GE(places[i].left, 0);
            EXPECT_LE(places[i].left + (s.laenge + 11) * places[i].scale, pages[p].width);
            EXPECT_LE(places[i].top + 236 * places[i].scale, pages[p].height - 30);
            if (i > 0) {
                EXPECT_GT(places[i].top, places[i - 1].top + 210 * places[i].scale);
            }
        }
    }
    EXPECT_NE(allText(pages[0]).find("Arbeitsblatt"), std::string::npos);
    EXPECT_NE(allText(pages[1]).find("Lösung"), std::string::npos);
}

// The beginners' worksheet for situations across the ranges: two A4 pages whose every mark lies
// on the page, no program words on the task page, the pictures to the scale the centimetre
// scale under them says (its crests a wavelength apart), and moments that show what the tasks
// ask about.
struct IntroCase
{
    const char *name;
    EndMode mode;
    Direction direction;
    std::int32_t f, c, laenge;
};

class IntroWorksheet : public testing::TestWithParam<IntroCase>
{ };

TEST_P(IntroWorksheet, FitsThePageInWordsOfTheLessonAndToScale)
{
    const IntroCase &k = GetParam();
    Situation s = test::withEnd(state(0, k.laenge, k.f, k.c), k.mode);
    s.richtung = k.direction;
    const auto pages = introWorksheetPages(s);
    ASSERT_EQ(pages.size(), 2u);
    for (const VectorPicture &page : pages) {
        EXPECT_NEAR(page.width, 595.28, 0.01);
        EXPECT_NEAR(page.height, 841.89, 0.01);
        const auto inside = [&](double x, double y) {
            return x >= 20 && x <= page.width - 20 && y >= 20 && y <= page.height - 20;
        };
        for (const VectorItem &item : page.items) {
            if (const auto *line = std::get_if<VectorLine>(&item)) {
                for (const Point &p : line->points)
                    ASSERT_TRUE(inside(p.x, p.y)) << p.x << ", " << p.y;
            } else if (const auto *text = std::get_if<VectorText>(&item)) {
                ASSERT_TRUE(inside(text->x, text->y)) << text->text << " at " << text->y;
            } else if (const auto *box = std::get_if<VectorBox>(&item)) {
                ASSERT_TRUE(inside(box->x, box->y)
                            && inside(box->x + box->width, box->y + box->height));
            }
        }
    }
    const std::string task = allText(pages[0]), solution = allText(pages[1]);
    for (const char *word : {"px", "klick", "Schritt", "Lamda"})
        EXPECT_EQ(task.find(word), std::string::npos) << word << " in\n" << task;
    EXPECT_NE(task.find("λ = ________ cm"), std::string::npos);
    EXPECT_NE(solution.find("Für die Lehrkraft"), std::string::npos);

    // The scale: a centimetre between its numbers, the wave's crests a wavelength apart on it.
    const double perCm = introPixelsPerCm(s);
    EXPECT_LE((k.laenge + 10) / perCm, 17.2);
    double zero = -1, one = -1;
    for (const VectorItem &item : pages[0].items) {
        if (const auto *text = std::get_if<VectorText>(&item); text && text->size == 7) {
            if (text->text == "0" && zero < 0)
                zero = text->x;
            if (text->text == "1" && one < 0)
                one = text->x;
        }
    }
    EXPECT_NEAR(one - zero, 72 / 2.54, 0.01);
    const double lambda = 100.0 * k.c / k.f;
    const std::vector<const VectorLine *> blue = linesOf(pages[0], clBlue);
    ASSERT_EQ(blue.empty(), k.laenge == 0);
    std::vector<double> crests;
    for (std::size_t i = 1; !blue.empty() && i + 1 < blue.front()->points.size(); ++i) {
        const VectorLine *wave = blue.front();
        const Point &p = wave->points[i];
        if (p.y < wave->points[i - 1].y && p.y <= wave->points[i + 1].y)
            crests.push_back(p.x);
    }
    if (k.laenge >= 2 * lambda) {
        EXPECT_GE(crests.size(), 2u);
    }
    for (std::size_t i = 1; i < crests.size(); ++i)
        EXPECT_NEAR(crests[i] - crests[i - 1], lambda / perCm * 72 / 2.54, 0.5);

    // The moments: the front just at the end; the crest whole on its way there and whole on its
    // way back (where it fits the medium three times); the standing wave over the whole medium,
    // swinging both ways.
    const IntroMoments at = introMoments(s);
    if (k.laenge > 0) {
        EXPECT_LE(k.c * at.wave, k.laenge);
        EXPECT_GT(k.c * (at.wave + 1), k.laenge);
    }
    const double half = lambda / 2;
    if (3 * half <= k.laenge) {
        EXPECT_GE(k.c * at.crestThere - half, 0);
        EXPECT_LE(k.c * at.crestThere, k.laenge);
        EXPECT_GE(2 * k.laenge - k.c * at.crestBack, 0);
        EXPECT_LE(2 * k.laenge - k.c * at.crestBack + half, k.laenge);
    }
    const double antinode = k.mode == kFestesEnde ? k.laenge - lambda / 4 : k.laenge;
    bool up = false, down = false;
    for (std::size_t i = 0; i < at.standing.size(); ++i) {
        EXPECT_GE(k.c * at.standing[i], 2 * k.laenge);
        if (i > 0) {
            EXPECT_GT(at.standing[i], at.standing[i - 1]);
        }
        const double swing
            = incidentAt(s, at.standing[i], antinode) + reflectedAt(s, at.standing[i], antinode);
        up = up || swing > 10;
        down = down || swing < -10;
    }
    if (antinode >= 0) {
        EXPECT_TRUE(up && down);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Situations, IntroWorksheet,
    testing::Values(IntroCase{"fixedAtTheStart", kFestesEnde, kNachOben, 10, 20, 400},
                    IntroCase{"freeDownward", kLosesEnde, kNachUnten, 10, 20, 400},
                    IntroCase{"longestWavelengthLongestMedium", kLosesEnde, kNachOben, 5, 40, 649},
                    IntroCase{"shortestWavelength", kFestesEnde, kNachOben, 20, 5, 300},
                    IntroCase{"short", kLosesEnde, kNachOben, 15, 20, 120},
                    IntroCase{"noLength", kFestesEnde, kNachOben, 10, 20, 0}),
    [](const testing::TestParamInfo<IntroCase> &c) { return std::string(c.param.name); });

// The solution answers each task for the end shown: the wavelength and c in centimetres of the
// page, how the crest comes back, where the medium rests, what the end does.
TEST(IntroWorksheet, SolutionAnswersForEachEnd)
{
    const std::string fixed
        = allText(introWorksheetPages(test::withEnd(state(0, 400), kFestesEnde))[1]);
    for (const char *answer :
         {"λ = 8 cm", "c = λ · f = 8 cm · 10 Hz = 80 cm/s", "Der Berg kommt als Tal zurück",
          "Zwei Knoten liegen 4 cm auseinander", "Das feste Ende bleibt in Ruhe",
          "f = 10 Hz, c = 20 px/klick (2000 px/s), Länge 400 px, festes Ende", "1 cm = 25 px"})
        EXPECT_NE(fixed.find(answer), std::string::npos) << answer << " in\n" << fixed;
    Situation free = test::withEnd(state(0, 350, 8, 20), kLosesEnde);
    free.richtung = kNachUnten;
    const std::string loose = allText(introWorksheetPages(free)[1]);
    for (const char *answer : {"λ = 10 cm", "c = λ · f = 10 cm · 8 Hz = 80 cm/s",
                               "Das Tal kommt als Tal zurück", "Das lose Ende schwingt"})
        EXPECT_NE(loose.find(answer), std::string::npos) << answer << " in\n" << loose;
    // Each question's letter as often on the solution page as on the task's (the answers stand
    // under their questions, not as questions of their own).
    const auto count = [](const std::string &page, const std::string &letter) {
        int n = 0;
        for (std::size_t at = page.find(letter); at != std::string::npos;
             at = page.find(letter, at + 1))
            ++n;
        return n;
    };
    const std::string task
        = allText(introWorksheetPages(test::withEnd(state(0, 400), kFestesEnde))[0]);
    for (const char *letter : {"a)", "b)", "c)"})
        EXPECT_EQ(count(fixed, letter), count(task, letter)) << letter;
    // The lesson's options change nothing of it.
    Situation options = test::withEnd(state(31, 400), kFestesEnde);
    options.puls = options.knoten = options.sekunden = options.linien = true;
    options.daempfung = 10;
    EXPECT_EQ(pdfFile(introWorksheetPages(options), "x"),
              pdfFile(introWorksheetPages(test::withEnd(state(0, 400), kFestesEnde)), "x"));
}

// The PDF's frame: one object per page and content, the cross-reference table pointing at each
// object, text in WinAnsi with λ from the Symbol font and markup characters escaped.
TEST(PdfFile, ObjectsWhereTheTableSaysAndTextEncoded)
{
    VectorPicture page;
    page.width = 200;
    page.height = 100;
    page.items.emplace_back(VectorText{10, 20, "Länge (λ) \\ ok", clBlack, 10});
    page.items.emplace_back(VectorLine{{{0, 0}, {10, 10}}, {clRed, 2, {6, 4}}});
    const std::string pdf = pdfFile({page, page}, "Blatt");
    EXPECT_TRUE(pdf.starts_with("%PDF-1.4\n"));
    EXPECT_TRUE(pdf.ends_with("%%EOF\n"));
    EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
    EXPECT_NE(pdf.find("(L\\344nge \\() Tj"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("/F3 10 Tf (l) Tj"), std::string::npos);
    EXPECT_NE(pdf.find("(\\) \\\\ ok) Tj"), std::string::npos);
    EXPECT_NE(pdf.find("[6 4] 0 d"), std::string::npos);
    // y grows upward in PDF: the line from the top left corner starts at y 100.
    EXPECT_NE(pdf.find("0 100 m\n10 90 l\nS"), std::string::npos);

    const std::size_t xref = std::stoul(pdf.substr(pdf.rfind("startxref\n") + 10));
    ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
    const int objects = 6 + 2 * 2;
    EXPECT_NE(pdf.find("xref\n0 " + std::to_string(objects + 1) + "\n"), std::string::npos);
    for (int i = 1; i <= objects; ++i) {
        const std::size_t entry = xref + 5 + std::to_string(objects + 1).size() + 3 + 20 * i;
        const std::size_t offset = std::stoul(pdf.substr(entry, 10));
        EXPECT_EQ(pdf.compare(offset, std::to_string(i).size() + 6, std::to_string(i) + " 0 obj"),
                  0)
            << "object " << i;
    }
}

// The resonance curve peaks at the medium's eigenfrequencies, each marked and named, and marks
// the frequency set now: between the source and a fixed end at n c / (2 L), with a free end at
// (2n - 1) c / (4 L).
TEST(ResonanceCurve, PeaksAtTheEigenfrequencies)
{
    // The peaks within the range, those at its edges (20 Hz, 5 Hz) aside.
    for (const auto &[mode, first] :
         {std::pair{kFestesEnde, 2000.0 / 600.0 * 2}, std::pair{kLosesEnde, 2000.0 / 1200.0 * 5}}) {
        Situation s = startSituation();
        s.laenge = 300;
        s.ende = mode;
        s.erreger = true;
        s.daempfung = 5;
        s.f = 12;
        const VectorPicture picture = resonanceCurve(s);
        const VectorLine *curve = nullptr;
        std::vector<double> named;
        for (const VectorItem &item : picture.items) {
            if (const auto *line = std::get_if<VectorLine>(&item);
                line && line->stroke.colour == clRed)
                curve = line;
            if (const auto *text = std::get_if<VectorText>(&item);
                text && text->text.starts_with("f"))
                named.push_back(text->x);
        }
        ASSERT_NE(curve, nullptr);
        // The peaks: the curve's highest points between its lowest ones (upward is smaller y).
        std::vector<double> peaks;
        const auto &p = curve->points;
        for (std::size_t i = 1; i + 1 < p.size(); ++i) {
            if (p[i].y < p[i - 1].y && p[i].y <= p[i + 1].y)
                peaks.push_back(p[i].x);
        }
        const double spacing = 2000.0 / 600.0; // c / (2 L) either way
        const double perHertz = (p.back().x - p.front().x) / 15.0;
        ASSERT_GE(peaks.size(), 4u);
        for (std::size_t n = 0; n < peaks.size(); ++n) {
            const double f = first + static_cast<double>(n) * spacing;
            EXPECT_NEAR(peaks[n], p.front().x + (f - 5) * perHertz, 0.02 * perHertz) << f;
        }
        EXPECT_GE(named.size(), peaks.size() + 1) << "each eigenfrequency named, f = 12 Hz too";
        EXPECT_NE(allText(picture).find("f = 12 Hz"), std::string::npos);
    }
}

} // namespace
} // namespace wellen
