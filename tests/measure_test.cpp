// Measuring as in the lab: the probes' chart from the values at each step, the handles moved by
// the pointer and by keys, the stopwatch counting the run's steps, and the answers hidden in
// every output.

#include "fake_front_end.h"
#include "form/state_link.h"
#include "model/place_values.h"
#include "model/probe_trace.h"
#include "picture/glyphs.h"
#include "picture/print_picture.h"
#include "picture/probe_chart.h"
#include "picture/scaled_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace wellen {
namespace {

using test::FakeFrontEnd;

// The values a probe shows at step t, worked out afresh for that step alone: what the values
// files write there.
PlaceValues freshValues(WaveState s, std::int32_t t, int x)
{
    s.t = t;
    Rechne(s, s.ende, s.richtung);
    return valuesAt(s, x);
}

// The picture's texts, one a line.
std::string allText(const VectorPicture &picture)
{
    std::string text;
    for (const VectorItem &item : picture.items) {
        if (const auto *label = std::get_if<VectorText>(&item))
            text += label->text + '\n';
    }
    return text;
}

bool same(const PlaceValues &a, const PlaceValues &b)
{
    return a.einlaufend == b.einlaufend && a.reflektiert == b.reflektiert && a.summe == b.summe
           && a.durchgehend == b.durchgehend && a.auslenkung == b.auslenkung;
}

// A fixed end at 400 with probes at a node (300, a half wavelength before the end) and an
// antinode (350), run to step 40 and stepped back.
struct ProbeRun : ::testing::Test
{
    FakeFrontEnd ui;
    void SetUp() override
    {
        ui.form.FormCreate();
        ui.deliver({Input::Mode, itemOf(kFestesEnde)});
        ui.answer = 300;
        ui.deliver({Input::Probe1, 1});
        ui.answer = 350;
        ui.deliver({Input::Probe2, 1});
    }
    const std::deque<ProbeSample> &samples(std::size_t probe) const
    {
        return ui.form.trace().samples(probe);
    }
};

TEST_F(ProbeRun, TheChartHoldsTheValuesOfEachStepTakenNotWorkedOutAgain)
{
    for (int i = 0; i < 40; ++i)
        ui.deliver({Input::Step});
    EXPECT_EQ(ui.form.trace().stepsWorkedOut(), 0) << "each sample from the frame's own rows";
    ASSERT_EQ(samples(0).size(), 41u);
    const WaveState &s = ui.form.state();
    for (std::size_t probe = 0; probe < 2; ++probe) {
        for (const ProbeSample &sample : samples(probe)) {
            const int x = ui.form.trace().places()[probe];
            EXPECT_TRUE(same(sample.values, freshValues(s, sample.t, x)))
                << "x " << x << " t " << sample.t;
        }
    }
    // Once the reflected wave is there, the node stays at rest and the antinode swings 2 x 50.
    std::int32_t node = 0, antinode = 0;
    for (std::size_t i = 0; i < samples(0).size(); ++i) {
        if (samples(0)[i].values.summe)
            node = std::max(node, std::abs(*samples(0)[i].values.summe));
        if (samples(1)[i].values.summe)
            antinode = std::max(antinode, std::abs(*samples(1)[i].values.summe));
    }
    EXPECT_EQ(node, 0);
    EXPECT_EQ(antinode, 2 * kAmplitude);

    // "Schritt zurück" takes the newest sample away; a step on puts it back.
    ui.deliver({Input::StepBack});
    EXPECT_EQ(samples(0).back().t, 39);
    ui.deliver({Input::Step});
    EXPECT_EQ(samples(0).back().t, 40);
    EXPECT_EQ(ui.form.trace().stepsWorkedOut(), 0);
}

// "Druckbild mit y-t-Diagramm": the print picture carries the probes' chart below its caption,
// as "y-t-Diagramm speichern" draws it (on a black-and-white copy in the copy's line styles);
// off, or with no probe, the print picture is the frame's alone.
TEST_F(ProbeRun, ThePrintPictureCarriesTheChartOnRequest)
{
    for (int i = 0; i < 40; ++i)
        ui.deliver({Input::Step});
    const VectorPicture alone = ui.form.printPicture();
    EXPECT_EQ(alone.height, kAreaHeight + kPrintCaptionHeight);
    ui.deliver({Input::PrintChart, 1});
    const VectorPicture both = ui.form.printPicture();
    EXPECT_EQ(both.height, alone.height + kChartHeight2);
    const std::string text = allText(both);
    EXPECT_NE(text.find("Messpunkt 1 bei x = 300 px"), std::string::npos) << text;
    EXPECT_NE(text.find("Messpunkt 2 bei x = 350 px"), std::string::npos) << text;
    const auto dashedBelow = [](const VectorPicture &picture) {
        int dashed = 0;
        for (const VectorItem &item : picture.items) {
            if (const auto *line = std::get_if<VectorLine>(&item))
                dashed += !line->stroke.dashes.empty() && line->points.size() > 5
                          && line->points.front().y > kAreaHeight + kPrintCaptionHeight;
        }
        return dashed;
    };
    EXPECT_EQ(dashedBelow(both), 0);
    ui.deliver({Input::PrintBlackAndWhite, 1});
    EXPECT_EQ(dashedBelow(ui.form.printPicture()), 2) << "each probe's reflected wave dashed";
    ui.deliver({Input::PrintBlackAndWhite, 0});
    // The probes taken away, the option changes nothing.
    ui.deliver({Input::Probe1, 0});
    ui.deliver({Input::Probe2, 0});
    const std::string withOption = vectorSvg(ui.form.printPicture());
    ui.deliver({Input::PrintChart, 0});
    EXPECT_EQ(withOption, vectorSvg(ui.form.printPicture()));
}

// A jump (a link far into the run, another speed) works out only the chart's steps, never the
// run from step 0.
TEST_F(ProbeRun, AJumpWorksOutOnlyTheChartsSteps)
{
    Situation far = ui.form.link();
    far.t = 90000;
    far.weiter = true;
    ui.form.applyLink(far);
    const int steps = chartSteps(far.f);
    EXPECT_EQ(ui.form.trace().stepsWorkedOut(), steps - 1);
    ASSERT_EQ(samples(1).size(), static_cast<std::size_t>(steps));
    EXPECT_EQ(samples(1).front().t, 90000 - steps + 1);
    EXPECT_TRUE(
        same(samples(1).front().values, freshValues(ui.form.state(), samples(1).front().t, 350)));
    ui.deliver({Input::ScrollC, 25});
    ui.deliver({Input::Step});
    EXPECT_EQ(ui.form.trace().stepsWorkedOut(), 2 * (steps - 1));
}

// The chart's period, its values now and the probes' phase difference while only the incident
// wave has reached them; with the answers hidden, neither T nor the phase difference.
TEST_F(ProbeRun, ThePhaseDifferenceWhileOnlyTheIncidentWaveIsThere)
{
    ui.answer = 250;
    ui.deliver({Input::Probe1, 0});
    ui.deliver({Input::Probe1, 1});
    ui.answer = 300;
    ui.deliver({Input::Probe2, 0});
    ui.deliver({Input::Probe2, 1});
    for (int i = 0; i < 16; ++i)
        ui.deliver({Input::Step});
    const std::string chart = allText(ui.form.chartPicture());
    EXPECT_NE(chart.find("Δφ = 2π · Δx/λ = 0,5 π (Δx = 50 px = 0,25 λ)"), std::string::npos)
        << chart;
    EXPECT_NE(chart.find("T = 1/f = 10 Schritte"), std::string::npos) << chart;
    EXPECT_NE(ui.form.chartDescription().find("Phasenunterschied Δφ = 0,5 π"), std::string::npos);
    ui.deliver({Input::HideAnswers, 1});
    const std::string hidden = allText(ui.form.chartPicture());
    EXPECT_EQ(hidden.find("Δφ"), std::string::npos) << hidden;
    EXPECT_EQ(hidden.find("T = "), std::string::npos) << hidden;
    EXPECT_EQ(ui.form.chartDescription().find("Periode"), std::string::npos);
    ui.deliver({Input::HideAnswers, 0});
    // The reflected wave back at the first probe (c t > 2 laenge - 250): no phase difference.
    for (int i = 0; i < 12; ++i)
        ui.deliver({Input::Step});
    EXPECT_EQ(allText(ui.form.chartPicture()).find("Δφ"), std::string::npos);
}

// A press near a probe's line grabs it and a drag moves it; anywhere else a press sets the end
// as it always did. The ruler's ends are grabbed at its row. Keys choose a handle and move it.
TEST_F(ProbeRun, HandlesAreGrabbedNearTheirLineAndMovedByKeys)
{
    ui.deliver({Input::Press, pressPoint(303, 60)});
    ui.deliver({Input::Drag, 280});
    ui.deliver({Input::Area, 270}); // the page's move while held
    ui.deliver({Input::Release});
    EXPECT_EQ(ui.form.state().sonde1, 270);
    EXPECT_EQ(ui.form.state().laenge, 400);
    ui.deliver({Input::Press, pressPoint(500, 60)});
    EXPECT_EQ(ui.form.state().laenge, 500) << "a press away from every handle";
    ui.deliver({Input::Drag, 520});
    EXPECT_EQ(ui.form.state().laenge, 500) << "a drag without a handle moves nothing";
    ui.deliver({Input::Release});

    ui.deliver({Input::Ruler, 1});
    const int from = ui.form.state().massbandVon;
    ui.deliver({Input::Press, pressPoint(from + 2, 60)});
    EXPECT_EQ(ui.form.state().laenge, from + 2) << "above the ruler's row, its end is not in reach";
    ui.deliver({Input::Release});
    ui.deliver({Input::Area, 400});
    ui.deliver({Input::Press, pressPoint(from + 2, kRulerRow + 3)});
    ui.deliver({Input::Drag, 150});
    ui.deliver({Input::Release});
    EXPECT_EQ(ui.form.state().massbandVon, 150);

    // G goes on from the handle last grabbed (the ruler's left end) through the other end and
    // the probes; Ctrl+Shift+arrows move the one chosen.
    ui.deliver({Input::NextHandle});
    ui.deliver({Input::NextHandle});
    ui.deliver({Input::NextHandle});
    ui.deliver({Input::MoveHandle, -1});
    EXPECT_EQ(ui.form.state().sonde2, 349);
    EXPECT_NE(ui.announced.back().find("Messpunkt 2 bei x = 349 px"), std::string::npos);
    // A probe stays on the medium: beyond the end it stands at the end.
    for (int i = 0; i < 60; ++i)
        ui.deliver({Input::MoveHandle, +1});
    EXPECT_EQ(ui.form.state().sonde2, 400);
    EXPECT_TRUE(ui.frameIsCurrent());
}

// A probe dragged is one change that Rückgängig takes back, however many moves the drag made.
TEST_F(ProbeRun, ADragIsOneChangeToTakeBack)
{
    ui.deliver({Input::Press, pressPoint(351, 60)});
    for (int x = 348; x >= 300; x -= 4)
        ui.deliver({Input::Drag, x});
    ui.deliver({Input::Release});
    EXPECT_EQ(ui.form.state().sonde2, 300);
    ui.deliver({Input::Undo});
    EXPECT_EQ(ui.form.state().sonde2, 351) << "back to where the press took it";
    ui.deliver({Input::Undo});
    EXPECT_EQ(ui.form.state().sonde2, 350);
}

// A link's lock keeps the end: a press away from the handles is refused, one at a probe moves it.
TEST(Measure, ALockedEndLeavesTheProbesFree)
{
    FakeFrontEnd ui;
    ui.form.FormCreate();
    ReadLink read = readStateFragment("ende=fest&sonde1=200&sperre=1");
    ASSERT_TRUE(read.ignored.empty());
    ui.form.applyLink(read.state);
    ui.deliver({Input::Press, pressPoint(500, 100)});
    EXPECT_EQ(ui.form.state().laenge, 400);
    EXPECT_EQ(ui.note, texts::kEndLocked);
    ui.deliver({Input::Press, pressPoint(199, 100)});
    ui.deliver({Input::Area, 150});
    ui.deliver({Input::Release});
    EXPECT_EQ(ui.form.state().sonde1, 150);
    EXPECT_EQ(ui.form.state().laenge, 400);
}

// The stopwatch counts the steps the run takes while it is started, back ones too, whatever the
// wait between frames; it shows in the frame and in words.
TEST(Measure, TheStopwatchCountsTheRunsSteps)
{
    FakeFrontEnd ui;
    ui.form.FormCreate();
    ui.deliver({Input::Step});
    ui.deliver({Input::StopwatchStartStop});
    EXPECT_TRUE(ui.form.state().stoppuhr) << "started, it shows";
    ui.deliver({Input::ScrollSpeed, 300});
    for (int i = 0; i < 10; ++i)
        ui.deliver({Input::Step});
    ui.deliver({Input::StepBack});
    ui.deliver({Input::StopwatchStartStop});
    ui.deliver({Input::Step});
    EXPECT_EQ(ui.form.state().uhrSchritte, 9);
    EXPECT_NE(ui.form.frameDescription().find("Stoppuhr: 9 Schritte = 0,09 s."), std::string::npos);
    bool shown = false;
    for (const SceneText *text : marksOf<SceneText>(ui.form.drawn()))
        shown = shown || text->text == "Stoppuhr: 9 Schritte = 0,09 s";
    EXPECT_TRUE(shown);
    ui.deliver({Input::StopwatchStartStop});
    ui.deliver({Input::Lauf}); // the run to its end
    EXPECT_EQ(ui.form.state().uhrSchritte, 9 + (40 - 11));
    ui.deliver({Input::StopwatchReset});
    EXPECT_EQ(ui.form.state().uhrSchritte, 0);
    EXPECT_FALSE(ui.form.state().uhrLaeuft);
}

// "Lösungswerte ausblenden" leaves out what a class is to measure in every output of the frame:
// the wavelength's caption and ticks (in the second medium too), lambda in the print picture's
// caption and in words, r and tau, the eigenmode's multiple of lambda.
TEST(Measure, HiddenAnswersInEveryOutput)
{
    struct Case
    {
        const char *name;
        const char *link;
    };
    for (const Case &c :
         {Case{"fixed", "ende=fest&t=30"}, Case{"boundary", "ende=uebergang&c2=10&t=30"},
          Case{"infinite", "t=12"}}) {
        for (const bool hidden : {false, true}) {
            FakeFrontEnd ui;
            ui.form.FormCreate();
            ReadLink read
                = readStateFragment(std::string(c.link) + (hidden ? "&ausblenden=1" : ""));
            ASSERT_TRUE(read.ignored.empty()) << c.name;
            ui.form.applyLink(read.state);
            const Scene &scene = ui.form.drawn();
            bool caption = false;
            for (const SceneText *text : marksOf<SceneText>(scene))
                caption = caption || text->role == TextRole::Wavelength
                          || text->text.find("Lamda") != std::string::npos;
            EXPECT_EQ(caption, !hidden) << c.name;
            EXPECT_EQ(marksOf<SceneTicks>(scene).empty(), hidden) << c.name;
            const std::string words = ui.form.frameDescription();
            EXPECT_EQ(words.find("Wellenlänge") == std::string::npos, hidden) << c.name;
            EXPECT_EQ(words.find("r = ") == std::string::npos,
                      hidden || read.state.ende != kUebergang)
                << c.name;
            const std::string print = allText(ui.form.printPicture());
            EXPECT_EQ(print.find("λ") == std::string::npos, hidden) << c.name << ": " << print;
            // And the frame's ticks themselves: none on the rest line but the rest line's own.
            if (hidden) {
                EXPECT_EQ(ui.form.frame().pixel(200, kRestRow - 5), clCream) << c.name;
            }
        }
    }
    FakeFrontEnd ui;
    ui.form.FormCreate();
    ui.deliver({Input::Mode, itemOf(kFestesEnde)});
    ui.deliver({Input::HideAnswers, 1});
    ui.deliver({Input::FindEigenmode});
    EXPECT_EQ(ui.note.rfind("Eigenschwingung: L = 400 px", 0), 0u) << ui.note;
}

// The chart with larger texts (the presentation's for the back row, a phone's column): every
// text that many times the window's, inside the picture and apart from the others, the plots as
// high as the window's, the curves wider; the time axis labelled as far apart as its numbers
// need, to the last step of a run. The presentation shows the chart with the frame's text size.
TEST(Measure, TheChartsTextsLargeAndApart)
{
    struct Case
    {
        const char *name;
        const char *link;
    };
    for (const Case &c :
         {Case{"nodeAndAntinode", "ende=fest&t=40&sonde1=300&sonde2=350"},
          Case{"phaseDifference", "ende=fest&t=22&sonde1=100&sonde2=150"},
          Case{"lastStepInSeconds", "f=5&t=100000&sonde1=600&sekunden=1&linien=1"},
          Case{"atTheEndScaled", "ende=fest&laenge=300&t=99990&sonde1=640&massstab=2"},
          Case{"hidden", "ende=lose&t=60&sonde1=120&sonde2=200&ausblenden=1"}}) {
        FakeFrontEnd ui;
        ui.form.FormCreate();
        const ReadLink read = readStateFragment(c.link);
        ASSERT_TRUE(read.ignored.empty()) << c.name;
        ui.form.applyLink(read.state);
        const VectorPicture window = ui.form.chartPicture();
        const auto plots = [](const VectorPicture &picture) {
            std::vector<double> heights;
            for (const VectorItem &item : picture.items)
                if (const auto *box = std::get_if<VectorBox>(&item); box && box->outline)
                    heights.push_back(box->height);
            return heights;
        };
        for (const double k : {kBackRowText / 11.0, 2.0}) {
            const VectorPicture chart = ui.form.chartPicture(k);
            const std::string where = std::string(c.name) + " at " + std::to_string(k);
            EXPECT_EQ(chart.width, kChartWidth) << where;
            const std::vector<double> high = plots(chart);
            ASSERT_EQ(high.size(), plots(window).size()) << where;
            for (std::size_t i = 0; i < high.size(); ++i)
                EXPECT_NEAR(high[i], plots(window)[i], 1e-9) << where;
            EXPECT_GT(chart.height, window.height) << where;
            struct Box
            {
                std::string text;
                double left, top, right, bottom;
            };
            std::vector<Box> boxes;
            bool axis = false;
            for (const VectorItem &item : chart.items) {
                if (const auto *line = std::get_if<VectorLine>(&item);
                    line && line->stroke.colour == waveColour(Wave::Incident)) {
                    EXPECT_GE(line->stroke.width, 1.4 * k) << where;
                }
                const auto *text = std::get_if<VectorText>(&item);
                if (!text)
                    continue;
                EXPECT_GE(text->size, 9 * k - 1e-9) << where << ": " << text->text;
                const double width = textWidth(text->text) * text->size / 11;
                const Box box{text->text, text->x, text->y - 0.75 * text->size, text->x + width,
                              text->y + 0.22 * text->size};
                EXPECT_GE(box.left, 0) << where << ": " << box.text;
                EXPECT_LE(box.right, chart.width) << where << ": " << box.text;
                EXPECT_LE(box.bottom, chart.height) << where << ": " << box.text;
                for (const Box &other : boxes) {
                    EXPECT_TRUE(box.left >= other.right || box.right <= other.left
                                || box.top >= other.bottom || box.bottom <= other.top)
                        << where << ": " << box.text << " over " << other.text;
                }
                boxes.push_back(box);
                axis = axis || text->text == "t in s" || text->text == "t in Schritten";
            }
            EXPECT_TRUE(axis) << where;
        }
    }
    FakeFrontEnd ui;
    ui.form.FormCreate();
    ui.form.applyLink(readStateFragment("ende=fest&t=40&sonde1=300").state);
    bool titled = false;
    for (const VectorItem &item : ui.form.presentationPicture().items) {
        if (const auto *text = std::get_if<VectorText>(&item);
            text && text->bold && text->text.starts_with("Messpunkt 1 bei")) {
            titled = true;
            EXPECT_DOUBLE_EQ(text->size, kBackRowText);
        }
    }
    EXPECT_TRUE(titled);
}

// In the presentation a press is taken where the picture shows the frame, below its caption band:
// the ruler's end grabbed at its row, dragged; with the end locked by a link, a press elsewhere
// moves nothing, one at a probe moves the probe.
TEST(Measure, ThePresentationsPressesReachTheHandles)
{
    FakeFrontEnd ui;
    ui.form.FormCreate();
    ui.form.applyLink(readStateFragment("ende=fest&t=40&sonde1=300&sperre=1").state);
    ui.deliver({Input::Ruler, 1});
    const double offset = backRowOffset(ui.form.drawn());
    EXPECT_GT(offset, 0);
    const int from = ui.form.state().massbandVon;
    ui.deliver({Input::Press, ui.form.presentationPress(from + 1.5, kRulerRow + offset + 0.5)});
    ui.deliver({Input::Drag, 150});
    ui.deliver({Input::Release});
    EXPECT_EQ(ui.form.state().massbandVon, 150);
    // At the same place of the picture without the band's offset the press is above the ruler's
    // reach, and the end is locked.
    ui.deliver({Input::Press, ui.form.presentationPress(152.5, kRulerRow - offset)});
    ui.deliver({Input::Drag, 250});
    ui.deliver({Input::Release});
    EXPECT_EQ(ui.form.state().massbandVon, 150);
    EXPECT_EQ(ui.form.state().laenge, 400);
    EXPECT_EQ(ui.note, texts::kEndLocked);
    ui.deliver({Input::Press, ui.form.presentationPress(301.5, 100 + offset)});
    ui.deliver({Input::Drag, 280});
    ui.deliver({Input::Release});
    EXPECT_EQ(ui.form.state().sonde1, 280);
    // Beside the picture: its nearest column.
    EXPECT_EQ(pressX(ui.form.presentationPress(-40, 100)), 0);
    EXPECT_EQ(pressX(ui.form.presentationPress(700, 100)), kAreaWidth - 1);
}

// The link keeps the probes and the hidden answers, and nothing else new when they are off.
TEST(Measure, TheLinkKeepsTheProbesAndTheHiddenAnswers)
{
    Situation s = startSituation();
    EXPECT_EQ(stateFragment(s).find("sonde"), std::string::npos);
    s.sonde1 = 120;
    s.sonde2 = 300;
    s.ausblenden = true;
    const std::string fragment = stateFragment(s);
    EXPECT_NE(fragment.find("sonde1=120&sonde2=300"), std::string::npos) << fragment;
    EXPECT_NE(fragment.find("ausblenden=1"), std::string::npos) << fragment;
    const ReadLink read = readStateFragment(fragment);
    EXPECT_TRUE(read.ignored.empty());
    EXPECT_EQ(read.state.sonde1, 120);
    EXPECT_EQ(read.state.sonde2, 300);
    EXPECT_TRUE(read.state.ausblenden);
    EXPECT_EQ(readStateFragment("sonde1=900").state.sonde1, kProbeRange.maximum);
}

} // namespace
} // namespace wellen
