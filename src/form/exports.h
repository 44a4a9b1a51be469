#pragma once

#include "form/texts.h"
#include "model/situation.h"
#include "output/values_file.h"

#include <string>
#include <string_view>

namespace wellen {

/// A kind of file the program saves: its extension, its media type, and how a file dialog
/// offers it ("PNG-Bild (*.png)").
struct FileType
{
    std::string_view extension;
    std::string_view mime;
    Text filter;
};

inline constexpr FileType kPngFile{".png", "image/png", texts::kPngFilter};
inline constexpr FileType kSvgFile{".svg", "image/svg+xml", texts::kSvgFilter};
inline constexpr FileType kGifFile{".gif", "image/gif", texts::kGifFilter};
inline constexpr FileType kCsvFile{".csv", "text/csv", texts::kCsvFilter};
/// The values for German spreadsheets: separated by semicolons, with a decimal comma.
inline constexpr FileType kCsvGermanFile{".csv", "text/csv", texts::kCsvGermanFilter};
inline constexpr FileType kPdfFile{".pdf", "application/pdf", texts::kPdfFilter};
/// A lesson's sequence of situations: a line of text each.
inline constexpr FileType kSequenceFile{".txt", "text/plain", texts::kSequenceFilter};

struct Scene;

/// A file that is made from the frame shown alone, without asking anything first: its type, what
/// its name adds to the frame's (before the extension: "-werte"), how a message names it ("Die
/// Werte"), and its bytes. A row of the menu's table that has one (MenuEntry::file) is saved by
/// the window and the page as every file is, and written by wellen-frame with its tool flag.
struct FileExport
{
    FileType type;
    Text nameSuffix; ///< a file name's words, in the chosen language too
    Text what;
    std::string (*bytes)(const Scene &frame);
    /// Where it cannot be made of every situation (a worksheet needs an end): whether it can be
    /// made of the one shown, and why not, as the window and the page say it and as wellen-frame
    /// says it.
    bool (*possible)(const Situation &shown) = nullptr;
    Text notPossible = {};
    std::string_view toolNotPossible = {};
};

/// A file ready to be saved: the name offered (with its extension), its type, its bytes. A
/// front end asks where to save it and writes the bytes; every front end saves the same file.
struct ExportFile
{
    std::string name;
    FileType type;
    std::string bytes;
};

} // namespace wellen
