// Measuring as in the lab: the probes' chart from the values at each step, the handles moved by
// the pointer and by keys, the stopwatch counting the run's steps, and the answers hidden in
// every output.

#include "fake_front_end.h"
#include "form/state_link.h"
#include "model/place_values.h"
#include "model/probe_trace.h"
#include "picture/print_picture.h"
#include "picture/probe_chart.h"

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
