#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace wellen {

/// Boundary mode of the medium's end, as the radio group "Ende" offers it (items in this order),
/// and the boundary between two media ("Übergang in ein anderes Medium"), which the menu sets in
/// place of the group's choice: the medium goes on at laenge with the speed c2.
enum class EndMode { UnendlichLang, FestesEnde, LosesEnde, Uebergang };
inline constexpr EndMode kUnendlichLang = EndMode::UnendlichLang;
inline constexpr EndMode kFestesEnde = EndMode::FestesEnde;
inline constexpr EndMode kLosesEnde = EndMode::LosesEnde;
inline constexpr EndMode kUebergang = EndMode::Uebergang;

/// Direction of the first displacement, as the radio group "Auslenkung" offers it.
enum class Direction { NachOben, NachUnten };
inline constexpr Direction kNachOben = Direction::NachOben;
inline constexpr Direction kNachUnten = Direction::NachUnten;

/// What an item index of "Ende" selects; an index it does not have counts as infinitely long.
/// (Index 3 is the boundary's, which the group does not offer: links and file names use it.)
constexpr EndMode endModeOf(int item)
{
    return item == 1   ? EndMode::FestesEnde
           : item == 2 ? EndMode::LosesEnde
           : item == 3 ? EndMode::Uebergang
                       : EndMode::UnendlichLang;
}
/// Whether the medium ends at laenge (an end or a boundary) instead of going on.
constexpr bool hasEnd(EndMode mode)
{
    return mode != EndMode::UnendlichLang;
}
/// What an item index of "Auslenkung" selects; any but the first counts as downward.
constexpr Direction directionOf(int item)
{
    return item == 0 ? Direction::NachOben : Direction::NachUnten;
}
/// The item index of the radio group that selects a mode or direction.
constexpr int itemOf(EndMode mode)
{
    return static_cast<int>(mode);
}
constexpr int itemOf(Direction direction)
{
    return static_cast<int>(direction);
}

/// The words of each end: in a link (`ende=fest`), in a file name offered
/// (`welle-festes-ende-t31`) and as wellen-frame's --end takes it (none for the boundary, which
/// --c2 chooses). In the order of EndMode.
struct EndWords
{
    std::string_view link;
    std::string_view file;
    std::string_view tool;
};
inline constexpr std::array<EndWords, 4> kEndWords{{{"unendlich", "unendlich", "infinite"},
                                                    {"fest", "festes-ende", "fixed"},
                                                    {"lose", "loses-ende", "free"},
                                                    {"uebergang", "uebergang", ""}}};
constexpr const EndWords &endWords(EndMode mode)
{
    return kEndWords[static_cast<std::size_t>(itemOf(mode))];
}
/// The words of each direction: in a link (`richtung=unten`) and for wellen-frame's --direction.
struct DirectionWords
{
    std::string_view link;
    std::string_view tool;
};
inline constexpr std::array<DirectionWords, 2> kDirectionWords{{{"oben", "up"}, {"unten", "down"}}};
constexpr const DirectionWords &directionWords(Direction direction)
{
    return kDirectionWords[static_cast<std::size_t>(itemOf(direction))];
}

/// A whole-number parameter's range and its value when the program starts.
struct Range
{
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t start;

    constexpr bool holds(std::int64_t value) const { return value >= minimum && value <= maximum; }
};

/// The highest step a run saved as files or a worksheet may reach: from the highest step a
/// situation may name (kStepRange), as long again.
inline constexpr std::int32_t kLastRunStep = 200000;

/// The parameters' ranges: f in Hz, c in pixels per step (one step being 1/100 s), the pause
/// after each frame in milliseconds, the length as the end's column of the drawing area, the
/// step a situation may name, the damping in percent of amplitude per 100 px, and the second
/// medium's speed (from 1 to twice the fastest c).
inline constexpr Range kFrequencyRange{5, 20, 10};
inline constexpr Range kSpeedRange{5, 40, 20};
inline constexpr Range kPauseRange{1, 300, 150};
inline constexpr Range kLengthRange{0, 649, 400};
inline constexpr Range kStepRange{0, kLastRunStep / 2, 0};
inline constexpr Range kDampingRange{0, 20, 0};
inline constexpr Range kSecondSpeedRange{1, 80, 0};
/// The places a probe may stand at: 0 is no probe.
inline constexpr Range kProbeRange{0, 649, 0};
/// The picture's vertical scale 1 : n a teacher may fix; 0 lets it follow the waves.
inline constexpr Range kScaleRange{0, 1000, 0};
/// The damping a reflecting source starts with, in percent of amplitude per 100 px: enough to
/// keep a resonance on the screen.
inline constexpr std::int32_t kDampingWithSource = 5;

/// A situation of the lesson: everything that decides what the picture shows and what is saved
/// of it, as the window and the page show it, a link and the settings keep it, and wellen-frame
/// is given it. Each lesson option is off unless chosen; with all off every row, frame and file
/// is as without them. All fields start as zero, as the wave state does when the program loads;
/// startSituation() holds the values the program starts with.
struct Situation
{
    std::int32_t f = 0; ///< frequency of the exciting oscillation, Hz
    /// "Frequenz fein einstellen": tenths of a hertz added to f (0..9, f + zehntel / 10 at most
    /// the highest f), where the source can resonate (frequencyTenths, wave.h); the scroll bar
    /// keeps f, its whole positions.
    std::int32_t zehntel = 0;
    std::int32_t c = 0;      ///< propagation speed, pixels per step
    std::int32_t laenge = 0; ///< length of the medium = position of its end, pixels
    std::int32_t t = 0;      ///< steps since the last reset
    /// The end, as "Ende" selects it, or the boundary (with c2).
    EndMode ende = kUnendlichLang;
    Direction richtung = kNachOben;
    bool puls = false;     ///< "Einzelner Wellenberg": the source makes one half period, then rests
    bool knoten = false;   ///< "Knoten und Bäuche": nodes, antinodes and the envelope are marked
    bool sekunden = false; ///< "Zeit in Sekunden": t also in seconds, c also in px/s
    bool linien = false;   ///< "Linien unterscheiden": reflected dashed, sum thicker
    bool erreger = false; ///< "Reflexion auch am Erreger": the source end reflects too (bounce.cpp)
    std::int32_t daempfung = 0; ///< "Dämpfung": percent of amplitude lost per 100 px (0..20)
    /// "Übergang in ein anderes Medium": the second medium's speed, px per step (1..80); 0 when
    /// the medium ends as the group "Ende" says.
    std::int32_t c2 = 0;
    /// "Maßstab": the picture's vertical scale fixed at 1 : massstab; 0: it follows the waves,
    /// growing with them during a run and never shrinking.
    std::int32_t massstab = 0;
    /// "Resonanzkurve": the resonance curve is shown beside the picture.
    bool resonanz = false;
    /// "Stehende Welle weiterlaufen lassen": the run and a step go on past the stop test.
    bool weiter = false;
    /// "für Schwarzweißdruck": the print pictures in line styles for a black-and-white copy.
    bool schwarzweiss = false;
    /// "Druckbild mit y-t-Diagramm": the print picture carries the probes' chart below the frame.
    bool druckDiagramm = false;
    /// "Messpunkt 1 …", "Messpunkt 2 …": the places of the probes, whose displacement over time
    /// the y-t chart shows beside the picture; 0: no probe (a probe at the source would only
    /// show the source's own sine).
    std::int32_t sonde1 = 0;
    std::int32_t sonde2 = 0;
    /// "Maßband": a ruler to lay along the medium; "in Wellenlängen": its length also in lambda.
    bool massband = false;
    bool massbandLambda = false;
    /// "Stoppuhr": a stopwatch counting the steps of the run while it is started.
    bool stoppuhr = false;
    /// "Lösungswerte ausblenden": the picture leaves out what students are to measure: the
    /// wavelength's caption and ticks, the eigenmode's multiple of lambda, r and tau.
    bool ausblenden = false;
    /// "Buchstabentasten ausschalten": the window's keys of one letter give nothing (for speech
    /// input, whose words would otherwise type them); the menu no longer shows them.
    bool buchstabenAus = false;
    /// A link's lock for a prepared comparison: 1 (`sperre=1`), nothing moves the end (a press in
    /// the drawing area, a key); 2, f, c, the end, the direction and the options stay as the link
    /// set them too, and only the run's commands work (Zeichne, Stop, Schritt, Reset, Zurück).
    std::int32_t sperre = 0;
    /// "Teilchen": the medium drawn as a chain of particles, each displaced by the medium's
    /// displacement at its rest place (particles.h).
    bool teilchen = false;
    /// "Longitudinalwelle": the same displacement drawn along the medium, its compressions and
    /// rarefactions shaded.
    bool longitudinal = false;
    /// "Nur Teilchen": the particles without the curves.
    bool nurTeilchen = false;
    /// "Markiertes Teilchen": the rest place (px) nearest which a particle is marked; 0: the one
    /// nearest the middle of the medium.
    std::int32_t markiert = 0;

    friend bool operator==(const Situation &, const Situation &) = default;
};

/// The situation the program starts with: the ranges' start values, step 0, every option off.
constexpr Situation startSituation()
{
    Situation s;
    s.f = kFrequencyRange.start;
    s.c = kSpeedRange.start;
    s.laenge = kLengthRange.start;
    s.t = kStepRange.start;
    return s;
}

} // namespace wellen
