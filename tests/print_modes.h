#pragma once

#include "model/wave.h"

#include <ostream>

namespace wellen {

// End modes and directions in test messages, by the radio groups' item names.
inline std::ostream &operator<<(std::ostream &out, EndMode mode)
{
    return out << endWords(mode).link;
}

inline std::ostream &operator<<(std::ostream &out, Direction direction)
{
    return out << (direction == kNachOben ? "oben" : "unten");
}

namespace test {

/// The situation (or wave state) with this end and direction.
template<class State>
State withEnd(State s, EndMode mode, Direction direction = kNachOben)
{
    s.ende = mode;
    s.richtung = direction;
    return s;
}

} // namespace test
} // namespace wellen
