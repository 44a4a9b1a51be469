/*
 * Holds one constant table of menu rows and answers questions about it: the whole table, the row
 * of an input, the rows of one menu in menu order, a row's shown text and a menu's title. A row
 * ties a command or option to the input it gives, its text and, where it has them, its key and a
 * member pointer to the field of Situation it switches or sets. The lookups hand out pointers into
 * the table instead of copies, so two callers who ask for the same input get the same address.
 * Nothing is remembered between calls.
 */
#include "form/menu.h"

#include "form/texts.h"
#include "output/intro_worksheet_pdf.h"
#include "texts/fine_frequency.h"

#include <algorithm>

namespace wellen {

namespace {

namespace t = texts;

// The worksheet for a first lesson, made from the frame shown alone.
constexpr FileExport kIntroWorksheet{
    kPdfFile,
    "-arbeitsblatt-einstieg",
    t::kWorksheetNotSaved,
    &introWorksheetPdf,
    &introWorksheetPossible,
    t::kIntroWorksheetNeedsEnd,
    "shows the reflection at an end: give --end fixed or --end free"};

// The options first, in the order links and wellen-frame's help list them, then the commands.
// Positions go in tens, so that an entry can be placed between two others.
const MenuEntry kEntries[] = {
    {.menu = Menu::View,
     .position = 40,
     .name = "einzelnerWellenberg",
     .text = t::kPulse,
     .input = Input::Pulse,
     .option = true,
     .separatorBefore = true,
     .flag = &Situation::puls,
     .redraws = true,
     .linkKey = "puls",
     .linkAlways = true,
     .settingsKey = "ansicht/einzelnerWellenberg",
     .toolFlag = "pulse",
     .toolHelp = "a single crest (half a period) instead of the continuous sine",
     .key = Key::P},
    {.menu = Menu::View,
     .position = 50,
     .name = "knotenUndBaeuche",
     .text = t::kNodes,
     .input = Input::Nodes,
     .option = true,
     .flag = &Situation::knoten,
     .redraws = true,
     .linkKey = "knoten",
     .linkAlways = true,
     .settingsKey = "ansicht/knotenUndBaeuche",
     .toolFlag = "nodes",
     .toolHelp = "mark the standing wave's nodes (K), antinodes (B) and envelope",
     .key = Key::K},
    {.menu = Menu::View,
     .position = 60,
     .name = "zeitInSekunden",
     .text = t::kSeconds,
     .input = Input::Seconds,
     .option = true,
     .flag = &Situation::sekunden,
     .redraws = true,
     .linkKey = "sekunden",
     .linkAlways = true,
     .settingsKey = "ansicht/zeitInSekunden",
     .toolFlag = "seconds",
     .toolHelp = "show the step also as time (1 step = 1/100 s) and c in px/s",
     .key = Key::Z},
    // For those who cannot tell the colours apart, on the screen too.
    {.menu = Menu::View,
     .position = 70,
     .name = "linienUnterscheiden",
     .text = t::kDistinctLines,
     .input = Input::DistinctLines,
     .option = true,
     .flag = &Situation::linien,
     .redraws = true,
     .linkKey = "linien",
     .settingsKey = "ansicht/linienUnterscheiden",
     .toolFlag = "lines",
     .toolHelp = "tell the curves apart without colour: reflected dashed, sum\n"
                 "thicker, the legend showing each line",
     .key = Key::L},
    // The source end reflects too: resonance, the medium's own oscillations.
    {.menu = Menu::View,
     .position = 80,
     .name = "reflexionAmErreger",
     .text = t::kSourceReflects,
     .input = Input::SourceReflects,
     .option = true,
     .separatorBefore = true,
     .flag = &Situation::erreger,
     .redraws = true,
     .linkKey = "erreger",
     .toolFlag = "source-reflects",
     .toolHelp = "the source end reflects too (inverted): the waves go back and\n"
                 "forth, and at the medium's own frequencies resonate",
     .key = Key::R},
    {.menu = Menu::View,
     .position = 90,
     .name = "daempfung",
     .text = t::kDamping,
     .input = Input::Damping,
     .asks = true,
     .redraws = true,
     .linkKey = "daempfung",
     .toolFlag = "damping",
     .toolHelp = "percent of amplitude lost per 100 px of path, 0..20 (default 0,\n"
                 "5 with --source-reflects)",
     .number = &Situation::daempfung,
     .minimum = kDampingRange.minimum,
     .maximum = kDampingRange.maximum,
     .question = t::kDampingQuestion},
    // The medium's resonance curve beside the picture, with the amplitudes a run reaches.
    {.menu = Menu::View,
     .position = 97,
     .name = "resonanzkurve",
     .text = t::kResonanceCurve,
     .input = Input::ResonanceCurve,
     .option = true,
     .flag = &Situation::resonanz,
     .linkKey = "resonanz",
     .settingsKey = "ansicht/resonanzkurve"},
    {.menu = Menu::File,
     .position = 105,
     .name = "resonanzkurveSpeichern",
     .text = t::kSaveResonanceCurve,
     .input = Input::SaveResonanceCurve,
     .asks = true},
    // The picture's vertical scale, fixed for a comparison; 0 lets it follow the waves.
    {.menu = Menu::View,
     .position = 95,
     .name = "massstab",
     .text = t::kScale,
     .input = Input::Scale,
     .asks = true,
     .redraws = true,
     .linkKey = "massstab",
     .toolFlag = "scale",
     .toolHelp = "draw the displacement at the vertical scale 1 : N, 0..1000 (0: the\n"
                 "scale follows the waves, as they grow at resonance)",
     .number = &Situation::massstab,
     .minimum = kScaleRange.minimum,
     .maximum = kScaleRange.maximum,
     .question = t::kScaleQuestion},
    // The medium goes on at its end into a second one: part of the wave is reflected, part
    // transmitted. It takes the place of the group "Ende" while it is on.
    {.menu = Menu::View,
     .position = 120,
     .name = "uebergang",
     .text = t::kBoundary,
     .input = Input::Boundary,
     .option = true,
     .asks = true,
     .separatorBefore = true,
     .redraws = true,
     .linkKey = "c2",
     .toolFlag = "c2",
     .toolHelp = "the medium goes on at its end into a second one with this speed,\n"
                 "1..80 px per step (< c: denser, > c: thinner); replaces --end",
     .number = &Situation::c2,
     .minimum = kSecondSpeedRange.minimum,
     .maximum = kSecondSpeedRange.maximum,
     .question = t::kBoundaryQuestion,
     .key = Key::U},
    // Measuring as in the lab: probes with their y-t chart, a ruler, a stopwatch; the answers
    // hidden, so that a class measures them. The probes ask for their place when switched on.
    {.menu = Menu::View,
     .position = 111,
     .name = "messpunkt1",
     .text = t::kProbe1,
     .input = Input::Probe1,
     .option = true,
     .asks = true,
     .separatorBefore = true,
     .redraws = true,
     .linkKey = "sonde1",
     .toolFlag = "probe1",
     .toolHelp = "a probe at this place, 1..649: its line in the frame and its\n"
                 "displacement over time in --chart-svg and --chart-png",
     .number = &Situation::sonde1,
     .minimum = 1,
     .maximum = kProbeRange.maximum,
     .question = t::kProbeQuestion,
     .key = Key::M},
    {.menu = Menu::View,
     .position = 112,
     .name = "messpunkt2",
     .text = t::kProbe2,
     .input = Input::Probe2,
     .option = true,
     .asks = true,
     .redraws = true,
     .linkKey = "sonde2",
     .toolFlag = "probe2",
     .toolHelp = "a second probe, 1..649, in the frame and the chart",
     .number = &Situation::sonde2,
     .minimum = 1,
     .maximum = kProbeRange.maximum,
     .question = t::kProbeQuestion,
     .key = Key::N},
    {.menu = Menu::View,
     .position = 113,
     .name = "massband",
     .text = t::kRuler,
     .input = Input::Ruler,
     .option = true,
     .flag = &Situation::massband,
     .redraws = true,
     .settingsKey = "ansicht/massband",
     .key = Key::D},
    {.menu = Menu::View,
     .position = 114,
     .name = "massbandInWellenlaengen",
     .text = t::kRulerInLambda,
     .input = Input::RulerInLambda,
     .option = true,
     .flag = &Situation::massbandLambda,
     .redraws = true,
     .settingsKey = "ansicht/massbandInWellenlaengen"},
    {.menu = Menu::View,
     .position = 115,
     .name = "stoppuhr",
     .text = t::kStopwatch,
     .input = Input::Stopwatch,
     .option = true,
     .flag = &Situation::stoppuhr,
     .redraws = true,
     .settingsKey = "ansicht/stoppuhr",
     .key = Key::T},
    {.menu = Menu::View,
     .position = 116,
     .name = "stoppuhrStartStop",
     .text = t::kStopwatchStartStop,
     .input = Input::StopwatchStartStop,
     .key = Key::S},
    {.menu = Menu::View,
     .position = 117,
     .name = "stoppuhrZuruecksetzen",
     .text = t::kStopwatchReset,
     .input = Input::StopwatchReset},
    {.menu = Menu::View,
     .position = 118,
     .name = "naechsterGriff",
     .text = t::kNextHandle,
     .input = Input::NextHandle,
     .key = Key::G},
    {.menu = Menu::View,
     .position = 119,
     .name = "loesungswerteAusblenden",
     .text = t::kHideAnswers,
     .input = Input::HideAnswers,
     .option = true,
     .separatorBefore = true,
     .flag = &Situation::ausblenden,
     .redraws = true,
     .linkKey = "ausblenden",
     .settingsKey = "ansicht/loesungswerteAusblenden",
     .toolFlag = "hide-answers",
     .toolHelp = "leave out what students are to measure: the wavelength's caption\n"
                 "and ticks, lambda in the captions, r and tau",
     .key = Key::H},
    {.menu = Menu::File,
     .position = 107,
     .name = "diagrammSpeichern",
     .text = t::kSaveChart,
     .input = Input::SaveChart,
     .asks = true},
    // The run goes on past its end; wellen-frame's --until says how far.
    {.menu = Menu::View,
     .position = 20,
     .name = "stehendeWelle",
     .text = t::kStandingWave,
     .input = Input::StandingWave,
     .option = true,
     .flag = &Situation::weiter,
     .linkKey = "weiter",
     .linkAlways = true,
     .settingsKey = "ansicht/stehendeWelle",
     .key = Key::W},
    {.menu = Menu::File,
     .position = 90,
     .name = "schwarzweissdruck",
     .text = t::kPrintBlackAndWhite,
     .input = Input::PrintBlackAndWhite,
     .option = true,
     .flag = &Situation::schwarzweiss,
     .toolFlag = "bw",
     .toolHelp = "line styles for black-and-white print: reflected dashed, sum\n"
                 "thicker (with --print-svg, --print-png)"},
    // The probes' chart below the print picture, for a worksheet of measured values; off, the
    // students draw it themselves.
    {.menu = Menu::File,
     .position = 91,
     .name = "druckbildMitDiagramm",
     .text = t::kPrintChart,
     .input = Input::PrintChart,
     .option = true,
     .flag = &Situation::druckDiagramm,
     .toolFlag = "print-chart",
     .toolHelp = "the probes' y-t chart below the print picture (with --print-svg,\n"
                 "--print-png and --probe1)"},

    {.menu = Menu::File,
     .position = 10,
     .name = "bildSpeichern",
     .text = t::kSavePicture,
     .input = Input::SavePicture,
     .asks = true},
    {.menu = Menu::File,
     .position = 20,
     .name = "bildKopieren",
     .text = t::kCopyPicture,
     .input = Input::CopyPicture},
    {.menu = Menu::File,
     .position = 40,
     .name = "animationSpeichern",
     .text = t::kSaveAnimation,
     .input = Input::SaveAnimation,
     .asks = true,
     .separatorBefore = true},
    {.menu = Menu::File,
     .position = 50,
     .name = "werteSpeichern",
     .text = t::kSaveValues,
     .input = Input::SaveValues,
     .asks = true},
    {.menu = Menu::File,
     .position = 60,
     .name = "werteUeberDieZeitSpeichern",
     .text = t::kSaveValuesOverTime,
     .input = Input::SaveValuesOverTime,
     .asks = true},
    {.menu = Menu::File,
     .position = 80,
     .name = "druckbildSpeichern",
     .text = t::kSavePrintPicture,
     .input = Input::SavePrintPicture,
     .asks = true,
     .separatorBefore = true},
    {.menu = Menu::File,
     .position = 100,
     .name = "arbeitsblatt",
     .text = t::kSaveWorksheet,
     .input = Input::SaveWorksheet,
     .asks = true},
    {.menu = Menu::File,
     .position = 102,
     .name = "arbeitsblattEinstieg",
     .text = t::kSaveIntroWorksheet,
     .input = Input::SaveIntroWorksheet,
     .asks = true,
     .toolFlag = "intro-worksheet",
     .toolHelp = "a worksheet for a first lesson (PDF, A4, the task and its solution):\n"
                 "the wavelength read off a scale in cm, c = lambda f, a single crest\n"
                 "reflected, the standing wave's nodes; needs --end fixed or free",
     .file = &kIntroWorksheet},
    {.menu = Menu::File,
     .position = 110,
     .name = "ausgangssituation",
     .text = t::kRestore,
     .input = Input::Restore,
     .separatorBefore = true},
    // A stray tap or a slider moved too far, taken back (Strg+Z).
    {.menu = Menu::File,
     .position = 115,
     .name = "rueckgaengig",
     .text = t::kUndo,
     .input = Input::Undo},
    // The situation's link as text and as a QR code, for the students' devices.
    {.menu = Menu::File,
     .position = 116,
     .name = "linkTeilen",
     .text = t::kShareLink,
     .input = Input::ShareLink,
     .asks = true},
    {.menu = Menu::File,
     .position = 120,
     .name = "beenden",
     .text = t::kQuit,
     .input = Input::Quit,
     .separatorBefore = true},
    {.menu = Menu::View,
     .position = 100,
     .name = "eigenschwingung",
     .text = t::kFindEigenmode,
     .input = Input::FindEigenmode,
     .key = Key::E},
    {.menu = Menu::View,
     .position = 101,
     .name = "eigenschwingungWaehlen",
     .text = t::kChooseEigenmode,
     .input = Input::ChooseEigenmode,
     .asks = true},
    // The generator tuned in tenths of a hertz, so that an eigenfrequency that is no whole
    // number can be hit.
    {.menu = Menu::View,
     .position = 102,
     .name = "frequenzFein",
     .text = t::kFineFrequency,
     .input = Input::FineFrequency,
     .asks = true,
     .key = Key::V},
    {.menu = Menu::View,
     .position = 10,
     .name = "praesentation",
     .text = t::kPresentation,
     .input = Input::Presentation},
    {.menu = Menu::Help,
     .position = 10,
     .name = "bedienung",
     .text = t::kHelp,
     .input = Input::Help},
    {.menu = Menu::Help, .position = 20, .name = "ueber", .text = t::kAbout, .input = Input::About},
};

} // namespace

// The span looks at the table and does not own it; it stays valid as long as the program runs, and
// so does a pointer to one of its rows. Rows come in table order, not menu order: resonanzkurve
// with position 97 comes before massstab with 95, while entriesOf puts them the other way round.
// To move an entry within its menu, change its position; moving the row changes the order in which
// the options are listed elsewhere.
std::span<const MenuEntry> menuEntries()
{
    // The span takes its length from the array's type, so a row added to the table is counted here
    // without another edit.
    return kEntries;
}

// Searches the rows from the top and gives the address of the matching row, which stays the
// table's: the caller may keep it but must not delete it. The search goes by the input alone;
// menu, key and flag play no part. That works because no two rows of the table share an input.
// With a second row for the same input, the later one could not be reached from here.
const MenuEntry *menuEntry(Input::Kind input)
{
    // By reference, not by value: the address returned below must be that of the table's row. With
    // a copy in the loop it would point at a variable that is gone once the function returns.
    for (const MenuEntry &entry : kEntries) {
        // The first match ends the search: for Input::Nodes the row einzelnerWellenberg is passed
        // over and the second row, knotenUndBaeuche, is returned.
        if (entry.input == input)
            return &entry;
    }
    // No row gives this input. A caller has to test for null before reading a field, unless it
    // asks for an input it knows to be in the table.
    return nullptr;
}

// Collects the rows of one menu, then sorts them by position. The table mixes the menus and
// follows another order, so both steps are needed: for Menu::File the first row found is
// resonanzkurveSpeichern (105), which ends up behind arbeitsblattEinstieg (102). A menu without
// rows gives an empty vector, not an error. The vector belongs to the caller, the rows stay the
// table's.
std::vector<const MenuEntry *> entriesOf(Menu menu)
{
    // Pointers rather than copies: sorting swaps addresses and leaves the table's own order alone,
    // and a row found here can be compared by address with what menuEntry returns.
    std::vector<const MenuEntry *> entries;
    for (const MenuEntry &entry : kEntries) {
        // The separatorBefore flag travels with its row, so a changed position can carry a
        // separator into another group of entries.
        if (entry.menu == menu)
            entries.push_back(&entry);
    }
    // Lowest position first. std::sort does not keep the order of equal elements, so two rows of
    // one menu with the same position would come out in an unspecified order; within each menu of
    // the table the positions all differ, and a new row has to keep it so. The same number in two
    // menus does no harm, as the other menus' rows are already left out: 10 stands at
    // bildSpeichern, praesentation and bedienung. The gaps mean nothing: 111 to 119 simply fall
    // between frequenzFein (102) and uebergang (120).
    std::sort(entries.begin(), entries.end(),
              [](const MenuEntry *a, const MenuEntry *b) { return a->position < b->position; });
    return entries;
}

// Returns a new string on each call, so the result does not depend on the entry afterwards. The
// table's texts are written without the ellipsis and the asks flag alone adds it. An entry can be
// an option and ask as well: messpunkt1 gets the ellipsis, knotenUndBaeuche, which switches
// straight over, does not. Code that looks for an entry by its shown text must compare with this
// result, not with entry.text.
std::string menuText(const MenuEntry &entry)
{
    // The text becomes a std::string first, so that + has a string to append to. The space before
    // the ellipsis belongs to the suffix, so a text in the table should not end with one.
    return std::string(entry.text) + (entry.asks ? " …" : "");
}

// The wording comes from the texts header, as it does for the entries, so it is changed there and
// not here. The result is a view and owns nothing; a caller who wants to extend a title makes a
// string of it first.
std::string_view menuTitle(Menu menu)
{
    switch (menu) {
    case Menu::File:
        return t::kMenuFile;
    case Menu::View:
        return t::kMenuView;
    case Menu::Help:
        return t::kMenuHelp;
    }
    // Reached for a value that no case above names, and gives an empty view. Without a return
    // here, running off the end of the function would be undefined behaviour.
    return {};
}

} // namespace wellen
