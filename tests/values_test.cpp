// The values file: each wave only where its front has arrived, the displacement of the medium
// in the last column.

#include "output/values_file.h"
#include "print_modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace wellen {
namespace {

struct Line
{
    int x;
    std::vector<std::string> cells; // after x
};

std::vector<Line> parse(const std::string &csv, std::string &header)
{
    std::istringstream in(csv);
    std::getline(in, header);
    std::vector<Line> lines;
    for (std::string text; std::getline(in, text);) {
        std::vector<std::string> cells;
        std::istringstream row(text);
        for (std::string cell; std::getline(row, cell, ',');)
            cells.push_back(cell);
        if (text.back() == ',')
            cells.emplace_back();
        Line line{std::stoi(cells.front()), {cells.begin() + 1, cells.end()}};
        lines.push_back(line);
    }
    return lines;
}

// The states the tests look at: f 10, c 20 (λ 200 px).
WaveState sample(std::int32_t laenge, std::int32_t t)
{
    WaveState s;
    s.f = 10;
    s.c = 20;
    s.laenge = laenge;
    s.t = t;
    return s;
}

struct ValuesCase
{
    const char *name;
    EndMode mode;
    Direction direction;
    std::int32_t t;
    std::int32_t laenge;
    int lastIncident;   // highest x with an incident value, -1 for none
    int firstReflected; // lowest x with a reflected value, laenge + 1 for none
};

class ValuesFile : public testing::TestWithParam<ValuesCase>
{ };

TEST_P(ValuesFile, HoldsEachWaveWhereItHasArrived)
{
    const ValuesCase &p = GetParam();
    WaveState s = sample(p.laenge, p.t);
    Rechne(s, p.mode, p.direction);
    std::string header;
    const std::vector<Line> lines = parse(valuesCsv(s), header);
    const bool bounded = p.mode != kUnendlichLang;
    ASSERT_EQ(header,
              bounded ? "x,einlaufend,reflektiert,summe,auslenkung" : "x,einlaufend,auslenkung");
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(bounded ? p.laenge + 1 : 661));

    for (const Line &line : lines) {
        const int x = line.x;
        ASSERT_EQ(line.cells.size(), bounded ? 4u : 2u) << "x " << x;
        const bool incident = x <= p.lastIncident;
        const bool reflected = bounded && x >= p.firstReflected;
        const std::string e = std::to_string(s.einlaufend[x]);
        EXPECT_EQ(line.cells[0], incident ? e : "") << "x " << x;
        int displacement = incident ? s.einlaufend[x] : 0;
        if (bounded) {
            const std::int32_t r = s.reflektiert[p.laenge - x];
            EXPECT_EQ(line.cells[1], reflected ? std::to_string(r) : "") << "x " << x;
            EXPECT_EQ(line.cells[2], incident && reflected ? std::to_string(s.summe[x]) : "")
                << "x " << x;
            displacement += reflected ? r : 0;
        }
        EXPECT_EQ(line.cells.back(), std::to_string(displacement)) << "x " << x;
    }
    // Both fronts arrive with the value 0: the phase at a front is zero.
    const int front = s.c * s.t;
    if (front < static_cast<int>(lines.size())) {
        EXPECT_EQ(lines[static_cast<std::size_t>(front)].cells[0], "0");
    }
    const int reflectedFront = 2 * s.laenge - front;
    if (bounded && reflectedFront >= 0 && reflectedFront <= s.laenge) {
        EXPECT_EQ(lines[static_cast<std::size_t>(reflectedFront)].cells[1], "0");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValuesFile,
    testing::Values(
        // c 20, laenge 400: the incident front at 20 t, the reflected one at 800 - 20 t.
        ValuesCase{"startOnlyPositionZero", kFestesEnde, kNachOben, 0, 400, 0, 801},
        ValuesCase{"beforeTheEnd", kFestesEnde, kNachOben, 7, 400, 140, 661},
        ValuesCase{"frontAtTheEnd", kLosesEnde, kNachOben, 20, 400, 400, 400},
        ValuesCase{"reflectedHalfWayBack", kFestesEnde, kNachOben, 30, 400, 400, 200},
        ValuesCase{"reflectedBackAtTheStart", kLosesEnde, kNachOben, 40, 400, 400, 0},
        ValuesCase{"downward", kFestesEnde, kNachUnten, 25, 400, 400, 300},
        ValuesCase{"zeroLength", kLosesEnde, kNachOben, 0, 0, 0, 0},
        ValuesCase{"infiniteBeforeTheEdge", kUnendlichLang, kNachOben, 13, 400, 260, 0},
        ValuesCase{"infinitePastTheEdge", kUnendlichLang, kNachUnten, 40, 400, 800, 0}),
    [](const auto &tested) { return std::string(tested.param.name); });

// The values at one place over time: one line per step, the same cells as the values file of
// that step has for that place, and at the end what reflection does there.
struct OverTimeCase
{
    const char *name;
    EndMode mode;
    int x;
    std::int32_t from;
    std::int32_t until;
};

class ValuesOverTime : public testing::TestWithParam<OverTimeCase>
{ };

TEST_P(ValuesOverTime, AreTheValuesFilesLineOfThatPlaceAtEveryStep)
{
    const OverTimeCase &p = GetParam();
    const WaveState s = sample(400, p.from);
    std::string header;
    const std::vector<Line> lines
        = parse(valuesOverTimeCsv(test::withEnd(s, p.mode), p.x, p.until), header);
    const bool bounded = p.mode != kUnendlichLang;
    EXPECT_EQ(header,
              bounded ? "t,einlaufend,reflektiert,summe,auslenkung" : "t,einlaufend,auslenkung");
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(p.until - p.from + 1));
    int moving = 0;
    for (const Line &line : lines) {
        WaveState at = s;
        at.t = line.x; // the first column is the step here
        Rechne(at, p.mode, kNachOben);
        std::string momentHeader;
        const std::vector<Line> moment = parse(valuesCsv(at), momentHeader);
        EXPECT_EQ(line.cells, moment[static_cast<std::size_t>(p.x)].cells) << "t " << line.x;
        if (line.cells.back() != "0")
            ++moving;
        // At the end: the fixed end stays at rest, the free end swings with twice the incident
        // value.
        if (bounded && p.x == s.laenge && !line.cells[2].empty()) {
            const int incident = std::stoi(line.cells[0]);
            EXPECT_EQ(std::stoi(line.cells[2]), p.mode == kFestesEnde ? 0 : 2 * incident)
                << "t " << line.x;
        }
    }
    EXPECT_EQ(lines.front().x, p.from);
    EXPECT_EQ(lines.back().x, p.until);
    // Somewhere in the run the place moves, unless it is the fixed end.
    EXPECT_EQ(moving > 0, !(p.mode == kFestesEnde && p.x == s.laenge));
}

INSTANTIATE_TEST_SUITE_P(Cases, ValuesOverTime,
                         testing::Values(OverTimeCase{"fixedEnd", kFestesEnde, 400, 0, 40},
                                         OverTimeCase{"freeEnd", kLosesEnde, 400, 0, 40},
                                         OverTimeCase{"fixedMiddleFromStep10", kFestesEnde, 250, 10,
                                                      90},
                                         OverTimeCase{"start", kLosesEnde, 0, 0, 45},
                                         OverTimeCase{"infinite", kUnendlichLang, 660, 0, 40},
                                         OverTimeCase{"oneStep", kFestesEnde, 100, 7, 7}),
                         [](const auto &tested) { return std::string(tested.param.name); });

} // namespace
} // namespace wellen

namespace wellen {
namespace {

// For German spreadsheets the same cells, separated by semicolons; with "Zeit in Sekunden" a
// time column in seconds after the first, with a decimal point or, for German spreadsheets, a
// decimal comma. Without the option the files are as they were.
TEST(ValuesStyles, SemicolonsDecimalCommasAndTheTimeInSeconds)
{
    for (const EndMode mode : {kUnendlichLang, kFestesEnde}) {
        WaveState s = sample(300, 31);
        Rechne(s, mode, kNachOben);
        const std::string comma = valuesCsv(s);
        std::string semicolons = comma;
        std::replace(semicolons.begin(), semicolons.end(), ',', ';');
        EXPECT_EQ(valuesCsv(s, CsvStyle::German), semicolons);

        s.sekunden = true;
        const std::string timed = valuesCsv(s);
        const std::string german = valuesCsv(s, CsvStyle::German);
        // Line by line: the time after the first cell, the rest unchanged.
        std::istringstream plain(comma), withTime(timed), withGerman(german);
        std::string a, b, c;
        for (int line = 0; std::getline(plain, a); ++line) {
            ASSERT_TRUE(std::getline(withTime, b));
            ASSERT_TRUE(std::getline(withGerman, c));
            const std::size_t cut = a.find(',');
            const std::string inserted = line == 0 ? ",zeit_s" : ",0.31";
            EXPECT_EQ(b, a.substr(0, cut) + inserted + a.substr(cut)) << line;
            std::string expected = b;
            std::replace(expected.begin(), expected.end(), ',', ';');
            if (line > 0)
                expected.replace(expected.find("0.31"), 4, "0,31");
            EXPECT_EQ(c, expected) << line;
        }
        EXPECT_FALSE(std::getline(withTime, b));
    }
    // Over time: each line's own time, 1/100 s a step.
    WaveState s = sample(400, 98);
    s.sekunden = true;
    const std::string over
        = valuesOverTimeCsv(test::withEnd(s, kFestesEnde), 200, 101, CsvStyle::German);
    EXPECT_EQ(over.substr(0, over.find('\n')), "t;zeit_s;einlaufend;reflektiert;summe;auslenkung");
    for (const char *time : {"\n98;0,98;", "\n99;0,99;", "\n100;1,00;", "\n101;1,01;"})
        EXPECT_NE(over.find(time), std::string::npos) << time;
}

} // namespace
} // namespace wellen
