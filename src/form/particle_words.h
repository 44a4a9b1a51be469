#pragma once

#include "picture/scene.h"

#include <string>

namespace wellen {

/// What the marked particle does in the scene, in German words for screen readers: that it
/// oscillates in place (up and down, or along the medium) and does not travel with the wave,
/// still at a node, farthest at an antinode, at rest before the wave has come; along the medium,
/// what the picture shows. Empty where the scene shows no particles.
std::string particleWords(const Scene &scene);

} // namespace wellen
