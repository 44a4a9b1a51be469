#pragma once

#include "model/wave.h"
#include "picture/print_picture.h"
#include "picture/vector_picture.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wellen {

/// The four moments a worksheet shows, in whole steps, so that each can be shown in the program.
using WorksheetSteps = std::array<std::int32_t, 4>;

/// The worksheet's four moments. For the sine: as close to a quarter period (25 / f steps) apart
/// as whole steps allow, from the step shown once the reflected wave is under way, else from
/// when it has come half way back (c t = 1.5 laenge); moved on by a step while at one of them
/// the reflected wave would lie on the incident one all along, so that a copy shows both. For a
/// single crest they bracket the reflection: one before the crest reaches the end, two while it
/// is at the end (incident and reflected at the same places), one after it has turned.
WorksheetSteps worksheetSteps(const Situation &s);

/// Four steps as "20,22,25,27", and read back; nullopt for anything else than four whole steps
/// from 0 to kLastRunStep separated by commas (spaces allowed around them).
std::string worksheetStepsText(const WorksheetSteps &steps);
std::optional<WorksheetSteps> readWorksheetSteps(std::string_view text);

/// Where the four moments are drawn on each page.
std::array<Placement, 4> worksheetPlacements(const Situation &s);

/// A worksheet needs an end to reflect at.
bool worksheetPossible(EndMode mode);

/// Two A4 pages in points (595 x 842): a title, lines for name and date, the parameters, and the
/// four moments with the incident and the reflected wave on a light grid on which the students
/// construct the sum; the second page is the solution, the sums drawn. Curves in the line styles
/// for black-and-white copies.
std::vector<VectorPicture> worksheetPages(const Situation &s, const WorksheetSteps &steps);

} // namespace wellen
