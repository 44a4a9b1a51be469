#pragma once

#include "model/wave.h"

#include <string>

namespace wellen {

/// The values file: the medium at the current step as CSV, one line per place x, for charting
/// in a spreadsheet. A wave has a value only where its front has arrived (the incident wave up
/// to c t, the reflected one back from the end down to 2 laenge - c t); elsewhere its cell is
/// empty, so that a chart shows a gap there, as the picture does. The last column,
/// `auslenkung`, is the displacement of the medium: the sum of whatever has arrived, 0 where the
/// medium is still at rest.
///
/// Infinite medium: `x,einlaufend,auslenkung` for x = 0..660. Bounded modes:
/// `x,einlaufend,reflektiert,summe,auslenkung` for x = 0..laenge. Reads the rows that Rechne
/// left for this state.
std::string valuesCsv(const WaveState &s, EndMode mode);

/// The last place the values files cover: laenge on a bounded medium, 660 on the infinite one.
int valuesLastPlace(const WaveState &s, EndMode mode);

/// The values at one place x over a run, for a y-t diagram (a node against an antinode): one
/// line per step from s.t to until, with the values file's columns and rules and t in place of
/// x: `t,einlaufend,reflektiert,summe,auslenkung`, on the infinite medium
/// `t,einlaufend,auslenkung`. x lies in 0..valuesLastPlace, until is at least s.t.
std::string valuesOverTimeCsv(WaveState s, EndMode mode, Direction direction, int x,
                              std::int32_t until);

} // namespace wellen
