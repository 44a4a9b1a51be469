#include "output/values_file.h"

#include <cstdint>
#include <string>

namespace wellen {

namespace {

// A string builder with just what the file needs: std::ostringstream would bring the whole of
// iostreams into the page.
struct Text
{
    std::string text;
    Text &operator<<(int number)
    {
        text += std::to_string(number);
        return *this;
    }
    Text &operator<<(const char *part)
    {
        text += part;
        return *this;
    }
    Text &operator<<(char c)
    {
        text += c;
        return *this;
    }
    std::string str() const { return text; }
};

bool bounded(EndMode mode)
{
    return hasEnd(mode);
}

// The time of step t in seconds, two decimals: "0.31", or "0,31" for German spreadsheets.
std::string seconds(std::int32_t t, CsvStyle style)
{
    const std::int32_t hundredths = t % kStepsPerSecond;
    return std::to_string(t / kStepsPerSecond) + (style == CsvStyle::German ? "," : ".")
           + (hundredths < 10 ? "0" : "") + std::to_string(hundredths);
}

// The cells after the first of place x's line, from the rows Rechne left for this state: the
// time where asked for, a wave's value only where its front has arrived, then the displacement
// of the medium.
void appendCells(Text &out, const WaveState &s, EndMode mode, int x, char sep, CsvStyle style)
{
    if (s.sekunden)
        out << sep << seconds(s.t, style).c_str();
    const std::int64_t front = static_cast<std::int64_t>(s.c) * s.t;
    const bool incident = x <= front;
    const std::int32_t e = s.einlaufend[x];
    if (!bounded(mode)) {
        if (incident)
            out << sep << e << sep << e << '\n';
        else
            out << sep << sep << '0' << '\n';
        return;
    }
    // Beyond a boundary: the transmitted wave where its front has arrived (at the boundary too,
    // beside the sum it continues), and the medium's displacement.
    const bool boundary = mode == kUebergang;
    const bool transmitted = boundary && x >= s.laenge
                             && std::int64_t{s.t} * s.c * s.c2 - std::int64_t{s.laenge} * s.c2
                                        - std::int64_t{x - s.laenge} * s.c
                                    >= 0;
    if (boundary && x > s.laenge) {
        out << sep << sep << sep << sep;
        if (transmitted)
            out << s.durchgehend[x];
        out << sep << (transmitted ? s.durchgehend[x] : 0) << '\n';
        return;
    }
    // The reflected value at position x is stored at distance laenge - x from the end.
    const std::int64_t reflectedFront = 2 * static_cast<std::int64_t>(s.laenge) - front;
    const bool reflected = x >= reflectedFront;
    const std::int32_t r = s.reflektiert[s.laenge - x];
    out << sep;
    if (incident)
        out << e;
    out << sep;
    if (reflected)
        out << r;
    out << sep;
    if (incident && reflected)
        out << s.summe[x];
    if (boundary) {
        out << sep;
        if (transmitted)
            out << s.durchgehend[x];
    }
    out << sep << (incident ? e : 0) + (reflected ? r : 0) << '\n';
}

char separator(CsvStyle style)
{
    return style == CsvStyle::German ? ';' : ',';
}

std::string columnsAfterTheFirst(const WaveState &s, EndMode mode, CsvStyle style)
{
    std::string columns = s.sekunden ? ",zeit_s" : "";
    columns += mode == kUebergang ? ",einlaufend,reflektiert,summe,durchgehend,auslenkung\n"
               : bounded(mode)    ? ",einlaufend,reflektiert,summe,auslenkung\n"
                                  : ",einlaufend,auslenkung\n";
    for (char &c : columns)
        c = c == ',' ? separator(style) : c;
    return columns;
}

} // namespace

std::string valuesCsv(const WaveState &s, EndMode mode, CsvStyle style)
{
    Text out;
    out << "x" << columnsAfterTheFirst(s, mode, style).c_str();
    for (int x = 0; x <= valuesLastPlace(s, mode); ++x) {
        out << x;
        appendCells(out, s, mode, x, separator(style), style);
    }
    return out.str();
}

int valuesLastPlace(const WaveState &s, EndMode mode)
{
    // Beyond a boundary the second medium, up to the picture's edge.
    return bounded(mode) && mode != kUebergang ? s.laenge : kLastPosition;
}

std::string valuesOverTimeCsv(WaveState s, EndMode mode, Direction direction, int x,
                              std::int32_t until, CsvStyle style)
{
    Text out;
    out << "t" << columnsAfterTheFirst(s, mode, style).c_str();
    for (std::int32_t t = s.t; t <= until; ++t) {
        s.t = t;
        Rechne(s, mode, direction);
        out << t;
        appendCells(out, s, mode, x, separator(style), style);
    }
    return out.str();
}

} // namespace wellen
