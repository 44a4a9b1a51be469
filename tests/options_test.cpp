// wellen-frame's command line, parsed in-process: its defaults, both spellings of a value,
// --help, and every kind of bad input refused with one line that names the problem.

#include "options.h"

#include "form/texts.h"
#include "model/wave.h"

#include <gtest/gtest.h>

#include <sstream>

#include <iterator>

#include <fstream>

#include <filesystem>
#include <string>
#include <vector>

namespace wellen::frame_tool {
namespace {

// The expected numbers are read from the model's own bar and length specifications instead of
// being written out, so a new start value there needs no change here, while a parser that keeps a
// copy of its own would fail.
TEST(Options, DefaultsAreTheWindowsStartValues)
{
    // An output has to be named even to see the defaults: a line without one is refused with
    // "nothing to write", as the case noOutput below shows.
    const std::optional<Options> o = parseOptions({"--png", "frame.png"});
    // This must stop the test, since reading through an empty optional below would be undefined.
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->situation.f, barSpec(ScrollBarId::SB_f).start);
    EXPECT_EQ(o->situation.c, barSpec(ScrollBarId::SB_c).start);
    EXPECT_EQ(o->pause, barSpec(ScrollBarId::SB_speed).start);
    EXPECT_EQ(o->situation.laenge, kLengthRange.start);
    EXPECT_EQ(o->situation.ende, kUnendlichLang);
    EXPECT_EQ(o->situation.richtung, kNachOben);
    EXPECT_EQ(o->situation.t, 0);
    // -1 stands for an --until that was not given. It cannot be mistaken for a given one, whose
    // range starts at 0.
    EXPECT_EQ(o->until, -1);
    EXPECT_EQ(o->png, "frame.png");
}

TEST(Options, ValuesTakeBothSpellingsAndHelpWins)
{
    // The values have to fit together as well as be in range: 90 is not less than the 70 of --t,
    // and --gif gives --until an animation to end. The lone "-" after --csv is taken as its value,
    // not as another option.
    const std::optional<Options> o
        = parseOptions({"--f=17", "--c", "9", "--end", "free", "--direction=down", "--t", "70",
                        "--until=90", "--gif", "run.gif", "--csv", "-"});
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->situation.f, 17);
    EXPECT_EQ(o->situation.c, 9);
    EXPECT_EQ(o->situation.ende, kLosesEnde);
    EXPECT_EQ(o->situation.richtung, kNachUnten);
    EXPECT_EQ(o->situation.t, 70);
    EXPECT_EQ(o->until, 90);
    EXPECT_EQ(o->gif, "run.gif");
    EXPECT_EQ(o->csv, "-");
    // 99 is beyond the largest frequency of 20 and no output is named, yet the result is an empty
    // optional and no UsageError, which would fail the test here. So --help counts even when it
    // comes last, after a bad value.
    EXPECT_FALSE(parseOptions({"--f", "99", "--help"}).has_value());
    // The values over time: a place on the medium, --until as their last step.
    const std::optional<Options> over
        = parseOptions({"--end", "free", "--at", "400", "--until", "80", "--csv", "yt.csv"});
    ASSERT_TRUE(over.has_value());
    EXPECT_EQ(over->at, 400);
    EXPECT_EQ(over->until, 80);
    // No --end is given, so the medium is the infinite one of the defaults. 660 is its last place;
    // 661 is refused in the table below.
    EXPECT_EQ(parseOptions({"--at", "660", "--csv", "-"})->at, 660);
    // The text is searched for with its exact column spacing, so a new layout of the help breaks
    // this line just as a changed range does.
    EXPECT_NE(usageText().find("--f HZ           frequency, 5..20"), std::string::npos);
    // Print pictures and the worksheet: --bw takes no value, --steps four.
    const std::optional<Options> print
        = parseOptions({"--print-png", "p.png", "--width=4000", "--bw", "--print-svg", "p.svg",
                        "--end", "fixed", "--worksheet", "w.pdf", "--steps", "0,25,200000,7"});
    ASSERT_TRUE(print.has_value());
    EXPECT_EQ(print->printPng, "p.png");
    EXPECT_EQ(print->printSvg, "p.svg");
    // The largest width allowed, since 4001 is refused below.
    EXPECT_EQ(print->width, 4000);
    EXPECT_TRUE(print->situation.schwarzweiss);
    EXPECT_EQ(print->worksheet, "w.pdf");
    // The steps stay in the order given, 7 after 200000, and are not sorted. 200000 is the largest
    // step a worksheet takes.
    EXPECT_EQ(print->steps, (std::vector<int>{0, 25, 200000, 7}));
    EXPECT_FALSE(parseOptions({"--print-svg", "p.svg"})->situation.schwarzweiss);
    // As with --until, -1 means not given; a given width lies between 100 and 4000.
    EXPECT_EQ(parseOptions({"--print-png", "p.png"})->width, -1);
    // A link's state, with or without '#'; options given beside it win, in either order.
    const std::optional<Options> linked = parseOptions(
        {"--t", "30", "--state",
         "#f=15&c=9&laenge=300&ende=fest&richtung=unten&t=25&puls=1&knoten=1", "--png", "p.png"});
    ASSERT_TRUE(linked.has_value());
    EXPECT_EQ(linked->situation.f, 15);
    EXPECT_EQ(linked->situation.c, 9);
    EXPECT_EQ(linked->situation.laenge, 300);
    EXPECT_EQ(linked->situation.ende, kFestesEnde);
    EXPECT_EQ(linked->situation.richtung, kNachUnten);
    // --t 30 stands before --state, whose link says t=25, and still wins. A parser that simply
    // applied the arguments from left to right would end with 25.
    EXPECT_EQ(linked->situation.t, 30);
    EXPECT_TRUE(linked->situation.puls);
    EXPECT_TRUE(linked->situation.knoten);
    // The link does not mention this one, so it keeps its default.
    EXPECT_FALSE(linked->situation.sekunden);
    // The other order, with the option after the link. The argument holds two '=' signs: the first
    // ends the option's name, and the rest, "ende=lose", is the value. The link has its own words
    // for the ends, fest and lose, where --end takes fixed and free.
    EXPECT_EQ(
        parseOptions({"--state=ende=lose", "--end", "fixed", "--png", "p.png"})->situation.ende,
        kFestesEnde);
}

// One damping rule for the flag and the link: a reflecting source starts with 5 %, unless a
// damping is named (0 too), wherever it is named.
TEST(Options, AReflectingSourceStartsDampedAsInTheProgram)
{
    // A damping of 0 in the link counts as named beside erreger=1: with --source-reflects added
    // the result stays 0. The link daempfung=0 alone, followed by the flag, gives 5. Keep both
    // rows when the rule is touched, as they are what tells the two apart.
    const struct
    {
        std::vector<std::string> args;
        int damping;
    } cases[] = {
        {{"--source-reflects"}, 5},
        {{"--source-reflects", "--damping", "0"}, 0},
        {{"--damping", "2", "--source-reflects"}, 2},
        {{"--damping", "3"}, 3},
        {{}, 0},
        {{"--state", "erreger=1"}, 5},
        {{"--state", "erreger=1&daempfung=0"}, 0},
        {{"--state", "erreger=1&daempfung=0", "--source-reflects"}, 0},
        {{"--state", "daempfung=0", "--source-reflects"}, 5},
        {{"--state", "erreger=1", "--damping", "1"}, 1},
    };
    for (const auto &[args, damping] : cases) {
        std::vector<std::string> line = args;
        // Each row lists just the arguments that matter to the damping; the end and the output
        // that complete the line are added here, to a copy because the table is const.
        line.insert(line.end(), {"--end", "fixed", "--png", "p.png"});
        const std::optional<Options> o = parseOptions(line);
        ASSERT_TRUE(o.has_value());
        // The arguments are printed with a failure because the loop goes on to the next row, and
        // the number alone would not tell which row it was.
        EXPECT_EQ(o->situation.daempfung, damping) << ::testing::PrintToString(args);
    }
}

// Every option --help names is in the manual page, as its own item.
TEST(Options, TheManualPageNamesEveryOption)
{
    std::ifstream in(WELLEN_MANUAL_PATH);
    // Without this stop a manual that cannot be opened would read as empty, and every option would
    // be reported as missing.
    ASSERT_TRUE(in) << WELLEN_MANUAL_PATH;
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a string. Stream buffer iterators keep spaces and line ends,
    // which the search below relies on.
    const std::string manual((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    std::istringstream help(usageText());
    int named = 0;
    for (std::string line; std::getline(help, line);) {
        // An option's entry starts after exactly two spaces; headings and lines indented further
        // are passed over.
        if (!line.starts_with("  --"))
            continue;
        // For "  --f HZ" the next space is at 5, so 3 characters from 2 on give "--f". If no space
        // follows, the count becomes huge and substr stops at the line's end.
        std::string option = line.substr(2, line.find(' ', 2) - 2);
        // The manual writes each '-' as '\-'.
        std::string written;
        for (const char c : option)
            written += c == '-' ? std::string("\\-") : std::string(1, c);
        // An option without a value is a .B item ending with its line, one with a value a .BI item
        // followed by a space. The character after the name matters: without it --c would be found
        // in --csv.
        EXPECT_TRUE(manual.find(".B " + written + "\n") != std::string::npos
                    || manual.find(".BI " + written + " ") != std::string::npos)
            << option << " is not an item of the manual page";
        ++named;
    }
    // If the layout of the help changed so that no line matched, the loop would check nothing and
    // pass. This lower limit makes that a failure.
    EXPECT_GT(named, 20);
}

// One refused command line and what its message must contain.
struct BadOptions
{
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char *name;
    // An argument that is exactly "DIR" is replaced by an existing folder when the test runs.
    std::vector<std::string> args;
    const char *message; // a part of the one line
};

class Refused : public testing::TestWithParam<BadOptions>
{ };

// Passes when parseOptions throws a UsageError whose message contains the expected part and no
// line break, not even at its end.
TEST_P(Refused, WithOneLineNamingTheProblem)
{
    std::vector<std::string> args = GetParam().args;
    for (std::string &arg : args) {
        // The temporary folder differs between machines, so the table cannot hold its path.
        if (arg == "DIR")
            arg = std::filesystem::temp_directory_path().string();
    }
    try {
        parseOptions(args);
        // Reached when nothing was thrown, whatever was returned, so an empty optional as for
        // --help counts as accepted too.
        FAIL() << "accepted";
    } catch (const UsageError &e) {
        EXPECT_NE(e.message.find(GetParam().message), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find('\n'), std::string::npos) << e.message;
    }
}

// Apart from the problem it is named for, a row should be a valid line, or another check may
// answer first. Many numbers lie just outside their range, such as 21 for 5 to 20. The row
// atWithoutCsv also fixes an order: it names no output at all, yet must hear about --csv and not
// "nothing to write".
INSTANTIATE_TEST_SUITE_P(
    Cases, Refused,
    testing::Values(
        BadOptions{"frequencyTooLow",
                   {"--f", "3", "--png", "old.png"},
                   "--f must be a whole number from 5 to 20, got '3'"},
        BadOptions{"frequencyTooHigh", {"--f=21", "--png", "old.png"}, "from 5 to 20, got '21'"},
        BadOptions{"speedTooLow", {"--c", "4", "--png", "old.png"}, "--c must be"},
        BadOptions{"speedTooHigh", {"--c", "41", "--csv", "new.csv"}, "from 5 to 40, got '41'"},
        BadOptions{"lengthNegative", {"--length", "-1", "--png", "old.png"}, "from 0 to 649"},
        BadOptions{"lengthTooLong", {"--length", "650", "--png", "old.png"}, "got '650'"},
        BadOptions{"stepNegative", {"--t=-1", "--png", "old.png"}, "--t must be"},
        BadOptions{"stepTooLarge", {"--t", "100001", "--png", "old.png"}, "from 0 to 100000"},
        BadOptions{
            "hugeNumber", {"--t", "99999999999999999999", "--png", "old.png"}, "--t must be"},
        BadOptions{"notANumber", {"--f", "zehn", "--png", "old.png"}, "got 'zehn'"},
        BadOptions{"trailingGarbage", {"--f", "10Hz", "--png", "old.png"}, "got '10Hz'"},
        BadOptions{"fraction", {"--c", "10.5", "--png", "old.png"}, "got '10.5'"},
        BadOptions{"emptyNumber", {"--f=", "--png", "old.png"}, "--f must be"},
        BadOptions{"missingValue", {"--png", "old.png", "--f"}, "--f needs a value"},
        BadOptions{"missingFile", {"--png"}, "--png needs a value"},
        BadOptions{"unknownMode",
                   {"--end", "fest", "--png", "old.png"},
                   "--end must be one of infinite, fixed, free, got 'fest'"},
        BadOptions{"unknownDirection", {"--direction", "left", "--png", "old.png"}, "up, down"},
        BadOptions{
            "unknownOption", {"--speed", "5", "--png", "old.png"}, "unknown option '--speed'"},
        BadOptions{"strayArgument", {"frame.png"}, "unexpected argument 'frame.png'"},
        BadOptions{
            "repeatedOption", {"--f", "5", "--f", "6", "--png", "old.png"}, "--f is given more"},
        BadOptions{"noOutput", {"--f", "5"}, "nothing to write"},
        BadOptions{"outputIsAFolder", {"--png", "DIR"}, "is a folder"},
        BadOptions{"pngToStandardOutput", {"--png", "-"}, "only for --csv"},
        BadOptions{"pauseTooShort", {"--pause", "0", "--gif", "old.png"}, "from 1 to 300, got '0'"},
        BadOptions{"pauseTooLong", {"--pause=301", "--gif", "old.png"}, "--pause must be"},
        BadOptions{"gifIsAFolder", {"--gif", "DIR"}, "is a folder"},
        BadOptions{"seriesWithoutPrefix", {"--png-series="}, "--png-series needs a prefix"},
        BadOptions{
            "untilWithoutAnimation", {"--until", "50", "--png", "old.png"}, "give one of them"},
        BadOptions{"untilBeforeT",
                   {"--t", "30", "--until", "29", "--gif", "old.png"},
                   "--until must not be less than --t (30), got '29'"},
        BadOptions{"untilTooLarge", {"--until=200001", "--gif", "old.png"}, "from 0 to 200000"},
        BadOptions{"atWithoutCsv",
                   {"--at", "5"},
                   "--at writes the values at one place over time as CSV; give --csv"},
        BadOptions{"atWithoutCsvButPng", {"--at", "5", "--png", "old.png"}, "give --csv"},
        BadOptions{"atBeyondTheEnd",
                   {"--end", "fixed", "--length", "300", "--at", "301", "--csv", "-"},
                   "--at must be a place from 0 to 300 (the medium's length), got '301'"},
        BadOptions{
            "atBeyondTheInfiniteMedium", {"--at", "661", "--csv", "-"}, "from 0 to 660, got '661'"},
        BadOptions{"atNegative", {"--at=-1", "--csv", "-"}, "--at must be"},
        BadOptions{"atUntilBeforeT",
                   {"--t", "30", "--until", "29", "--at", "5", "--csv", "-"},
                   "--until must not be less than --t (30), got '29'"},
        BadOptions{"svgIsAFolder", {"--svg", "DIR"}, "is a folder"},
        BadOptions{"stateOutOfRange",
                   {"--state", "f=99", "--png", "old.png"},
                   "--state: Aus dem Link nicht übernommen: f=„99“ → 20"},
        BadOptions{
            "stateUnknownKey", {"--state", "f=12&farbe=rot", "--png", "old.png"}, "„farbe=rot“"},
        BadOptions{"stateEmpty", {"--state=", "--png", "old.png"}, "--state needs"},
        BadOptions{"resonanceWithoutTheSource",
                   {"--end", "fixed", "--resonance-svg", "old.png"},
                   "the resonance curve is that of a reflecting source"},
        BadOptions{
            "widthTooLarge", {"--print-png", "p.png", "--width", "4001"}, "from 100 to 4000"},
        BadOptions{"widthTooSmall", {"--print-png", "p.png", "--width=99"}, "--width must be"},
        BadOptions{
            "widthWithoutPrintPng", {"--width", "800", "--png", "old.png"}, "give --print-png"},
        BadOptions{"bwWithoutPrint", {"--bw", "--svg", "old.svg"}, "give one of them"},
        BadOptions{"bwWithValue", {"--bw=1", "--print-svg", "p.svg"}, "--bw takes no value"},
        BadOptions{"printChartWithoutPrint",
                   {"--print-chart", "--probe1", "300", "--svg", "old.svg"},
                   "--print-chart goes below --print-svg or --print-png"},
        BadOptions{
            "printChartWithoutProbe", {"--print-chart", "--print-svg", "p.svg"}, "give --probe1 X"},
        BadOptions{"worksheetOfTheInfiniteMedium", {"--worksheet", "w.pdf"}, "--end fixed"},
        BadOptions{"worksheetIsAFolder", {"--end", "free", "--worksheet", "DIR"}, "is a folder"},
        BadOptions{"stepsWithoutWorksheet",
                   {"--steps", "1,2,3,4", "--png", "old.png"},
                   "give --worksheet"},
        BadOptions{"threeSteps",
                   {"--end", "free", "--worksheet", "w.pdf", "--steps", "1,2,3"},
                   "four whole steps"},
        BadOptions{"fiveSteps",
                   {"--end", "free", "--worksheet", "w.pdf", "--steps", "1,2,3,4,5"},
                   "got '1,2,3,4,5'"},
        BadOptions{"stepNotANumber",
                   {"--end", "free", "--worksheet", "w.pdf", "--steps", "1,2,x,4"},
                   "four whole steps"},
        BadOptions{"stepsTrailingComma",
                   {"--end", "free", "--worksheet", "w.pdf", "--steps", "1,2,3,4,"},
                   "four whole steps"},
        BadOptions{"worksheetStepTooLarge",
                   {"--end", "free", "--worksheet", "w.pdf", "--steps", "1,2,3,200001"},
                   "from 0 to 200000"},
        BadOptions{"badValueAfterGoodOutput",
                   {"--csv", "new.csv", "--png", "old.png", "--end", "x"},
                   "--end must be"}),
    [](const auto &tested) { return std::string(tested.param.name); });

} // namespace
} // namespace wellen::frame_tool
