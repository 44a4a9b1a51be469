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

} // namespace

std::string valuesCsv(const WaveState &s, EndMode mode)
{
    const std::int64_t front = static_cast<std::int64_t>(s.c) * s.t;
    Text out;
    if (mode != kFestesEnde && mode != kLosesEnde) {
        out << "x,einlaufend,auslenkung\n";
        for (int x = 0; x <= kLastPosition; ++x) {
            if (x <= front)
                out << x << ',' << s.einlaufend[x] << ',' << s.einlaufend[x] << '\n';
            else
                out << x << ",,0\n";
        }
        return out.str();
    }
    // The reflected value at position x is stored at distance laenge - x from the end.
    const std::int64_t reflectedFront = 2 * static_cast<std::int64_t>(s.laenge) - front;
    out << "x,einlaufend,reflektiert,summe,auslenkung\n";
    for (int x = 0; x <= s.laenge; ++x) {
        const bool incident = x <= front;
        const bool reflected = x >= reflectedFront;
        const std::int32_t e = s.einlaufend[x];
        const std::int32_t r = s.reflektiert[s.laenge - x];
        out << x << ',';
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
    return out.str();
}

} // namespace wellen
