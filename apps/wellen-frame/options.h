#pragma once

#include "model/situation.h"
#include "output/values_file.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wellen::frame_tool {

/// What wellen-frame is asked to do: a situation (as the window and a link have it), and what to
/// write of it.
struct Options
{
    Situation situation = startSituation();
    int pause = kPauseRange.start; ///< the GIF's wait per frame, milliseconds
    int until = -1;                ///< not given
    int at = -1; ///< not given: --csv writes one moment; else the values at this place over time
    std::string png;
    std::string svg;
    std::string csv;
    CsvStyle csvStyle = CsvStyle::Comma;
    std::string gif;
    std::string pngSeries;
    std::string printSvg;
    std::string printPng;
    std::string resonanceSvg;
    std::string resonancePng;
    std::string chartSvg; ///< the probes' y-t chart (--probe)
    std::string chartPng;
    int width = -1; ///< not given: the print picture's default width
    std::string worksheet;
    /// The files of the menu's table made from the frame alone (MenuEntry::file), by their
    /// tool flag.
    std::map<std::string, std::string, std::less<>> exports;
    std::vector<int> steps;      ///< empty: the worksheet's own four moments
    std::string state;           ///< a situation as the page's link writes it; empty: none
    std::string language = "de"; ///< of the pictures, worksheets and messages (--lang)
    /// A lesson's sequence of situations (a file of one link a line; empty: none), and what is
    /// written of each of its situations: these options with the line as --state and the
    /// situation's number in each file's name ("bild-01.png").
    std::string sequence;
    std::vector<Options> runs;
};

/// Bad input: wellen-frame exits with status 2 and this one line on standard error.
struct UsageError
{
    std::string message;
};

/// The options of a command line (without the program's name); nullopt when --help was asked
/// for. Throws UsageError for anything it cannot take: an unknown or repeated option, a value out
/// of range or of the wrong kind, nothing to write, a folder where a file is wanted.
std::optional<Options> parseOptions(const std::vector<std::string> &args);

/// The files given to write, by their options' names without "--" ("png", "gif", ...), in the
/// order of those names: every output but standard output and the PNG series.
std::vector<std::pair<std::string, std::string>> outputFiles(const Options &options);

/// The text of --help.
std::string usageText();

} // namespace wellen::frame_tool
