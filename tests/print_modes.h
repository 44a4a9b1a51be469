#pragma once

#include "model/wave.h"

#include <ostream>

namespace wellen {

// End modes and directions in test messages, by the radio groups' item names.
inline std::ostream &operator<<(std::ostream &out, EndMode mode)
{
    static const char *const names[] = {"unendlich", "fest", "lose"};
    return out << names[itemOf(mode)];
}

inline std::ostream &operator<<(std::ostream &out, Direction direction)
{
    return out << (direction == kNachOben ? "oben" : "unten");
}

} // namespace wellen
