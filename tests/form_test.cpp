// The window's behaviour without a toolkit: the handlers, the run loop and its nested runs,
// driven through a fake front end.

#include "fake_front_end.h"
#include "form/fine_tuning.h"
#include "form/keys.h"
#include "form/menu.h"
#include "form/printable.h"
#include "form/texts.h"
#include "model/place_values.h"
#include "model/resonance.h"
#include "texts/fine_frequency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace wellen {
namespace {

using test::FakeFrontEnd;
using test::Input;

// The form after FormCreate, with the fastest playback and the record of waits emptied.
class FormTest : public testing::Test
{
protected:
    FormTest()
    {
        ui.form.FormCreate();
        ui.setPosition(ScrollBarId::SB_speed, 1);
        ui.waits.clear();
        ui.framesShown = 0;
    }

    const WaveState &s() const { return ui.form.state(); }
    const std::string &lauf() const { return ui.caption(CaptionId::b_lauf); }

    FakeFrontEnd ui;
};

TEST(FormCreate, SetsTheStartValuesDrawsAndWaits)
{
    FakeFrontEnd ui;
    ui.form.FormCreate();
    const WaveState &s = ui.form.state();
    EXPECT_EQ(s.f, 10);
    EXPECT_EQ(s.c, 20);
    EXPECT_EQ(s.pause, 150);
    EXPECT_EQ(s.laenge, 400);
    EXPECT_EQ(s.t, 0);
    EXPECT_EQ(s.lamda, 200);
    EXPECT_FALSE(s.laeuft);
    EXPECT_EQ(ui.positions, (std::array<int, 3>{10, 20, 150}));
    EXPECT_EQ(ui.caption(CaptionId::L_f), "Frequenz : 10 Hz");
    EXPECT_EQ(ui.caption(CaptionId::L_c), "Ausbreitungsgeschwindigkeit : 20 px/klick");
    EXPECT_EQ(ui.caption(CaptionId::b_lauf), "Zeichne");
    EXPECT_EQ(ui.waits, std::vector<int>{150});
    EXPECT_EQ(ui.framesShown, 1);
    EXPECT_TRUE(ui.frameIsCurrent());
}

TEST_F(FormTest, ScrollBarsWhileIdleOnlyChangeTheValueAndLabel)
{
    ui.user({Input::ScrollF, 17});
    ui.user({Input::ScrollC, 5});
    EXPECT_EQ(ui.caption(CaptionId::L_f), "Frequenz : 17 Hz");
    EXPECT_EQ(ui.caption(CaptionId::L_c), "Ausbreitungsgeschwindigkeit : 5 px/klick");
    EXPECT_EQ(s().f, 17);
    EXPECT_EQ(s().c, 5);
    EXPECT_EQ(ui.framesShown, 0);
    EXPECT_TRUE(ui.waits.empty());

    ui.user({Input::Step});
    EXPECT_EQ(s().t, 1);
    EXPECT_EQ(s().lamda, 29); // Round(500 / 17)
    EXPECT_EQ(ui.waits, std::vector<int>{1});
    ui.user({Input::ScrollSpeed, 300});
    ui.user({Input::Step});
    EXPECT_EQ(ui.waits, (std::vector<int>{1, 300}));
}

TEST_F(FormTest, StepsUntilTheWaveHasRunItsCourse)
{
    for (int step = 1; step <= 40; ++step) {
        ui.user({Input::Step});
        ASSERT_EQ(s().t, step);
        ASSERT_EQ(ui.waits.size(), static_cast<std::size_t>(step));
        ASSERT_TRUE(ui.frameIsCurrent());
    }
    // Finished: "Zeichne" only sets the run state, "Schritt" only clears it.
    ui.user({Input::Lauf});
    EXPECT_TRUE(s().laeuft);
    EXPECT_EQ(lauf(), "Stop");
    ui.user({Input::Step});
    EXPECT_FALSE(s().laeuft);
    EXPECT_EQ(lauf(), "Zeichne");
    EXPECT_EQ(s().t, 40);
    EXPECT_EQ(ui.framesShown, 40);
    EXPECT_EQ(ui.waits.size(), 40u);

    ui.user({Input::Reset});
    EXPECT_EQ(s().t, 0);
    EXPECT_EQ(ui.waits.size(), 41u);
}

TEST_F(FormTest, RunsToTheEndAndToggles)
{
    ui.user({Input::Lauf});
    EXPECT_EQ(s().t, 40);
    EXPECT_EQ(ui.waits.size(), 40u);
    EXPECT_EQ(ui.framesShown, 40);
    EXPECT_TRUE(s().laeuft);
    EXPECT_EQ(lauf(), "Stop");

    ui.user({Input::Lauf}); // finished -> idle
    EXPECT_FALSE(s().laeuft);
    EXPECT_EQ(lauf(), "Zeichne");
    ui.user({Input::Lauf}); // idle -> finished, nothing drawn
    EXPECT_TRUE(s().laeuft);
    EXPECT_EQ(ui.framesShown, 40);

    // A smaller speed makes the stop test false again; the finished run stays finished.
    ui.user({Input::ScrollC, 10});
    EXPECT_EQ(ui.framesShown, 40);
    ui.user({Input::Lauf});
    ui.user({Input::Lauf});
    EXPECT_EQ(s().t, 80);
    EXPECT_EQ(ui.waits.size(), 80u);
}

struct QueuedCase
{
    const char *name;
    std::vector<Input> queued; // during the fifth wait of a run from t 0
    int t;
    bool laeuft;
    std::size_t waits;
    int frames;
    bool closed;
    int laenge;
};

class DuringARun : public FormTest, public testing::WithParamInterface<QueuedCase>
{ };

TEST_P(DuringARun, QueuedInputRunsInTheLoopsEventProcessing)
{
    const QueuedCase &p = GetParam();
    ui.onWait = [this, &p] {
        if (ui.waits.size() == 5) {
            for (const Input &input : p.queued)
                ui.post(input);
        }
        ASSERT_TRUE(ui.frameIsCurrent());
    };
    ui.user({Input::Lauf});

    EXPECT_EQ(s().t, p.t);
    EXPECT_EQ(s().laeuft, p.laeuft);
    EXPECT_EQ(lauf(), p.laeuft ? "Stop" : "Zeichne");
    EXPECT_EQ(ui.waits.size(), p.waits);
    EXPECT_EQ(ui.framesShown, p.frames);
    EXPECT_EQ(ui.closed, p.closed);
    EXPECT_EQ(s().laenge, p.laenge);
    EXPECT_TRUE(ui.frameIsCurrent());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuringARun,
    testing::Values(
        QueuedCase{"ZeichneStops", {{Input::Lauf}}, 5, false, 5, 5, false, 400},
        // The second click finds the run stopped by the first and starts a nested run.
        QueuedCase{
            "TwoClicksNestANewRun", {{Input::Lauf}, {Input::Lauf}}, 40, true, 40, 40, false, 400},
        QueuedCase{"SchrittTakesOneMoreStep", {{Input::Step}}, 6, false, 6, 6, false, 400},
        QueuedCase{"Reset", {{Input::Reset}}, 0, false, 6, 6, false, 400},
        QueuedCase{"ResetThenZeichneRunsAgain",
                   {{Input::Reset}, {Input::Lauf}},
                   40,
                   true,
                   46,
                   46,
                   false,
                   400},
        QueuedCase{
            "EndModeChange", {{Input::Mode, itemOf(kFestesEnde)}}, 0, false, 5, 6, false, 400},
        QueuedCase{"DirectionChange",
                   {{Input::Direction, itemOf(kNachUnten)}},
                   0,
                   false,
                   5,
                   6,
                   false,
                   400},
        QueuedCase{"SelectedItemAgain",
                   {{Input::Mode, itemOf(kUnendlichLang)}},
                   40,
                   true,
                   40,
                   40,
                   false,
                   400},
        QueuedCase{"AreaClickMovesTheEnd", {{Input::Area, 300}}, 30, true, 30, 31, false, 300},
        QueuedCase{"ParametersChangeTheNextFrame",
                   {{Input::ScrollC, 40}, {Input::ScrollF, 20}},
                   20,
                   true,
                   20,
                   20,
                   false,
                   400},
        // The window is closed: the run ends before its next frame.
        QueuedCase{
            "EndeClosesAndEndsTheRun", {{Input::Quit}, {Input::Step}}, 5, true, 5, 5, true, 400}),
    [](const auto &tested) { return std::string(tested.param.name); });

struct AreaCase
{
    const char *name;
    int x;
    int laenge;
};

class AreaPress : public FormTest, public testing::WithParamInterface<AreaCase>
{ };

// A press while another button is held may lie outside the area; the end stays inside.
TEST_P(AreaPress, SetsTheEndWithinTheAreaWithoutWaitOrReset)
{
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    ui.user({Input::Step});
    ui.waits.clear();
    ui.user({Input::Area, GetParam().x});
    EXPECT_EQ(s().laenge, GetParam().laenge);
    EXPECT_EQ(s().t, 1);
    EXPECT_TRUE(ui.waits.empty());
    EXPECT_TRUE(ui.frameIsCurrent());
}

INSTANTIATE_TEST_SUITE_P(Cases, AreaPress,
                         testing::Values(AreaCase{"inside", 100, 100}, AreaCase{"left", -50, 0},
                                         AreaCase{"right", 900, 649},
                                         AreaCase{"lastColumn", 649, 649},
                                         AreaCase{"firstColumn", 0, 0}),
                         [](const auto &tested) { return std::string(tested.param.name); });

TEST_F(FormTest, ZeroLengthStopsAtOnce)
{
    ui.user({Input::Area, 0});
    ui.user({Input::Lauf});
    ui.user({Input::Step});
    EXPECT_EQ(s().t, 0);
    EXPECT_EQ(ui.framesShown, 1);
    EXPECT_TRUE(ui.waits.empty());
}

TEST_F(FormTest, StepBackAndMovingTheEnd)
{
    ui.user({Input::StepBack});
    EXPECT_EQ(s().t, 0);
    EXPECT_TRUE(ui.waits.empty());
    ui.user({Input::Step});
    ui.user({Input::Step});
    ui.user({Input::StepBack});
    EXPECT_EQ(s().t, 1);
    EXPECT_EQ(ui.waits.size(), 3u);
    EXPECT_TRUE(ui.frameIsCurrent());

    for (const auto &[dx, laenge] : std::vector<std::pair<int, int>>{
             {+10, 410}, {-10, 400}, {+300, 649}, {-700, 0}, {-10, 0}}) {
        ui.user({Input::MoveEnd, dx});
        EXPECT_EQ(s().laenge, laenge);
        EXPECT_EQ(s().t, 1);
    }
    EXPECT_EQ(ui.waits.size(), 3u);
}

TEST_F(FormTest, StepBackDuringARunStopsIt)
{
    ui.onWait = [this] {
        if (ui.waits.size() == 8)
            ui.post({Input::StepBack});
    };
    ui.user({Input::Lauf});
    EXPECT_EQ(s().t, 7);
    EXPECT_FALSE(s().laeuft);
    EXPECT_EQ(lauf(), "Zeichne");
    EXPECT_EQ(ui.waits.size(), 9u);
}

// "Stehende Welle weiterlaufen lassen", switched at a given wait of a run (0: before it), and
// "Zeichne" queued at another to stop it.
struct StandingWaveCase
{
    const char *name;
    bool on;
    std::size_t switchAt; ///< the option is set to !on at this wait; 0 never
    std::size_t stopAt;   ///< "Zeichne" is queued at this wait; 0 never
    std::int32_t t;       ///< where the run ends
    bool laeuft;
};

class StandingWave : public FormTest, public testing::WithParamInterface<StandingWaveCase>
{ };

TEST_P(StandingWave, RunGoesOnPastTheStopTestWhileOn)
{
    const StandingWaveCase &c = GetParam();
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    ui.user({Input::StandingWave, c.on});
    ui.onWait = [&] {
        if (ui.waits.size() == c.switchAt)
            ui.post({Input::StandingWave, !c.on});
        if (ui.waits.size() == c.stopAt)
            ui.post({Input::Lauf});
    };
    ui.user({Input::Lauf});
    EXPECT_EQ(s().t, c.t);
    EXPECT_EQ(ui.waits.size(), static_cast<std::size_t>(c.t));
    EXPECT_EQ(s().laeuft, c.laeuft);
    EXPECT_EQ(lauf(), c.laeuft ? "Stop" : "Zeichne");
    EXPECT_TRUE(ui.frameIsCurrent());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StandingWave,
    testing::Values(StandingWaveCase{"OffStopsAtTheStopStep", false, 0, 0, 40, true},
                    StandingWaveCase{"OffStoppedBeforeItsEnd", false, 0, 12, 12, false},
                    StandingWaveCase{"OnGoesOnUntilStopped", true, 0, 130, 130, false},
                    StandingWaveCase{"SwitchedOffPastTheStopStepEndsAtOnce", true, 70, 0, 70, true},
                    StandingWaveCase{"SwitchedOffBeforeTheStopStepEndsThere", true, 20, 0, 40,
                                     true},
                    StandingWaveCase{"SwitchedOnDuringTheRunGoesOn", false, 30, 55, 55, false}),
    [](const testing::TestParamInfo<StandingWaveCase> &tested) { return tested.param.name; });

TEST_F(FormTest, StandingWaveStepsGoOnAndTheCounterNeverOverflows)
{
    for (int i = 0; i < 40; ++i)
        ui.user({Input::Step});
    ui.user({Input::Step});
    EXPECT_EQ(s().t, 40);
    ui.user({Input::StandingWave, 1});
    for (int step = 41; step <= 45; ++step) {
        ui.user({Input::Step});
        ASSERT_EQ(s().t, step);
        ASSERT_TRUE(ui.frameIsCurrent());
    }
    // Days of a run later, the counter goes back one second instead of past its limit.
    ui.form.state().t = kLastStep - 1;
    for (const std::int32_t t : {kLastStep, kLastStep - 99, kLastStep - 98}) {
        ui.user({Input::Step});
        ASSERT_EQ(s().t, t);
        ASSERT_TRUE(ui.frameIsCurrent());
    }
    ui.user({Input::StandingWave, 0});
    ui.user({Input::Step});
    EXPECT_EQ(s().t, kLastStep - 98);
}

TEST_F(FormTest, NamesAndDescribesTheFrame)
{
    EXPECT_EQ(ui.form.fileStem(), "welle-unendlich-t0");
    EXPECT_EQ(ui.form.frameDescription(), "Unendlich langer Wellenträger. Schritt 0. Die Welle hat "
                                          "noch nicht begonnen. Wellenlänge 200 px.");
    ui.user({Input::Mode, itemOf(kLosesEnde)});
    ui.user({Input::Step});
    ui.user({Input::Area, 321});
    EXPECT_EQ(ui.form.fileStem(), "welle-loses-ende-t1");
    EXPECT_EQ(ui.form.frameDescription(),
              "Loses Ende bei 321 px. Schritt 1. Die einlaufende Welle ist bis 20 px gekommen (6 % "
              "der Länge). Wellenlänge 200 px.");
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    EXPECT_EQ(ui.form.fileStem(), "welle-festes-ende-t0");
}

// The lesson in words, five moments of a fixed end (f 10, c 20, length 400) with nodes and
// antinodes marked: where the fronts are, the phase jump, the standing wave, the nodes' places.
TEST_F(FormTest, TheReflectionLessonInWords)
{
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    ui.user({Input::Nodes, 1});
    struct Moment
    {
        int t;
        std::vector<std::string> said;
    };
    const Moment moments[] = {
        {10, {"Festes Ende bei 400 px. Schritt 10.", "bis 200 px gekommen (die Hälfte der Länge)"}},
        {20, {"Die einlaufende Welle hat das Ende erreicht."}},
        {25,
         {"Die reflektierte Welle ist 100 px zurückgelaufen (ein Viertel der Länge), bis 300 px.",
          "Am festen Ende bleibt der Wellenträger in Ruhe", "ein Berg kommt als Tal zurück",
          "Knoten bei 400 und 300 px; Bäuche bei 350 px."}},
        {40,
         {"Über den ganzen Wellenträger hat sich eine stehende Welle gebildet.",
          "Knoten bei 400, 300, 200, 100 und 0 px; Bäuche bei 350, 250, 150 und 50 px."}},
    };
    for (const Moment &m : moments) {
        ui.form.state().t = m.t - 1;
        ui.user({Input::Step});
        const std::string text = ui.form.frameDescription();
        for (const std::string &part : m.said)
            EXPECT_NE(text.find(part), std::string::npos) << "t " << m.t << ": " << text;
    }
    // A single crest at a free end comes back as a crest; no nodes, and why.
    ui.user({Input::Mode, itemOf(kLosesEnde)});
    ui.user({Input::Pulse, 1});
    ui.form.state().t = 29;
    ui.user({Input::Step});
    const std::string pulse = ui.form.frameDescription();
    EXPECT_NE(pulse.find("der Berg kommt als Berg zurück"), std::string::npos) << pulse;
    EXPECT_NE(pulse.find("keine stehende Welle"), std::string::npos) << pulse;
    EXPECT_EQ(pulse.find("Knoten bei"), std::string::npos) << pulse;
}

// What a screen reader hears, in each mode: short news (25 words at most) of what changed, each
// moment of the run once and in order, how far it has come at most every two seconds and never
// two announcements sooner than that during a run (what comes meanwhile waits), Stop and the
// run's end said at once; after a command what the frame shows now.
TEST_F(FormTest, AnnouncesBrieflyWhatChanges)
{
    struct Case
    {
        const char *name;
        std::vector<Input> setup;
        int answer; // for a dialog of the setup
        int stopAt; // the step at which Zeichne stops the run; 0: it ends by itself
        std::vector<std::string> heard; // in this order, each within one announcement
        std::vector<std::string> never;
    };
    const std::string fixedEnd = "Die Welle erreicht das feste Ende: Reflexion mit Phasensprung.";
    for (const Case &c : {
             Case{"fixed end",
                  {{Input::Mode, itemOf(kFestesEnde)}},
                  0,
                  0,
                  {fixedEnd, "Der Lauf ist zu Ende, Schritt 40."},
                  {"Angehalten"}},
             Case{"free end, stopped",
                  {{Input::Mode, itemOf(kLosesEnde)}},
                  0,
                  25,
                  {"Die Welle erreicht das lose Ende: Reflexion ohne Phasensprung.",
                   "Angehalten bei Schritt 25."},
                  {"Der Lauf ist zu Ende"}},
             Case{"single crest",
                  {{Input::Mode, itemOf(kFestesEnde)}, {Input::Pulse, 1}},
                  0,
                  0,
                  {fixedEnd, "Der reflektierte Wellenberg erreicht den Anfang.",
                   "Der Lauf ist zu Ende"},
                  {}},
             Case{"boundary",
                  {{Input::Boundary, 1}},
                  10,
                  0,
                  {"r = -0,33 wird reflektiert, τ = 0,67 läuft weiter.", "Der Lauf ist zu Ende"},
                  {}},
             Case{"resonance, damped",
                  {{Input::Mode, itemOf(kFestesEnde)},
                   {Input::MoveEnd, -100},
                   {Input::SourceReflects, 1}},
                  0,
                  700,
                  {fixedEnd, "Am Erreger wird die Welle wieder reflektiert", "Maßstab jetzt 1 : 5.",
                   "Resonanz bei der 3. Eigenschwingung", "eingeschwungen",
                   "Angehalten bei Schritt 700."},
                  {"Der Lauf ist zu Ende", "Schwebung"}},
             Case{"settled, off resonance",
                  {{Input::Mode, itemOf(kFestesEnde)},
                   {Input::MoveEnd, -100},
                   {Input::SourceReflects, 1},
                   {Input::ChangeF, -1}},
                  0,
                  1200,
                  {"eingeschwungen, keine Eigenschwingung", "Angehalten bei Schritt 1200."},
                  {"Resonanz"}},
             Case{"beats, undamped",
                  {{Input::Mode, itemOf(kFestesEnde)},
                   {Input::MoveEnd, -70},
                   {Input::SourceReflects, 1},
                   {Input::Damping}},
                  0,
                  400,
                  {"Am Erreger wird die Welle wieder reflektiert", "Schwebungen",
                   "Angehalten bei Schritt 400."},
                  {"Der Lauf ist zu Ende", "Resonanz"}},
         }) {
        SCOPED_TRACE(c.name);
        FakeFrontEnd u;
        u.form.FormCreate();
        u.answer = c.answer;
        for (const Input &input : c.setup)
            u.user(input);
        u.setPosition(ScrollBarId::SB_speed, 20);
        u.form.SB_speedChange();
        u.announced.clear();
        u.announcedAt.clear();
        u.onWait = [&] {
            if (c.stopAt > 0 && u.form.state().t == c.stopAt)
                u.post({Input::Lauf});
        };
        u.user({Input::Lauf});
        u.onWait = nullptr;
        std::size_t next = 0;
        for (std::size_t i = 0; i < u.announced.size(); ++i) {
            const std::string &said = u.announced[i];
            const auto words
                = static_cast<std::size_t>(std::count(said.begin(), said.end(), ' ')) + 1;
            EXPECT_LE(words, 25u) << said;
            while (next < c.heard.size() && said.find(c.heard[next]) != std::string::npos)
                ++next;
            for (const std::string &wrong : c.never)
                EXPECT_EQ(said.find(wrong), std::string::npos) << said;
            // Nothing said again where only the step has changed.
            const auto news = [](const std::string &text) {
                return text.starts_with("Schritt ") ? text.substr(text.find(':')) : text;
            };
            if (i > 0) {
                EXPECT_NE(news(said), news(u.announced[i - 1])) << said;
            }
            // Never sooner than two seconds after the one before, but for Stop and the end
            // (the front end says those one after the other).
            if (i > 0 && u.announcedAt[i] != u.announcedAt.back()) {
                EXPECT_GE(u.announcedAt[i] - u.announcedAt[i - 1], Form::kQuietBetweenAnnouncements)
                    << said;
            }
        }
        EXPECT_EQ(next, c.heard.size())
            << "not heard: " << (next < c.heard.size() ? c.heard[next] : "")
            << "\nheard: " << testing::PrintToString(u.announced);
        // After a command, what the frame shows now, at once.
        u.announced.clear();
        u.user({Input::Reset});
        ASSERT_EQ(u.announced.size(), 1u);
        EXPECT_NE(u.announced[0].find("Schritt 0: "), std::string::npos) << u.announced[0];
    }
}

// The record of the frame shown, f and c moved since without a redraw: drawing it again gives
// that frame, pixel for pixel.
TEST_F(FormTest, DrawnFrameRecordsWhatTheFrameShows)
{
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    ui.user({Input::Direction, itemOf(kNachUnten)});
    for (int i = 0; i < 7; ++i)
        ui.user({Input::Step});
    ui.user({Input::ScrollF, 17});
    ui.user({Input::ScrollC, 33});
    ui.items[1] = itemOf(kNachOben); // shown by the group, its handler not yet run
    WaveState drawn = ui.form.drawn().state;
    EXPECT_EQ(drawn.f, 10);
    EXPECT_EQ(drawn.c, 20);
    EXPECT_EQ(drawn.t, 7);
    EXPECT_EQ(drawn.ende, kFestesEnde);
    EXPECT_EQ(drawn.richtung, kNachUnten);
    RasterCanvas fresh;
    redraw(fresh, drawn, drawn.ende, drawn.richtung);
    EXPECT_EQ(std::memcmp(fresh.pixels(), ui.form.frame().pixels(),
                          sizeof(Rgb) * kAreaWidth * kAreaHeight),
              0);
    EXPECT_EQ(ui.form.fileStem(), "welle-festes-ende-t7");
}

// The animation saved from the frame shown ends at the stop step, or one second (100 steps) of
// the standing wave later when it goes on.
TEST_F(FormTest, AnimationEndsAtTheStopStepOrASecondBeyond)
{
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    EXPECT_EQ(ui.form.animationLastStep(), 40);
    ui.user({Input::StandingWave, 1});
    EXPECT_EQ(ui.form.animationLastStep(), 139);
    for (int i = 0; i < 50; ++i)
        ui.user({Input::Step});
    EXPECT_EQ(ui.form.animationLastStep(), 149);
    ui.user({Input::StandingWave, 0});
    EXPECT_EQ(ui.form.animationLastStep(), 50);
}

// Every key of both views gives its input: the form's own inputs change the state and redraw,
// W toggles the standing wave and shows it, the rest goes to the front end in order.
TEST_F(FormTest, KeysOfBothViewsReachTheForm)
{
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    ui.framesShown = 0;
    const auto press = [this](View view, Key key, bool ctrl, bool shift) {
        const std::optional<Input> input = inputForKey(view, key, ctrl, shift);
        ASSERT_TRUE(input.has_value()) << keyValue(key);
        ui.user(*input);
    };
    press(View::Window, Key::ArrowUp, true, false);
    EXPECT_EQ(s().laenge, 400 + kKeyboardEndStep);
    EXPECT_EQ(ui.framesShown, 1);
    EXPECT_TRUE(ui.frameIsCurrent());
    press(View::Presentation, Key::ArrowDown, false, false);
    press(View::Presentation, Key::ArrowDown, false, false);
    EXPECT_EQ(s().laenge, 400 - kKeyboardEndStep);
    EXPECT_EQ(ui.framesShown, 3);
    press(View::Presentation, Key::PageDown, false, false);
    press(View::Presentation, Key::ArrowRight, false, false);
    press(View::Window, Key::ArrowLeft, true, false);
    EXPECT_EQ(s().t, 1);
    press(View::Presentation, Key::Home, false, false);
    EXPECT_EQ(s().t, 0);
    press(View::Window, Key::W, false, false);
    EXPECT_TRUE(ui.form.option(Input::StandingWave));
    EXPECT_TRUE(ui.optionsShown.at(Input::StandingWave));
    press(View::Presentation, Key::W, false, false);
    EXPECT_FALSE(ui.form.option(Input::StandingWave));
    EXPECT_FALSE(ui.optionsShown.at(Input::StandingWave));
    EXPECT_TRUE(ui.commands.empty());
    press(View::Window, Key::S, true, false);
    press(View::Window, Key::S, true, true);
    press(View::Window, Key::C, true, false);
    press(View::Window, Key::F5, false, false);
    press(View::Presentation, Key::Escape, false, false);
    press(View::Window, Key::F1, false, false);
    EXPECT_EQ(ui.commands, (std::vector<Input::Kind>{Input::SavePicture, Input::SaveSvg,
                                                     Input::CopyPicture, Input::Presentation,
                                                     Input::LeavePresentation, Input::Help}));
    EXPECT_FALSE(inputForKey(View::Window, Key::ArrowUp, false, false).has_value());
    EXPECT_FALSE(inputForKey(View::Presentation, Key::S, true, false).has_value());
    press(View::Presentation, Key::F, false, false);
    press(View::Presentation, Key::C, false, true);
    EXPECT_EQ(s().f, 11);
    EXPECT_EQ(s().c, 19);
    EXPECT_EQ(ui.caption(CaptionId::L_f), "Frequenz : 11 Hz");
    EXPECT_EQ(ui.form.presentationInfo(), "f = 11 Hz · c = 19 px/klick");
    press(View::Window, Key::W, false, false);
    EXPECT_EQ(ui.form.presentationInfo(),
              "f = 11 Hz · c = 19 px/klick · stehende Welle läuft weiter");
    for (int i = 0; i < 20; ++i)
        press(View::Presentation, Key::F, false, true);
    EXPECT_EQ(s().f, barSpec(ScrollBarId::SB_f).minimum);
    press(View::Window, Key::Q, true, false);
    EXPECT_TRUE(ui.closed);
}

// The lesson's options: each input switches its option on (1), off (0) or over (kSwitch), the
// front end shows it, and the frame shown is drawn anew with it; "Zeit in Sekunden" also gives c
// in px/s beside its scroll bar and in the presentation's line. Off at start.
TEST_F(FormTest, LessonOptionsSwitchShowAndRedraw)
{
    for (int i = 0; i < 30; ++i)
        ui.user({Input::Step});
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    for (int i = 0; i < 30; ++i)
        ui.user({Input::Step});
    const std::size_t size = std::size_t{kAreaWidth} * kAreaHeight;
    const std::vector<Rgb> plain(ui.form.frame().pixels(), ui.form.frame().pixels() + size);
    for (const Input::Kind option : {Input::Pulse, Input::Nodes, Input::Seconds}) {
        SCOPED_TRACE(inputName(option));
        EXPECT_FALSE(ui.form.option(option));
        const int frames = ui.framesShown;
        ui.user({option, kSwitch});
        EXPECT_TRUE(ui.form.option(option));
        EXPECT_TRUE(ui.optionsShown.at(option));
        EXPECT_EQ(ui.framesShown, frames + 1);
        EXPECT_EQ(s().t, 30) << "the same step, drawn anew";
        EXPECT_FALSE(std::equal(plain.begin(), plain.end(), ui.form.frame().pixels()));
        ui.user({option, 1}); // already on: shown, not drawn again
        EXPECT_EQ(ui.framesShown, frames + 1);
        ui.user({option, 0});
        EXPECT_FALSE(ui.form.option(option));
        EXPECT_FALSE(ui.optionsShown.at(option));
        EXPECT_TRUE(std::equal(plain.begin(), plain.end(), ui.form.frame().pixels()))
            << "off, the frame is as before";
    }
    ui.user({Input::Seconds, 1});
    EXPECT_EQ(ui.caption(CaptionId::L_c), "Ausbreitungsgeschw. : 20 px/klick = 2000 px/s");
    EXPECT_EQ(ui.form.presentationInfo(), "f = 10 Hz · c = 20 px/klick = 2000 px/s");
    ui.user({Input::Seconds, 0});
    EXPECT_EQ(ui.caption(CaptionId::L_c), "Ausbreitungsgeschwindigkeit : 20 px/klick");

    // With the pulse, a run goes on until the pulse is back past the start.
    ui.user({Input::Reset});
    ui.user({Input::Pulse, 1});
    ui.user({Input::Lauf});
    EXPECT_EQ(s().t, 45); // c t >= 2 x 400 + 100
}

// "Reflexion auch am Erreger": the run has no end of its own; switched on it brings some damping
// along (unless one was chosen), on the infinite medium it says that nothing comes back. The
// damping is asked for in a dialog; a cancelled dialog changes nothing.
TEST_F(FormTest, TheSourceReflectsTooAndTheDampingIsAsked)
{
    ui.user({Input::SourceReflects, kSwitch});
    EXPECT_TRUE(s().erreger);
    EXPECT_EQ(s().daempfung, kDampingWithSource);
    EXPECT_EQ(ui.note, texts::kSourceNeedsEnd);
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    ui.answer = 0;
    ui.user({Input::Damping});
    EXPECT_EQ(ui.asked, std::vector<int>{kDampingWithSource}) << "offered: the damping as it is";
    EXPECT_EQ(s().daempfung, 0) << "undamped, the resonance grows without end";
    ui.answer = 12;
    ui.user({Input::Damping});
    EXPECT_EQ(s().daempfung, 12);
    ui.answer = std::nullopt;
    ui.user({Input::Damping});
    EXPECT_EQ(s().daempfung, 12);

    // The run goes on past the single reflection's stop step (40) until it is stopped.
    ui.onWait = [&] {
        if (ui.waits.size() == 300)
            ui.post({Input::Lauf});
    };
    ui.user({Input::Lauf});
    EXPECT_EQ(s().t, 300);
    EXPECT_FALSE(s().laeuft);

    // An animation of it asks for its last step, offering two seconds on; a worksheet is refused
    // with its reason.
    ui.asked.clear();
    ui.answer = 420;
    EXPECT_EQ(ui.form.animationEnd(), 420);
    EXPECT_EQ(ui.asked, std::vector<int>{500});
    ui.answer = std::nullopt;
    EXPECT_EQ(ui.form.animationEnd(), std::nullopt);
    // The values over time likewise, and they run to the step asked for.
    ui.asked.clear();
    ui.answer = 310;
    ASSERT_EQ(ui.form.valuesOverTimeEnd(), 310);
    EXPECT_EQ(ui.asked, std::vector<int>{500});
    const std::string overTime = ui.form.valuesOverTime(150, CsvStyle::Comma, 310).bytes;
    EXPECT_EQ(std::count(overTime.begin(), overTime.end(), '\n'), 1 + 11) << "steps 300 to 310";
    EXPECT_EQ(ui.form.worksheetRefused(), std::string(texts::kWorksheetSingleReflection));
    EXPECT_TRUE(ui.form.worksheetPages({10, 20, 30, 40}).empty());
    ui.user({Input::SourceReflects, 0});
    EXPECT_EQ(ui.form.worksheetRefused(), std::nullopt);
    EXPECT_EQ(ui.form.animationEnd(), std::max(s().t, stopStep(s())));
}

// "Eigenschwingung finden" sets the nearest resonant length and says which one it is, with "≈"
// where the pixel rounds it; without the reflecting source the line adds that nothing builds up.
TEST_F(FormTest, FindsTheNearestEigenmode)
{
    const std::string without{texts::kEigenmodeWithoutSource};
    struct Case
    {
        EndMode mode;
        int f, laenge, found;
        bool reflects;
        std::string note;
    };
    for (const Case &c : {
             // lambda = 200 px (c = 20)
             Case{kFestesEnde, 10, 400, 400, true, "4. Eigenschwingung: L = 4 · λ/2 = 400 px"},
             Case{kFestesEnde, 10, 330, 300, true, "3. Eigenschwingung: L = 3 · λ/2 = 300 px"},
             Case{kFestesEnde, 10, 10, 100, false,
                  "1. Eigenschwingung: L = 1 · λ/2 = 100 px" + without},
             Case{kFestesEnde, 10, 150, 200, true, "2. Eigenschwingung: L = 2 · λ/2 = 200 px"},
             Case{kLosesEnde, 10, 330, 350, true, "4. Eigenschwingung: L = 7 · λ/4 = 350 px"},
             Case{kLosesEnde, 10, 0, 50, false,
                  "1. Eigenschwingung: L = 1 · λ/4 = 50 px" + without},
             // lambda = 100 c / f = 2000 / 7, not whole: the nearest pixel, said so
             Case{kFestesEnde, 7, 600, 571, true, "4. Eigenschwingung: L = 4 · λ/2 ≈ 571 px"},
             Case{kFestesEnde, 7, 649, 571, true, "4. Eigenschwingung: L = 4 · λ/2 ≈ 571 px"},
         }) {
        SCOPED_TRACE(c.note);
        ui.user({Input::Mode, itemOf(c.mode)});
        ui.user({Input::SourceReflects, c.reflects ? 1 : 0});
        ui.setPosition(ScrollBarId::SB_f, c.f);
        ui.form.SB_fChange();
        ui.user({Input::MoveEnd, c.laenge - s().laenge});
        ASSERT_EQ(s().laenge, c.laenge);
        ui.user({Input::FindEigenmode});
        EXPECT_EQ(s().laenge, c.found);
        EXPECT_EQ(ui.note, c.note);
        EXPECT_TRUE(ui.frameIsCurrent());
    }
    ui.user({Input::Mode, itemOf(kUnendlichLang)});
    const int before = s().laenge;
    ui.user({Input::FindEigenmode});
    EXPECT_EQ(s().laenge, before);
    EXPECT_EQ(ui.note, texts::kEigenmodeNeedsEnd);
}

// The eigenmode's line follows the medium: another f, c, length or end that is again an
// eigenmode gives its line, one that is none takes the line away. Where the source reflects, the
// line comes by itself once the medium is in an eigenmode; elsewhere it stays away.
TEST_F(FormTest, TheEigenmodeLineFollowsTheMedium)
{
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    ui.user({Input::MoveEnd, 300 - s().laenge});
    ui.user({Input::FindEigenmode}); // f 10, c 20: lambda 200
    EXPECT_EQ(ui.note, "3. Eigenschwingung: L = 3 · λ/2 = 300 px"
                           + std::string(texts::kEigenmodeWithoutSource));
    ui.user({Input::SourceReflects, 1});
    EXPECT_EQ(ui.note, "3. Eigenschwingung: L = 3 · λ/2 = 300 px");
    const auto turnF = [&](int f) {
        ui.setPosition(ScrollBarId::SB_f, f);
        ui.form.SB_fChange();
    };
    turnF(11);
    EXPECT_EQ(ui.note, "") << "detuned: no eigenmode";
    turnF(20); // lambda 100: L = 6 lambda / 2
    EXPECT_EQ(ui.note, "6. Eigenschwingung: L = 6 · λ/2 = 300 px");
    ui.user({Input::Mode, itemOf(kLosesEnde)});
    EXPECT_EQ(ui.note, "") << "a free end: 300 = (2n - 1) 25 has no n";
    ui.user({Input::MoveEnd, 325 - s().laenge});
    EXPECT_EQ(ui.note, "7. Eigenschwingung: L = 13 · λ/4 = 325 px");
    ui.user({Input::Reset});
    EXPECT_EQ(ui.note, "7. Eigenschwingung: L = 13 · λ/4 = 325 px") << "Reset keeps the medium";
    ui.user({Input::SourceReflects, 0});
    EXPECT_EQ(ui.note, "7. Eigenschwingung: L = 13 · λ/4 = 325 px"
                           + std::string(texts::kEigenmodeWithoutSource));
    ui.user({Input::MoveEnd, -10});
    EXPECT_EQ(ui.note, "");
    ui.user({Input::MoveEnd, 10});
    EXPECT_EQ(ui.note, "") << "without the reflecting source it comes only with E";
    // Another note is not taken over by it.
    ui.user({Input::Mode, itemOf(kUnendlichLang)});
    ui.user({Input::FindEigenmode});
    ui.user({Input::SourceReflects, 1});
    EXPECT_EQ(ui.note, texts::kSourceNeedsEnd);
}

// "Eigenschwingung wählen …" asks for the order, offering the nearest, and takes the one given
// within what the drawing area holds; cancelled, nothing changes.
TEST_F(FormTest, ChoosesTheEigenmodeAskedFor)
{
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    ui.user({Input::SourceReflects, 1});
    ui.user({Input::MoveEnd, 330 - s().laenge});
    ui.answer = std::nullopt;
    ui.user({Input::ChooseEigenmode});
    EXPECT_EQ(ui.asked.back(), 3) << "the nearest offered";
    EXPECT_EQ(s().laenge, 330);
    for (const auto &[asked, length] : {std::pair{1, 100}, {6, 600}, {9, 600}, {0, 100}}) {
        ui.answer = asked;
        ui.user({Input::ChooseEigenmode});
        EXPECT_EQ(s().laenge, length) << asked;
    }
    EXPECT_EQ(ui.note, "1. Eigenschwingung: L = 1 · λ/2 = 100 px");
    ui.user({Input::Mode, itemOf(kUnendlichLang)});
    ui.user({Input::ChooseEigenmode});
    EXPECT_EQ(ui.note, texts::kEigenmodeNeedsEnd);
}

// A link's fragment: every key written, read back the same; read leniently, it keeps what it
// understands, clamps numbers to their ranges and names the rest, never more than a short
// printable quote of it.
TEST(StateLink, WritesEveryKeyAndReadsLeniently)
{
    Situation state = startSituation();
    state.f = 15;
    state.laenge = 300;
    state.ende = kFestesEnde;
    state.richtung = kNachUnten;
    state.t = 25;
    state.knoten = true;
    const std::string fragment = stateFragment(state);
    EXPECT_EQ(fragment, "f=15&c=20&laenge=300&ende=fest&richtung=unten&t=25&puls=0&knoten=1"
                        "&sekunden=0&weiter=0");
    const ReadLink back = readStateFragment("#" + fragment);
    EXPECT_TRUE(back.ignored.empty());
    EXPECT_EQ(stateFragment(back.state), fragment);

    struct Case
    {
        const char *fragment;
        const char *read; // the state, as its fragment
        std::vector<std::string> ignored;
    };
    const std::string garbage(100000, '%');
    for (const Case &c : {
             Case{"",
                  "f=10&c=20&laenge=400&ende=unendlich&richtung=oben&t=0&puls=0&knoten=0&sekunden="
                  "0&weiter=0",
                  {}},
             Case{"#f=15&c=20&laenge=300&ende=fest&richtung=unten&t=25",
                  "f=15&c=20&laenge=300&ende=fest&richtung=unten&t=25&puls=0&knoten=0&sekunden=0&"
                  "weiter=0",
                  {}},
             Case{"t=7&f=3&c=41&laenge=-5&ende=lose&puls=1",
                  "f=5&c=40&laenge=0&ende=lose&richtung=oben&t=7&puls=1&knoten=0&sekunden=0&weiter="
                  "0",
                  {"f=„3“ → 5", "c=„41“ → 40", "laenge=„-5“ → 0"}},
             Case{"f=99999999999999999999999&t=-99999999999999999999&f=12",
                  "f=12&c=20&laenge=400&ende=unendlich&richtung=oben&t=0&puls=0&knoten=0&sekunden="
                  "0&weiter=0",
                  {"f=„99999999999999999999999“ → 20", "t=„-99999999999999999999“ → 0"}},
             Case{"ende=<script>alert(1)</script>&x=1&&weiter=2&sekunden=1&f=",
                  "f=10&c=20&laenge=400&ende=unendlich&richtung=oben&t=0&puls=0&knoten=0&sekunden="
                  "1&weiter=0",
                  {"ende=„<script>alert(1)</script…“", "„x=1“", "„weiter=2“", "f=„“"}},
             Case{"f=1\xc3\xa4",
                  "f=10&c=20&laenge=400&ende=unendlich&richtung=oben&t=0&puls=0&knoten=0&sekunden="
                  "0&weiter=0",
                  {"f=„1??“"}},
         }) {
        const ReadLink read = readStateFragment(c.fragment);
        EXPECT_EQ(stateFragment(read.state), c.read) << c.fragment;
        EXPECT_EQ(read.ignored, c.ignored) << c.fragment;
    }
    // 100 kB of garbage: read at once, quoted short.
    const ReadLink huge = readStateFragment(garbage);
    ASSERT_EQ(huge.ignored.size(), 1u);
    EXPECT_LT(huge.ignored[0].size(), 40u);
    const std::string many = [] {
        std::string text;
        for (int i = 0; i < 1000; ++i)
            text += "x=" + std::to_string(i) + "&";
        return text;
    }();
    const ReadLink parts = readStateFragment(many);
    EXPECT_EQ(parts.ignored.size(), 33u) << "32 parts looked at, then the rest";
    EXPECT_LT(ignoredLine(parts.ignored).size(), 200u);
    EXPECT_EQ(ignoredLine({}), "");
    EXPECT_EQ(ignoredLine({"„x“"}), "Aus dem Link nicht übernommen: „x“");
}

// "Übergang in ein anderes Medium": switched on it asks for c2 (half of c offered first, then the
// last one chosen), starts the wave afresh, takes the end's place (the group "Ende" out of use)
// and says what the boundary does; the reflecting source and the damping exclude it, the one
// chosen last holds; no worksheet; switched off, everything is as before it.
TEST_F(FormTest, TheBoundaryTakesTheEndsPlace)
{
    ui.user({Input::Mode, itemOf(kLosesEnde)});
    for (int i = 0; i < 7; ++i)
        ui.user({Input::Step});
    const Row before = s().summe;
    ui.answer = std::nullopt;
    ui.user({Input::Boundary, kSwitch});
    EXPECT_EQ(ui.asked, std::vector<int>{10}) << "half of c = 20";
    EXPECT_FALSE(ui.form.option(Input::Boundary)) << "cancelled";
    EXPECT_TRUE(ui.groupEnabled[0]);
    EXPECT_EQ(s().t, 7);

    ui.answer = 10;
    ui.user({Input::Boundary, kSwitch});
    EXPECT_EQ(s().c2, 10);
    EXPECT_TRUE(ui.form.option(Input::Boundary));
    EXPECT_TRUE(ui.optionsShown.at(Input::Boundary));
    EXPECT_FALSE(ui.groupEnabled[0]) << "the boundary takes the end's place";
    EXPECT_EQ(ui.form.endMode(), kUebergang);
    EXPECT_EQ(s().t, 0);
    EXPECT_EQ(ui.note, "Übergang in ein dichteres Medium (c₂ = 10 px/klick, c = 20 px/klick): "
                       "reflektiert r = -0,33, durchgehend τ = 0,67. „Ende“ gilt wieder ohne "
                       "Übergang.");
    EXPECT_TRUE(ui.frameIsCurrent());
    EXPECT_EQ(ui.form.fileStem(), "welle-uebergang-t0");
    EXPECT_EQ(ui.form.worksheetRefused(), std::string(texts::kWorksheetNoBoundary));
    // The reflected wave is back at the start at 800 / 20 = 40, the transmitted front at the last
    // place 660 at 400 / 20 + 260 / 10 = 46.
    ui.user({Input::Lauf});
    EXPECT_EQ(s().t, 46);

    // The reflecting source switches it off, and it the source (and its damping).
    ui.user({Input::SourceReflects, 1});
    EXPECT_EQ(s().c2, 0);
    EXPECT_TRUE(s().erreger);
    EXPECT_TRUE(ui.groupEnabled[0]);
    EXPECT_EQ(ui.note, std::string(texts::kSourceReflects) + ": "
                           + std::string(texts::kSourceExcludesBoundary));
    ui.asked.clear();
    ui.answer = 30;
    ui.user({Input::Boundary, 1});
    EXPECT_EQ(ui.asked, std::vector<int>{10}) << "the last one chosen";
    EXPECT_EQ(s().c2, 30);
    EXPECT_FALSE(s().erreger);
    EXPECT_FALSE(ui.optionsShown.at(Input::SourceReflects));
    EXPECT_EQ(s().daempfung, 0);
    EXPECT_TRUE(ui.note.ends_with(texts::kBoundaryExcludesSource));
    ui.answer = 4;
    ui.user({Input::Damping});
    EXPECT_EQ(s().c2, 0) << "a damping chosen switches it off";

    // Off, the end as before, and its frames as they were.
    ui.user({Input::Damping});
    ui.answer = 0;
    ui.user({Input::Damping});
    ui.user({Input::Reset});
    for (int i = 0; i < 7; ++i)
        ui.user({Input::Step});
    EXPECT_EQ(ui.form.endMode(), kLosesEnde);
    EXPECT_EQ(s().summe, before);
    EXPECT_EQ(ui.form.link().ende, kLosesEnde);
}

// The reflecting source and the damping in a link: written only when on, read back the same; a
// reflecting source without a damping of its own brings the one the menu would, so an undamped
// one says daempfung=0.
TEST(StateLink, KeepsTheReflectingSourceAndTheDamping)
{
    struct Case
    {
        const char *fragment;
        bool erreger;
        int daempfung;
        std::vector<std::string> ignored;
    };
    for (const Case &c : {
             Case{"ende=fest", false, 0, {}},
             Case{"ende=fest&erreger=1", true, kDampingWithSource, {}},
             Case{"ende=fest&erreger=1&daempfung=0", true, 0, {}},
             Case{"daempfung=12", false, 12, {}},
             Case{"daempfung=99&erreger=2", false, 20, {"daempfung=„99“ → 20", "„erreger=2“"}},
         }) {
        SCOPED_TRACE(c.fragment);
        const ReadLink read = readStateFragment(c.fragment);
        EXPECT_EQ(read.state.erreger, c.erreger);
        EXPECT_EQ(read.state.daempfung, c.daempfung);
        EXPECT_EQ(read.ignored, c.ignored);
        const std::string written = stateFragment(read.state);
        EXPECT_EQ(written.find("erreger=1") != std::string::npos, c.erreger);
        EXPECT_EQ(written.find("daempfung=") != std::string::npos, c.daempfung != 0 || c.erreger)
            << "with the source reflecting, an undamped run is named too";
        EXPECT_EQ(stateFragment(readStateFragment(written).state), written);
    }
}

// What a screen reader hears at a boundary: the medium, the partial reflection with its sign, how
// far the transmitted wave has come, the second wavelength.
TEST_F(FormTest, TheBoundaryInWords)
{
    ui.answer = 10;
    ui.user({Input::Boundary, 1});
    for (int i = 0; i < 30; ++i)
        ui.user({Input::Step});
    const std::string said = ui.form.frameDescription();
    for (const char *part :
         {"Übergang in ein dichteres Medium bei 400 px, dort c₂ = 10 px/klick. Schritt 30.",
          "Am dichteren Medium wird ein Teil mit Phasensprung reflektiert (r = -0,33): ein Berg "
          "kommt als flacheres Tal zurück.",
          "Die durchgehende Welle (τ = 0,67) ist bis 500 px gekommen.",
          "bildet sich eine teilweise stehende Welle.", "Im zweiten Medium 100 px."})
        EXPECT_NE(said.find(part), std::string::npos) << part << "\nin: " << said;
    EXPECT_EQ(
        ui.form.milestoneText(Form::Milestone::AtTheEnd),
        "Die Welle erreicht den Übergang: r = -0,33 wird reflektiert, τ = 0,67 läuft weiter.");
}

// The boundary in a link: ende=uebergang with its c2, written and read back the same; what does
// not go with it is named and left out.
TEST(StateLink, KeepsTheBoundary)
{
    struct Case
    {
        const char *fragment;
        EndMode ende;
        int c2;
        std::vector<std::string> ignored;
    };
    for (const Case &c : {
             Case{"ende=uebergang&c2=10", kUebergang, 10, {}},
             Case{"c=30&ende=uebergang&c2=200", kUebergang, 80, {"c2=„200“ → 80"}},
             Case{"c=30&ende=uebergang", kUebergang, 15, {"ende=uebergang ohne c2 → c2=15"}},
             Case{"ende=fest&c2=10", kFestesEnde, 0, {"c2=10 (nur mit ende=uebergang)"}},
             Case{"ende=uebergang&c2=5&erreger=1&daempfung=3",
                  kUebergang,
                  5,
                  {"erreger=1 (nicht mit ende=uebergang)",
                   "daempfung=3 (nicht mit ende=uebergang)"}},
         }) {
        SCOPED_TRACE(c.fragment);
        const ReadLink read = readStateFragment(c.fragment);
        EXPECT_EQ(read.state.ende, c.ende);
        EXPECT_EQ(read.state.c2, c.c2);
        EXPECT_EQ(read.ignored, c.ignored);
        const std::string written = stateFragment(read.state);
        EXPECT_EQ(written.find("&ende=uebergang&") != std::string::npos, c.ende == kUebergang);
        EXPECT_EQ(stateFragment(readStateFragment(written).state), written);
        EXPECT_TRUE(readStateFragment(written).ignored.empty());
    }
    // Applied, and given back by the form as it was.
    FakeFrontEnd ui;
    ui.form.FormCreate();
    ui.form.applyLink(readStateFragment("f=12&ende=uebergang&c2=33&laenge=250&t=31").state);
    EXPECT_EQ(ui.form.endMode(), kUebergang);
    EXPECT_FALSE(ui.groupEnabled[0]);
    EXPECT_TRUE(ui.optionsShown.at(Input::Boundary));
    EXPECT_EQ(stateFragment(ui.form.link()),
              "f=12&c=20&laenge=250&ende=uebergang&richtung=oben&t=31&puls=0&knoten=0&"
              "sekunden=0&c2=33&weiter=0");
    ui.form.applyLink(readStateFragment("ende=fest").state);
    EXPECT_EQ(ui.form.endMode(), kFestesEnde);
    EXPECT_TRUE(ui.groupEnabled[0]);
    EXPECT_FALSE(ui.optionsShown.at(Input::Boundary));
}

// Applying a link sets the controls, the options and the step, stops a run and shows the frame
// of that situation, as drawn afresh.
TEST_F(FormTest, ApplyingALinkShowsItsSituation)
{
    const Situation link
        = readStateFragment("f=15&c=9&laenge=300&ende=lose&richtung=unten&t=77&puls=1&"
                            "sekunden=1&weiter=1")
              .state;
    ui.form.applyLink(link);
    EXPECT_EQ(ui.position(ScrollBarId::SB_f), 15);
    EXPECT_EQ(ui.position(ScrollBarId::SB_c), 9);
    EXPECT_EQ(ui.itemIndex(RadioGroupId::RG1), itemOf(kLosesEnde));
    EXPECT_EQ(ui.itemIndex(RadioGroupId::RG2), itemOf(kNachUnten));
    EXPECT_EQ(s().laenge, 300);
    EXPECT_EQ(s().t, 77);
    EXPECT_TRUE(ui.form.option(Input::Pulse));
    EXPECT_TRUE(ui.optionsShown.at(Input::Seconds));
    EXPECT_FALSE(ui.optionsShown.at(Input::Nodes));
    EXPECT_TRUE(ui.optionsShown.at(Input::StandingWave));
    EXPECT_EQ(ui.caption(CaptionId::L_c), "Ausbreitungsgeschw. : 9 px/klick = 900 px/s");
    EXPECT_EQ(stateFragment(ui.form.link()), stateFragment(link));
    WaveState fresh;
    fresh.f = 15;
    fresh.c = 9;
    fresh.laenge = 300;
    fresh.t = 77;
    fresh.puls = true;
    fresh.sekunden = true;
    RasterCanvas canvas;
    wellen::redraw(canvas, fresh, kLosesEnde, kNachUnten);
    EXPECT_TRUE(std::equal(canvas.pixels(), canvas.pixels() + std::size_t{kAreaWidth} * kAreaHeight,
                           ui.form.frame().pixels()));
}

} // namespace
} // namespace wellen

namespace wellen {
namespace {

// "Zurück zur Ausgangssituation" returns to the situation the program was opened with, exactly,
// whatever was changed since; without one, to the program's start. A link with sperre=1 keeps
// presses in the drawing area and the keys from moving the end, and says so.
TEST_F(FormTest, BackToThePreparedSituationAndALockedEnd)
{
    ui.user({Input::Step});
    ui.user({Input::Area, 200});
    ui.user({Input::Restore});
    EXPECT_EQ(s().t, 0);
    EXPECT_EQ(s().laenge, kLengthRange.start);

    const ReadLink read = readStateFragment("f=15&laenge=300&ende=fest&t=12&knoten=1&sperre=1");
    ASSERT_TRUE(read.ignored.empty());
    EXPECT_EQ(stateFragment(read.state),
              "f=15&c=20&laenge=300&ende=fest&richtung=oben&t=12&puls=0&knoten=1&sekunden=0&"
              "weiter=0&sperre=1");
    ui.form.applyLink(read.state);
    const std::vector<std::uint8_t> prepared(
        reinterpret_cast<const std::uint8_t *>(ui.form.frame().pixels()),
        reinterpret_cast<const std::uint8_t *>(ui.form.frame().pixels()
                                               + kAreaWidth * kAreaHeight));

    ui.user({Input::Area, 100}); // a stray tap
    EXPECT_EQ(s().laenge, 300);
    EXPECT_NE(ui.note.find("im Link festgelegt"), std::string::npos) << ui.note;
    ui.note.clear();
    ui.user({Input::MoveEnd, 10});
    EXPECT_EQ(s().laenge, 300);
    EXPECT_NE(ui.note.find("im Link festgelegt"), std::string::npos) << ui.note;
    ui.user({Input::Mode, itemOf(kLosesEnde)});
    ui.user({Input::Nodes, 0});
    ui.user({Input::ScrollF, 7});
    for (int i = 0; i < 5; ++i)
        ui.user({Input::Step});

    ui.user({Input::Restore});
    EXPECT_EQ(stateFragment(ui.form.link()), stateFragment(read.state));
    EXPECT_TRUE(ui.frameIsCurrent());
    EXPECT_EQ(
        std::vector<std::uint8_t>(reinterpret_cast<const std::uint8_t *>(ui.form.frame().pixels()),
                                  reinterpret_cast<const std::uint8_t *>(
                                      ui.form.frame().pixels() + kAreaWidth * kAreaHeight)),
        prepared);
    // A link without the lock, and the end moves again.
    ui.form.applyLink(readStateFragment("ende=fest").state);
    ui.user({Input::Area, 100});
    EXPECT_EQ(s().laenge, 100);
}

} // namespace
} // namespace wellen

namespace wellen {
namespace {

// Input quoted in a message: printable text kept, everything that could break the line, move
// the terminal's cursor or turn the text's direction replaced, and the length bounded.
TEST(Printable, KeepsTextAndReplacesWhatIsNot)
{
    const struct
    {
        std::string in;
        std::size_t most;
        std::string out;
    } cases[] = {
        {"festes Ende – λ/2 ≈ 62,5 px", 80, "festes Ende – λ/2 ≈ 62,5 px"},
        {"up\nwellen-frame: ok\r", 80, "up?wellen-frame: ok?"},
        {"\x1b[2J\x07\x7f", 80, "?[2J??"},
        {"\xc2\x9b"
         "31m",
         80, "?31m"}, // C1 control, as UTF-8
        {"\xe2\x80\xae"
         "abc\xe2\x81\xa6",
         80, "?abc?"}, // direction overrides
        {"\xff\xc3(\xed\xa0\x80\xe2\x82", 80,
         "?"
         "?(?????"},                                // broken, surrogate, cut short
        {"\xc0\xaf\xf4\x90\x80\x80", 80, "??????"}, // overlong, beyond U+10FFFF
        {"abcdef", 4, "abcd…"},
        {"äöüß", 3, "äöü…"},
        {"abcd", 4, "abcd"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(printable(c.in, c.most), c.out) << c.in;
}

} // namespace
} // namespace wellen

namespace wellen {
namespace {

// The operating notes (Hilfe > Bedienung, the README) list the menu as the table has it: one
// row per entry, in the menu's order, with its text and every key the window gives its input.
TEST(MenuTable, TheOperatingNotesListEveryEntryWithItsKeys)
{
    std::ifstream in(WELLEN_BEDIENUNG_PATH);
    ASSERT_TRUE(in) << WELLEN_BEDIENUNG_PATH;
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("| Datei |") && !line.starts_with("| Ansicht |")
            && !line.starts_with("| Abfolge |") && !line.starts_with("| Hilfe |"))
            continue;
        std::vector<std::string> cells;
        for (std::size_t at = 1; at < line.size();) {
            const std::size_t bar = line.find('|', at);
            std::string cell = line.substr(at, bar - at);
            cell.erase(0, cell.find_first_not_of(' '));
            cell.erase(cell.find_last_not_of(' ') + 1);
            cells.push_back(cell);
            at = bar == std::string::npos ? line.size() : bar + 1;
        }
        rows.push_back(cells);
    }
    std::size_t row = 0;
    for (const Menu menu : kMenus) {
        for (const MenuEntry *entry : entriesOf(menu)) {
            ASSERT_LT(row, rows.size()) << entry->name << " is missing";
            EXPECT_EQ(rows[row][0], menuTitle(menu)) << entry->name;
            EXPECT_EQ(rows[row][1], menuText(*entry)) << entry->name;
            for (const KeyBinding &binding : keyBindings(View::Window)) {
                if (binding.input.kind == entry->input) {
                    EXPECT_NE(rows[row][2].find(keyText(binding)), std::string::npos)
                        << entry->name << ": " << keyText(binding);
                }
            }
            ++row;
        }
    }
    EXPECT_EQ(row, rows.size()) << "the notes list entries the menu does not have";
}

// The README's table of the options says what each row of the menu's table gives it: menu, text,
// letter, link key, wellen-frame's flag, whether the window keeps it; every option once, in the
// table's order.
TEST(MenuTable, TheReadmesTableOfOptionsIsTheRows)
{
    std::ifstream in(WELLEN_README_PATH);
    ASSERT_TRUE(in) << WELLEN_README_PATH;
    std::vector<std::string> lines;
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "<!-- options -->" || line == "<!-- /options -->") {
            inTable = line == "<!-- options -->";
            continue;
        }
        if (inTable && line.starts_with("| ") && !line.starts_with("| Menü |"))
            lines.push_back(line);
    }
    std::vector<std::string> expected;
    for (const MenuEntry &entry : menuEntries()) {
        if (!entry.option && !entry.number)
            continue;
        const std::string value = entry.number ? "N" : "1";
        std::string key;
        if (entry.key)
            key = keyNames()[static_cast<std::size_t>(*entry.key)].german;
        expected.push_back(
            "| " + std::string(menuTitle(entry.menu)) + " | " + menuText(entry) + " | " + key
            + " | " + (entry.linkKey ? "`" + std::string(entry.linkKey) + "=" + value + "`" : "")
            + " | "
            + (entry.toolFlag
                   ? "`--" + std::string(entry.toolFlag) + (entry.number ? " N" : "") + "`"
                   : "")
            + " | " + (entry.settingsKey ? "ja" : "nein") + " |");
    }
    for (std::string &line : expected) {
        // An empty cell is written with one space.
        for (std::size_t at; (at = line.find("|  |")) != std::string::npos;)
            line.replace(at, 4, "| |");
    }
    EXPECT_EQ(lines, expected);
}

// Every option is one row: a name and text, a place in its menu, a field of the situation; where
// it is kept, under a key no other option uses.
TEST(MenuTable, OptionsAreWholeRows)
{
    std::vector<std::string> names, links, settings, flags;
    for (const MenuEntry &entry : menuEntries()) {
        EXPECT_EQ(std::count(names.begin(), names.end(), entry.name), 0) << entry.name;
        names.emplace_back(entry.name);
        EXPECT_FALSE(entry.text.empty()) << entry.name;
        EXPECT_EQ(menuEntry(entry.input), &entry) << entry.name << ": one row per input";
        if (entry.number) {
            // A number: asked for in a dialog, kept in a link and given to wellen-frame.
            EXPECT_TRUE(entry.asks && entry.linkKey && entry.toolFlag) << entry.name;
            EXPECT_LT(entry.minimum, entry.maximum) << entry.name;
            EXPECT_FALSE(entry.question.empty()) << entry.name;
            continue;
        }
        if (!entry.option) {
            // A command; one that saves a file made from the frame alone has wellen-frame's flag.
            EXPECT_FALSE(entry.linkKey || entry.settingsKey || entry.flag) << entry.name;
            EXPECT_EQ(entry.toolFlag != nullptr, entry.file != nullptr) << entry.name;
            EXPECT_EQ(entry.toolHelp != nullptr, entry.file != nullptr) << entry.name;
            continue;
        }
        EXPECT_FALSE(entry.asks) << entry.name;
        EXPECT_NE(entry.flag, nullptr)
            << entry.name << ": every option is a field of the situation";
        for (auto [key, seen] :
             {std::pair{entry.linkKey, &links}, std::pair{entry.settingsKey, &settings},
              std::pair{entry.toolFlag, &flags}}) {
            if (key == nullptr)
                continue;
            EXPECT_EQ(std::count(seen->begin(), seen->end(), key), 0) << key;
            seen->emplace_back(key);
        }
        EXPECT_EQ(entry.toolFlag == nullptr, entry.toolHelp == nullptr) << entry.name;
    }
}

// An option switched by its input: on, off and over; it is shown each time, and the frame is
// drawn again where the option changes it (in a moment where each option shows: the reflected
// wave under way at a fixed end), and only there.
TEST(MenuTable, EveryOptionSwitchesAndShows)
{
    for (const MenuEntry &entry : menuEntries()) {
        if (!entry.option)
            continue;
        test::FakeFrontEnd ui;
        ui.form.FormCreate();
        ui.deliver({Input::Mode, itemOf(kFestesEnde)});
        for (int i = 0; i < 31; ++i)
            ui.deliver({Input::Step});
        const std::vector<Rgb> before(ui.form.frame().pixels(),
                                      ui.form.frame().pixels() + kAreaWidth * kAreaHeight);
        // An option with a number asks for it when switched on.
        if (entry.number)
            ui.answer = entry.maximum;
        const int frames = ui.framesShown;
        ui.deliver({entry.input, 1});
        const std::vector<Rgb> after(ui.form.frame().pixels(),
                                     ui.form.frame().pixels() + kAreaWidth * kAreaHeight);
        EXPECT_EQ(before != after, entry.redraws) << entry.name;
        EXPECT_TRUE(ui.form.option(entry.input)) << entry.name;
        EXPECT_TRUE(ui.optionsShown.at(entry.input)) << entry.name;
        EXPECT_EQ(ui.framesShown, frames + (entry.redraws ? 1 : 0)) << entry.name;
        if (entry.flag) {
            EXPECT_TRUE(ui.form.state().*entry.flag) << entry.name;
        }
        ui.deliver({entry.input, kSwitch});
        EXPECT_FALSE(ui.form.option(entry.input)) << entry.name;
        EXPECT_FALSE(ui.optionsShown.at(entry.input)) << entry.name;
        ui.deliver({entry.input, kSwitch});
        EXPECT_TRUE(ui.form.option(entry.input)) << entry.name;
        ui.deliver({entry.input, 0});
        EXPECT_FALSE(ui.form.option(entry.input)) << entry.name;
        EXPECT_TRUE(ui.frameIsCurrent()) << entry.name;
    }
}

// Each key names itself in every view: a browser's key value, a German name, and no key given
// twice with the same modifiers in one view.
TEST(KeyTable, EveryKeyIsNamedAndBoundOnce)
{
    for (const KeyName &name : keyNames()) {
        EXPECT_NE(std::string(name.value), "") << name.german;
        EXPECT_NE(name.qtKey, 0) << name.german;
        EXPECT_EQ(std::string(keyValue(name.key)), name.value);
    }
    for (const View view : {View::Window, View::Presentation}) {
        const auto bindings = keyBindings(view);
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            const KeyBinding &b = bindings[i];
            const auto input = inputForKey(view, b.key, b.ctrl, b.shift);
            ASSERT_TRUE(input.has_value()) << keyText(b);
            EXPECT_EQ(input->kind, b.input.kind) << keyText(b) << ": bound twice";
            EXPECT_EQ(input->value, b.input.value) << keyText(b);
        }
    }
    // An option's key is the same letter in the window and in the presentation, and switches
    // it over there.
    for (const KeyBinding &b : keyBindings(View::Window)) {
        if (const MenuEntry *entry = menuEntry(b.input.kind); entry == nullptr || !entry->option)
            continue;
        EXPECT_EQ(b.input.value, kSwitch) << keyText(b);
        const auto presented = inputForKey(View::Presentation, b.key, b.ctrl, b.shift);
        ASSERT_TRUE(presented.has_value()) << keyText(b);
        EXPECT_EQ(presented->kind, b.input.kind) << keyText(b);
        EXPECT_EQ(presented->value, kSwitch) << keyText(b);
    }
    // The drawing area's hint names every letter that acts alone there.
    for (const KeyBinding &b : keyBindings(View::Window)) {
        const std::string letter = keyText(b);
        if (b.ctrl || b.shift || letter.size() != 1)
            continue;
        EXPECT_NE(drawingAreaHint().find(" " + letter + (letter == "W" ? " " : "")),
                  std::string::npos)
            << letter;
    }
}

// sperre=2, for a prepared comparison: f, c, the end, the direction and the options stay as the
// link set them, whichever way they are asked to change (the controls a front end has already
// moved are put back); the run's commands work.
TEST_F(FormTest, AStrongerLockKeepsTheWholeSituation)
{
    const ReadLink read = readStateFragment("f=15&laenge=300&ende=fest&knoten=1&sperre=2");
    ASSERT_TRUE(read.ignored.empty());
    EXPECT_EQ(stateFragment(read.state).substr(stateFragment(read.state).size() - 9), "&sperre=2");
    ui.form.applyLink(read.state);
    const std::string prepared = stateFragment(ui.form.link());
    struct Change
    {
        const char *name;
        Input input; // the fake front end moves its control first, as a toolkit does
    };
    for (const Change &change :
         {Change{"f", {Input::ScrollF, 7}}, Change{"c", {Input::ScrollC, 30}},
          Change{"F key", {Input::ChangeF, 1}}, Change{"end", {Input::Mode, itemOf(kLosesEnde)}},
          Change{"direction", {Input::Direction, 1}}, Change{"option", {Input::Nodes, 0}},
          Change{"option's key", {Input::Seconds, kSwitch}},
          Change{"eigenmode", {Input::FindEigenmode}}, Change{"tap", {Input::Area, 100}},
          Change{"end's key", {Input::MoveEnd, -10}}}) {
        SCOPED_TRACE(change.name);
        ui.note.clear();
        ui.user(change.input);
        EXPECT_EQ(stateFragment(ui.form.link()), prepared);
        EXPECT_EQ(s().f, 15);
        EXPECT_NE(ui.note.find("im Link festgelegt"), std::string::npos) << ui.note;
    }
    ui.user({Input::Step});
    ui.user({Input::Step});
    ui.user({Input::StepBack});
    EXPECT_EQ(s().t, 1);
    ui.user({Input::Reset});
    EXPECT_EQ(s().t, 0);
    EXPECT_TRUE(ui.frameIsCurrent());
}

} // namespace
} // namespace wellen

namespace wellen {
namespace {

// At resonance the picture's scale follows the waves up and then holds still: in the steady third
// mode between two fixed ends (L = 300, 5 % damping) every frame of a period has one scale, where
// each frame's own need swings between two; Reset starts it afresh, a scale the teacher fixes
// holds whatever the waves do.
TEST_F(FormTest, TheScaleHoldsStillDuringARun)
{
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    ui.user({Input::Area, 300});
    ui.user({Input::SourceReflects, 1});
    ASSERT_EQ(s().daempfung, kDampingWithSource);
    std::set<std::int32_t> own, shown;
    for (int i = 0; i < 420; ++i) {
        ui.user({Input::Step});
        if (s().t >= 400) {
            own.insert(verticalScale(ui.form.drawn().state));
            shown.insert(ui.form.drawn().scale);
        }
    }
    EXPECT_GT(own.size(), 1u) << "each frame's own need swings within a period";
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(*shown.begin(), *own.rbegin());
    ui.user({Input::Reset});
    EXPECT_EQ(ui.form.drawn().scale, 1);

    ui.answer = 2;
    ui.user({Input::Scale});
    for (int i = 0; i < 410; ++i)
        ui.user({Input::Step});
    EXPECT_EQ(ui.form.drawn().scale, 2) << "fixed, although the waves need 1 : 5";
    EXPECT_NE(stateFragment(ui.form.link()).find("&massstab=2"), std::string::npos);
}

} // namespace
} // namespace wellen

namespace wellen {
namespace {

// Turning the generator of a built-up resonance: the next frame goes on from the one shown (the
// waves on the medium keep theirs), where without the reflecting source the next frame is, as it
// always was, the frame of the new frequency.
TEST(Generator, KeepsItsHistoryWhereTheSourceReflects)
{
    for (const bool reflecting : {true, false}) {
        SCOPED_TRACE(reflecting);
        FakeFrontEnd ui;
        ui.form.FormCreate();
        ui.user({Input::Mode, itemOf(kFestesEnde)});
        ui.user({Input::Area, 300});
        ui.user({Input::SourceReflects, reflecting ? 1 : 0});
        ui.user({Input::StandingWave, 1}); // without the source reflecting, the run goes on too
        for (int i = 0; i < 495; ++i)
            ui.user({Input::Step});
        const Row shown = ui.form.drawn().state.summe;
        ui.user({Input::ScrollF, 11});
        ui.user({Input::Step});
        WaveState fresh = ui.form.state();
        Rechne(fresh, kFestesEnde, kNachOben);
        const bool asFresh = fresh.summe == ui.form.drawn().state.summe;
        EXPECT_EQ(asFresh, !reflecting);
        if (reflecting) {
            int jump = 0;
            for (int x = 0; x <= 300; ++x)
                jump = std::max(jump, std::abs(ui.form.drawn().state.summe[x] - shown[x]));
            EXPECT_LT(jump, 70) << "one step on, the standing wave is still there";
        }
    }
}

} // namespace
} // namespace wellen

namespace wellen {
namespace {

// The resonance curve's points are what the run reached: driven long enough at a frequency, the
// swing over the last period is the curve's steady amplitude there; tuned away, the new point
// settles onto the curve as the resonance before it dies away, and the old one stays.
TEST(ResonanceCurve, PointsSettleOntoTheCurve)
{
    FakeFrontEnd ui;
    ui.form.FormCreate();
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    ui.user({Input::Area, 300});
    ui.user({Input::SourceReflects, 1});
    const auto points = [&] {
        std::map<int, double> found;
        for (const VectorItem &item : ui.form.resonancePicture().items) {
            if (const auto *box = std::get_if<VectorBox>(&item); box && box->width == 6)
                found[static_cast<int>(std::lround(box->x))] = box->y;
        }
        return found;
    };
    for (int i = 0; i < 800; ++i)
        ui.user({Input::Step});
    ASSERT_EQ(points().size(), 1u);
    ui.user({Input::ScrollF, 11});
    ui.user({Input::Step});
    const double justTuned = points().rbegin()->second;
    for (int i = 0; i < 900; ++i)
        ui.user({Input::Step});
    const auto settled = points();
    ASSERT_EQ(settled.size(), 2u);
    EXPECT_GT(settled.rbegin()->second, justTuned) << "lower on the picture: a smaller swing";
    // Each point where the curve is at its frequency, within a few pixels of the picture.
    const VectorPicture picture = ui.form.resonancePicture();
    const VectorLine *curve = nullptr;
    for (const VectorItem &item : picture.items) {
        if (const auto *line = std::get_if<VectorLine>(&item); line && line->stroke.colour == clRed)
            curve = line;
    }
    ASSERT_NE(curve, nullptr);
    for (const auto &[x, y] : settled) {
        const auto nearest = std::min_element(curve->points.begin(), curve->points.end(),
                                              [x = x + 3](const Point &a, const Point &b) {
                                                  return std::abs(a.x - x) < std::abs(b.x - x);
                                              });
        EXPECT_NEAR(y + 3, nearest->y, 3.0) << "at x " << x;
    }
    EXPECT_NE(ui.form.resonanceDescription().find("Eigenfrequenzen 6,7 Hz, 10 Hz, 13,3 Hz"),
              std::string::npos)
        << ui.form.resonanceDescription();
    // The presentation shows the curve below the frame while it is shown, and only then.
    const auto titled = [&] {
        for (const VectorItem &item : ui.form.presentationPicture().items) {
            if (const auto *text = std::get_if<VectorText>(&item);
                text && text->text.starts_with("Resonanzkurve: "))
                return true;
        }
        return false;
    };
    EXPECT_FALSE(titled());
    const double alone = ui.form.presentationPicture().height;
    ui.user({Input::ResonanceCurve, 1});
    EXPECT_TRUE(titled());
    EXPECT_GT(ui.form.presentationPicture().height, alone + 250);
    ui.user({Input::ResonanceCurve, 0});
    EXPECT_FALSE(titled());
    // A reset starts the points afresh.
    ui.user({Input::Reset});
    EXPECT_TRUE(points().empty());
}

} // namespace
} // namespace wellen

namespace wellen {
namespace {

// "Rückgängig" after each kind of change, from a fixed end at step 31: the situation is as
// before the change, the step as the change found it where the change set it (a new end begins
// at 0) and nothing has stepped since, the frame drawn anew, and a note says what is back.
struct UndoCase
{
    const char *name;
    std::vector<Input> change;
    std::int32_t stepAfterUndo;
    const char *said;
};

class UndoAChange : public FormTest, public testing::WithParamInterface<UndoCase>
{ };

TEST_P(UndoAChange, RestoresTheSituationBeforeIt)
{
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    for (int i = 0; i < 31; ++i)
        ui.user({Input::Step});
    ui.form.forgetChanges();
    const Situation before = ui.form.link();
    for (const Input &input : GetParam().change)
        ui.user(input);
    ASSERT_NE(ui.form.link(), before);
    EXPECT_EQ(ui.form.changesKept(), 1u);

    ui.user({Input::Undo});
    Situation expected = before;
    expected.t = GetParam().stepAfterUndo;
    EXPECT_EQ(stateFragment(ui.form.link()), stateFragment(expected));
    EXPECT_EQ(ui.form.link(), expected);
    EXPECT_TRUE(ui.frameIsCurrent());
    EXPECT_EQ(ui.form.drawn().state.f, before.f);
    EXPECT_EQ(ui.note, std::string("Rückgängig: ") + GetParam().said);
    EXPECT_EQ(ui.form.changesKept(), 0u);
    ui.user({Input::Undo});
    EXPECT_EQ(ui.note, "Nichts mehr rückgängig zu machen.");
    EXPECT_EQ(ui.form.link(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UndoAChange,
    testing::Values(
        UndoCase{"strayTap", {{Input::Area, 147}}, 31, "Länge des Wellenträgers 400 px"},
        UndoCase{"endMovedByKeysInARow",
                 {{Input::MoveEnd, 10}, {Input::MoveEnd, 10}, {Input::MoveEnd, 10}},
                 31,
                 "Länge des Wellenträgers 400 px"},
        UndoCase{"otherEnd", {{Input::Mode, itemOf(kLosesEnde)}}, 31, "festes Ende"},
        UndoCase{"direction", {{Input::Direction, itemOf(kNachUnten)}}, 31, "nach oben"},
        UndoCase{"sliderDragged",
                 {{Input::ScrollF, 11}, {Input::ScrollF, 12}, {Input::ScrollF, 13}},
                 31,
                 "Frequenz: 10 Hz"},
        UndoCase{"speed",
                 {{Input::ScrollC, 33}},
                 31,
                 "Ausbreitungsgeschwindigkeit: 20 px/klick = 2000 px/s"},
        UndoCase{"option", {{Input::Nodes, 1}}, 31, "Knoten und Bäuche aus"},
        UndoCase{"printOption", {{Input::PrintBlackAndWhite, 1}}, 31, "für Schwarzweißdruck aus"},
        // The source's reflection comes with its damping: both go back.
        UndoCase{"sourceReflects",
                 {{Input::SourceReflects, 1}},
                 31,
                 "Reflexion auch am Erreger aus, Dämpfung aus"},
        UndoCase{"backToTheStart", {{Input::Restore}}, 31, "festes Ende"}),
    [](const testing::TestParamInfo<UndoCase> &c) { return std::string(c.param.name); });

// Changes are taken back one at a time, latest first; a run's steps are none of them, and stay
// where the run has taken them.
TEST_F(FormTest, UndoGoesBackStepByStepAndLeavesTheRunsSteps)
{
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    ui.user({Input::ScrollF, 12});
    ui.user({Input::Step});
    ui.user({Input::ScrollF, 14}); // a step between: another change
    for (int i = 0; i < 5; ++i)
        ui.user({Input::Step});
    ui.user({Input::Reset});
    ui.user({Input::ScrollSpeed, 200});
    ui.user({Input::Lauf});
    EXPECT_EQ(ui.form.changesKept(), 3u) << "steps, Reset, runs and the pause are no changes";
    const std::int32_t ran = s().t;
    ASSERT_GT(ran, 0);

    ui.user({Input::Undo});
    EXPECT_EQ(s().f, 12);
    EXPECT_EQ(s().t, ran);
    EXPECT_EQ(s().pause, 200);
    EXPECT_TRUE(ui.frameIsCurrent());
    ui.user({Input::Undo});
    EXPECT_EQ(s().f, 10);
    ui.user({Input::Undo});
    EXPECT_EQ(ui.form.endMode(), kUnendlichLang);
    EXPECT_EQ(s().t, ran) << "the run went on since the end was chosen";
    EXPECT_EQ(ui.form.changesKept(), 0u);
}

// A stray tap during a run is taken back while the run goes on; the keys of both views give
// "Rückgängig"; a link opened (or the window's remembered options) is no change to take back,
// and at most kChangesKept changes are kept.
TEST_F(FormTest, UndoDuringARunByKeysAndWhatIsKept)
{
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    ui.form.forgetChanges();
    int frames = 0;
    ui.onWait = [&] {
        if (++frames == 5)
            ui.post({Input::Area, 147});
        if (frames == 8)
            ui.post(*inputForKey(View::Window, Key::Z, true, false));
    };
    ui.user({Input::Lauf});
    ui.onWait = nullptr;
    EXPECT_EQ(s().laenge, 400);
    EXPECT_EQ(s().t, 40) << "the run went on to its end";
    EXPECT_EQ(inputForKey(View::Presentation, Key::Z, true, false)->kind, Input::Undo);

    ui.form.applyLink(readStateFragment("ende=lose&laenge=300").state);
    EXPECT_EQ(ui.form.changesKept(), 0u);
    for (int x = 0; x < 150; ++x)
        ui.user({Input::Area, x});
    EXPECT_EQ(ui.form.changesKept(), Form::kChangesKept);
    for (std::size_t i = 0; i < Form::kChangesKept; ++i)
        ui.user({Input::Undo});
    EXPECT_EQ(s().laenge, 49);
}

// While a slider's new value has not reached the picture, a note says when it will, once (not
// at every position of a drag); it goes when the picture shows the value (the next step, Reset)
// or the slider is back. A run shows the value with its next frame: no note.
TEST_F(FormTest, SaysWhenAChangedSliderReachesThePicture)
{
    ui.user({Input::ScrollF, 11});
    EXPECT_EQ(ui.note, "Frequenz geändert – im Bild ab dem nächsten Schritt (oder bei Reset)");
    ui.user({Input::ScrollF, 12});
    EXPECT_EQ(ui.notes.size(), 1u);
    ui.user({Input::ScrollC, 25});
    EXPECT_EQ(ui.note, "Frequenz und Ausbreitungsgeschwindigkeit geändert – im Bild ab dem "
                       "nächsten Schritt (oder bei Reset)");
    ui.user({Input::Step});
    EXPECT_EQ(ui.note, "");

    ui.user({Input::ScrollC, 26});
    EXPECT_NE(ui.note, "");
    ui.user({Input::ScrollC, 25}); // back to what the picture shows
    EXPECT_EQ(ui.note, "");
    ui.user({Input::ScrollC, 30});
    ui.user({Input::Reset});
    EXPECT_EQ(ui.note, "");

    // Finished: the run is over, and only Reset shows the new value.
    ui.notes.clear();
    int frames = 0;
    ui.onWait = [&] {
        if (++frames == 3)
            ui.post({Input::ScrollF, 15});
    };
    ui.user({Input::Lauf});
    ui.onWait = nullptr;
    EXPECT_TRUE(ui.notes.empty() || ui.notes.back().empty());
    ASSERT_TRUE(s().laeuft);
    ui.user({Input::ScrollF, 16});
    EXPECT_NE(ui.note, "");
}

// With the particles shown, a press on one marks it and leaves the end where it is; beside it
// the press sets the end as always. A link's locked end still lets a particle be marked, and
// Rückgängig takes the marking back. The scene's words say what the marked particle does.
TEST_F(FormTest, APressOnAParticleMarksIt)
{
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    ui.user({Input::Particles, 1});
    for (int i = 0; i < 25; ++i)
        ui.user({Input::Step});
    // At 200 the standing wave has not formed yet (it reaches back to 300).
    EXPECT_NE(ui.form.frameDescription().find("Das markierte Teilchen bei x = 200 px schwingt auf "
                                              "und ab, es wandert nicht mit."),
              std::string::npos)
        << ui.form.frameDescription();
    const int row = kRestRow - valuesAt(s(), 350).auslenkung; // an antinode, at -100
    ui.user({Input::Press, pressPoint(351, row + 2)});
    EXPECT_EQ(s().markiert, 350);
    EXPECT_EQ(s().laenge, 400);
    EXPECT_NE(ui.form.frameDescription().find("Das markierte Teilchen bei x = 350 px schwingt in "
                                              "einem Bauch am weitesten auf und ab, es wandert "
                                              "nicht mit."),
              std::string::npos)
        << ui.form.frameDescription();
    ui.user({Input::Undo});
    EXPECT_EQ(s().markiert, 0);
    ui.user({Input::Press, pressPoint(351, 20)});
    EXPECT_EQ(s().laenge, 351);

    const ReadLink read = readStateFragment("ende=fest&t=25&teilchen=1&sperre=1");
    ASSERT_TRUE(read.ignored.empty());
    ui.form.applyLink(read.state);
    ui.user({Input::Press, pressPoint(300, kRestRow - valuesAt(s(), 300).auslenkung)});
    EXPECT_EQ(s().markiert, 300);
    ui.user({Input::Press, pressPoint(300, 20)});
    EXPECT_EQ(s().laenge, 400);
    // Without the particles a press anywhere sets the end.
    ui.form.applyLink(readStateFragment("ende=fest&t=25").state);
    ui.user({Input::Press, pressPoint(300, kRestRow - valuesAt(s(), 300).auslenkung)});
    EXPECT_EQ(s().laenge, 300);
}

} // namespace
} // namespace wellen

namespace wellen {
namespace {

// The fine tuning hits an eigenfrequency that is no whole number: c = 21 px/klick, L = 300 px
// and a fixed end give f_3 = 3 c / (2 L) = 10.5 Hz, between the scroll bar's 10 and 11. Tuned
// there by keys from a run at 10 Hz, the standing wave grows to what the resonance curve says
// at 10.5 Hz, far beyond the swing at the whole frequencies beside it.
TEST(FineTuning, HitsAnEigenfrequencyBetweenTheWholeOnesAndTheSwingGrowsAsTheCurveSays)
{
    FakeFrontEnd ui;
    ui.form.FormCreate();
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    ui.user({Input::Area, 300});
    ui.user({Input::ScrollC, 21});
    ui.user({Input::SourceReflects, 1}); // damping 5 %
    const auto eigen = eigenfrequencies(ui.form.situationNow(), 10, 11);
    ASSERT_EQ(eigen.size(), 1u);
    EXPECT_DOUBLE_EQ(eigen[0].f, 10.5);
    for (int i = 0; i < 200; ++i)
        ui.user({Input::Step});
    const auto key = inputForKey(View::Window, Key::ArrowRight, false, true);
    ASSERT_TRUE(key.has_value());
    for (int i = 0; i < 5; ++i)
        ui.user(*key);
    EXPECT_EQ(ui.caption(CaptionId::L_f), "Frequenz : 10,5 Hz");
    EXPECT_EQ(ui.positions[0], 10) << "the scroll bar keeps its whole positions";
    EXPECT_EQ(frequencyTenths(ui.form.state()), 105);
    // The swing over a period (10 steps) after the old waves have died away.
    const auto swingAfter = [&](int steps) {
        for (int i = 0; i < steps; ++i)
            ui.user({Input::Step});
        int swing = 0;
        for (int i = 0; i < 10; ++i) {
            ui.user({Input::Step});
            for (int x = 0; x <= 300; ++x)
                swing = std::max(swing, std::abs(ui.form.drawn().state.summe[x]));
        }
        return swing;
    };
    const int resonant = swingAfter(2500);
    const double curve = largestSteadyAmplitude(ui.form.situationNow(), 10.5);
    EXPECT_NEAR(resonant, curve, 0.03 * curve) << "t " << ui.form.state().t;
    EXPECT_GT(curve, 2.5 * largestSteadyAmplitude(ui.form.situationNow(), 10.0));
    EXPECT_NE(ui.form.resonanceDescription().find("Bei f = 10,5 Hz"), std::string::npos)
        << ui.form.resonanceDescription();
    EXPECT_NE(ui.form.presentationInfo().find("f = 10,5 Hz"), std::string::npos);
    // The picture's wavelength is that of 10.5 Hz: 2100 / 10.5 = 200 px.
    EXPECT_EQ(ui.form.drawn().state.lamda, 200);
    // The scroll bar sets a whole f again; the source goes on from the waves it made.
    ui.user({Input::ScrollF, 11});
    EXPECT_EQ(ui.caption(CaptionId::L_f), "Frequenz : 11 Hz");
    EXPECT_EQ(ui.form.state().zehntel, 0);
    EXPECT_GT(swingAfter(0), resonant / 2) << "a detuned resonance decays, it does not vanish";
}

// The keys: 0.1 Hz a press, the scroll bar following to the whole part across a whole hertz,
// held to the scroll bar's range; where nothing resonates a line says why and f stays whole.
TEST(FineTuning, KeysMoveByTenthsWithinTheRange)
{
    for (const View view : {View::Window, View::Presentation}) {
        const auto up = inputForKey(view, Key::ArrowRight, false, true);
        const auto down = inputForKey(view, Key::ArrowLeft, false, true);
        ASSERT_TRUE(up && down);
        EXPECT_EQ(up->kind, Input::FineF);
        EXPECT_EQ(up->value, 1);
        EXPECT_EQ(down->value, -1);
    }
    FakeFrontEnd ui;
    ui.form.FormCreate();
    ui.user({Input::FineF, 1});
    EXPECT_EQ(ui.note, std::string(texts::kFineFrequencyNeedsSource));
    EXPECT_EQ(ui.caption(CaptionId::L_f), "Frequenz : 10 Hz");
    ui.user({Input::Mode, itemOf(kLosesEnde)});
    ui.user({Input::SourceReflects, 1});
    struct Case
    {
        int tenths;
        const char *caption;
        int position;
    };
    for (const Case &k : {Case{-1, "Frequenz : 9,9 Hz", 9}, Case{+3, "Frequenz : 10,2 Hz", 10},
                          Case{-200, "Frequenz : 5 Hz", 5}, Case{-1, "Frequenz : 5 Hz", 5},
                          Case{+152, "Frequenz : 20 Hz", 20}, Case{+1, "Frequenz : 20 Hz", 20},
                          Case{-4, "Frequenz : 19,6 Hz", 19}}) {
        ui.user({Input::FineF, k.tenths});
        EXPECT_EQ(ui.caption(CaptionId::L_f), k.caption) << k.tenths;
        EXPECT_EQ(ui.positions[0], k.position) << k.caption;
        EXPECT_EQ(ui.form.state().f, k.position) << k.caption;
    }
    // Without the reflecting source f is the scroll bar's whole f again.
    ui.user({Input::SourceReflects, 0});
    EXPECT_EQ(ui.caption(CaptionId::L_f), "Frequenz : 19 Hz");
    EXPECT_EQ(frequencyTenths(ui.form.situationNow()), 190);
}

// "Frequenz fein einstellen …" takes "10,5" and "10.5"; what it cannot take it refuses in one
// German sentence and asks again with what was typed, the frequency unchanged; cancelled, nothing
// changes.
TEST(FineTuning, TheDialogRefusesWhatIsNoFrequencyAndLosesNothing)
{
    FakeFrontEnd ui;
    ui.form.FormCreate();
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    ui.user({Input::SourceReflects, 1});
    ui.textAnswers = {"zehn", "25", "10,55", "4,9", " 10,5 Hz"};
    ui.user({Input::FineFrequency});
    ASSERT_EQ(ui.textsOffered.size(), 5u);
    EXPECT_EQ(ui.textsOffered[0], "10");
    EXPECT_EQ(ui.questions[0], std::string(texts::kFineFrequencyQuestion));
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(ui.textsOffered[i], std::string(i == 1   ? "zehn"
                                                  : i == 2 ? "25"
                                                  : i == 3 ? "10,55"
                                                           : "4,9"));
        EXPECT_EQ(
            ui.questions[i].find("„" + ui.textsOffered[i] + "“ ist keine Frequenz von 5 bis 20 Hz"),
            0u)
            << ui.questions[i];
    }
    EXPECT_EQ(ui.caption(CaptionId::L_f), "Frequenz : 10,5 Hz");
    ui.textAnswers = {"12.3", "7"};
    ui.user({Input::FineFrequency});
    EXPECT_EQ(ui.caption(CaptionId::L_f), "Frequenz : 12,3 Hz");
    EXPECT_EQ(ui.positions[0], 12);
    ui.user({Input::FineFrequency}); // "7"
    EXPECT_EQ(ui.caption(CaptionId::L_f), "Frequenz : 7 Hz");
    EXPECT_EQ(ui.textsOffered.back(), "12,3");
    ui.user({Input::FineFrequency}); // cancelled
    EXPECT_EQ(ui.caption(CaptionId::L_f), "Frequenz : 7 Hz");
    for (const char *typed : {"10", "10,3", "10.3", "10,30", " 10.3 Hz", "10,"}) {
        const auto tenths = readFrequencyTenths(typed);
        ASSERT_TRUE(tenths) << typed;
        EXPECT_EQ(*tenths, std::string(typed).find('3') != std::string::npos ? 103 : 100) << typed;
    }
    for (const char *typed : {"", ",5", "10,35", "10..3", "1e1", "-10", "10 3", "ten", "99999"})
        EXPECT_FALSE(readFrequencyTenths(typed)) << typed;
}

// A link keeps the tenths (f=10.5), and reads them with a point or a comma; where nothing can
// resonate, or beyond the range, it says what it did not take.
TEST(FineTuning, TheLinkKeepsTheTenths)
{
    FakeFrontEnd ui;
    ui.form.FormCreate();
    ui.user({Input::Mode, itemOf(kFestesEnde)});
    ui.user({Input::Area, 300});
    ui.user({Input::SourceReflects, 1});
    ui.user({Input::FineF, 5});
    const std::string fragment = stateFragment(ui.form.link());
    EXPECT_EQ(fragment.rfind("f=10.5&", 0), 0u) << fragment;
    FakeFrontEnd other;
    other.form.FormCreate();
    const ReadLink read = readStateFragment(fragment);
    EXPECT_TRUE(read.ignored.empty());
    other.form.applyLink(read.state);
    EXPECT_EQ(other.caption(CaptionId::L_f), "Frequenz : 10,5 Hz");
    EXPECT_EQ(other.positions[0], 10);
    EXPECT_EQ(stateFragment(other.form.link()), fragment);
    // The link's frame: the run at 10.5 Hz from its start, as the one tuned at step 0.
    ui.user({Input::Step});
    other.user({Input::Step});
    EXPECT_EQ(other.form.drawn().state.lamda, 190);
    EXPECT_EQ(ui.form.drawn().state.lamda, 190);
    for (int x = 0; x <= 20; ++x)
        EXPECT_NEAR(other.form.drawn().state.einlaufend[x], ui.form.drawn().state.einlaufend[x], 1)
            << x;
    struct Case
    {
        const char *link;
        int f, zehntel;
        const char *ignored;
    };
    for (const Case &k : {Case{"f=10,5&ende=fest&erreger=1", 10, 5, ""},
                          Case{"f=10.5&ende=fest", 10, 0, "f=10.5 → 10 (Zehntel nur mit erreger=1"},
                          Case{"f=20.5&ende=lose&erreger=1", 20, 0, "f=„20.5“ → 20"},
                          Case{"f=4.5&ende=lose&erreger=1", 5, 0, "f=„4.5“ → 5"},
                          Case{"f=10.55&ende=fest&erreger=1", 10, 0, "f=„10.55“"}}) {
        const ReadLink r = readStateFragment(k.link);
        EXPECT_EQ(r.state.f, k.f) << k.link;
        EXPECT_EQ(r.state.zehntel, k.zehntel) << k.link;
        EXPECT_EQ(ignoredLine(r.ignored).find(k.ignored),
                  *k.ignored ? std::string(texts::kLinkIgnored).size() + 1 : 0u)
            << k.link << ": " << ignoredLine(r.ignored);
    }
}

} // namespace
} // namespace wellen
