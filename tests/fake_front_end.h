#pragma once

#include "form/form.h"
#include "form/texts.h"
#include "picture/frame.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wellen::test {

using Input = wellen::Input;

/// A front end without a toolkit: controls as plain values, waits only recorded, and a scripted
/// queue of input that it hands to the form when the form processes pending events.
class FakeFrontEnd final : public FrontEnd
{
public:
    Form form{*this};
    std::array<int, 3> positions{barSpec(ScrollBarId::SB_f).layoutPosition,
                                 barSpec(ScrollBarId::SB_c).layoutPosition,
                                 barSpec(ScrollBarId::SB_speed).layoutPosition};
    std::array<int, 2> items{0, 0};
    std::array<bool, 2> groupEnabled{true, true};
    std::array<std::string, 3> captions{std::string(barSpec(ScrollBarId::SB_f).caption),
                                        std::string(barSpec(ScrollBarId::SB_c).caption),
                                        std::string(texts::kZeichne)};
    std::deque<Input> queue;
    std::vector<int> waits;
    int framesShown = 0;
    bool closed = false;
    /// What "Stehende Welle weiterlaufen lassen" shows.
    std::vector<std::string> announced;
    std::vector<int> announcedAt; ///< the milliseconds waited in all when each was said
    int waited = 0;
    std::vector<int> asked;    ///< the numbers offered by askNumber
    std::optional<int> answer; ///< its answer; nullopt: cancelled
    std::string note;
    std::vector<std::string> notes; ///< every note shown, in order
    std::map<Input::Kind, bool> optionsShown;
    /// The commands handed to the front end, in order.
    std::vector<Input::Kind> commands;
    /// Runs at each wait, after it is recorded: the place to queue input for the run loop.
    std::function<void()> onWait;
    /// Runs after each frame shown.
    std::function<void()> onFrame;
    /// Runs before each input is handed to the form.
    std::function<void(const Input &)> onDeliver;

    /// Input while no handler runs: handed to the form at once, then whatever it queued.
    void user(Input input)
    {
        deliver(input);
        processEvents();
    }
    void post(Input input) { queue.push_back(input); }

    const std::string &caption(CaptionId id) const { return captions[index(id)]; }
    int position(ScrollBarId bar) const override { return positions[index(bar)]; }
    void setPosition(ScrollBarId bar, int position) override
    {
        const BarSpec &setting = barSpec(bar);
        position = std::clamp(position, setting.minimum, setting.maximum);
        if (position == positions[index(bar)])
            return;
        positions[index(bar)] = position;
        form.handle({static_cast<Input::Kind>(Input::ScrollF + static_cast<int>(bar)), position});
    }
    int itemIndex(RadioGroupId group) const override { return items[index(group)]; }
    void setItemIndex(RadioGroupId group, int item) override { items[index(group)] = item; }
    void setGroupEnabled(RadioGroupId group, bool enabled) override
    {
        groupEnabled[index(group)] = enabled;
    }
    void setCaption(CaptionId control, const std::string &text) override
    {
        captions[index(control)] = text;
    }
    void showFrame() override
    {
        ++framesShown;
        if (onFrame)
            onFrame();
    }
    void wait(int milliseconds) override
    {
        waits.push_back(milliseconds);
        waited += milliseconds;
        if (onWait)
            onWait();
    }
    void processEvents() override
    {
        while (!queue.empty()) {
            const Input input = queue.front();
            queue.pop_front();
            deliver(input);
        }
    }
    void closeWindow() override
    {
        closed = true;
        form.windowClosed();
    }
    void showOption(Input::Kind option, bool on) override { optionsShown[option] = on; }
    void showNote(const std::string &text) override
    {
        note = text;
        notes.push_back(text);
    }
    /// The clock: the milliseconds waited so far.
    std::int64_t milliseconds() override { return waited; }
    void announce(const std::string &text) override
    {
        announced.push_back(text);
        announcedAt.push_back(waited);
    }
    std::optional<int> askNumber(const std::string &, const std::string &, int, int,
                                 int offered) override
    {
        asked.push_back(offered);
        return answer;
    }
    /// The texts askText was offered and its answers, one a question (none left: cancelled).
    std::vector<std::string> textsOffered;
    std::vector<std::string> questions;
    std::deque<std::string> textAnswers;
    std::optional<std::string> askText(const std::string &, const std::string &question,
                                       const std::string &offered) override
    {
        textsOffered.push_back(offered);
        questions.push_back(question);
        if (textAnswers.empty())
            return std::nullopt;
        std::string given = textAnswers.front();
        textAnswers.pop_front();
        return given;
    }
    void runCommand(Input::Kind command) override { commands.push_back(command); }

    /// Hands one input to the form as the toolkit would: a closed window takes none, a radio
    /// item already selected runs nothing.
    void deliver(const Input &input)
    {
        if (closed)
            return;
        if (onDeliver)
            onDeliver(input);
        switch (input.kind) {
        case Input::ScrollF:
        case Input::ScrollC:
        case Input::ScrollSpeed:
            return setPosition(static_cast<ScrollBarId>(input.kind - Input::ScrollF), input.value);
        case Input::Mode:
        case Input::Direction: {
            int &selected = items[input.kind == Input::Mode ? 0 : 1];
            if (selected == input.value)
                return;
            selected = input.value;
            break;
        }
        default:
            break;
        }
        form.handle(input);
    }

    /// True if the form's frame is what the picture draws for the state and radio groups now.
    bool frameIsCurrent() const
    {
        WaveState copy = form.state();
        RasterCanvas fresh;
        redraw(fresh, copy, form.endMode(), directionOf(items[1]));
        return std::memcmp(fresh.pixels(), form.frame().pixels(),
                           sizeof(Rgb) * kAreaWidth * kAreaHeight)
               == 0;
    }

private:
    template<class Id>
    static std::size_t index(Id id)
    {
        return static_cast<std::size_t>(id);
    }
};

} // namespace wellen::test
