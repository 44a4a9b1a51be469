#pragma once

#include "model/source_history.h"
#include "model/wave.h"
#include "output/byte_sink.h"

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
/// `x,einlaufend,reflektiert,summe,auslenkung` for x = 0..laenge. With "Zeit in Sekunden"
/// (s.sekunden) a column `zeit_s` follows the first: the time in seconds, one step being 1/100 s.
/// Reads the rows that Rechne left for this state, of its situation's end.
///
/// Comma-separated with a decimal point, as spreadsheets everywhere read it; or, for German
/// spreadsheets, which take the comma for the decimal mark, separated by semicolons with a
/// decimal comma.
enum class CsvStyle { Comma, German };
std::string valuesCsv(const WaveState &s, CsvStyle style = CsvStyle::Comma);

/// The last place the values files cover: laenge on a bounded medium, 660 on the infinite one.
int valuesLastPlace(const Situation &s);

/// The values at one place x over a run, for a y-t diagram (a node against an antinode): one
/// line per step from s.t to until, with the values file's columns and rules and t in place of
/// x: `t,einlaufend,reflektiert,summe,auslenkung`, on the infinite medium
/// `t,einlaufend,auslenkung` (with `zeit_s` after t as above). x lies in 0..valuesLastPlace,
/// until is at least s.t.
/// With a generator's history (source_history.h), its waves go on from it.
std::string valuesOverTimeCsv(WaveState s, int x, std::int32_t until,
                              CsvStyle style = CsvStyle::Comma,
                              const SourceHistory *history = nullptr);
/// The same, handed to the sink a line at a time as it is made: a long run's file (200,000
/// steps are 6 MB) need not fit into the memory a browser gives the program.
void writeValuesOverTimeCsv(const ByteSink &sink, WaveState s, int x, std::int32_t until,
                            CsvStyle style = CsvStyle::Comma,
                            const SourceHistory *history = nullptr);

} // namespace wellen
