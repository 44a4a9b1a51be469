#pragma once

#include "picture/scene.h"
#include "picture/vector_picture.h"

namespace wellen {

/// How a view shows the frame larger than its pixels.
enum class ViewLayout : std::uint8_t {
    /// The drawing area as the frame lays it out, 650 x 260, its texts where the frame has them
    /// (the page at any size).
    Area,
    /// For the back row of a classroom (the presentation): the medium as the frame lays it out,
    /// its texts in bands above and below it, large enough to read from the back (kBackRowText),
    /// and the curves wider (kBackRowCurve); 650 wide, kBackRowHeight high or, where a band's
    /// words need a second row, higher.
    BackRow,
};

/// The size of the presentation's texts, in pixels of the drawing area: a letter's capitals
/// are about 0.72 of it, so that a picture shown 1920 pixels wide gives them 20 x 0.72 x
/// 1920 / 650 = 42 screen pixels. On a 2 m wide image that is 44 mm, what a reader 9 m away
/// needs (capitals at least 1/200 of the distance).
inline constexpr double kBackRowText = 20.0;
/// The curves' width there: 5 screen pixels at 1920 wide.
inline constexpr double kBackRowCurve = 1.75;
/// The presentation's picture: the caption band (at least kBackRowTop high), the medium's rows
/// 28..232, the row of K and B, the foot band; at least kBackRowHeight high.
inline constexpr double kBackRowTop = 38.0;
inline constexpr double kBackRowHeight = kBackRowTop + 204.0 + 26.0 + 36.0;

/// The frame of the scene as a vector picture in the drawing area's units (any scale makes it
/// sharp): the curves from the continuous waves at the scene's step, as smooth as the scale
/// needs, every mark where the frame has it, in the frame's colours and line styles (with
/// "Linien unterscheiden" the reflected wave dashed and the sum twice as thick). The pixel frame
/// stays the scene's exact pixels; this is for the views that show it larger.
/// A BackRow picture's texts are `textSize` large (and its curves `curveWidth` wide), in pixels
/// of the drawing area: the presentation's for the back row, or on a phone's narrow column what
/// is as large as the page's own text there.
VectorPicture scaledFrame(const Scene &scene, ViewLayout layout, double textSize = kBackRowText,
                          double curveWidth = kBackRowCurve);

/// How far down a BackRow picture of the scene with texts `textSize` large shows the frame's
/// rows (below its caption band); its columns are the frame's. A press on the picture at row y
/// is a press on the frame at row y - backRowOffset.
double backRowOffset(const Scene &scene, double textSize = kBackRowText);

} // namespace wellen
