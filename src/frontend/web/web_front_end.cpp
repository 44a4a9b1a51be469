// The browser front end of the form: the page's controls and canvas through a few JavaScript
// functions (page.js), the wait as a return to the browser (Asyncify), and the page's queue of
// input handed to the form when it processes pending events.

#include "form/form.h"
#include "form/front_end.h"
#include "picture/svg_canvas.h"

#include <emscripten.h>

#include <cstdint>
#include <string>

// The page's side, defined in page.js. Ids are the enum values of front_end.h.
EM_JS(int, page_position, (int bar), { return pagePosition(bar); });
EM_JS(int, page_set_position, (int bar, int position), { return pageSetPosition(bar, position); });
EM_JS(int, page_item_index, (int group), { return pageItemIndex(group); });
EM_JS(void, page_set_caption, (int control, const char *text),
      { pageSetCaption(control, UTF8ToString(text)); });
EM_JS(void, page_show_frame, (const std::uint32_t *rgba, int bytes, const char *description),
      { pageShowFrame(HEAPU8.subarray(rgba, rgba + bytes), UTF8ToString(description)); });
EM_JS(int, page_next_input, (int *kindAndValue), {
    const input = pageNextInput();
    if (!input)
        return 0;
    HEAP32[kindAndValue >> 2] = input[0];
    HEAP32[(kindAndValue >> 2) + 1] = input[1];
    return 1;
});
EM_JS(void, page_close, (), { pageClose(); });
EM_ASYNC_JS(void, page_wait, (int milliseconds), { await pageWait(milliseconds); });
EM_JS(void, page_save_frame, (const char *name), { pageSaveFrame(UTF8ToString(name)); });
EM_JS(void, page_copy_frame, (), { pageCopyFrame(); });
EM_JS(void, page_save_svg, (const char *name, const char *svg),
      { pageSaveSvg(UTF8ToString(name), UTF8ToString(svg)); });

namespace {

// What the page queues; the same numbers in page.js.
enum Input {
    ScrollF,
    ScrollC,
    ScrollSpeed,
    Lauf,
    Step,
    Reset,
    Ende,
    Mode,
    Direction,
    Area,
    StepBack,
    MoveEnd,
    Save,
    Copy,
    StandingWave,
    SaveSvg
};

class WebFrontEnd final : public wellen::FrontEnd
{
public:
    // Drawn in the byte order of the browser's canvas, so that it shows the pixels as they are.
    wellen::Form form{*this, wellen::PixelOrder::Abgr};

    int position(wellen::ScrollBarId bar) const override
    {
        return page_position(static_cast<int>(bar));
    }
    void setPosition(wellen::ScrollBarId bar, int position) override
    {
        if (page_set_position(static_cast<int>(bar), position))
            changed(bar);
    }
    int itemIndex(wellen::RadioGroupId group) const override
    {
        return page_item_index(static_cast<int>(group));
    }
    void setCaption(wellen::CaptionId control, const std::string &text) override
    {
        page_set_caption(static_cast<int>(control), text.c_str());
    }
    void showFrame() override
    {
        page_show_frame(form.frame().pixels(), wellen::kAreaWidth * wellen::kAreaHeight * 4,
                        form.frameDescription().c_str());
    }
    void wait(int milliseconds) override
    {
        // Back to the browser, which shows the frame and queues input meanwhile.
        page_wait(milliseconds);
    }
    void processEvents() override
    {
        int input[2];
        while (page_next_input(input))
            deliver(input[0], input[1]);
    }
    void closeWindow() override { page_close(); }

private:
    void changed(wellen::ScrollBarId bar)
    {
        switch (bar) {
        case wellen::ScrollBarId::SB_f:
            return form.SB_fChange();
        case wellen::ScrollBarId::SB_c:
            return form.SB_cChange();
        case wellen::ScrollBarId::SB_speed:
            return form.SB_speedChange();
        }
    }

    // The page has already applied a scroll bar's or radio group's new value when it hands
    // the input over; a value that did not change is not handed over.
    void deliver(int kind, int value)
    {
        switch (kind) {
        case ScrollF:
            return changed(wellen::ScrollBarId::SB_f);
        case ScrollC:
            return changed(wellen::ScrollBarId::SB_c);
        case ScrollSpeed:
            return changed(wellen::ScrollBarId::SB_speed);
        case Lauf:
            return form.b_laufClick();
        case Step:
            return form.b_stepClick();
        case Reset:
            return form.b_resetClick();
        case Ende:
            return form.b_endeClick();
        case Mode:
            return form.RG1Click();
        case Direction:
            return form.RG2Click();
        case Area:
            return form.PB1MouseDown(value, 0);
        case StepBack:
            return form.stepBack();
        case MoveEnd:
            return form.moveEnd(value);
        case Save:
            return page_save_frame((form.fileStem() + ".png").c_str());
        case Copy:
            return page_copy_frame();
        case StandingWave:
            return form.setStandingWaveGoesOn(value != 0);
        case SaveSvg:
            return saveSvg();
        }
    }

    // The frame shown, as vectors.
    void saveSvg()
    {
        const wellen::Form::DrawnFrame drawn = form.drawnFrame();
        const std::string svg = wellen::frameSvg(drawn.state, drawn.mode, drawn.direction);
        page_save_svg((form.fileStem() + ".svg").c_str(), svg.c_str());
    }
};

WebFrontEnd *frontEnd = nullptr;

} // namespace

extern "C" {

// Creates the form and runs FormCreate; the page calls it once, as it would run the window.
EMSCRIPTEN_KEEPALIVE void wellen_start()
{
    static WebFrontEnd front;
    frontEnd = &front;
    front.form.FormCreate();
}

// Hands the page's queued input to the form; the page calls it only while no handler runs.
EMSCRIPTEN_KEEPALIVE void wellen_run_pending()
{
    if (frontEnd != nullptr)
        frontEnd->processEvents();
}

} // extern "C"
