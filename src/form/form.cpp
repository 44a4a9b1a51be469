#include "form/form.h"

#include "form/menu.h"
#include "form/texts.h"
#include "model/resonance.h"
#include "picture/frame.h"
#include "picture/print_picture.h"
#include "picture/worksheet.h"
#include "texts/fine_frequency.h"

#include <algorithm>
#include <cmath>

namespace wellen {

Form::Form(FrontEnd &frontEnd, PixelOrder order)
    : front_(frontEnd)
    , canvas_(order)
{ }

void Form::FormCreate()
{
    applying_ = true;
    Loesche(canvas_);
    s.f = barSpec(ScrollBarId::SB_f).start;
    s.c = barSpec(ScrollBarId::SB_c).start;
    s.pause = barSpec(ScrollBarId::SB_speed).start;
    s.laenge = kLengthRange.start;
    front_.setPosition(ScrollBarId::SB_f, s.f);
    showFrequency();
    front_.setPosition(ScrollBarId::SB_c, s.c);
    showSpeed();
    front_.setPosition(ScrollBarId::SB_speed, s.pause);
    s.t = 0;
    redraw();
    applying_ = false;
    forgetChanges();
    wait();
}

void Form::handle(const Input &input)
{
    if (refusedByLock(input))
        return;
    const std::int32_t stepBefore = s.t;
    struct Handling
    {
        int &depth;
        explicit Handling(int &d)
            : depth(++d)
        { }
        ~Handling() { --depth; }
    } handling(handling_);
    dispatch(input);
    keepChange(input.kind, stepBefore);
}

void Form::dispatch(const Input &input)
{
    switch (input.kind) {
    case Input::ScrollF:
        return SB_fChange();
    case Input::ScrollC:
        return SB_cChange();
    case Input::ScrollSpeed:
        return SB_speedChange();
    case Input::Lauf:
        return b_laufClick();
    case Input::Step:
        return b_stepClick();
    case Input::Reset:
        return b_resetClick();
    case Input::Quit:
        return b_endeClick();
    case Input::Mode:
        return RG1Click();
    case Input::Direction:
        return RG2Click();
    case Input::Area:
        if (grabbed_ != Handle::None)
            return moveHandleTo(grabbed_, input.value);
        return PB1MouseDown(input.value, 0);
    case Input::StepBack:
        return stepBack();
    case Input::Restore:
        return restoreStart();
    case Input::MoveEnd:
        return moveEnd(input.value);
    case Input::ChangeF:
        return front_.setPosition(ScrollBarId::SB_f,
                                  front_.position(ScrollBarId::SB_f) + input.value);
    case Input::ChangeC:
        return front_.setPosition(ScrollBarId::SB_c,
                                  front_.position(ScrollBarId::SB_c) + input.value);
    case Input::SourceReflects: {
        // A source that reflects builds resonances up without end: some damping keeps them on
        // the screen, unless the teacher chose one.
        const bool on = input.value == kSwitch ? !s.erreger : input.value != 0;
        if (on && !s.erreger && s.daempfung == 0)
            s.daempfung = kDampingWithSource;
        // It and a boundary exclude each other: the one chosen last holds.
        const bool boundaryEnds = on && s.c2 > 0;
        if (boundaryEnds) {
            s.c2 = 0;
            showBoundary();
        }
        setOption(input.kind, input.value);
        if (boundaryEnds)
            note(std::string(texts::kSourceReflects) + ": "
                 + std::string(texts::kSourceExcludesBoundary));
        else if (s.erreger && endMode() == kUnendlichLang)
            note(std::string(texts::kSourceNeedsEnd));
        return;
    }
    case Input::Boundary:
        return switchBoundary(input.value);
    case Input::Damping:
        askNumber(input.kind);
        if (s.daempfung > 0 && s.c2 > 0) {
            s.c2 = 0;
            showBoundary();
            redraw();
            note(std::string(texts::kDamping) + ": " + std::string(texts::kSourceExcludesBoundary));
        }
        return;
    case Input::FindEigenmode:
        return findEigenmode();
    case Input::ChooseEigenmode:
        return chooseEigenmode();
    case Input::Undo:
        return undo();
    case Input::Probe1:
    case Input::Probe2:
    case Input::StopwatchStartStop:
    case Input::StopwatchReset:
    case Input::NextHandle:
    case Input::MoveHandle:
    case Input::Press:
    case Input::Drag:
    case Input::Release:
        return handleMeasure(input);
    case Input::FineF:
        return tuneFinely(tenthsNow() + input.value);
    case Input::FineFrequency:
        return askFineFrequency();
    case Input::RememberSituation:
        return rememberSituation();
    case Input::PreviousSituation:
        return stepSequence(-1);
    case Input::NextSituation:
        return stepSequence(+1);
    case Input::ClearSequence:
        return clearSequence();
    default:
        // An option of the menu's table switches; anything else is a command that only a front
        // end can carry out: files, the clipboard, its views.
        if (const MenuEntry *entry = menuEntry(input.kind); entry != nullptr && entry->option)
            return setOption(input.kind, input.value);
        else if (entry != nullptr && entry->number)
            return askNumber(input.kind);
        return front_.runCommand(input.kind);
    }
}

void Form::SB_fChange()
{
    // The fine tuning moves the scroll bar to its frequency's whole part itself.
    if (tuning_)
        return;
    const std::int32_t f = front_.position(ScrollBarId::SB_f);
    // Where the source reflects, it sends the new frequency from this step on and the waves on
    // the medium keep theirs. The scroll bar's positions are whole hertz.
    history_.turn(s, kTenthsPerHertz * f);
    s.f = f;
    s.zehntel = 0;
    showFrequency();
    followEigenmode();
    noteUnshownChange();
}

void Form::SB_cChange()
{
    s.c = front_.position(ScrollBarId::SB_c);
    showSpeed();
    followEigenmode();
    noteUnshownChange();
}

void Form::SB_speedChange()
{
    s.pause = front_.position(ScrollBarId::SB_speed);
}

void Form::showFrequency()
{
    const BarSpec &bar = barSpec(ScrollBarId::SB_f);
    front_.setCaption(CaptionId::L_f,
                      std::string(bar.caption) + hertzText(tenthsNow()) + std::string(bar.unit));
}

void Form::showSpeed()
{
    std::string caption = barCaption(ScrollBarId::SB_c, s.c);
    // With px/s beside it the name is shortened as "Wiedergabegeschw." is, so that the label
    // still fits the group box.
    if (s.sekunden)
        caption = std::string(texts::kSpeedShort) + std::to_string(s.c)
                  + std::string(barSpec(ScrollBarId::SB_c).unit) + " = "
                  + std::to_string(kStepsPerSecond * s.c) + T(" px/s");
    front_.setCaption(CaptionId::L_c, caption);
}

bool Form::option(Input::Kind option) const
{
    const MenuEntry *entry = menuEntry(option);
    if (entry == nullptr || !entry->option)
        return false;
    if (entry->number) // on while it has a value: the boundary's c2
        return s.*entry->number > 0;
    return s.*entry->flag;
}

void Form::setOption(Input::Kind option, int value)
{
    const MenuEntry *entry = menuEntry(option);
    if (entry == nullptr || !entry->option)
        return;
    const bool was = this->option(option);
    const bool on = value == kSwitch ? !was : value != 0;
    // Set before it is shown: a front end whose entry tells the form of its change then finds
    // the form already there.
    s.*entry->flag = on;
    if (option == Input::RulerInLambda && on && !s.massband) { // it needs the ruler
        s.massband = true;
        front_.showOption(Input::Ruler, true);
    }
    if ((option == Input::Ruler || option == Input::RulerInLambda) && on
        && s.massbandVon == s.massbandBis) {
        // Laid out first over 150 px, a length no start value makes a wavelength.
        s.massbandVon = 100;
        s.massbandBis = 250;
    }
    front_.showOption(option, on);
    if (on == was)
        return;
    showSpeed();
    if (wavesChangeWith(*entry))
        s.runScale = 1;
    if (entry->redraws)
        redraw();
}

// The options that change the waves themselves, not how they are shown: the picture's scale
// starts afresh with them.
bool Form::wavesChangeWith(const MenuEntry &entry)
{
    return entry.flag == &Situation::erreger || entry.flag == &Situation::puls
           || entry.number == &Situation::daempfung || entry.number == &Situation::c2;
}

void Form::b_laufClick()
{
    if (s.laeuft) {
        // Stopped: said at once, with what was still waiting.
        setRunning(false);
        stopped_ = false;
        hold(News::Moment, fill(texts::kStoppedAt, {std::to_string(s.t)}));
        sayAll();
        return;
    }
    setRunning(true);
    // Every value is read afresh before each frame: handlers run during the event processing
    // below may have stopped the run, moved the end or changed the speed. A second click there
    // runs this handler nested; it either stops this loop or, if the run was already stopped in
    // the same pass, starts a loop of its own. A closed window ends the run.
    ++loops_;
    while (s.laeuft && mayStep() && !closed_) {
        s.t = stepAfter(s.t);
        countStep(+1);
        redraw();
        wait();
        front_.processEvents();
    }
    --loops_;
    // The run's end, said even where the last announcement has not had its time.
    if (s.laeuft && !closed_ && !mayStep())
        sayAll();
}

void Form::b_stepClick()
{
    setRunning(false);
    if (!mayStep())
        return;
    s.t = stepAfter(s.t);
    countStep(+1);
    redraw();
    wait();
}

void Form::b_resetClick()
{
    setRunning(false);
    s.t = 0;
    redraw();
    wait();
}

void Form::b_endeClick()
{
    closed_ = true;
    front_.closeWindow();
}

// A link's lock for a prepared comparison: what it keeps is put back where a front end has
// already moved it (a scroll bar, a radio group, an entry's check mark), and a line says why.
bool Form::refusedByLock(const Input &input)
{
    if (start_.sperre == 0 || applying_)
        return false;
    // A press or a drag that has a handle moves only the handle.
    const bool movesEnd
        = (input.kind == Input::Area && grabbed_ == Handle::None) || input.kind == Input::MoveEnd;
    const MenuEntry *entry = menuEntry(input.kind);
    const bool keeps = input.kind == Input::ScrollF || input.kind == Input::ScrollC
                       || input.kind == Input::ChangeF || input.kind == Input::ChangeC
                       || input.kind == Input::Mode || input.kind == Input::Direction
                       || input.kind == Input::FindEigenmode || input.kind == Input::ChooseEigenmode
                       || input.kind == Input::Damping || input.kind == Input::FineF
                       || input.kind == Input::FineFrequency
                       || (entry && entry->option && entry->linkKey);
    if (movesEnd) {
        note(std::string(start_.sperre >= 2 ? texts::kSituationLocked : texts::kEndLocked));
        return true;
    }
    if (start_.sperre < 2 || !keeps)
        return false;
    applying_ = true;
    front_.setPosition(ScrollBarId::SB_f, s.f);
    front_.setPosition(ScrollBarId::SB_c, s.c);
    if (start_.ende != kUebergang)
        front_.setItemIndex(RadioGroupId::RG1, itemOf(start_.ende));
    front_.setItemIndex(RadioGroupId::RG2, itemOf(start_.richtung));
    if (entry && entry->option)
        front_.showOption(input.kind, option(input.kind));
    applying_ = false;
    note(std::string(texts::kSituationLocked));
    return true;
}

void Form::PB1MouseDown(int x, int)
{
    // A button pressed while another is held reaches the area wherever the pointer is; the end
    // of the medium is held to the area's columns rather than that press being ignored.
    s.laenge = std::clamp(x, kLengthRange.minimum, kLengthRange.maximum);
    redraw();
}

// A new end mode or direction starts the wave afresh.
void Form::RG1Click()
{
    s.t = 0;
    setRunning(false);
    redraw();
}

void Form::RG2Click()
{
    RG1Click();
}

// "Schritt" backwards, so that a class can go back and forth through the moment the front
// reaches the end.
void Form::stepBack()
{
    setRunning(false);
    if (s.t <= 0)
        return;
    --s.t;
    countStep(-1);
    redraw();
    wait();
}

void Form::moveEnd(int dx)
{
    s.laenge = std::clamp(s.laenge + dx, kLengthRange.minimum, kLengthRange.maximum);
    redraw();
}

// What the user changes of the situation, kept so that a stray tap can be taken back. Only the
// situation counts (f, c, the length, the end, the direction, the options), not the step: a
// run's steps have their own way back. A slider dragged or the end moved by keys gives one
// change per position; in a row, with no step between, they are one change.
void Form::keepChange(Input::Kind kind, std::int32_t stepBefore)
{
    if (applying_)
        return;
    Situation now = link();
    now.t = kept_.t;
    if (now == kept_)
        return;
    now.t = s.t;
    // So are a handle's moves, dragged or by keys.
    const bool inARow = kind == Input::ScrollF || kind == Input::ScrollC || kind == Input::MoveEnd
                        || kind == Input::Drag || kind == Input::MoveHandle || kind == Input::FineF;
    if (inARow && !changes_.empty() && changes_.back().kind == kind
        && changes_.back().stepAfter == stepBefore) {
        changes_.back().stepAfter = s.t;
    } else {
        Situation before = kept_;
        before.t = stepBefore;
        changes_.push_back({before, s.t, kind});
        if (changes_.size() > kChangesKept)
            changes_.erase(changes_.begin());
    }
    kept_ = now;
}

void Form::forgetChanges()
{
    changes_.clear();
    kept_ = link();
}

void Form::undo()
{
    if (changes_.empty())
        return note(std::string(texts::kNothingToUndo));
    const Change last = changes_.back();
    changes_.pop_back();
    Situation back = last.before;
    // The step the change left is its own (a new end begins at 0); once the run has moved on,
    // the step stays.
    if (s.t != last.stepAfter)
        back.t = s.t;
    const Situation undone = link();
    show(back, true);
    kept_ = link();
    note(undoneText(undone, kept_));
}

// "Rückgängig: Länge 400 px" – what the situation is again, in the words of its controls.
std::string Form::undoneText(const Situation &undone, const Situation &now) const
{
    std::string again;
    const auto add = [&](const std::string &what) { again += (again.empty() ? "" : ", ") + what; };
    if (frequencyTenths(now) != frequencyTenths(undone))
        add(std::string(barSpec(ScrollBarId::SB_f).tooltip) + hertzText(frequencyTenths(now))
            + std::string(barSpec(ScrollBarId::SB_f).unit));
    if (now.c != undone.c)
        add(barTooltip(ScrollBarId::SB_c, now.c));
    if (now.laenge != undone.laenge)
        add(fill(texts::kLengthCaption, {std::to_string(now.laenge)}));
    if (now.ende != undone.ende && now.ende != kUebergang)
        add(std::string(texts::kEndItems[static_cast<std::size_t>(itemOf(now.ende))]));
    if (now.richtung != undone.richtung)
        add(std::string(texts::kDirectionItems[static_cast<std::size_t>(itemOf(now.richtung))]));
    for (const MenuEntry &entry : menuEntries()) {
        if (entry.number && now.*entry.number != undone.*entry.number)
            add(now.*entry.number > 0
                    ? std::string(entry.text) + " " + std::to_string(now.*entry.number)
                    : fill(texts::kOptionOff, {std::string(entry.text)}));
        else if (entry.flag && now.*entry.flag != undone.*entry.flag)
            add(fill(now.*entry.flag ? texts::kOptionOn : texts::kOptionOff,
                     {std::string(entry.text)}));
    }
    return fill(texts::kUndone, {again});
}

// f and c change the picture at the next step: until then the label and the frame disagree,
// and a note says so, once (a screen reader hears it once, not at every position of a drag).
// A run shows them with its next frame.
void Form::noteUnshownChange()
{
    // Where the eigenmode's line follows the medium (and so f and c), the line stays: it says
    // what the new values make of the medium.
    if (applying_ || loops_ > 0 || s.erreger || eigenmodeShown_)
        return;
    const WaveState &shown = drawn().state;
    const bool f = s.f != shown.f, c = s.c != shown.c;
    if (!f && !c) {
        if (unshownNoted_ && note_ == unshownNote_)
            note({});
        unshownNoted_ = false;
        return;
    }
    const std::string what = f && c ? std::string(texts::kFrequencyAndSpeed)
                             : f    ? std::string(barSpec(ScrollBarId::SB_f).name)
                                    : std::string(barSpec(ScrollBarId::SB_c).name);
    const std::string line = fill(texts::kUnshownChange, {what});
    if (note_ != line)
        note(line);
    unshownNote_ = line;
    unshownNoted_ = true;
}

EndMode Form::endMode() const
{
    if (s.c2 > 0)
        return kUebergang; // in place of the group's choice
    return endModeOf(front_.itemIndex(RadioGroupId::RG1));
}

Direction Form::direction() const
{
    return directionOf(front_.itemIndex(RadioGroupId::RG2));
}

WaveState Form::situationNow() const
{
    WaveState now = s;
    now.ende = endMode();
    now.richtung = direction();
    return now;
}

namespace {

// The end's word in a file name, in the chosen language: "festes-ende".
std::string fileWord(EndMode mode)
{
    switch (itemOf(mode)) {
    case 1:
        return TC("file name", "festes-ende");
    case 2:
        return TC("file name", "loses-ende");
    case 3:
        return TC("file name", "uebergang");
    default:
        return TC("file name", "unendlich");
    }
}

} // namespace

std::string Form::fileStem() const
{
    return TC("file name", "welle-") + fileWord(drawn().state.ende) + "-t" + std::to_string(s.t);
}

std::string Form::resonanceStem() const
{
    return TC("file name", "resonanzkurve-") + fileWord(endMode()) + "-l"
           + std::to_string(s.laenge);
}

std::int32_t Form::animationLastStep() const
{
    if (goesOn() && s.erreger)
        return s.t + 2 * kStepsPerSecond; // offered: two seconds; the front end asks
    return option(Input::StandingWave) ? std::max(s.t, stopStep(s)) + kStepsPerSecond - 1
                                       : stopStep(s);
}

std::int32_t Form::valuesOverTimeLastStep() const
{
    return std::max(s.t, animationLastStep());
}

VectorPicture Form::printPicture() const
{
    return wellen::printPicture(drawn(), {.blackAndWhite = option(Input::PrintBlackAndWhite),
                                          .chart = s.druckDiagramm ? &trace_ : nullptr});
}

std::vector<VectorPicture> Form::worksheetPages(const WorksheetSteps &steps) const
{
    if (worksheetRefused())
        return {};
    return wellen::worksheetPages(drawn().state, steps);
}

Situation Form::link() const
{
    // The scroll bars' f and c: they may have moved since the frame was drawn.
    Situation link = s;
    link.f = front_.position(ScrollBarId::SB_f);
    link.c = front_.position(ScrollBarId::SB_c);
    link.ende = endMode();
    link.richtung = direction();
    // The lock stays with the address, so that reloading the page keeps it.
    link.sperre = start_.sperre;
    return link;
}

void Form::restoreStart()
{
    const Situation start = start_;
    open(start, true);
}

void Form::applyLink(const Situation &link, bool asStart)
{
    open(link, asStart);
    forgetChanges();
}

void Form::open(const Situation &link, bool asStart)
{
    if (asStart) {
        start_ = link;
        openedWith_ = true;
    }
    s.runScale = 1;
    history_.clear();
    setRunning(false);
    show(link, false);
}

// Sets the controls, the length, the step and the options to the situation's: those a link
// keeps, or every one; nothing of it is a change of the user's.
void Form::show(const Situation &link, bool everyOption)
{
    const bool applying = applying_;
    applying_ = true;
    // A boundary takes the end's place; the group keeps its choice for when it is switched off.
    if (link.ende != kUebergang)
        front_.setItemIndex(RadioGroupId::RG1, itemOf(link.ende));
    front_.setItemIndex(RadioGroupId::RG2, itemOf(link.richtung));
    front_.setPosition(ScrollBarId::SB_f, link.f);
    front_.setPosition(ScrollBarId::SB_c, link.c);
    s.laenge = std::clamp(link.laenge, kLengthRange.minimum, kLengthRange.maximum);
    s.t = std::clamp(link.t, kStepRange.minimum, kStepRange.maximum);
    for (const MenuEntry &entry : menuEntries()) {
        if (!(entry.linkKey || (everyOption && (entry.flag || entry.number))))
            continue;
        if (entry.number) {
            s.*entry.number = link.*entry.number;
            continue;
        }
        s.*entry.flag = link.*entry.flag;
        front_.showOption(entry.input, link.*entry.flag);
    }
    if (link.ende != kUebergang)
        s.c2 = 0;
    front_.showOption(Input::Probe1, s.sonde1 > 0);
    front_.showOption(Input::Probe2, s.sonde2 > 0);
    // The link's tenths, where they count; its situation as if it had always been so.
    s.zehntel = tunesFinely(link) ? link.zehntel : 0;
    history_.clear();
    showFrequency();
    showBoundary();
    showSpeed();
    applying_ = applying;
    redraw();
}

std::string Form::presentationInfo() const
{
    std::string info = T("f = ") + hertzText(tenthsNow())
                       + std::string(barSpec(ScrollBarId::SB_f).unit) + T(" · c = ")
                       + std::to_string(s.c) + std::string(barSpec(ScrollBarId::SB_c).unit);
    if (s.sekunden)
        info += " = " + std::to_string(kStepsPerSecond * s.c) + T(" px/s");
    if (s.c2 > 0)
        info += T(" · c₂ = ") + std::to_string(s.c2) + std::string(barSpec(ScrollBarId::SB_c).unit);
    if (option(Input::StandingWave))
        info += " · " + std::string(texts::kStandingWaveGoesOn);
    // The mode beyond a single reflection, and the scale the picture is drawn at.
    const Situation now = situationNow();
    if (const std::string mode = modeText(now); !mode.empty())
        info += " · " + mode;
    if (!drawn().empty() && drawn().scale > 1)
        info += " · " + fill(texts::kScaleNote, {std::to_string(drawn().scale)});
    return info;
}

void Form::redraw()
{
    // A run that starts afresh starts with the waves at their own size.
    if (s.t == 0)
        s.runScale = 1;
    // The radio groups' choices, read as the frame is drawn; the wave state keeps them with it.
    // After a turn of the generator the waves are the medium's own, else the closed sums.
    Loesche(canvas_);
    const EndMode mode = endMode();
    const Direction shown = direction();
    forgetTenthsUnlessResonant(mode, shown);
    if (!history_.rows(s, mode, shown)) {
        Rechne(s, mode, shown);
        s.sourceTurnedAt = -1;
    }
    Zeichne(canvas_, s, mode, *scene_);
    // The picture's scale holds still for the rest of the run, unless the waves outgrow it.
    if (s.massstab == 0)
        s.runScale = scene_->scale;
    noteSwing();
    // The picture shows f and c now: the note that it did not goes, unless another took its place.
    if (unshownNoted_) {
        unshownNoted_ = false;
        if (note_ == unshownNote_)
            note({});
    }
    followEigenmode();
    // The probes' chart follows the frame: a step on adds to it, a step back takes from it.
    trace_.follow(s, history_.active() ? &history_ : nullptr);
    // Shown now, before the wait that follows.
    front_.showFrame();
    tell();
}

// The medium's swing at the frequency the source sends now, for the resonance curve's points:
// the largest displacement over the last period (so that, tuned, a point settles onto the curve
// as what came before dies away); a new run or another medium starts them afresh.
void Form::noteSwing()
{
    const bool sameMedium = reachedIn_.c == s.c && reachedIn_.laenge == s.laenge
                            && reachedIn_.daempfung == s.daempfung && reachedIn_.ende == s.ende
                            && reachedIn_.erreger == s.erreger;
    if (s.t == 0 || !sameMedium || frequencyTenths(s) != frequencyTenths(reachedIn_)) {
        if (s.t == 0 || !sameMedium)
            reached_.clear();
        lastSwings_.clear();
        reachedIn_ = s;
    }
    if (!SourceHistory::keepsHistory(s) || s.t == 0)
        return;
    std::int32_t swing = 0;
    for (int x = 0; x <= s.laenge; ++x)
        swing = std::max(swing, std::abs(s.summe[x]));
    lastSwings_.push_back(swing);
    const double f = frequencyHz(s);
    const auto period = static_cast<std::size_t>(std::ceil(double{kStepsPerSecond} / f));
    while (lastSwings_.size() > period)
        lastSwings_.pop_front();
    const double overThePeriod = *std::max_element(lastSwings_.begin(), lastSwings_.end());
    const auto at = std::find_if(reached_.begin(), reached_.end(),
                                 [&](const ResonancePoint &p) { return p.f == f; });
    if (at == reached_.end())
        reached_.push_back({f, overThePeriod});
    else
        at->amplitude = overThePeriod;
}

// Said to a screen reader after each frame drawn, briefly (the whole scene is the drawing
// area's description, on request): after a step or a command what the frame shows now; during a
// run the moments that matter as they come and, at most every two seconds, how far it has come.
// Nothing said during a run follows the one before sooner than that: what comes meanwhile waits
// and is said with what follows.
void Form::tell()
{
    Milestone now = milestone(drawn().state);
    if (now == Milestone::RunOver && goesOn())
        now = Milestone::BackAtStart; // the run goes on
    const bool reached = now > lastMilestone_;
    lastMilestone_ = now;
    if (reached)
        hold(News::Moment, milestoneText(now));
    if (drawn().scale != toldScale_) {
        hold(News::Scale, fill(texts::kScaleNow, {std::to_string(drawn().scale)}));
        toldScale_ = drawn().scale;
    }
    if (!s.laeuft) {
        const std::string first = stopped_ ? std::string(texts::kStopped) : std::string();
        stopped_ = false;
        toldProgress_.clear();
        hold(News::Progress, progressText());
        return sayPending(first);
    }
    // How far the run has come, unless nothing but the step has changed since it was last said
    // (a settled standing wave is said once, not every two seconds).
    if (pending_.empty() && quiet() >= kQuietBetweenAnnouncements) {
        const std::string progress = progressText();
        const std::string news = progress.substr(progress.find(':'));
        if (news != toldProgress_) {
            toldProgress_ = news;
            hold(News::Progress, progress);
        }
    }
    if (quiet() >= kQuietBetweenAnnouncements)
        sayPending({}, false);
}

// News waiting to be said: a newer scale or progress takes the place of the older one.
void Form::hold(News kind, std::string text)
{
    if (text.empty())
        return;
    if (kind != News::Moment)
        std::erase_if(pending_, [kind](const auto &item) { return item.first == kind; });
    pending_.emplace_back(kind, std::move(text));
}

// What waits, said as one announcement of at most kMostWords words (after `first`, a word or
// two): during a run the oldest first, the rest waiting for the next turn; at its end (or a
// command's frame) the newest, the older left out (the whole scene stays the drawing area's
// description).
void Form::sayPending(const std::string &first, bool newest)
{
    const auto words = [](const std::string &text) {
        return text.empty() ? 0 : std::count(text.begin(), text.end(), ' ') + 1;
    };
    std::string text;
    if (newest) {
        for (auto item = pending_.rbegin(); item != pending_.rend(); ++item) {
            if (!text.empty() && words(item->second) + words(text) > kMostWords)
                break;
            text = joined(item->second, text);
        }
        pending_.clear();
    } else {
        std::size_t taken = 0;
        for (; taken < pending_.size(); ++taken) {
            if (!text.empty() && words(pending_[taken].second) + words(text) > kMostWords)
                break;
            text = joined(text, pending_[taken].second);
        }
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(taken));
    }
    text = joined(first, text);
    if (text.empty())
        return;
    front_.announce(text);
    saidAt_ = front_.milliseconds();
}

// How long the last announcement has had to be heard, in milliseconds.
std::int64_t Form::quiet() const
{
    return front_.milliseconds() - saidAt_;
}

// Everything that waits, in order, as few announcements as it takes: the front end says them one
// after the other.
void Form::sayAll()
{
    while (!pending_.empty())
        sayPending({}, false);
}

void Form::wait()
{
    // What waited for the last announcement's time is said once that has passed.
    if (!pending_.empty() && quiet() >= kQuietBetweenAnnouncements)
        sayPending({}, false);
    front_.wait(s.pause);
}

// The stop test, unless the standing wave is to go on; read afresh before every step.
bool Form::mayStep() const
{
    return goesOn() || !hasRunItsCourse(s);
}

// The run has no end of its own: the standing wave is to go on, or the source reflects on a
// medium with an end (the waves go back and forth for ever).
bool Form::goesOn() const
{
    return option(Input::StandingWave)
           || (s.erreger && endMode() != kUnendlichLang && s.laenge > 0);
}

void Form::askNumber(Input::Kind input)
{
    const MenuEntry *entry = menuEntry(input);
    if (entry == nullptr || entry->number == nullptr)
        return;
    const std::optional<int> value
        = front_.askNumber(std::string(entry->text), std::string(entry->question), entry->minimum,
                           entry->maximum, s.*entry->number);
    if (!value)
        return;
    s.*entry->number = std::clamp(*value, entry->minimum, entry->maximum);
    if (wavesChangeWith(*entry))
        s.runScale = 1;
    redraw();
}

// "Eigenschwingung finden": the length nearest the present one at which the medium resonates
// for f and c, n lambda / 2 between a fixed end and the reflecting source, (2n - 1) lambda / 4
// with a free end (f_n = n c / (2L) the other way round). The line below the picture says which.
void Form::findEigenmode()
{
    const std::optional<Situation> asked = resonatingMedium();
    if (!asked)
        return;
    const int n = nearestEigenmode(*asked);
    if (n == 0)
        return note(std::string(texts::kEigenmodeTooLong));
    takeEigenmode(n);
}

// The situation with the end the group shows, where the medium has eigenmodes; else the line
// below the picture says why not.
std::optional<Situation> Form::resonatingMedium()
{
    if (!hasEnd(endMode()) || endMode() == kUebergang) {
        note(std::string(texts::kEigenmodeNeedsEnd));
        return std::nullopt;
    }
    Situation asked = s;
    asked.ende = endMode();
    return asked;
}

// "Eigenschwingung wählen …": the order asked for, the nearest offered.
void Form::chooseEigenmode()
{
    const std::optional<Situation> medium = resonatingMedium();
    if (!medium)
        return;
    const Situation &asked = *medium;
    const int largest = largestEigenmode(asked);
    if (largest == 0)
        return note(std::string(texts::kEigenmodeTooLong));
    const std::optional<int> n
        = front_.askNumber(std::string(texts::kChooseEigenmode),
                           fill(texts::kChooseEigenmodeQuestion, {std::to_string(largest)}), 1,
                           largest, nearestEigenmode(asked));
    if (n)
        takeEigenmode(std::clamp(*n, 1, largest));
}

void Form::takeEigenmode(int n)
{
    Situation asked = s;
    asked.ende = endMode();
    s.laenge = static_cast<std::int32_t>(std::lround(eigenmodeLength(asked, n)));
    redraw();
    note(eigenmodeLine());
    eigenmodeShown_ = !note_.empty();
}

// The line of the eigenmode the medium is in now, its length with "≈" where the pixel rounds
// it; with a source that does not reflect, that nothing builds up. Empty where it is in none.
std::string Form::eigenmodeLine() const
{
    Situation now = s;
    now.ende = endMode();
    const int n = eigenmodeAt(now);
    if (n == 0)
        return {};
    const bool fixed = now.ende == kFestesEnde;
    const double length = eigenmodeLength(now, n);
    const std::string line
        = s.ausblenden // the order and the multiple of lambda are what a class is to find
              ? fill(texts::kEigenmodeHidden, {std::to_string(s.laenge)})
              : fill(texts::kEigenmodeLine,
                     {std::to_string(n),
                      fixed ? std::to_string(n) + " · λ/2" : std::to_string(2 * n - 1) + " · λ/4",
                      std::abs(length - s.laenge) < 1e-9 ? "=" : "≈", std::to_string(s.laenge)});
    return now.erreger ? line : line + std::string(texts::kEigenmodeWithoutSource);
}

// The eigenmode line follows every change of f, c, the length and the end, and goes when the
// medium is in no eigenmode any more. Where the source reflects, the line comes by itself when
// the medium reaches one and nothing else is said below the picture.
void Form::followEigenmode()
{
    if (!eigenmodeShown_ && !(s.erreger && note_.empty()))
        return;
    const std::string line = eigenmodeLine();
    if (line == note_ && eigenmodeShown_)
        return;
    if (line.empty() && !eigenmodeShown_)
        return;
    note(line);
    eigenmodeShown_ = !line.empty();
}

void Form::note(const std::string &text)
{
    note_ = text;
    eigenmodeShown_ = false;
    front_.showNote(text);
}

// "Übergang in ein anderes Medium": switched on, the second medium's speed is asked (the last
// one offered again, else half of c: a denser medium, the classic first case); a new end starts
// the wave afresh, as a new choice in "Ende" does. Cancelled, it stays as it was.
void Form::switchBoundary(int value)
{
    const bool on = value == kSwitch ? s.c2 == 0 : value != 0;
    if (!on) {
        if (s.c2 > 0) {
            s.c2 = 0;
            s.t = 0;
            setRunning(false);
            redraw();
        }
        showBoundary();
        note({});
        return;
    }
    const MenuEntry *entry = menuEntry(Input::Boundary);
    const std::string question = std::string(entry->question) + T(" (c = ") + std::to_string(s.c)
                                 + std::string(barSpec(ScrollBarId::SB_c).unit) + ")";
    const std::optional<int> chosen
        = front_.askNumber(std::string(entry->text), question, entry->minimum, entry->maximum,
                           s.c2 > 0      ? s.c2
                           : lastC2_ > 0 ? lastC2_
                                         : std::max(1, s.c / 2));
    if (!chosen) {
        showBoundary();
        return;
    }
    const bool excluded = s.erreger || s.daempfung > 0;
    if (s.erreger) {
        s.erreger = false;
        front_.showOption(Input::SourceReflects, false);
    }
    s.daempfung = 0;
    s.c2 = std::clamp(*chosen, entry->minimum, entry->maximum);
    lastC2_ = s.c2;
    s.t = 0;
    setRunning(false);
    showBoundary();
    redraw();
    std::string said = boundaryNote();
    if (excluded) {
        said += ' ';
        said += texts::kBoundaryExcludesSource;
    }
    note(said);
}

// The entry's check mark, and the group "Ende" out of use while the boundary takes its place.
void Form::showBoundary()
{
    front_.showOption(Input::Boundary, s.c2 > 0);
    front_.setGroupEnabled(RadioGroupId::RG1, s.c2 == 0);
}

// What the boundary does, said when it is chosen: "Übergang in ein dichteres Medium (c₂ = 10
// px/klick, c = 20 px/klick): reflektiert r = -0,33, durchgehend τ = 0,67. …"
std::string Form::boundaryNote() const
{
    const std::string unit(barSpec(ScrollBarId::SB_c).unit);
    const std::string kind = s.c2 < s.c   ? T("dichteres")
                             : s.c2 > s.c ? T("dünneres")
                                          : T("gleiches");
    if (s.ausblenden) // r and tau are to be found
        return fill(texts::kBoundaryHidden,
                    {kind, std::to_string(s.c2) + unit, std::to_string(s.c) + unit});
    return fill(T("Übergang in ein %1 Medium (c₂ = %2, c = %3): reflektiert r = %4, durchgehend "
                  "τ = %5. „Ende“ gilt wieder ohne Übergang."),
                {kind, std::to_string(s.c2) + unit, std::to_string(s.c) + unit,
                 germanNumber(reflectionFactor(s), 2), germanNumber(transmissionFactor(s), 2)});
}

void Form::setRunning(bool running)
{
    // Stopped while it could still go on (a run over by itself only shows "Stop" still).
    if (s.laeuft && !running && mayStep())
        stopped_ = true;
    s.laeuft = running;
    front_.setCaption(CaptionId::b_lauf, std::string(running ? texts::kStop : texts::kZeichne));
}

} // namespace wellen
