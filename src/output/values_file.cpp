#include "output/values_file.h"

#include <cstdint>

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
    return mode == kFestesEnde || mode == kLosesEnde;
}

// The cells after the first of place x's line, from the rows Rechne left for this state: a wave's
// value only where its front has arrived, then the displacement of the medium.
void appendCells(Text &out, const WaveState &s, EndMode mode, int x)
{
    const std::int64_t front = static_cast<std::int64_t>(s.c) * s.t;
    const bool incident = x <= front;
    const std::int32_t e = s.einlaufend[x];
    if (!bounded(mode)) {
        if (incident)
            out << ',' << e << ',' << e << '\n';
        else
            out << ",,0\n";
        return;
    }
    // The reflected value at position x is stored at distance laenge - x from the end.
    const std::int64_t reflectedFront = 2 * static_cast<std::int64_t>(s.laenge) - front;
    const bool reflected = x >= reflectedFront;
    const std::int32_t r = s.reflektiert[s.laenge - x];
    out << ',';
    if (incident)
        out << e;
    out << ',';
    if (reflected)
        out << r;
    out << ',';
    if (incident && reflected)
        out << s.summe[x];
    out << ',' << (incident ? e : 0) + (reflected ? r : 0) << '\n';
}

const char *columnsAfterTheFirst(EndMode mode)
{
    return bounded(mode) ? ",einlaufend,reflektiert,summe,auslenkung\n"
                         : ",einlaufend,auslenkung\n";
}

} // namespace

std::string valuesCsv(const WaveState &s, EndMode mode)
{
    Text out;
    out << "x" << columnsAfterTheFirst(mode);
    for (int x = 0; x <= valuesLastPlace(s, mode); ++x) {
        out << x;
        appendCells(out, s, mode, x);
    }
    return out.str();
}

int valuesLastPlace(const WaveState &s, EndMode mode)
{
    return bounded(mode) ? s.laenge : kLastPosition;
}

std::string valuesOverTimeCsv(WaveState s, EndMode mode, Direction direction, int x,
                              std::int32_t until)
{
    Text out;
    out << "t" << columnsAfterTheFirst(mode);
    for (std::int32_t t = s.t; t <= until; ++t) {
        s.t = t;
        Rechne(s, mode, direction);
        out << t;
        appendCells(out, s, mode, x);
    }
    return out.str();
}

} // namespace wellen
