// Measuring as in the lab: probes whose y-t chart runs beside the picture, a ruler laid along the
// medium, a stopwatch that counts the run's steps. Each is moved by the pointer (a press near a
// handle grabs it) and by keys (one handle chosen at a time), and said to a screen reader.

#include "form/form.h"

#include "form/texts.h"
#include "picture/particle_marks.h"
#include "picture/probe_chart.h"
#include "picture/scaled_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace wellen {

namespace {

// How near a press must come to a handle to grab it, in pixels of the drawing area: a finger's
// width on a tablet showing the area at its own size.
constexpr int kReach = 7;
// The ruler's ends are grabbed near its row, so that a press elsewhere on their lines still sets
// the end of the medium.
constexpr int kRulerReach = 14;

} // namespace

void Form::handleMeasure(const Input &input)
{
    switch (input.kind) {
    case Input::Probe1:
    case Input::Probe2:
        return switchProbe(input.kind, input.value);
    case Input::StopwatchStartStop:
        if (!s.stoppuhr)
            setOption(Input::Stopwatch, 1);
        s.uhrLaeuft = !s.uhrLaeuft;
        return redraw();
    case Input::StopwatchReset:
        s.uhrLaeuft = false;
        s.uhrSchritte = 0;
        if (s.stoppuhr)
            redraw();
        return;
    case Input::NextHandle: {
        const std::vector<Handle> all = handles();
        if (all.empty()) {
            chosen_ = Handle::None;
            front_.showNote(std::string(texts::kNoHandle));
            return front_.announce(std::string(texts::kNoHandle));
        }
        const auto at = std::find(all.begin(), all.end(), chosen_);
        chosen_ = at == all.end() || at + 1 == all.end() ? all.front() : *(at + 1);
        return moveHandleTo(chosen_, handlePlace(chosen_));
    }
    case Input::MoveHandle: {
        const std::vector<Handle> all = handles();
        if (std::find(all.begin(), all.end(), chosen_) == all.end())
            chosen_ = all.empty() ? Handle::None : all.front();
        if (chosen_ == Handle::None)
            return front_.showNote(std::string(texts::kNoHandle));
        return moveHandleTo(chosen_, handlePlace(chosen_) + input.value);
    }
    case Input::Press: {
        const int x = pressX(input.value);
        grabbed_ = handleAt(x, pressY(input.value));
        // Where the particles are shown, a press on one marks it (the end stays, locked or not).
        if (const auto rest = particleAt(drawn(), x, pressY(input.value));
            rest && grabbed_ == Handle::None) {
            s.markiert = *rest;
            return redraw();
        }
        if (grabbed_ == Handle::None) {
            // As a press always did: the end of the medium goes there, unless a link locks it.
            if (!refusedByLock({Input::Area, x}))
                PB1MouseDown(x, pressY(input.value));
            return;
        }
        chosen_ = grabbed_;
        return moveHandleTo(grabbed_, x);
    }
    case Input::Drag:
        if (grabbed_ != Handle::None)
            moveHandleTo(grabbed_, input.value);
        return;
    case Input::Release:
        grabbed_ = Handle::None;
        return;
    default:
        return;
    }
}

std::vector<Form::Handle> Form::handles() const
{
    std::vector<Handle> all;
    if (s.sonde1 > 0)
        all.push_back(Handle::Probe1);
    if (s.sonde2 > 0)
        all.push_back(Handle::Probe2);
    if (s.massband) {
        all.push_back(Handle::RulerFrom);
        all.push_back(Handle::RulerTo);
    }
    return all;
}

int Form::handlePlace(Handle handle) const
{
    switch (handle) {
    case Handle::Probe1:
    case Handle::Probe2: {
        // Where the probe is drawn: held to the medium.
        const std::vector<int> places = probePlaces(s);
        const std::size_t i = handle == Handle::Probe2 && s.sonde1 > 0 ? 1 : 0;
        return i < places.size() ? places[i] : 0;
    }
    case Handle::RulerFrom:
        return s.massbandVon;
    case Handle::RulerTo:
        return s.massbandBis;
    case Handle::None:
        break;
    }
    return 0;
}

Form::Handle Form::handleAt(int x, int y) const
{
    // The ruler's ends first: they are grabbed at its row, the probes anywhere on their line.
    Handle nearest = Handle::None;
    int best = kReach + 1;
    for (const Handle handle : handles()) {
        const bool ruler = handle == Handle::RulerFrom || handle == Handle::RulerTo;
        if (ruler && std::abs(y - kRulerRow) > kRulerReach)
            continue;
        const int distance = std::abs(x - handlePlace(handle)) - (ruler ? 1 : 0);
        if (distance < best) {
            best = distance;
            nearest = handle;
        }
    }
    return nearest;
}

// A handle moved to column x, held to the places it may take, and said where it is now.
void Form::moveHandleTo(Handle handle, int x)
{
    const int column = std::clamp(x, 0, kProbeRange.maximum);
    switch (handle) {
    case Handle::Probe1:
    case Handle::Probe2: {
        const int last
            = hasEnd(endMode()) && endMode() != kUebergang ? s.laenge : kProbeRange.maximum;
        (handle == Handle::Probe1 ? s.sonde1 : s.sonde2) = std::clamp(column, 1, std::max(1, last));
        break;
    }
    case Handle::RulerFrom:
        s.massbandVon = column;
        break;
    case Handle::RulerTo:
        s.massbandBis = column;
        break;
    case Handle::None:
        return;
    }
    redraw();
    const std::string name = handle == Handle::Probe1      ? std::string(texts::kProbe1)
                             : handle == Handle::Probe2    ? std::string(texts::kProbe2)
                             : handle == Handle::RulerFrom ? std::string(texts::kRulerFrom)
                                                           : std::string(texts::kRulerTo);
    // Said while the pointer is let go or a key moves it, not at every move of a drag.
    if (grabbed_ == Handle::None)
        front_.announce(fill(texts::kHandleSaid, {name, std::to_string(handlePlace(handle))}));
}

// "Messpunkt 1 …": switched on, it asks for the place (offering the one it had, else a quarter
// or three quarters of the medium); switched off, the probe goes. Cancelled, it stays as it was.
void Form::switchProbe(Input::Kind probe, int value)
{
    std::int32_t &place = probe == Input::Probe1 ? s.sonde1 : s.sonde2;
    const bool on = value == kSwitch ? place == 0 : value != 0;
    if (!on) {
        if (place > 0) {
            place = 0;
            redraw();
        }
        front_.showOption(probe, false);
        return;
    }
    const MenuEntry *entry = menuEntry(probe);
    const int length = hasEnd(endMode()) && endMode() != kUebergang ? s.laenge : kAreaWidth;
    const int offered
        = place > 0 ? place : std::max(1, (probe == Input::Probe1 ? length : 3 * length) / 4);
    const std::optional<int> chosen
        = front_.askNumber(std::string(entry->text), std::string(entry->question), entry->minimum,
                           entry->maximum, offered);
    if (chosen) {
        place = std::clamp(*chosen, entry->minimum, entry->maximum);
        redraw();
    }
    front_.showOption(probe, place > 0);
}

// The stopwatch counts the steps the run takes while it is started: one for each step on, one
// less for each step back, whatever the wall clock does.
void Form::countStep(int steps)
{
    if (s.uhrLaeuft)
        s.uhrSchritte = std::max(0, s.uhrSchritte + steps);
}

VectorPicture Form::chartPicture(double textScale) const
{
    return probeChart(drawn(), trace_, textScale);
}

std::string Form::chartDescription() const
{
    return probeChartDescription(drawn(), trace_);
}

VectorPicture Form::presentationPicture() const
{
    VectorPicture picture = scaledFrame(drawn(), ViewLayout::BackRow);
    // The chart's lines as large as the frame's texts there (its panels' are 11 px).
    if (charting())
        appendBelow(picture, chartPicture(kBackRowText / 11.0), 6);
    // The resonance curve with the points the run reached, below the rest, where it is shown.
    if (s.resonanz)
        appendBelow(picture, resonancePicture(), 6);
    return picture;
}

int Form::presentationPress(double x, double y) const
{
    return pressPoint(std::clamp(static_cast<int>(std::floor(x)), 0, kAreaWidth - 1),
                      static_cast<int>(std::floor(y - backRowOffset(drawn()))));
}

std::string Form::chartStem() const
{
    return fileStem() + TC("file name", "-yt");
}

ExportFile Form::chartSvg() const
{
    return {chartStem() + std::string(kSvgFile.extension), kSvgFile, vectorSvg(chartPicture())};
}

std::string Form::chartPngName() const
{
    return chartStem() + std::string(kPngFile.extension);
}

} // namespace wellen
