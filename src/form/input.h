#pragma once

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
        // Numbers set in a small dialog: the front end asks, the form sets.
        Damping,       ///< "Dämpfung …"
        FindEigenmode, ///< "Eigenschwingung finden"
        // Commands that only a front end can carry out: files, the clipboard, its views.
        SavePicture,
        SaveSvg,
        CopyPicture,
        SaveAnimation,
        SaveValues,
        SaveValuesOverTime,
        SavePrintPicture,
        SaveWorksheet,
        Presentation,
        LeavePresentation,
        Help,
        About,
    };
    Kind kind;
    int value = 0;
};

/// The value of an option's input that switches it over.
inline constexpr int kSwitch = -1;

/// The name of an input kind, as the page's script names it ("ScrollF", "Lauf", ...).
const char *inputName(Input::Kind kind);
/// How many kinds there are: the kinds are 0 .. kInputKinds - 1.
inline constexpr int kInputKinds = Input::About + 1;

} // namespace wellen
