#include "model/place_values.h"

namespace wellen {

PlaceValues valuesAt(const WaveState &s, int x)
{
    PlaceValues values;
    // 64 bits: t may run far past the stop test.
    const std::int64_t front = std::int64_t{s.c} * s.t;
    const bool incident = x <= front;
    if (!hasEnd(s.ende)) {
        if (incident)
            values.einlaufend = values.auslenkung = s.einlaufend[x];
        return values;
    }
    const bool boundary = s.ende == kUebergang;
    if (boundary && x >= s.laenge && behindTransmittedFront(s, s.t, x) >= 0)
        values.durchgehend = s.durchgehend[x];
    if (boundary && x > s.laenge) {
        values.auslenkung = values.durchgehend.value_or(0);
        return values;
    }
    // The reflected value at position x is stored at distance laenge - x from the end.
    const bool reflected = x >= 2 * std::int64_t{s.laenge} - front;
    if (incident)
        values.einlaufend = s.einlaufend[x];
    if (reflected)
        values.reflektiert = s.reflektiert[s.laenge - x];
    if (incident && reflected)
        values.summe = s.summe[x];
    values.auslenkung = values.einlaufend.value_or(0) + values.reflektiert.value_or(0);
    return values;
}

} // namespace wellen
