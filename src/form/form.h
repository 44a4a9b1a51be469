#pragma once

#include "form/exports.h"
#include "form/front_end.h"
#include "form/menu.h"
#include "form/sequence.h"
#include "form/state_link.h"
#include "model/probe_trace.h"
#include "model/source_history.h"
#include "model/wave.h"
#include "output/byte_sink.h"
#include "picture/raster_canvas.h"
#include "picture/resonance_curve.h"
#include "picture/scene.h"
#include "picture/vector_picture.h"
#include "picture/worksheet.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wellen {

/// The behaviour of the window "Ausbreitung und Reflexion von Wellen", written once for every
/// front end: the start values, the handlers named after their control and event, the run
/// loop, and the classroom commands beside them.
///
/// Handlers change the wave state and end in the redraw cycle (Loesche, Rechne, Zeichne) into
/// the form's own pixels, which the front end shows. The animation loop runs inside
/// b_laufClick: it draws a frame, waits, and has the front end process pending input, in which
/// any handler, b_laufClick included, may run nested and change what the loop tests.
class Form
{
public:
    /// The frame's pixels are laid out in the order the front end shows them.
    explicit Form(FrontEnd &frontEnd, PixelOrder order = PixelOrder::Argb);
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    /// The one wave state of the program.
    WaveState &state() { return s; }
    const WaveState &state() const { return s; }
    /// The frame last drawn: kAreaWidth x kAreaHeight pixels.
    const RasterCanvas &frame() const { return canvas_; }
    /// What the frame last drawn shows, for drawing or saving the same frame again elsewhere: its
    /// description, with the wave state it was drawn from (its end and direction, its rows). The
    /// form's own state may have moved on since in f and c (the scroll bars change them without a
    /// redraw) and in the options that change no frame.
    const Scene &drawn() const { return *scene_; }
    /// The end mode and the direction that the radio groups select now.
    EndMode endMode() const;
    Direction direction() const;
    /// The wave state with the situation as the controls show it now (its rows those of the
    /// frame last drawn): what the values and the animation are made from.
    WaveState situationNow() const;

    /// Hands one input of the user to its handler, or to the front end for a command only it
    /// can carry out. Every front end delivers its input through here; what it changes of the
    /// situation is kept for "Rückgängig".
    void handle(const Input &input);
    /// Whether an input is being handled now, a run perhaps among them: the front end's event
    /// processing is then nested in it, and the form must stay.
    bool handling() const { return handling_ > 0; }

    // The handlers of the layout. FormCreate runs once, when the front end has built its
    // controls and before the window is shown.
    void FormCreate();
    void SB_fChange();
    void SB_cChange();
    void SB_speedChange();
    void b_laufClick();
    void b_stepClick();
    void b_resetClick();
    void b_endeClick();
    /// A press of any mouse button at (x, y) of the drawing area; x may lie outside it while
    /// another button is held.
    void PB1MouseDown(int x, int y);
    void RG1Click();
    void RG2Click();

    /// The window was closed, by "Ende" or by the window system: a run still going ends before
    /// its next frame.
    void windowClosed() { closed_ = true; }

    // For the classroom, beside the handlers.
    /// "Schritt" backwards: stops a run and goes back one step, unless at step 0.
    void stepBack();
    /// Moves the end of the medium as a click dx pixels further right would.
    void moveEnd(int dx);
    /// "Rückgängig": takes back the last change of the situation (the end moved, the end, the
    /// direction, an option, f or c), one change at a time, back to the program's start or the
    /// link it was given. A run's steps are no change: the step stays where the run has taken
    /// it, unless the change itself set it (a new end starts at step 0), and nothing has stepped
    /// since. A slider moved, or the end moved by keys, several times in a row is one change.
    void undo();
    /// How many changes "Rückgängig" can take back.
    std::size_t changesKept() const { return changes_.size(); }
    /// What happened so far is no change to take back: the options the window remembered from
    /// its last start.
    void forgetChanges();
    static constexpr std::size_t kChangesKept = 100;
    /// The file name offered for saving the frame shown, without its extension:
    /// welle-<end mode>-t<t>.
    std::string fileStem() const;
    /// The last step of the animation saved from the frame shown: the stop step, or with the
    /// standing wave going on, one second (100 steps) of it beyond, which loops without a jump.
    std::int32_t animationLastStep() const;
    /// The values over time at place x run from the step shown to this one: the animation's
    /// last step, or the step shown where that lies before it.
    std::int32_t valuesOverTimeLastStep() const;

    // What the menu's commands save, the same in every front end (form_exports.cpp).
    /// "Bild speichern": the frame shown, its pixels as PNG or the same frame as SVG.
    ExportFile framePng() const;
    ExportFile frameSvg() const;
    /// "Animation speichern": the run from the step shown to animationLastStep() as GIF, each
    /// frame shown for the wait; written to the sink as it is made. progress(done, total) may
    /// stop it by returning false. The reason it stopped, or an empty string.
    /// The last step of the animation to save: animationLastStep(), or where the run has no end
    /// of its own (a reflecting source), the one the front end asks for; nullopt: cancelled.
    std::optional<std::int32_t> animationEnd();
    /// The same for the values over time: valuesOverTimeLastStep(), or the one asked for.
    std::optional<std::int32_t> valuesOverTimeEnd();
    std::string writeAnimation(const ByteSink &sink, std::int32_t lastStep,
                               const std::function<bool(int done, int total)> &progress) const;
    /// The animation's name and type (its bytes come through writeAnimation).
    ExportFile animationFile() const;
    /// A command of the menu's table that saves a file made from the frame shown (MenuEntry::file);
    /// no bytes for an input without one.
    ExportFile fileExport(Input::Kind command) const;
    /// Why such a file cannot be made of the frame shown (a worksheet needs an end), or nothing
    /// when it can.
    std::optional<std::string> fileRefused(Input::Kind command) const;
    /// "Werte speichern": the values of the step shown, with f, c and the end as they are now,
    /// comma-separated or for German spreadsheets (the dialog offers both, comma first).
    ExportFile values(CsvStyle style = CsvStyle::Comma) const;
    /// "Werte über die Zeit speichern": the places it may be asked for (0 to this), the one
    /// offered, and the values at place x from the step shown to valuesOverTimeLastStep().
    int valuesLastPlace() const;
    int valuesPlaceOffered() const;
    ExportFile valuesOverTime(int x, CsvStyle style = CsvStyle::Comma) const;
    /// The same up to lastStep (valuesOverTimeEnd()'s).
    ExportFile valuesOverTime(int x, CsvStyle style, std::int32_t lastStep) const;
    /// The same handed to a sink as it is made, and its name and type alone.
    void writeValuesOverTime(const ByteSink &sink, int x, CsvStyle style,
                             std::int32_t lastStep) const;
    ExportFile valuesOverTimeFile(int x, CsvStyle style) const;
    /// "Druckbild speichern": the frame shown as a picture for print, as SVG; as PNG a front end
    /// draws that picture (it needs fonts and a painter) at a width the rule allows, named and
    /// sized here.
    ExportFile printSvg() const;
    static bool printWidthAllowed(int width);
    std::string printPngName() const;
    int printPngHeight(int width) const;
    /// "Arbeitsblatt": the worksheet of the situation shown as PDF, at four moments (whole
    /// steps; the front end asks for them, offering worksheetStepsOffered() as text); no bytes
    /// (and the front end says why: worksheetRefused()) where none can be made.
    ExportFile worksheet(const WorksheetSteps &steps) const;
    std::string worksheetStepsOffered() const;
    /// Why no worksheet can be made of the situation shown (none on the infinite medium, none
    /// while the source reflects too), or nothing when one can.
    std::optional<std::string> worksheetRefused() const;

    /// An option of the menu (menu.h): "Stehende Welle weiterlaufen lassen" (the run and
    /// "Schritt" go on past the stop test until stopped; switched off during a run, the run ends
    /// at the next stop test), "für Schwarzweißdruck" and the lesson's options. Each is off at
    /// start.
    bool option(Input::Kind option) const;
    /// Switches one on (value 1), off (0) or over (kSwitch), shows it, and redraws the frame
    /// where the option changes it.
    void setOption(Input::Kind option, int value);
    /// The frame shown as a picture for print, in the style chosen.
    VectorPicture printPicture() const;
    /// The worksheet of the situation shown (its f, c, length, end, direction and options) at
    /// these moments: its two pages, none on the infinite medium.
    std::vector<VectorPicture> worksheetPages(const WorksheetSteps &steps) const;
    /// The situation shown, as a link keeps it (the scroll bars' f and c, the radio groups, the
    /// options).
    Situation link() const;
    /// Shows the situation of a link: stops a run, sets the controls, the length, the step and
    /// the options, and draws the frame. It becomes the situation "Zurück zur
    /// Ausgangssituation" returns to; with `sperre`, nothing moves the end (with sperre=2,
    /// f, c, the end and the options stay too). Not asStart: only shown, the situation to return
    /// to stays (a reloaded page's changes of its prepared link).
    void applyLink(const Situation &link, bool asStart = true);
    /// "Zurück zur Ausgangssituation": the situation of the link (or --state) the program was
    /// opened with, else the program's start, exactly as it was.
    void restoreStart();
    const Situation &startSituation() const { return start_; }
    /// Whether the program was given a situation (a link, --state), not just started.
    bool openedWithSituation() const { return openedWith_; }
    // The lesson's sequence of situations (form_sequence.cpp).
    const Sequence &sequence() const { return sequence_; }
    /// "Situation merken": the situation shown, as a link keeps it, added after the last under
    /// the title asked for; it is the one shown.
    void rememberSituation();
    /// "Nächste Situation" (by 1), "Vorige Situation" (by -1): shown as a link's situation (the
    /// one "Zurück zur Ausgangssituation" returns to), its title said and shown.
    void stepSequence(int by);
    void clearSequence();
    /// "Abfolge öffnen": a sequence's file, or a sequence's link (sequence.h). Its first
    /// situation (or the link's) is shown; a file or link with faults changes nothing, and its
    /// faults are returned.
    std::vector<std::string> openSequence(std::string_view text);
    std::vector<std::string> openSequenceLink(std::string_view fragment);
    /// False, with a note why, where there is no sequence to save or give as a link.
    bool offerSequence();
    /// "Abfolge speichern": the file (abfolge.txt); "Abfolge als Link": its fragment (empty
    /// without a sequence).
    ExportFile sequenceFile() const;
    std::string sequenceLink() const;

    /// The presentation's line: "f = 10 Hz · c = 20 px/klick", and that the standing wave
    /// goes on while it does.
    std::string presentationInfo() const;
    /// What the frame shows, in German words, for screen readers: the end, the step, where the
    /// fronts are, what the end does and the phase jump, the standing wave, its nodes and
    /// antinodes where they are marked, the wavelength (scene.cpp).
    std::string frameDescription() const;

    /// The resonance curve of the situation shown, with the amplitudes the run reached at each
    /// frequency (points), the frequency set now marked; and what a screen reader hears of it.
    VectorPicture resonancePicture() const;
    std::string resonanceDescription() const;
    /// "Resonanzkurve speichern": the curve as SVG; as PNG a front end draws it at this width.
    ExportFile resonanceSvg() const;
    std::string resonancePngName() const;
    static constexpr int kResonancePngWidth = 1300;

    /// The probes' y-t chart of the frame shown (probe_chart.h), and what a screen reader hears
    /// of it when asked; "y-t-Diagramm speichern": as SVG, and as PNG a front end draws it at
    /// this width. Whether there is a probe to chart. Its texts `textScale` times the window's
    /// (a phone's narrow column).
    VectorPicture chartPicture(double textScale = 1.0) const;
    std::string chartDescription() const;
    ExportFile chartSvg() const;
    std::string chartPngName() const;
    static constexpr int kChartPngWidth = 1300;
    bool charting() const { return !trace_.places().empty(); }
    /// The presentation's picture: the frame laid out for the back row, and below it the chart
    /// while there is a probe.
    VectorPicture presentationPicture() const;
    /// A point of the presentation's picture, in its units, as Input::Press carries a press on
    /// the drawing area there (pressPoint): the frame lies in it below the caption band.
    int presentationPress(double x, double y) const;
    const ProbeTrace &trace() const { return trace_; }

    /// The handles keys and the pointer move (measure): the probes and the ruler's two ends.
    enum class Handle { None, Probe1, Probe2, RulerFrom, RulerTo };
    /// The handle within reach of a press at (x, y) of the drawing area, if any.
    Handle handleAt(int x, int y) const;

    /// The moments of a run worth announcing, in the order they come.
    enum class Milestone { Travelling, AtTheEnd, BackAtStart, RunOver };
    static Milestone milestone(const Situation &s);
    std::string milestoneText(Milestone reached) const;
    /// During a run the scene is announced at most this often (milliseconds of waits).
    static constexpr int kQuietBetweenAnnouncements = 2000;
    /// An announcement says at most this many words (numbers counted as words).
    static constexpr int kMostWords = 25;

private:
    void dispatch(const Input &input);
    void open(const Situation &link, bool asStart);
    void show(const Situation &situation, bool everyOption);
    // Keeps the situation before an input that changed it, for undo().
    void keepChange(Input::Kind kind, std::int32_t stepBefore);
    std::string undoneText(const Situation &undone, const Situation &now) const;
    // While f or c differ from the frame shown, a note says when the picture follows.
    void noteUnshownChange();
    void showFrequency();
    void showSpeed();
    void redraw();
    void tell();
    /// What a screen reader is to hear, waiting for the last announcement to have had its time.
    enum class News { Moment, Scale, Progress };
    void hold(News kind, std::string text);
    void sayPending(const std::string &first = {}, bool newest = true);
    void sayAll();
    /// The frame shown, in brief: "Schritt 25: die Welle ist bis 500 px gekommen." and, where
    /// the source reflects, how the waves stand and how far the medium swings.
    std::string progressText() const;
    std::int32_t largestSwing() const;
    void wait();
    void setRunning(bool running);
    bool mayStep() const;
    bool goesOn() const;
    void askNumber(Input::Kind input);
    static bool wavesChangeWith(const MenuEntry &entry);
    void switchBoundary(int value);
    void showBoundary();
    std::string boundaryNote() const;
    void findEigenmode();
    void chooseEigenmode();
    std::optional<Situation> resonatingMedium();
    void takeEigenmode(int n);
    std::string eigenmodeLine() const;
    void followEigenmode();
    /// Says the line below the picture (every note goes through here).
    void note(const std::string &text);
    // The fine tuning (form_fine_tuning.cpp): the source's frequency in tenths of a hertz.
    void tuneFinely(std::int32_t tenths);
    void askFineFrequency();
    void forgetTenthsUnlessResonant(EndMode mode, Direction direction);
    /// The source's frequency in tenths of a hertz, for the end the group chooses now.
    std::int32_t tenthsNow() const;
    bool tuning_ = false;
    bool refusedByLock(const Input &input);
    // A run's last step for an export: `offered` where the run ends by itself, else the one the
    // front end asks for under `title` (nullopt: cancelled).
    std::optional<std::int32_t> runEnd(std::string_view title, std::int32_t offered);

    // Measuring (form_measure.cpp).
    void handleMeasure(const Input &input);
    void switchProbe(Input::Kind probe, int value);
    void moveHandleTo(Handle handle, int x);
    std::vector<Handle> handles() const;
    int handlePlace(Handle handle) const;
    void countStep(int steps);
    std::string chartStem() const;
    ProbeTrace trace_;
    Handle grabbed_ = Handle::None;
    Handle chosen_ = Handle::None;

    FrontEnd &front_;
    WaveState s;
    RasterCanvas canvas_;
    /// The swing reached at each frequency of the run (over its last period there), for the
    /// resonance curve; the situation it was reached in (its length, speed, damping and end).
    std::vector<ResonancePoint> reached_;
    Situation reachedIn_;
    std::deque<std::int32_t> lastSwings_; ///< the last period's, at the frequency now
    void noteSwing();
    /// The file name offered for the resonance curve, without its extension.
    std::string resonanceStem() const;
    /// The generator's turns while the source reflects (the waves on the medium keep theirs).
    SourceHistory history_;
    /// The frame last drawn; on the heap, as a wave state is over 10 kB.
    std::unique_ptr<Scene> scene_ = std::make_unique<Scene>();
    bool closed_ = false;
    int handling_ = 0;            ///< inputs being handled, one inside another
    std::string note_;            ///< said below the picture now
    bool eigenmodeShown_ = false; ///< it is the eigenmode's line, which follows the medium
    Situation start_ = wellen::startSituation();
    Milestone lastMilestone_ = Milestone::Travelling;
    /// When the last announcement was made (the front end's clock); long ago at first.
    std::int64_t saidAt_ = -(std::int64_t{1} << 40);
    std::int64_t quiet() const;
    /// To be said once the last announcement has had its time, in order.
    std::vector<std::pair<News, std::string>> pending_;
    std::int32_t toldScale_ = 1; ///< the picture's scale last said
    std::string toldProgress_;   ///< the run's progress last said, without its step
    bool stopped_ = false;       ///< the run was stopped by a command that then draws a frame
    bool openedWith_ = false;
    /// A situation is being shown (a link, an undo): its changes of the controls are not the
    /// user's, and no change to take back.
    bool applying_ = false;
    /// The second medium's speed last chosen, offered again.
    std::int32_t lastC2_ = 0;

    /// One change of the situation, for undo(): the situation before it, the step right after
    /// it, and the input that made it.
    struct Change
    {
        Situation before;
        std::int32_t stepAfter;
        Input::Kind kind;
    };
    std::vector<Change> changes_;
    /// The situation as last kept: what the next change is measured against.
    Situation kept_ = wellen::startSituation();
    /// Run loops going on (b_laufClick), nested ones counted: their next frame shows f and c.
    int loops_ = 0;
    /// The note that f or c do not show yet stands below the drawing area.
    bool unshownNoted_ = false;
    std::string unshownNote_;
    Sequence sequence_;
    void showSequenceEntry();
};

} // namespace wellen
