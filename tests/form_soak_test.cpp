// Soak test of the form's behaviour: a million seeded random inputs through a fake front end,
// delivered at once or queued during the waits so that runs nest, with the waits only recorded.
// After every input the run state must hold together; a sample of the frames shown is compared
// with a fresh drawing. The seed is printed; rerun one with WELLEN_SOAK_SEED=<seed>.

#include "fake_front_end.h"
#include "texts/fine_frequency.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

namespace wellen {
namespace {

using test::FakeFrontEnd;
using test::Input;

// A million, or WELLEN_SOAK_INPUTS (the sanitizer build takes fewer).
long soakInputs()
{
    const char *given = std::getenv("WELLEN_SOAK_INPUTS");
    return given ? std::strtol(given, nullptr, 10) : 1'000'000;
}
const long kInputs = soakInputs();

std::uint32_t soakSeed()
{
    if (const char *given = std::getenv("WELLEN_SOAK_SEED"))
        return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
    return std::random_device{}();
}

class Soak
{
public:
    explicit Soak(std::uint32_t seed)
        : seed_(seed)
        , rng_(seed)
    { }

    // Runs the inputs; returns an empty string or the first fault found.
    std::string run()
    {
        while (sent_ < kInputs && fault_.empty()) {
            open();
            while (sent_ < kInputs && fault_.empty() && !ui_->closed)
                ui_->user(randomInput());
        }
        return fault_;
    }

    long sent() const { return sent_; }
    long frames() const { return frames_; }
    long framesCompared() const { return compared_; }

private:
    // A fresh window with the start values; "Ende" closes the last one.
    void open()
    {
        ui_ = std::make_unique<FakeFrontEnd>();
        ui_->onDeliver = [this](const Input &input) {
            ++sent_;
            mayReset_ = mayReset_ || input.kind == Input::Reset || input.kind == Input::Mode
                        || input.kind == Input::Direction;
            mayStepBack_ += input.kind == Input::StepBack;
        };
        ui_->onFrame = [this] {
            // A drawing costs about as much as the frame itself: compare one frame in 97.
            // Where the source keeps a history the frame is the medium's own after a turn, not a
            // fresh drawing of the state.
            if (++frames_ % 97 == 0 && !SourceHistory::keepsHistory(ui_->form.situationNow())) {
                ++compared_;
                if (!ui_->frameIsCurrent())
                    fail("the frame shown is not the frame of the current state");
            }
        };
        ui_->onWait = [this] {
            check("at a wait");
            if (pick(4) == 0) {
                for (int n = pick(3) + 1; n > 0; --n)
                    ui_->post(randomInput());
            }
        };
        ui_->onDeliver({Input::Reset}); // FormCreate sets t, as a reset does
        --sent_;
        ui_->form.FormCreate();
        lastT_ = ui_->form.state().t;
        mayReset_ = false;
        mayStepBack_ = 0;
        check("after FormCreate");
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    Input randomInput()
    {
        switch (pick(13)) {
        case 0:
        case 1:
            return {Input::Lauf};
        case 2:
            return {Input::Step};
        case 3:
            return {Input::Reset};
        case 4:
            // "Ende" is rare: it closes the window. The standing wave going on is switched now
            // and then; while it is on, runs end only by input.
            if (pick(2000) == 0)
                return {Input::Quit};
            return pick(40) == 0 ? Input{Input::StandingWave, pick(2)} : Input{Input::Step};
        case 5:
            return {Input::Mode, pick(3)};
        case 6:
            return {Input::Direction, pick(2)};
        case 7:
            return {Input::ScrollF, between(3, 22)};
        case 8:
            return {Input::ScrollC, between(3, 42)};
        case 9:
            // The pause is recorded, not waited: any value is cheap.
            return {Input::ScrollSpeed, between(0, 301)};
        case 10:
            return {Input::Area, between(-400, 1100)};
        case 11:
            // Now and then a lesson option switched on, off or over.
            if (pick(15) == 0) {
                constexpr Input::Kind options[]
                    = {Input::Pulse, Input::Nodes, Input::Seconds, Input::SourceReflects};
                return {options[pick(4)], pick(3) - 1};
            }
            // The fine tuning's keys, which act where the source reflects.
            if (pick(4) == 0)
                return {Input::FineF, pick(2) == 0 ? 1 : -1};
            return {Input::StepBack};
        default:
            return {Input::MoveEnd, pick(2) == 0 ? 10 : -10};
        }
    }

    void check(const char *where)
    {
        if (!fault_.empty())
            return;
        const WaveState &s = ui_->form.state();
        std::ostringstream why;
        const std::string &lauf = ui_->caption(CaptionId::b_lauf);
        if (s.laenge < 0 || s.laenge > 649)
            why << "laenge " << s.laenge << " out of 0..649";
        else if ((lauf == "Stop") != s.laeuft || (lauf != "Stop" && lauf != "Zeichne"))
            why << "caption '" << lauf << "' with laeuft " << s.laeuft;
        else if (s.f != ui_->positions[0] || s.c != ui_->positions[1]
                 || s.pause != ui_->positions[2])
            why << "f, c, pause differ from their scroll bars";
        else if (ui_->caption(CaptionId::L_f)
                     != "Frequenz : " + hertzText(frequencyTenths(ui_->form.situationNow())) + " Hz"
                 || ui_->caption(CaptionId::L_c)
                        != (s.sekunden ? "Ausbreitungsgeschw. : "
                                       : "Ausbreitungsgeschwindigkeit : ")
                               + std::to_string(s.c) + " px/klick"
                               + (s.sekunden ? " = " + std::to_string(100 * s.c) + " px/s" : ""))
            why << "labels do not show f and c";
        else if (s.t < 0)
            why << "t " << s.t << " below 0";
        // t drops through "Reset" or a radio change, or by one through each step back.
        else if (s.t < lastT_ && !mayReset_ && s.t < lastT_ - mayStepBack_)
            why << "t dropped from " << lastT_ << " to " << s.t << " without a reset";
        if (!why.str().empty())
            return fail(where, why.str());
        lastT_ = s.t;
        mayReset_ = false;
        mayStepBack_ = 0;
    }

    void fail(const char *where, const std::string &what = {})
    {
        std::ostringstream text;
        text << "seed " << seed_ << ", input " << sent_ << ", " << where << ": " << what;
        fault_ = text.str();
    }

    std::uint32_t seed_;
    std::mt19937 rng_;
    std::unique_ptr<FakeFrontEnd> ui_;
    long sent_ = 0;
    long frames_ = 0;
    long compared_ = 0;
    std::int32_t lastT_ = 0;
    bool mayReset_ = false;
    int mayStepBack_ = 0;
    std::string fault_;
};

TEST(FormSoak, RandomInputKeepsTheRunStateConsistent)
{
    const std::uint32_t seed = soakSeed();
    std::cout << "soak seed " << seed << " (rerun with WELLEN_SOAK_SEED=" << seed << ")\n";
    Soak soak(seed);
    const auto start = std::chrono::steady_clock::now();
    const std::string fault = soak.run();
    const auto seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << soak.sent() << " inputs, " << soak.frames() << " frames (" << soak.framesCompared()
              << " compared) in " << seconds << " s\n";
    EXPECT_TRUE(fault.empty()) << fault;
    EXPECT_GE(soak.sent(), kInputs);
}

} // namespace
} // namespace wellen
