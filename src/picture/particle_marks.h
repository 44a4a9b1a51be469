#pragma once

#include "picture/print_picture.h"
#include "picture/scene.h"

#include <optional>

namespace wellen {

/// The colours of the particles: the beads and layers, and the marked one (with a black outline,
/// and square where the others are round, so that it is told apart without colour too).
inline constexpr Rgb kParticle = rgb(40, 40, 40);
inline constexpr Rgb kMarkedParticle = rgb(230, 120, 0);

/// The rows of the longitudinal picture's band, shaded by the medium's density: 114..146.
inline constexpr int kAlongTop = 114;
inline constexpr int kAlongBottom = 147;

/// The particles are drawn in two layers: under the rest line and the curves the chain's lines
/// (across the medium) or the density's shading (along it), over everything the particles
/// themselves, the marked one, and the words.
enum class ParticleLayer : std::uint8_t { Under, Over };

/// Describes the scene's particles where the frame shows them (showsParticles): with Under their
/// mark (SceneParticles) and the chain or the shading, with Over the rest, each with the pixel
/// frame's operations. Nothing where the particles are not shown.
void describeParticles(Scene &scene, ParticleLayer layer);

/// The same layer as vectors, from the continuous waves.
void addParticles(VectorPicture &picture, const Placement &at, const Scene &scene,
                  ParticleLayer layer);

/// The medium's displacement at place x from the continuous waves: each wave where its front
/// has arrived, beyond a boundary the transmitted one; 0 where the medium is still at rest.
double exactDisplacement(const WaveState &s, double x);

/// Where a particle is drawn in the pixel frame: its column and row.
struct DrawnParticle
{
    int x;
    int y;
};
DrawnParticle drawnParticle(const Scene &scene, const SceneParticles &mark,
                            const SceneParticle &particle);

/// The rest place of the particle drawn at (x, y) of the frame, within a few pixels; none where
/// no particle is (or the frame shows none).
std::optional<std::int32_t> particleAt(const Scene &scene, int x, int y);

} // namespace wellen
