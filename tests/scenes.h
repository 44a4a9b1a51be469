#pragma once

#include "picture/scene.h"
#include "print_modes.h"

namespace wellen::test {

/// The frame of a wave state as the program describes it: its rows computed for this end and
/// direction first.
inline Scene sceneOf(WaveState s, EndMode mode, Direction direction = kNachOben)
{
    Rechne(s, mode, direction);
    Scene scene;
    describeFrame(s, scene);
    return scene;
}

} // namespace wellen::test
