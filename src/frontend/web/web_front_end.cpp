// The browser front end of the form: the page's controls and canvas through a few JavaScript
// functions (exported by the page's modules), the wait as a return to the browser (Asyncify),
// and the page's queue of input handed to the form when it processes pending events.

#include "form/form.h"
#include "form/front_end.h"
#include "form/keys.h"
#include "form/menu.h"
#include "form/sequence.h"
#include "form/state_link.h"
#include "form/texts.h"
#include "model/wave.h"
#include "picture/frame.h"
#include "picture/print_picture.h"
#include "picture/raster_canvas.h"
#include "picture/resonance_curve.h"
#include "picture/scaled_view.h"
#include "picture/vector_picture.h"
#include "picture/worksheet.h"
#include "share/share_link.h"
#include "texts/catalog.h"
#include "texts/fine_frequency.h"

#include "browser_vectors.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The page's side, exported by its modules (controls.js, frame.js, queue.js, dialogs.js and
// others). Ids are the enum values of front_end.h.
EM_JS(int, page_position, (int bar), { return pagePosition(bar); });
EM_JS(int, page_set_position, (int bar, int position), { return pageSetPosition(bar, position); });
EM_JS(int, page_item_index, (int group), { return pageItemIndex(group); });
EM_JS(void, page_set_item_index, (int group, int index), { pageSetItemIndex(group, index); });
EM_JS(void, page_set_group_enabled, (int group, bool enabled),
      { pageSetGroupEnabled(group, enabled); });
EM_JS(void, page_set_caption, (int control, const char *text),
      { pageSetCaption(control, UTF8ToString(text)); });
EM_JS(void, page_show_frame,
      (const std::uint32_t *rgba, int bytes, const char *description, const char *drawn), {
          pageShowFrame(HEAPU8.subarray(rgba, rgba + bytes), UTF8ToString(description),
                        UTF8ToString(drawn));
      });
// Sets the drawing area up for a picture of the frame's width and this height: 0 where it shows
// the frame's pixels, else 1 for vectors.
EM_JS(int, page_begin_vectors, (double height), { return pageBeginVectors(height); });
EM_JS(double, page_text_scale, (), { return pageTextScale(); });
EM_JS(void, page_frame_shown, (const char *description, const char *drawn),
      { pageFrameShown(UTF8ToString(description), UTF8ToString(drawn)); });
EM_JS(int, page_next_input, (int *kindAndValue), {
    const input = pageNextInput();
    if (!input)
        return 0;
    HEAP32[kindAndValue >> 2] = input[0];
    HEAP32[(kindAndValue >> 2) + 1] = input[1];
    return 1;
});
EM_JS(void, page_close, (), { pageClose(); });
EM_JS(void, page_show_link, (const char *fragment), { pageShowLink(UTF8ToString(fragment)); });
EM_JS(void, page_show_option, (const char *input, bool on),
      { pageShowOption(UTF8ToString(input), on); });
// Waits until the moment `until` of the page's clock: 0 then, or 1 earlier where the screen
// refreshes and the last frame made is to be put on it now (the wait goes on after).
EM_ASYNC_JS(int, page_wait, (double until), { return await pageWait(until); });
EM_JS(double, page_now, (), { return performance.now(); });
// A frame is made: 1 where it is put on the canvas now, 0 where it waits for the screen to
// refresh (the page puts the newest made by then).
EM_JS(int, page_may_show, (), { return pageMayShow(); });
// The frame's PNG to the clipboard.
EM_JS(void, page_copy_png, (const char *bytes, int size),
      { pageCopyPng(HEAPU8.slice(bytes, bytes + size)); });
EM_JS(void, page_save_bytes, (const char *name, const char *bytes, int size, const char *type), {
    pageSaveBytes(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size), UTF8ToString(type));
});
// A file handed to the page in pieces as it is made (the animation, which may be larger than the
// program's fixed memory): appended, then saved under its name or dropped.
EM_JS(void, page_append_bytes, (const char *bytes, int size),
      { pageAppendBytes(HEAPU8.slice(bytes, bytes + size)); });
EM_JS(void, page_save_appended, (const char *name, const char *type),
      { pageSaveAppended(UTF8ToString(name), UTF8ToString(type)); });
EM_JS(void, page_drop_appended, (), { pageDropAppended(); });
// Shows how far the work has come and lets the browser paint and take a click on "Abbrechen":
// 1 to go on, 0 when cancelled; total 0 ends the display.
EM_ASYNC_JS(int, page_progress, (int done, int total), { return await pageProgress(done, total); });
EM_JS(void, page_show_dialog, (const char *id), { pageShowDialog(UTF8ToString(id)); });
// Asks for a place from 0 to last, offering one: the place, or -1 when cancelled.
EM_ASYNC_JS(int, page_ask_place, (int last, int offered),
            { return await pageAskPlace(last, offered); });
EM_JS(void, page_present, (bool on), { pagePresent(on); });
EM_JS(void, page_show_info, (const char *text), { pageShowInfo(UTF8ToString(text)); });
EM_JS(void, page_show_resonance, (bool on), { pageShowResonance(on); });
EM_JS(void, page_show_resonance_curve, (const char *svg, const char *description),
      { pageShowResonanceCurve(UTF8ToString(svg), UTF8ToString(description)); });
// The probes' chart below the drawing area: shown or not, and set up for the vectors drawn next.
EM_JS(void, page_show_chart, (bool on, double height), { pageShowChart(on, height); });
EM_JS(void, page_begin_chart, (double height, const char *said),
      { pageBeginChart(height, UTF8ToString(said)); });
// Asks for a worksheet's four moments, offering some: the answer as UTF-8 in buffer (size bytes)
// and 1, or 0 when cancelled.
EM_ASYNC_JS(int, page_ask_steps, (const char *offered, char *buffer, int size), {
    const answer = await pageAskSteps(UTF8ToString(offered));
    if (typeof answer != 'string')
        return 0;
    const bytes = new TextEncoder().encode(answer);
    const length = Math.min(bytes.length, size - 1);
    HEAPU8.set(bytes.subarray(0, length), buffer);
    HEAPU8[buffer + length] = 0;
    return 1;
});
// Asks for a line of text with a title and a question, offering one: the answer as UTF-8 in
// buffer (size bytes) and 1, or 0 when cancelled.
EM_ASYNC_JS(int, page_ask_text,
            (const char *title, const char *question, const char *offered, char *buffer, int size),
            {
                const answer = await pageAskText(UTF8ToString(title), UTF8ToString(question),
                                                 UTF8ToString(offered));
                if (typeof answer != 'string')
                    return 0;
                const bytes = new TextEncoder().encode(answer);
                const length = Math.min(bytes.length, size - 1);
                HEAPU8.set(bytes.subarray(0, length), buffer);
                HEAPU8[buffer + length] = 0;
                return 1;
            });
// Asks for a whole number from minimum to maximum, offering one: the number, or minimum - 1 when
// cancelled.
EM_ASYNC_JS(int, page_ask_number,
            (const char *title, const char *question, int minimum, int maximum, int offered), {
                return await pageAskNumber(UTF8ToString(title), UTF8ToString(question), minimum,
                                           maximum, offered);
            });
// Asks how to separate the values: -1 cancelled, 0 by commas, 1 for German spreadsheets.
EM_ASYNC_JS(int, page_ask_csv, (), { return await pageAskCsv(); });
// Asks how to save the picture for print: -1 cancelled, 0 as SVG, else the PNG's width.
EM_ASYNC_JS(int, page_ask_print, (int offered), { return await pageAskPrint(offered); });
EM_JS(void, page_save_print_png, (const char *name, const char *svg, int width, int height),
      { pageSavePrintPng(UTF8ToString(name), UTF8ToString(svg), width, height); });
// The pending link's fragment (or a sequence's file) into buffer (size bytes): its length and
// 1, or 0 when none is pending.
EM_JS(int, page_take_link, (char *buffer, int size), {
    const bytes = pageTakeLink();
    if (!bytes)
        return 0;
    const length = Math.min(bytes.length, size - 1);
    HEAPU8.set(bytes.subarray(0, length), buffer);
    HEAPU8[buffer + length] = 0;
    return length + 1;
});
// "Link teilen …": an address typed in the dialog (1, or 0 when none), the page's address (its
// own when served, else the one set; empty when none), keeping a checked one, and the dialog.
EM_JS(int, page_share_typed, (char *buffer, int size), {
    const text = pageShareTyped();
    if (typeof text != 'string')
        return 0;
    stringToUTF8(text, buffer, size);
    return 1;
});
EM_JS(int, page_share_address, (char *buffer, int size), {
    stringToUTF8(pageShareAddress(), buffer, size);
    return 1;
});
EM_JS(bool, page_share_served, (), { return pageShareServed(); });
EM_JS(void, page_keep_share_address, (const char *address),
      { pageKeepShareAddress(UTF8ToString(address)); });
EM_JS(void, page_show_share,
      (const char *link, const char *svg, const char *note, const char *address, bool served), {
          pageShowShare(UTF8ToString(link), UTF8ToString(svg), UTF8ToString(note),
                        UTF8ToString(address), served);
      });
// The lesson's sequence: its file chosen, its link shown, how many situations it holds (for the
// presentation's buttons), and what the tab keeps as the situation prepared.
EM_JS(void, page_open_sequence, (), { pageOpenSequence(); });
EM_JS(void, page_show_sequence_link, (const char *fragment),
      { pageShowSequenceLink(UTF8ToString(fragment)); });
EM_JS(void, page_show_sequence, (int count), { pageShowSequence(count); });
EM_JS(void, page_keep_prepared, (const char *fragment),
      { pageKeepPrepared(UTF8ToString(fragment)); });
EM_JS(void, page_show_link_note, (const char *note), { pageShowLinkNote(UTF8ToString(note)); });
EM_JS(void, page_announce, (const char *text), { pageAnnounce(UTF8ToString(text)); });
EM_JS(void, page_show_message, (const char *title, const char *text),
      { pageShowMessage(UTF8ToString(title), UTF8ToString(text)); });

namespace {

// What the page's queue holds in place of an input when the address's fragment was changed.
constexpr int kLinkInput = -1;

// The frame's texts are 11 px of the drawing area.
constexpr double kFrameText = 11.0;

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
            form.handle(
                {static_cast<wellen::Input::Kind>(wellen::Input::ScrollF + static_cast<int>(bar)),
                 position});
    }
    void setItemIndex(wellen::RadioGroupId group, int index) override
    {
        page_set_item_index(static_cast<int>(group), index);
    }
    void setGroupEnabled(wellen::RadioGroupId group, bool enabled) override
    {
        page_set_group_enabled(static_cast<int>(group), enabled);
    }
    int itemIndex(wellen::RadioGroupId group) const override
    {
        return page_item_index(static_cast<int>(group));
    }
    void setCaption(wellen::CaptionId control, const std::string &text) override
    {
        page_set_caption(static_cast<int>(control), text.c_str());
        showInfo();
    }
    void showFrame() override
    {
        // At the fastest playback the screen cannot show every frame: a frame made before the
        // last one put has reached it waits for the next refresh, where only the newest is put.
        if (page_may_show())
            present();
    }

    // The frame made last, on the canvas now: as pixels, or as vectors for the drawing area's
    // size, with its description and record.
    void present()
    {
        showLink();
        showResonance(false);
        showChart();
        const wellen::Scene &drawn = form.drawn();
        const std::string record = drawnRecord(drawn);
        // Shown at another size than its pixels: the same frame drawn again as vectors, in the
        // presentation laid out for the back row.
        // On a phone's narrow column laid out the same way, its texts as large as the page's.
        const double textScale = presenting_ ? 1.0 : page_text_scale();
        pictureOffset_ = 0;
        if (presenting_ || textScale > 1.0) {
            const wellen::VectorPicture picture
                = presenting_ ? form.presentationPicture()
                              : wellen::scaledFrame(drawn, wellen::ViewLayout::BackRow,
                                                    kFrameText * textScale, 1.25 * textScale);
            if (!presenting_)
                pictureOffset_ = wellen::backRowOffset(drawn, kFrameText * textScale);
            page_begin_vectors(picture.height);
            playVectors(picture);
            page_frame_shown(form.frameDescription().c_str(), record.c_str());
            return;
        }
        if (page_begin_vectors(wellen::kAreaHeight)) {
            drawVectors(drawn);
            page_frame_shown(form.frameDescription().c_str(), record.c_str());
            return;
        }
        page_show_frame(form.frame().pixels(), wellen::kAreaWidth * wellen::kAreaHeight * 4,
                        form.frameDescription().c_str(), record.c_str());
    }

    // What a frame was drawn from, for tests and curious teachers: its parameters, and the
    // options that change it as wellen-frame's flags.
    static std::string drawnRecord(const wellen::Scene &scene)
    {
        const wellen::WaveState &drawn = scene.state;
        std::string flags;
        // The scale a run has reached, as the tool takes it.
        if (drawn.massstab == 0 && scene.scale > 1)
            flags = "\"--scale\",\"" + std::to_string(scene.scale) + "\"";
        for (const wellen::MenuEntry &entry : wellen::menuEntries()) {
            if (entry.flag && entry.redraws && entry.toolFlag && drawn.*entry.flag)
                flags += std::string(flags.empty() ? "" : ",") + "\"--" + entry.toolFlag + "\"";
            // With the source reflecting, no damping is a choice of its own (it starts at 5 %).
            if (entry.number && entry.toolFlag
                && (drawn.*entry.number != 0
                    || (entry.number == &wellen::Situation::daempfung && drawn.erreger)))
                flags += std::string(flags.empty() ? "" : ",") + "\"--" + entry.toolFlag + "\",\""
                         + std::to_string(drawn.*entry.number) + "\"";
        }
        return "{\"f\":" + wellen::hertzText(wellen::frequencyTenths(drawn), '.')
               + ",\"c\":" + std::to_string(drawn.c) + ",\"t\":" + std::to_string(drawn.t)
               + ",\"laenge\":" + std::to_string(drawn.laenge)
               + ",\"end\":" + std::to_string(wellen::itemOf(drawn.ende)) + ",\"direction\":"
               + std::to_string(wellen::itemOf(drawn.richtung)) + ",\"flags\":[" + flags + "]}";
    }

    // The frame drawn as vectors, onto the canvas the page has set up for them; nothing but the
    // background before the form has drawn its first frame.
    static void drawVectors(const wellen::Scene &drawn)
    {
        playVectors(wellen::scaledFrame(drawn, wellen::ViewLayout::Area));
    }

    // The work of the next `frames` steps of a run, on copies, shown nowhere; as vectors too
    // when the page draws them (onto a canvas of its own meanwhile). Browsers first compile the
    // program quickly and compile what runs often again, optimized, in the background: done
    // while the page waits for its first input, so that this does not fall into the first run.
    // Returns the length of the texts made, so that none of the work is left out.
    int warmUp(int frames, bool vectors)
    {
        if (form.drawn().empty())
            return 0;
        const auto step = std::make_unique<wellen::Scene>(form.drawn());
        wellen::WaveState &state = step->state;
        const auto raster = std::make_unique<wellen::RasterCanvas>(wellen::PixelOrder::Abgr);
        std::size_t made = 0;
        for (int i = 0; i < frames; ++i) {
            state.t = wellen::stepAfter(state.t);
            wellen::redraw(*raster, state, state.ende, state.richtung, *step);
            if (vectors)
                drawVectors(*step);
            made += drawnRecord(*step).size() + form.frameDescription().size()
                    + wellen::stateFragment(form.link()).size() + form.presentationInfo().size();
        }
        return static_cast<int>(made);
    }

    void wait(int milliseconds) override
    {
        sinceResonance_ += milliseconds;
        // Back to the browser, which queues input meanwhile, and at each refresh of the screen
        // puts the frame that waits for it.
        const double until = page_now() + milliseconds;
        while (page_wait(until) != 0)
            present();
    }
    void processEvents() override
    {
        // The page has already applied a scroll bar's or radio group's new value when it hands
        // the input over; a value that did not change is not handed over.
        int input[2];
        while (page_next_input(input)) {
            if (input[0] == kLinkInput) {
                applyPendingLink();
                continue;
            }
            form.handle(frameInput({static_cast<wellen::Input::Kind>(input[0]), input[1]}));
            showInfo();
            showLink();
        }
    }
    void closeWindow() override { page_close(); }

    // A press on the picture shown, at the point of the drawing area there: the page has it in
    // the picture's units, whose rows lie below a caption band where the picture has one.
    int framePress(int pressed) const
    {
        const int x = wellen::pressX(pressed);
        const int y = wellen::pressY(pressed);
        return presenting_
                   ? form.presentationPress(x, y)
                   : wellen::pressPoint(x, static_cast<int>(std::floor(y - pictureOffset_)));
    }
    wellen::Input frameInput(wellen::Input input) const
    {
        if (input.kind == wellen::Input::Press)
            input.value = framePress(input.value);
        return input;
    }
    // Whether a press there would grab a probe or the ruler's end.
    bool grabs(int x, int y) const
    {
        const int press = framePress(wellen::pressPoint(x, y));
        return form.handleAt(wellen::pressX(press), wellen::pressY(press))
               != wellen::Form::Handle::None;
    }

    // The situation of the address's fragment the page holds, read leniently; the parts not
    // taken are said in one line below the drawing area. It becomes the situation to return to,
    // unless the page says it is only the one shown ('c': a reload's, whose prepared link the
    // tab keeps).
    void applyPendingLink()
    {
        // A sequence's file (one byte more than it may have, to tell it is larger), or 4000
        // characters of a fragment, each at most three bytes; the two bytes before them.
        static char buffer[wellen::kLargestSequenceFile + 8];
        const int taken = page_take_link(buffer, sizeof buffer);
        if (taken < 3)
            return;
        const std::string_view text(buffer + 2, static_cast<std::size_t>(taken - 3));
        if (buffer[1] == 'f') {
            const std::vector<std::string> errors = form.openSequence(text);
            if (!errors.empty())
                page_show_message(std::string(wellen::texts::kOpenSequence).c_str(),
                                  wellen::sequenceErrorLine(errors).c_str());
            return;
        }
        if (wellen::isSequenceFragment(text)) {
            const std::vector<std::string> errors
                = buffer[0] == '1'
                      ? std::vector<std::string>{std::string(wellen::texts::kSequenceLinkBroken)}
                      : form.openSequenceLink(text);
            if (!errors.empty())
                page_show_link_note(wellen::sequenceErrorLine(errors).c_str());
            return;
        }
        wellen::ReadLink read = wellen::readStateFragment(text);
        // The address was cut: the rest of it, as the link's reader names what it did not take.
        const std::string rest(wellen::T("der Rest"));
        if (buffer[0] == '1' && (read.ignored.empty() || read.ignored.back() != rest))
            read.ignored.push_back(rest);
        form.applyLink(read.state, buffer[1] != 'c');
        page_show_link_note(wellen::ignoredLine(read.ignored).c_str());
    }
    void showNote(const std::string &text) override { page_show_link_note(text.c_str()); }
    std::optional<int> askNumber(const std::string &title, const std::string &question, int minimum,
                                 int maximum, int offered) override
    {
        const int value
            = page_ask_number(title.c_str(), question.c_str(), minimum, maximum, offered);
        if (value < minimum || value > maximum)
            return std::nullopt;
        return value;
    }
    std::optional<std::string> askText(const std::string &title, const std::string &question,
                                       const std::string &offered) override
    {
        static char answer[1024]; // a title's 80 letters, four bytes each at the most
        if (!page_ask_text(title.c_str(), question.c_str(), offered.c_str(), answer, sizeof answer))
            return std::nullopt;
        return std::string(answer);
    }
    void announce(const std::string &text) override { page_announce(text.c_str()); }
    std::int64_t milliseconds() override { return static_cast<std::int64_t>(emscripten_get_now()); }
    void showOption(wellen::Input::Kind option, bool on) override
    {
        page_show_option(std::string(wellen::inputName(option)).c_str(), on);
        showInfo();
        if (option == wellen::Input::ResonanceCurve) {
            page_show_resonance(on);
            showResonance(true);
        }
    }

    // The resonance curve below the drawing area, where it is shown: drawn again after a
    // command, during a run at most four times a second (its points grow with every frame).
    void showResonance(bool now)
    {
        if (!form.state().resonanz || (!now && form.state().laeuft && sinceResonance_ < 250))
            return;
        sinceResonance_ = 0;
        page_show_resonance_curve(wellen::vectorSvg(form.resonancePicture()).c_str(),
                                  form.resonanceDescription().c_str());
    }
    void runCommand(wellen::Input::Kind command) override
    {
        switch (command) {
        case wellen::Input::SavePicture:
            return save(form.framePng());
        case wellen::Input::SaveSvg:
            return save(form.frameSvg());
        case wellen::Input::CopyPicture:
            return copyFrame();
        case wellen::Input::SaveValues:
            return saveValues();
        case wellen::Input::SaveValuesOverTime:
            return saveValuesOverTime();
        case wellen::Input::SaveAnimation:
            return saveAnimation();
        case wellen::Input::SavePrintPicture:
            return savePrintPicture();
        case wellen::Input::SaveWorksheet:
            return saveWorksheet();
        case wellen::Input::Presentation:
            presenting_ = true;
            page_present(true);
            return present();
        case wellen::Input::LeavePresentation:
            presenting_ = false;
            page_present(false);
            return present();
        case wellen::Input::SaveResonanceCurve:
            return saveResonanceCurve();
        case wellen::Input::SaveChart:
            return saveVectorPicture(form.chartSvg(), form.chartPngName(), form.chartPicture(),
                                     wellen::Form::kChartPngWidth);
        case wellen::Input::OpenSequence:
            return page_open_sequence();
        case wellen::Input::SaveSequence:
            if (form.offerSequence())
                save(form.sequenceFile());
            return;
        case wellen::Input::SequenceLink:
            if (form.offerSequence())
                page_show_sequence_link(form.sequenceLink().c_str());
            return;
        case wellen::Input::Help:
            return page_show_dialog("helpDialog");
        case wellen::Input::About:
            return page_show_dialog("aboutDialog");
        case wellen::Input::ShareLink:
            return shareLink();
        default:
            // A file made from the frame alone, as the menu's table has it.
            if (const wellen::MenuEntry *entry = wellen::menuEntry(command); entry && entry->file) {
                if (const std::optional<std::string> refused = form.fileRefused(command))
                    return page_show_message(std::string(entry->text).c_str(), refused->c_str());
                save(form.fileExport(command));
            }
            return;
        }
    }

    // The commands only a front end carries out that the page offers: those above, and every
    // file of the menu's table made from the frame alone.
    static bool offers(wellen::Input::Kind command)
    {
        switch (command) {
        case wellen::Input::SavePicture:
        case wellen::Input::SaveSvg:
        case wellen::Input::CopyPicture:
        case wellen::Input::SaveValues:
        case wellen::Input::SaveValuesOverTime:
        case wellen::Input::SaveAnimation:
        case wellen::Input::SavePrintPicture:
        case wellen::Input::SaveWorksheet:
        case wellen::Input::SaveResonanceCurve:
        case wellen::Input::ShareLink:
        case wellen::Input::SaveChart:
        case wellen::Input::OpenSequence:
        case wellen::Input::SaveSequence:
        case wellen::Input::SequenceLink:
        case wellen::Input::Presentation:
        case wellen::Input::LeavePresentation:
        case wellen::Input::Help:
        case wellen::Input::About:
            return true;
        default: {
            const wellen::MenuEntry *entry = wellen::menuEntry(command);
            return entry != nullptr && entry->file != nullptr;
        }
        }
    }

    // The situation in the address, so that a bookmark or a link opens it again; a sequence
    // changed, what the tab keeps as prepared and the presentation's buttons for it.
    void showLink()
    {
        page_show_link(wellen::stateFragment(form.link()).c_str());
        if (form.sequence().revision() == sequenceShown_)
            return;
        sequenceShown_ = form.sequence().revision();
        page_show_sequence(static_cast<int>(form.sequence().size()));
        page_keep_prepared(preparedFragment().c_str());
    }

    // What "Neu starten" and a reload return to: the sequence with the situation shown, else the
    // link the page was opened with; empty when it was opened without one.
    std::string preparedFragment() const
    {
        if (!form.sequence().empty())
            return form.sequenceLink();
        return form.openedWithSituation() ? wellen::stateFragment(form.startSituation()) : "";
    }

private:
    // The drawing area alone is shown, its picture laid out for the back row.
    bool presenting_ = false;
    unsigned sequenceShown_ = 0;
    // How far down the picture shown has the frame's rows (the phone's, laid out with bands).
    double pictureOffset_ = 0;

    int sinceResonance_ = 0;

    // A text the page hands over (an address): nothing when it has none.
    static std::optional<std::string> takenText(int (*take)(char *buffer, int size))
    {
        std::vector<char> buffer(4096);
        if (!take(buffer.data(), static_cast<int>(buffer.size())))
            return std::nullopt;
        return std::string(buffer.data());
    }

    // "Link teilen …": an address just typed is checked first, and kept when it is one.
    void shareLink()
    {
        namespace share = wellen::texts::share;
        std::string note;
        if (const std::optional<std::string> typed = takenText(page_share_typed)) {
            const wellen::PageAddress checked = wellen::checkPageAddress(*typed);
            if (checked.error.empty())
                page_keep_share_address(checked.address.c_str());
            else
                note = checked.error;
        }
        const std::string address = takenText(page_share_address).value_or("");
        const bool served = page_share_served();
        const std::string link
            = address.empty() ? ""
                              : wellen::sharedLink(address, wellen::stateFragment(form.link()));
        const wellen::QrCode code = link.empty() ? wellen::QrCode() : wellen::qrCode(link);
        if (note.empty())
            note = address.empty()  ? share::kNeedsAddress
                   : code.size == 0 ? share::kTooLong
                                    : share::kIntro;
        const std::string shown = served            ? std::string(share::kServedHere)
                                  : address.empty() ? std::string("–")
                                                    : address;
        page_show_share(link.c_str(), code.size > 0 ? wellen::qrSvg(code, 8).c_str() : "",
                        note.c_str(), shown.c_str(), served);
    }

    // The probes' chart below the drawing area while there is a probe, drawn with every frame.
    double chartShown_ = 0; // its height, 0 while hidden
    void showChart()
    {
        if (!form.charting()) {
            if (chartShown_ > 0)
                page_show_chart(false, chartShown_);
            chartShown_ = 0;
            return;
        }
        // On a phone's narrow column its texts as large as the frame's there.
        const wellen::VectorPicture picture = form.chartPicture(page_text_scale());
        if (chartShown_ != picture.height)
            page_show_chart(true, picture.height);
        chartShown_ = picture.height;
        page_begin_chart(picture.height, form.chartDescription().c_str());
        playVectors(picture);
    }

    // A picture drawn as vectors: its SVG, or a PNG at the width asked for, which the browser
    // draws from the SVG.
    static void saveVectorPicture(const wellen::ExportFile &svg, const std::string &pngName,
                                  const wellen::VectorPicture &picture, int offered)
    {
        const int answer = page_ask_print(offered);
        if (answer < 0)
            return;
        if (answer == 0)
            return save(svg);
        if (!wellen::Form::printWidthAllowed(answer))
            return;
        page_save_print_png(pngName.c_str(), svg.bytes.c_str(), answer,
                            static_cast<int>(std::lround(answer * picture.height / picture.width)));
    }
    // The presentation's line: f, c and the standing wave's option change without a frame.
    void showInfo() { page_show_info(form.presentationInfo().c_str()); }

    // A file the form made, downloaded under the name it offers.
    static void save(const wellen::ExportFile &file)
    {
        page_save_bytes(file.name.c_str(), file.bytes.data(), static_cast<int>(file.bytes.size()),
                        std::string(file.type.mime).c_str());
    }

    // The frame shown, its pixels as PNG: the same bytes as "Bild speichern".
    void copyFrame()
    {
        const wellen::ExportFile png = form.framePng();
        page_copy_png(png.bytes.data(), static_cast<int>(png.bytes.size()));
    }

    // The values files, comma-separated or for German spreadsheets, as asked.
    static std::optional<wellen::CsvStyle> askCsv()
    {
        const int answer = page_ask_csv();
        if (answer < 0)
            return std::nullopt;
        return answer == 1 ? wellen::CsvStyle::German : wellen::CsvStyle::Comma;
    }

    void saveValues()
    {
        if (const auto style = askCsv())
            save(form.values(*style));
    }

    // The values at one place over the run; the place is asked first.
    void saveValuesOverTime()
    {
        const int last = form.valuesLastPlace();
        const int x = page_ask_place(last, form.valuesPlaceOffered());
        if (x < 0 || x > last)
            return;
        const std::optional<std::int32_t> lastStep = form.valuesOverTimeEnd();
        if (!lastStep)
            return;
        if (const auto style = askCsv())
            saveInPieces(form.valuesOverTimeFile(x, *style), [&](const wellen::ByteSink &sink) {
                form.writeValuesOverTime(sink, x, *style, *lastStep);
                return true;
            });
    }

    // From the step shown to the end of the run. The browser paints the progress now and
    // then, and may cancel.
    void saveAnimation()
    {
        const std::optional<std::int32_t> last = form.animationEnd();
        if (!last)
            return;
        saveInPieces(form.animationFile(), [&](const wellen::ByteSink &sink) {
            const std::string error = form.writeAnimation(sink, *last, [](int done, int total) {
                return (done % 8 != 0 && done != total) || page_progress(done, total) != 0;
            });
            page_progress(0, 0);
            return error.empty();
        });
    }

    // A file handed to the page in pieces of 32 kB as `make` makes it, and saved if it says so:
    // a long run's file is many times the program's memory.
    static void saveInPieces(const wellen::ExportFile &file,
                             const std::function<bool(const wellen::ByteSink &)> &make)
    {
        std::string piece;
        const auto handOver = [&piece] {
            page_append_bytes(piece.data(), static_cast<int>(piece.size()));
            piece.clear();
        };
        const wellen::ByteSink sink = [&](const char *bytes, std::size_t size) {
            piece.append(bytes, size);
            if (piece.size() >= 32 * 1024)
                handOver();
            return true;
        };
        if (!make(sink))
            return page_drop_appended();
        handOver();
        page_save_appended(file.name.c_str(), std::string(file.type.mime).c_str());
    }

    // The frame shown when asked, as a picture for print: SVG, or PNG at the width asked for,
    // which the browser draws from the SVG as vectors.
    void savePrintPicture()
    {
        const wellen::ExportFile svg = form.printSvg();
        const int answer = page_ask_print(wellen::kPrintWidthDefault);
        if (answer < 0)
            return;
        if (answer == 0)
            return save(svg);
        if (!wellen::Form::printWidthAllowed(answer))
            return;
        page_save_print_png(form.printPngName().c_str(), svg.bytes.c_str(), answer,
                            form.printPngHeight(answer));
    }

    // The resonance curve with the run's points: SVG, or PNG at the width asked for, which the
    // browser draws from the SVG.
    void saveResonanceCurve()
    {
        saveVectorPicture(form.resonanceSvg(), form.resonancePngName(), form.resonancePicture(),
                          wellen::Form::kResonancePngWidth);
    }

    // The worksheet of the situation shown; on the infinite medium a message says why not.
    void saveWorksheet()
    {
        const std::string title(wellen::texts::kSaveWorksheet);
        if (const std::optional<std::string> refused = form.worksheetRefused())
            return page_show_message(title.c_str(), refused->c_str());
        // The moments first, as wellen-frame --steps takes them; the ones offered are its own.
        static char answer[256];
        if (!page_ask_steps(form.worksheetStepsOffered().c_str(), answer, sizeof answer))
            return;
        const std::optional<wellen::WorksheetSteps> steps = wellen::readWorksheetSteps(answer);
        if (!steps)
            return page_show_message(title.c_str(),
                                     std::string(wellen::texts::kStepsRefused).c_str());
        save(form.worksheet(*steps));
    }
};

WebFrontEnd *frontEnd = nullptr;

} // namespace

extern "C" {

// Chooses the language of every text ("de", "en"); the page calls it before wellen_start. 0 for
// one the program does not speak (German stays).
EMSCRIPTEN_KEEPALIVE int wellen_set_language(const char *code)
{
    return wellen::setLanguage(code) ? 1 : 0;
}

// Creates the form and runs FormCreate; the page calls it once, as it would run the window.
EMSCRIPTEN_KEEPALIVE void wellen_start()
{
    static WebFrontEnd front;
    frontEnd = &front;
    front.form.FormCreate();
}

// Shows the situation of the link the page holds; the page calls it while no handler runs.
// The situation the page was opened with (or last given a link), as a link's fragment: "Neu
// starten" opens it again; empty when it was opened without one.
EMSCRIPTEN_KEEPALIVE const char *wellen_start_link()
{
    static std::string fragment;
    fragment = frontEnd != nullptr ? frontEnd->preparedFragment() : "";
    return fragment.c_str();
}

EMSCRIPTEN_KEEPALIVE void wellen_apply_pending_link()
{
    if (frontEnd != nullptr)
        frontEnd->applyPendingLink();
}

// What the page binds, from the form: the number of each input kind, and the window's keys with
// the input each gives, as JSON.
EMSCRIPTEN_KEEPALIVE const char *wellen_page_setup()
{
    static const std::string json = [] {
        std::string text = "{\"inputs\":{";
        for (int kind = 0; kind < wellen::kInputKinds; ++kind) {
            text += (kind ? ",\"" : "\"")
                    + std::string(wellen::inputName(static_cast<wellen::Input::Kind>(kind)))
                    + "\":" + std::to_string(kind);
        }
        text += "},\"commands\":[";
        for (int kind = wellen::Input::SavePicture; kind < wellen::kInputKinds; ++kind) {
            const auto command = static_cast<wellen::Input::Kind>(kind);
            if (WebFrontEnd::offers(command))
                text += (text.back() == '[' ? "\"" : ",\"")
                        + std::string(wellen::inputName(command)) + "\"";
        }
        text += "]";
        for (const auto &[name, view] :
             {std::pair{"keys", wellen::View::Window},
              std::pair{"presentationKeys", wellen::View::Presentation}}) {
            text += std::string(",\"") + name + "\":[";
            bool first = true;
            for (const wellen::KeyBinding &b : wellen::keyBindings(view)) {
                text += std::string(first ? "" : ",") + "{\"key\":\"" + wellen::keyValue(b.key)
                        + "\",\"ctrl\":" + (b.ctrl ? "true" : "false")
                        + ",\"shift\":" + (b.shift ? "true" : "false") + ",\"input\":["
                        + std::to_string(b.input.kind) + "," + std::to_string(b.input.value) + "]}";
                first = false;
            }
            text += "]";
        }
        return text + "}";
    }();
    return json.c_str();
}

// See WebFrontEnd::warmUp; the page calls it a few times after the start while no handler runs.
EMSCRIPTEN_KEEPALIVE int wellen_warm_up(int frames, int vectors)
{
    return frontEnd != nullptr ? frontEnd->warmUp(frames, vectors != 0) : 0;
}

// Shows the frame again, as pixels or as vectors for the size the drawing area has now; the page
// calls it after the window's size changed and to put a frame that waited for the screen, while
// no handler runs.
EMSCRIPTEN_KEEPALIVE void wellen_show_frame()
{
    if (frontEnd != nullptr)
        frontEnd->present();
}

// Whether a press at (x, y) of the picture shown would grab a handle; asked by the presentation
// when a finger touches it while no handler waits.
EMSCRIPTEN_KEEPALIVE int wellen_grabs(int x, int y)
{
    return frontEnd != nullptr && frontEnd->grabs(x, y) ? 1 : 0;
}

// Hands the page's queued input to the form; the page calls it only while no handler runs.
EMSCRIPTEN_KEEPALIVE void wellen_run_pending()
{
    if (frontEnd != nullptr)
        frontEnd->processEvents();
}

} // extern "C"
