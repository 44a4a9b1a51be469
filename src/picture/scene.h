#pragma once

#include "model/wave.h"
#include "picture/canvas.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace wellen {

/// The waves a picture shows as curves.
enum class Wave : std::uint8_t { Incident, Reflected, Sum, Transmitted };

/// What a text of the picture says.
enum class TextRole : std::uint8_t {
    Step,         ///< the step count, top left
    Wavelength,   ///< "Lamda = c / f = 200 px"
    Legend,       ///< a word of the legend, naming a wave
    MediumKind,   ///< "dichteres Medium", in the second medium
    SecondMedium, ///< the second medium's c2 and wavelength, at the foot
    Length,       ///< "Länge des Wellenträgers 400 px"
    Time,         ///< "t = 0,31 s   c = 2000 px/s"
    Note,         ///< top right: why the marks asked for are not there
    Mode,         ///< top right: "Erreger reflektiert, Dämpfung 5 %"
    Scale,        ///< bottom right: "Maßstab 1 : 5"
    Letter,       ///< K or B under a node or an antinode
    Label,        ///< any other mark's words, which every picture shows where the frame does
    Stopwatch,    ///< top right, under a note: "Stoppuhr: 25 Schritte = 0,25 s"
    AlongScale,   ///< top right: "Auslenkung längs 1 : 5", the longitudinal picture's scale
    Density,      ///< "Verdichtung", "Verdünnung" under the longitudinal picture's band
};

/// A text with its top-left corner at (x, top) of the drawing area, in `colour` on `background`.
struct SceneText
{
    TextRole role;
    int x;
    int top;
    std::string text;
    Rgb colour;
    Rgb background;
    Wave wave = Wave::Incident; ///< for a legend word: the wave it names
};
/// The medium at rest: row kRestRow from place 0 to place `to` (the end, or the area's last
/// column where the medium goes on).
struct SceneRestLine
{
    int to;
};
/// A tick across the rest line every `spacing` pixels (the exact wavelength, 100 c / f) from
/// `from` to `to`; the second medium's own beyond a boundary.
struct SceneTicks
{
    double from;
    double to;
    double spacing;
    bool secondMedium;
};
/// The end of the medium at `x`, columns x..x+9 and rows 30..229: a fixed end a solid bar, a
/// free end an outlined one.
struct SceneEndBar
{
    int x;
    bool fixed;
};
/// Beyond a boundary at `x`: the second medium, shaded to the area's right edge over rows
/// 30..230, with a line at x.
struct SceneSecondMedium
{
    int x;
};
/// The tick of a node or an antinode at place x (its letter is a SceneText).
struct SceneMarkTick
{
    int x;
};
/// The standing wave's envelope, dotted above and below the rest line, from `from` to `to`.
struct SceneEnvelope
{
    int from;
    int to;
};
/// A wave's curve from place `from` to place `to`, where its front has come. The pixel frame
/// draws it from the rows; other pictures from the continuous wave at the scene's step.
struct SceneCurve
{
    Wave wave;
    double from;
    double to;
};
/// A line from (x1, y1) to (x2, y2) in `colour`, which every picture draws where the frame does
/// (under the curves): a mark of its own, such as a grid or a probe.
struct SceneLine
{
    int x1;
    int y1;
    int x2;
    int y2;
    Rgb colour;
};
/// Under a legend word, where the lines are told apart: a sample of its wave's line.
struct SceneLegendLine
{
    Wave wave;
    int x;
    int y;
    int width;
};

/// One particle of the medium: its rest place, and the medium's displacement there from the
/// rows (whole pixels, as the pixel frame draws it) and from the continuous waves (as the other
/// pictures draw it), unscaled, upward (or along the medium: to the right) positive.
struct SceneParticle
{
    std::int32_t rest;
    std::int32_t value;
    double exact;
};
/// The medium's particles (particles.h): displaced across the medium at the curves' scale, or
/// with `along` along it at 1 : alongScale, the compressions shaded; beads (with "Teilchen")
/// or, along the medium without it, layers; one of them marked (index `marked`, -1 none).
struct SceneParticles
{
    bool along;
    bool beads;
    std::int32_t alongScale;
    int marked;
    std::vector<SceneParticle> particles;
};

using SceneMark = std::variant<SceneText, SceneRestLine, SceneTicks, SceneEndBar, SceneSecondMedium,
                               SceneMarkTick, SceneEnvelope, SceneCurve, SceneLegendLine, SceneLine,
                               SceneParticles>;

/// One operation of the pixel frame on the drawing area (the Canvas's, in their order), or one
/// of its curves, drawn there from the rows.
struct SceneOp
{
    enum Kind : std::uint8_t { Pen, Brush, Font, Move, Line, Rect, Text, Curve };
    Kind kind;
    int a = 0; ///< the colour; x; the text's or the curve's mark
    int b = 0; ///< y; a curve's first place
    int c = 0; ///< a rectangle's x2; a curve's last place
    int d = 0; ///< a rectangle's y2
};

/// What a frame shows, described once from the wave state that Rechne has just computed: every
/// mark, where it stands in the drawing area and how it looks, in drawing order (later over
/// earlier), and the drawing area's operations that draw it as the frame's exact pixels. The
/// pixel frame and its SVG play the operations; the pictures for print and the scaled views draw
/// the marks in their own way, the curves from the continuous waves.
struct Scene
{
    /// The situation shown, with the rows it was drawn from and its wavelength (lamda).
    WaveState state;
    /// The vertical scale 1 : scale of the curves.
    std::int32_t scale = 1;
    std::vector<SceneMark> marks;
    std::vector<SceneOp> ops;

    /// Whether a frame has been described yet (a wave state of the program's start has f > 0).
    bool empty() const { return state.f == 0; }
};

/// Describes the frame of the wave state (its situation's end and direction, the rows Rechne
/// left for them) into `scene`, whose storage is reused; the state may be the scene's own.
void describeFrame(const WaveState &s, Scene &scene);

/// Draws the frame: the scene's operations on the canvas, which Loesche has cleared.
void playFrame(Canvas &canvas, const Scene &scene);

/// The marks of one kind, in drawing order.
template<class Mark>
std::vector<const Mark *> marksOf(const Scene &scene)
{
    std::vector<const Mark *> found;
    for (const SceneMark &mark : scene.marks) {
        if (const Mark *m = std::get_if<Mark>(&mark))
            found.push_back(m);
    }
    return found;
}

/// A wave's continuous value at place x and the scene's step (for print and the scaled views),
/// unrounded and unscaled, upward positive.
double waveAt(const Scene &scene, Wave wave, double x);

/// The colour of a wave's curve, and of its legend word.
Rgb waveColour(Wave wave);

/// The vertical scale 1 : n (1, 2, 5, 10, 20, ...) the wave state's rows need: 1 unless the
/// waves, summed over several round trips (a reflecting source, at resonance), would leave the
/// drawing area; the values files keep their pixels unscaled.
std::int32_t verticalScale(const WaveState &s);

/// The picture's scale: the one the teacher fixed (massstab), else the larger of what the rows
/// need and what the run has reached (runScale), so that it holds still while the waves swing.
std::int32_t pictureScale(const WaveState &s);

/// Where the letter (K or B) of a node or antinode mark at place x starts, `width` pixels wide:
/// centred under the mark; at the end of the medium beside the end's bar, not under it; never
/// beyond the area's left edge.
int markLabelLeft(int x, int width, const Situation &s);

/// The step count as time, one step being 1/100 s: "t = 0,31 s"; the number alone: "0,31".
std::string secondsText(std::int32_t t);
/// The mode the waves are in beyond a single reflection, in words: "Erreger reflektiert,
/// Dämpfung 5 %" (or "…, ungedämpft") where the source reflects too, "Dämpfung 3 %" where only
/// the damping is on; empty otherwise.
std::string modeText(const Situation &s);
std::string secondsNumber(std::int32_t t);

/// The measuring tools' marks: the probes' lines and the ruler's ends span rows kMeasureTop..
/// kMeasureBottom, the ruler lies along row kRulerRow; the stopwatch's count stands top right.
inline constexpr int kMeasureTop = 30;
inline constexpr int kMeasureBottom = 231;
inline constexpr int kRulerRow = 222;
inline constexpr int kStopwatchTop = 24;
inline constexpr Rgb kProbeColour = rgb(150, 0, 150);
inline constexpr Rgb kRulerColour = rgb(150, 90, 0);

} // namespace wellen
