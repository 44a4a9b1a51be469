#pragma once

#include "model/wave.h"
#include "picture/print_picture.h"
#include "picture/vector_picture.h"

#include <array>
#include <string_view>
#include <vector>

namespace wellen {

/// The worksheet's title as a document.
inline constexpr std::string_view kWorksheetTitle = "Arbeitsblatt zur Reflexion von Wellen";

/// The four moments a worksheet shows, in steps.
using WorksheetSteps = std::array<double, 4>;

/// Four moments one quarter period (25 / f steps) apart, from the step shown once the reflected
/// wave is under way, else from when it has come half way back (c t = 1.5 laenge).
WorksheetSteps worksheetSteps(const WaveState &s);

/// Where the four moments are drawn on each page.
std::array<Placement, 4> worksheetPlacements(const WaveState &s);

/// A worksheet needs an end to reflect at.
bool worksheetPossible(EndMode mode);

/// Two A4 pages in points (595 x 842): a title, lines for name and date, the parameters, and the
/// four moments with the incident and the reflected wave on a light grid on which the students
/// construct the sum; the second page is the solution, the sums drawn. Curves in the line styles
/// for black-and-white copies.
std::vector<VectorPicture> worksheetPages(const WaveState &s, EndMode mode, Direction direction,
                                          const WorksheetSteps &steps);

} // namespace wellen
