/*
 * Turns an input kind into a fixed text name, spelled exactly like its enumerator. It is a pure
 * lookup without state, so it can be called at any time. The pointer returned is to a string
 * literal, which lives as long as the program and must not be freed.
 */
#include "form/input.h"

namespace wellen {

// A switch rather than a table: the compiler names any kind left out.
const char *inputName(Input::Kind kind)
{
    // There is no default label on purpose: with one, a compiler that warns about unhandled
    // enumerators would fall silent when a kind is added without a name.
    switch (kind) {
    case Input::ScrollF:
        return "ScrollF";
    case Input::ScrollC:
        return "ScrollC";
    case Input::ScrollSpeed:
        return "ScrollSpeed";
    case Input::Lauf:
        return "Lauf";
    case Input::Step:
        return "Step";
    case Input::Reset:
        return "Reset";
    case Input::Quit:
        return "Quit";
    case Input::Mode:
        return "Mode";
    case Input::Direction:
        return "Direction";
    case Input::Area:
        return "Area";
    case Input::StepBack:
        return "StepBack";
    case Input::Restore:
        return "Restore";
    case Input::MoveEnd:
        return "MoveEnd";
    case Input::ChangeF:
        return "ChangeF";
    case Input::ChangeC:
        return "ChangeC";
    case Input::StandingWave:
        return "StandingWave";
    case Input::PrintBlackAndWhite:
        return "PrintBlackAndWhite";
    case Input::Pulse:
        return "Pulse";
    case Input::Nodes:
        return "Nodes";
    case Input::Seconds:
        return "Seconds";
    case Input::DistinctLines:
        return "DistinctLines";
    case Input::SourceReflects:
        return "SourceReflects";
    case Input::Boundary:
        return "Boundary";
    case Input::Damping:
        return "Damping";
    case Input::FindEigenmode:
        return "FindEigenmode";
    case Input::SavePicture:
        return "SavePicture";
    case Input::SaveSvg:
        return "SaveSvg";
    case Input::CopyPicture:
        return "CopyPicture";
    case Input::SaveAnimation:
        return "SaveAnimation";
    case Input::SaveValues:
        return "SaveValues";
    case Input::SaveValuesOverTime:
        return "SaveValuesOverTime";
    case Input::SavePrintPicture:
        return "SavePrintPicture";
    case Input::SaveWorksheet:
        return "SaveWorksheet";
    case Input::Presentation:
        return "Presentation";
    case Input::LeavePresentation:
        return "LeavePresentation";
    case Input::Help:
        return "Help";
    case Input::About:
        return "About";
    }
    // Reached only by a number that is no enumerator, such as kInputKinds itself (one past About)
    // cast to a kind. The caller then gets an empty string, not a null pointer, and can still
    // print or compare it.
    return "";
}

} // namespace wellen
