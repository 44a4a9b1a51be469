#include "form/input.h"

#include <array>

namespace wellen {

const char *inputName(Input::Kind kind)
{
    static constexpr std::array<const char *, kInputKinds> names{"ScrollF",
                                                                 "ScrollC",
                                                                 "ScrollSpeed",
                                                                 "Lauf",
                                                                 "Step",
                                                                 "Reset",
                                                                 "Ende",
                                                                 "Mode",
                                                                 "Direction",
                                                                 "Area",
                                                                 "StepBack",
                                                                 "MoveEnd",
                                                                 "StandingWave",
                                                                 "ToggleStandingWave",
                                                                 "SavePicture",
                                                                 "SaveSvg",
                                                                 "CopyPicture",
                                                                 "SaveAnimation",
                                                                 "SaveValues",
                                                                 "Presentation",
                                                                 "LeavePresentation",
                                                                 "Help",
                                                                 "About"};
    return names[static_cast<std::size_t>(kind)];
}

} // namespace wellen
