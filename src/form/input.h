#pragma once

#include <string_view>
#include <utility>

namespace wellen {

/// One input of the user, as every front end hands it to the form (Form::handle): the controls
/// of the layout, and the commands beside them that keys and menu entries give.
///
/// For a scroll bar or a radio group the front end has already moved its control to `value`
/// when it hands the input over, as a toolkit does before it signals the change; a control that
/// did not change is not handed over.
struct Input
{
    enum Kind {
        ScrollF,     ///< SB_f now stands at value
        ScrollC,     ///< SB_c now stands at value
        ScrollSpeed, ///< SB_speed now stands at value
        Lauf,        ///< "Zeichne" / "Stop"
        Step,        ///< "Schritt"
        Reset,
        Quit,      ///< "Ende": the program ends (not the medium's end)
        Mode,      ///< RG1's item value is now selected
        Direction, ///< RG2's item value is now selected
        Area,      ///< a press of a mouse button in the drawing area at column value
        StepBack,  ///< "Schritt" backwards
        Restore,   ///< "Zurück zur Ausgangssituation"
        MoveEnd,   ///< the end moved by value pixels
        ChangeF,   ///< SB_f moved by value steps, as its arrows do
        ChangeC,   ///< SB_c moved by value steps
        // The options (menu.h): value 1 switches on, 0 off, kSwitch over.
        StandingWave,       ///< "Stehende Welle weiterlaufen lassen"
        PrintBlackAndWhite, ///< "für Schwarzweißdruck"
        Pulse,              ///< "Einzelner Wellenberg"
        Nodes,              ///< "Knoten und Bäuche"
        Seconds,            ///< "Zeit in Sekunden"
        DistinctLines,      ///< "Linien unterscheiden"
        SourceReflects,     ///< "Reflexion auch am Erreger"
        /// "Übergang in ein anderes Medium …": switched on, it asks for the second medium's
        /// speed c2; off, the medium ends as the group "Ende" says.
        Boundary,
        ResonanceCurve, ///< "Resonanzkurve": shown beside the picture
        Particles,      ///< "Teilchen"
        Longitudinal,   ///< "Longitudinalwelle"
        ParticlesOnly,  ///< "Nur Teilchen": the particles without the curves
        // Measuring as in the lab (measure.h): switched on, a probe asks for its place.
        Probe1,        ///< "Messpunkt 1 …"
        Probe2,        ///< "Messpunkt 2 …"
        Ruler,         ///< "Maßband"
        RulerInLambda, ///< "Maßband in Wellenlängen"
        Stopwatch,     ///< "Stoppuhr"
        HideAnswers,   ///< "Lösungswerte ausblenden"
        PrintChart,    ///< "Druckbild mit y-t-Diagramm"
        StopwatchStartStop,
        StopwatchReset,
        NextHandle, ///< the next of the probes' and the ruler's handles is the one keys move
        MoveHandle, ///< the chosen handle moved by value pixels
        Press,      ///< a press in the drawing area at pressPoint(x, y): grabs a handle there,
                    ///< else sets the end as Area does
        Drag,       ///< the pointer held since a Press is at column value
        Release,    ///< the pointer let go
        // Numbers set in a small dialog: the front end asks, the form sets.
        Damping,         ///< "Dämpfung …"
        Scale,           ///< "Maßstab …"
        FindEigenmode,   ///< "Eigenschwingung finden": the nearest
        ChooseEigenmode, ///< "Eigenschwingung wählen …": the order asked for
        Undo,            ///< "Rückgängig": the last change of the situation taken back
        /// The fine tuning, where the source can resonate: f moved by value tenths of a hertz
        /// (the scroll bar follows to its whole part), and "Frequenz fein einstellen …".
        FineF,
        FineFrequency,
        LetterKeysOff, ///< "Buchstabentasten ausschalten": the window's one-letter keys
        // The lesson's sequence of situations (sequence.h).
        RememberSituation, ///< "Situation merken …": the situation shown, under a title asked for
        PreviousSituation, ///< "Vorige Situation"
        NextSituation,     ///< "Nächste Situation"
        ClearSequence,     ///< "Abfolge leeren"
        MarkParticle,      ///< "Markiertes Teilchen …": its rest place
        // Commands that only a front end can carry out: files, the clipboard, its views.
        SavePicture,
        SaveSvg,
        CopyPicture,
        SaveAnimation,
        SaveValues,
        SaveValuesOverTime,
        SavePrintPicture,
        SaveWorksheet,
        SaveResonanceCurve, ///< "Resonanzkurve speichern": as SVG or PNG
        SaveIntroWorksheet,
        ShareLink,    ///< "Link teilen …"
        SaveChart,    ///< "y-t-Diagramm speichern": as SVG or PNG
        OpenSequence, ///< "Abfolge öffnen …": a sequence's file
        SaveSequence, ///< "Abfolge speichern …"
        SequenceLink, ///< "Abfolge als Link …": shown, and copied where it can be
        Presentation,
        LeavePresentation,
        Help,
        About, // the last: kInputKinds counts them
    };
    Kind kind;
    int value = 0;
};

/// A press's point as Input::Press carries it: y (0..1023) in the low ten bits, x (which may lie
/// outside the area while another button is held) above them.
constexpr int pressPoint(int x, int y)
{
    return x * 1024 + (y < 0 ? 0 : y > 1023 ? 1023 : y);
}
constexpr int pressX(int value)
{
    return (value - (value & 1023)) / 1024;
}
constexpr int pressY(int value)
{
    return value & 1023;
}
static_assert(pressX(pressPoint(-5, 130)) == -5 && pressY(pressPoint(-5, 130)) == 130);

/// The value of an option's input that switches it over.
inline constexpr int kSwitch = -1;

/// How many kinds there are: the kinds are 0 .. kInputKinds - 1.
inline constexpr int kInputKinds = Input::About + 1;

/// Each kind's name, as the page's script names it ("ScrollF", "Lauf", ...), in the kinds' order.
inline constexpr std::pair<Input::Kind, std::string_view> kInputNames[] = {
    {Input::ScrollF, "ScrollF"},
    {Input::ScrollC, "ScrollC"},
    {Input::ScrollSpeed, "ScrollSpeed"},
    {Input::Lauf, "Lauf"},
    {Input::Step, "Step"},
    {Input::Reset, "Reset"},
    {Input::Quit, "Quit"},
    {Input::Mode, "Mode"},
    {Input::Direction, "Direction"},
    {Input::Area, "Area"},
    {Input::StepBack, "StepBack"},
    {Input::Restore, "Restore"},
    {Input::MoveEnd, "MoveEnd"},
    {Input::ChangeF, "ChangeF"},
    {Input::ChangeC, "ChangeC"},
    {Input::StandingWave, "StandingWave"},
    {Input::PrintBlackAndWhite, "PrintBlackAndWhite"},
    {Input::Pulse, "Pulse"},
    {Input::Nodes, "Nodes"},
    {Input::Seconds, "Seconds"},
    {Input::DistinctLines, "DistinctLines"},
    {Input::SourceReflects, "SourceReflects"},
    {Input::Boundary, "Boundary"},
    {Input::ResonanceCurve, "ResonanceCurve"},
    {Input::Particles, "Particles"},
    {Input::Longitudinal, "Longitudinal"},
    {Input::ParticlesOnly, "ParticlesOnly"},
    {Input::Probe1, "Probe1"},
    {Input::Probe2, "Probe2"},
    {Input::Ruler, "Ruler"},
    {Input::RulerInLambda, "RulerInLambda"},
    {Input::Stopwatch, "Stopwatch"},
    {Input::HideAnswers, "HideAnswers"},
    {Input::PrintChart, "PrintChart"},
    {Input::StopwatchStartStop, "StopwatchStartStop"},
    {Input::StopwatchReset, "StopwatchReset"},
    {Input::NextHandle, "NextHandle"},
    {Input::MoveHandle, "MoveHandle"},
    {Input::Press, "Press"},
    {Input::Drag, "Drag"},
    {Input::Release, "Release"},
    {Input::Damping, "Damping"},
    {Input::Scale, "Scale"},
    {Input::FindEigenmode, "FindEigenmode"},
    {Input::ChooseEigenmode, "ChooseEigenmode"},
    {Input::Undo, "Undo"},
    {Input::FineF, "FineF"},
    {Input::FineFrequency, "FineFrequency"},
    {Input::LetterKeysOff, "LetterKeysOff"},
    {Input::RememberSituation, "RememberSituation"},
    {Input::PreviousSituation, "PreviousSituation"},
    {Input::NextSituation, "NextSituation"},
    {Input::ClearSequence, "ClearSequence"},
    {Input::MarkParticle, "MarkParticle"},
    {Input::SavePicture, "SavePicture"},
    {Input::SaveSvg, "SaveSvg"},
    {Input::CopyPicture, "CopyPicture"},
    {Input::SaveAnimation, "SaveAnimation"},
    {Input::SaveValues, "SaveValues"},
    {Input::SaveValuesOverTime, "SaveValuesOverTime"},
    {Input::SavePrintPicture, "SavePrintPicture"},
    {Input::SaveWorksheet, "SaveWorksheet"},
    {Input::SaveResonanceCurve, "SaveResonanceCurve"},
    {Input::SaveIntroWorksheet, "SaveIntroWorksheet"},
    {Input::ShareLink, "ShareLink"},
    {Input::SaveChart, "SaveChart"},
    {Input::OpenSequence, "OpenSequence"},
    {Input::SaveSequence, "SaveSequence"},
    {Input::SequenceLink, "SequenceLink"},
    {Input::Presentation, "Presentation"},
    {Input::LeavePresentation, "LeavePresentation"},
    {Input::Help, "Help"},
    {Input::About, "About"},
};
constexpr bool inInputOrder()
{
    int kind = 0;
    for (const auto &[named, name] : kInputNames) {
        if (named != kind++ || name.empty())
            return false;
    }
    return kind == kInputKinds;
}
static_assert(inInputOrder(), "one name per input kind, in their order");

/// The name of an input kind, as the page's script names it.
constexpr std::string_view inputName(Input::Kind kind)
{
    return kInputNames[kind].second;
}

} // namespace wellen
