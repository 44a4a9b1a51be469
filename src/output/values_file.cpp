#include "output/values_file.h"

#include "model/place_values.h"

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
// time where asked for, a wave's value only where its front has arrived (an empty cell
// elsewhere), then the displacement of the medium.
void appendCells(Text &out, const WaveState &s, int x, char sep, CsvStyle style)
{
    if (s.sekunden)
        out << sep << seconds(s.t, style).c_str();
    const EndMode mode = s.ende;
    const PlaceValues v = valuesAt(s, x);
    const auto cell = [&](const std::optional<std::int32_t> &value) {
        out << sep;
        if (value)
            out << *value;
    };
    cell(v.einlaufend);
    if (bounded(mode)) {
        cell(v.reflektiert);
        cell(v.summe);
        if (mode == kUebergang)
            cell(v.durchgehend);
    }
    out << sep << v.auslenkung << '\n';
}

char separator(CsvStyle style)
{
    return style == CsvStyle::German ? ';' : ',';
}

std::string columnsAfterTheFirst(const Situation &s, CsvStyle style)
{
    const EndMode mode = s.ende;
    std::string columns = s.sekunden ? ",zeit_s" : "";
    columns += mode == kUebergang ? ",einlaufend,reflektiert,summe,durchgehend,auslenkung\n"
               : bounded(mode)    ? ",einlaufend,reflektiert,summe,auslenkung\n"
                                  : ",einlaufend,auslenkung\n";
    for (char &c : columns)
        c = c == ',' ? separator(style) : c;
    return columns;
}

} // namespace

std::string valuesCsv(const WaveState &s, CsvStyle style)
{
    Text out;
    out << "x" << columnsAfterTheFirst(s, style).c_str();
    for (int x = 0; x <= valuesLastPlace(s); ++x) {
        out << x;
        appendCells(out, s, x, separator(style), style);
    }
    return out.str();
}

int valuesLastPlace(const Situation &s)
{
    // Beyond a boundary the second medium, up to the picture's edge.
    return bounded(s.ende) && s.ende != kUebergang ? s.laenge : kLastPosition;
}

std::string valuesOverTimeCsv(WaveState s, int x, std::int32_t until, CsvStyle style,
                              const SourceHistory *history)
{
    std::string out;
    writeValuesOverTimeCsv(
        [&out](const char *bytes, std::size_t size) {
            out.append(bytes, size);
            return true;
        },
        s, x, until, style, history);
    return out;
}

void writeValuesOverTimeCsv(const ByteSink &sink, WaveState s, int x, std::int32_t until,
                            CsvStyle style, const SourceHistory *history)
{
    SourceHistory turned = history ? *history : SourceHistory();
    Text header;
    header << "t" << columnsAfterTheFirst(s, style).c_str();
    if (!sink(header.text.data(), header.text.size()))
        return;
    const EndMode mode = s.ende;
    const Direction direction = s.richtung;
    for (std::int32_t t = s.t; t <= until; ++t) {
        s.t = t;
        if (!turned.rows(s, mode, direction))
            Rechne(s, mode, direction);
        Text line;
        line << t;
        appendCells(line, s, x, separator(style), style);
        if (!sink(line.text.data(), line.text.size()))
            return;
    }
}

} // namespace wellen
