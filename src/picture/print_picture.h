#pragma once

#include "model/probe_trace.h"
#include "model/wave.h"
#include "picture/scene.h"
#include "picture/vector_picture.h"

#include <string>

namespace wellen {

/// Choices for a picture meant for print.
struct PrintOptions
{
    /// Line styles that stay apart on a black-and-white copy: incident solid, reflected dashed,
    /// sum thicker.
    bool blackAndWhite = false;
    /// "Druckbild mit y-t-Diagramm": the probes' chart below the caption, in the picture's line
    /// styles; none where this is null or follows no probe.
    const ProbeTrace *chart = nullptr;
};

/// How the three curves are drawn.
struct CurveStyles
{
    Stroke incident;
    Stroke reflected;
    Stroke sum;
};
CurveStyles curveStyles(bool blackAndWhite);

/// Where a drawing of the medium lands: the drawing area's point (x, y) at
/// (left + scale x, top + scale y).
struct Placement
{
    double left = 0.0;
    double top = 0.0;
    double scale = 1.0;
};

/// What a drawing of the medium shows.
struct MediumParts
{
    bool incident = true;
    bool reflected = true;
    bool sum = true;
    bool grid = false; ///< a light grid over the medium, for drawing on by hand
    /// With "Knoten und Bäuche" (s.knoten): where the standing wave has formed at the time shown,
    /// its envelope dotted and K and B at the nodes and antinodes, as the frame marks them.
    bool marks = true;
    /// The medium's own words (the second medium's kind, the scale's note, K and B, the probes'
    /// numbers and the ruler's length) where the frame has them; without them a view places them
    /// itself (the presentation, in its bands and larger).
    bool texts = true;
    /// Where the reflected wave lies on the incident one (which is then drawn thinner over it):
    /// the incident wave's stretch ahead of the reflected front at its full width, as a curve of
    /// its own. The scaled views want it (their curves' width is read from the back row); print
    /// and worksheets keep one curve per wave.
    bool fullWidthAlone = false;
};

/// The scene's medium as the frame lays it out, drawn as vectors: rest line with a tick every
/// (exact) wavelength, the end (fixed: solid bar, free: outlined bar) or the second medium, the
/// standing wave's marks, the scale's note, and the curves each as far as its front has
/// travelled, from the continuous waves.
void addMedium(VectorPicture &picture, const Placement &at, const Scene &scene,
               const CurveStyles &styles, MediumParts parts);

/// Whether at time t the reflected wave lies on the incident one wherever both are (within a
/// pixel or two): drawn one over the other, a copy would show a single line. False while the
/// reflected wave is not under way.
bool curvesCoincide(const Situation &s, double t);

/// The wave's parameters in one line: f, c (also in px/s), λ (for a single crest its width
/// λ/2), the medium and its end.
std::string parameterText(const Situation &s);
/// The time of a picture: "t = 25 (0,25 s)".
std::string timeText(double t);
/// A number as the chosen language writes it, with at most `decimals` decimals: "62,5" in German,
/// "62.5" in English, "200".
std::string germanNumber(double value, int decimals);

/// Height of the caption band below the print picture.
inline constexpr double kPrintCaptionHeight = 26.0;
/// The caption's second line, where it has one (the mode and the scale).
inline constexpr double kPrintCaptionLine = 14.0;

/// The frame of this scene as a picture for print: the drawing area's layout, the curves from
/// the continuous waves, a legend showing each curve's line, and below the area a caption line
/// with f, c, λ, the length, the end and the step. Width 650, height 260 + the caption (and
/// the chart's height below it, where it carries the chart).
VectorPicture printPicture(const Scene &scene, PrintOptions options);

/// Widths a print picture can be rendered at as PNG, in pixels.
inline constexpr int kPrintWidthMinimum = 100;
inline constexpr int kPrintWidthMaximum = 4000;
inline constexpr int kPrintWidthDefault = 2600;

} // namespace wellen
