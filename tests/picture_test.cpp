/*
 * Tests the drawing of wave frames at three levels: the pixels a RasterCanvas sets, the calls
 * Zeichne makes on a RecordingCanvas, and the finished picture as raster or SVG. The call tests go
 * through frameCalls, which runs Rechne to fill the state's rows and then Zeichne, so expected
 * points can be read back from the same WaveState. The raster tests clear a canvas with Loesche,
 * draw, and compare what is not cream. Positions follow from c and t in clicks: the incident front
 * is at c * t and the reflected one at 2 * laenge - c * t.
 */
#include "picture/frame.h"
#include "picture/glyphs.h"
#include "picture/raster_canvas.h"
#include "picture/svg_canvas.h"
#include "recording_canvas.h"
#include "scenes.h"

#include "print_modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace wellen {
namespace {

using test::RecordingCanvas;
using Point = std::pair<int, int>;

// With the defaults the wavelength is 200 px and the front moves 20 px per click, so t 20 puts it
// exactly on the end at 400 and t 40 brings the reflection back to 0. The rows and lamda are not
// set here; they hold results once a frame has been computed.
WaveState state(std::int32_t t, std::int32_t laenge = 400, std::int32_t f = 10, std::int32_t c = 20)
{
    WaveState s;
    s.f = f;
    s.c = c;
    s.laenge = laenge;
    s.t = t;
    return s;
}

// Painted means different from cream, so the canvas has to be cream beforehand and anything drawn
// in cream goes unnoticed. Returning a set lets a comparison catch missing and surplus pixels at
// once.
std::set<Point> paintedPixels(const RasterCanvas &canvas)
{
    std::set<Point> painted;
    for (int y = 0; y < kAreaHeight; ++y) {
        for (int x = 0; x < kAreaWidth; ++x) {
            if (canvas.pixel(x, y) != clCream)
                painted.insert({x, y});
        }
    }
    return painted;
}

// ---- Raster canvas: the pixel rules of lines and rectangles ----

struct LineCase
{
    // Becomes the suffix of the test's name, so it has to be unique within the suite and made of
    // letters, digits or underscores.
    const char *name;
    Point from;
    Point to;
    // The pixels expected inside the area. Their order does not matter, since the test turns them
    // into a set.
    std::vector<Point> painted;
};

// The parameterised cases run as the suite Cases/RasterLine. The plain TEST(RasterLine, ...) tests
// form a suite of their own and take no parameter.
class RasterLine : public testing::TestWithParam<LineCase>
{ };

TEST_P(RasterLine, PaintsFromTheStartUpToButNotIncludingTheEnd)
{
    const LineCase &p = GetParam();
    RasterCanvas canvas;
    Loesche(canvas);
    canvas.setPenColor(clBlue);
    canvas.MoveTo(p.from.first, p.from.second);
    canvas.LineTo(p.to.first, p.to.second);
    const std::set<Point> expected(p.painted.begin(), p.painted.end());
    EXPECT_EQ(paintedPixels(canvas), expected);
    // The set comparison shows only that these pixels are not cream; this loop checks that they
    // carry the pen colour.
    for (const Point &pt : p.painted)
        EXPECT_EQ(canvas.pixel(pt.first, pt.second), clBlue);
}

// Both ends are included, unlike LineTo: the rest line drawn to 650 is expected as 0..649. If x2
// is less than x1 the result is empty.
std::vector<Point> rowSpan(int y, int x1, int x2)
{
    std::vector<Point> points;
    for (int x = x1; x <= x2; ++x)
        points.push_back({x, y});
    return points;
}

// The end pixel is left out in either direction, so leftward paints 13, 12, 11 and not 10. In
// steepSegment the column changes halfway down, between rows 1 and 2. The last two cases start
// outside the area: one enters it at (0, 0), the other stays beyond column 649 and paints nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RasterLine,
    testing::Values(LineCase{"zeroLength", {5, 5}, {5, 5}, {}},
                    LineCase{"restLine", {0, 130}, {650, 130}, rowSpan(130, 0, 649)},
                    LineCase{"rightward", {10, 10}, {13, 10}, {{10, 10}, {11, 10}, {12, 10}}},
                    LineCase{"leftward", {13, 10}, {10, 10}, {{13, 10}, {12, 10}, {11, 10}}},
                    LineCase{"tick",
                             {3, 125},
                             {3, 135},
                             {{3, 125},
                              {3, 126},
                              {3, 127},
                              {3, 128},
                              {3, 129},
                              {3, 130},
                              {3, 131},
                              {3, 132},
                              {3, 133},
                              {3, 134}}},
                    LineCase{"diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
                    LineCase{"steepSegment", {0, 0}, {1, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
                    LineCase{"clippedAtTopLeft", {-3, -3}, {2, 2}, {{0, 0}, {1, 1}}},
                    LineCase{"beyondRightEdge", {655, 130}, {660, 120}, {}}),
    [](const auto &tested) { return std::string(tested.param.name); });

// The corner (2, 0) is left out by the first line as its end and painted by the second as its
// start. Joined lines therefore have no gap, and just the very last point (2, 2) stays free.
TEST(RasterLine, ContinuesFromTheLastEndPoint)
{
    RasterCanvas canvas;
    Loesche(canvas);
    canvas.setPenColor(clRed);
    canvas.MoveTo(0, 0);
    canvas.LineTo(2, 0);
    canvas.LineTo(2, 2);
    EXPECT_EQ(paintedPixels(canvas), (std::set<Point>{{0, 0}, {1, 0}, {2, 0}, {2, 1}}));
}

struct RectCase
{
    const char *name;
    // Two opposite corners as passed to Rectangle, in either order; the larger coordinate of each
    // pair is excluded.
    int x1, y1, x2, y2;
    // Expected cover: columns left..right, rows top..bottom, inclusive; empty when right < left.
    int left, top, right, bottom;
};

// Checks the whole area for each case, so paint outside the rectangle fails as well as a gap
// inside it.
class RasterRectangle : public testing::TestWithParam<RectCase>
{ };

TEST_P(RasterRectangle, CoversUpToButNotIncludingTheSecondCorner)
{
    const RectCase &p = GetParam();
    RasterCanvas canvas;
    Loesche(canvas);
    canvas.setPenColor(clGray);
    canvas.setBrushColor(clBlue);
    canvas.Rectangle(p.x1, p.y1, p.x2, p.y2);
    for (int y = 0; y < kAreaHeight; ++y) {
        for (int x = 0; x < kAreaWidth; ++x) {
            const bool inside = x >= p.left && x <= p.right && y >= p.top && y <= p.bottom;
            const bool border = x == p.left || x == p.right || y == p.top || y == p.bottom;
            // The border test counts only for pixels inside: x == left also holds above and below
            // the rectangle, where cream is expected. With right -1, as in the empty case, no
            // pixel is inside.
            const Rgb expected = !inside ? clCream : border ? clGray : clBlue;
            ASSERT_EQ(canvas.pixel(x, y), expected) << "x " << x << " y " << y;
        }
    }
}

// In barAtTheRightEdge the bar would reach column 658, but only its left border at 649 lies in the
// area, so the visible part is one gray column. twoByTwo is all border and has no brush pixel. In
// the empty case both x are 5, which leaves no column to paint despite the differing rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, RasterRectangle,
    testing::Values(RectCase{"endBar", 400, 30, 410, 230, 400, 30, 409, 229},
                    RectCase{"cornersSwapped", 410, 230, 400, 30, 400, 30, 409, 229},
                    RectCase{"barAtTheRightEdge", 649, 30, 659, 230, 649, 30, 649, 229},
                    RectCase{"twoByTwo", 5, 5, 7, 7, 5, 5, 6, 6},
                    RectCase{"empty", 5, 5, 5, 9, 0, 0, -1, -1}),
    [](const auto &tested) { return std::string(tested.param.name); });

// The second corner is excluded, so the recorded rectangle to 650, 260 covers columns 0..649 and
// rows 0..259. Pen and brush stay cream afterwards, which is why the tests set their colours after
// clearing.
TEST(Loesche, LeavesTheWholeAreaAndPenAndBrushCream)
{
    RecordingCanvas recording;
    Loesche(recording);
    EXPECT_EQ(recording.calls,
              (std::vector<std::string>{"pen #fffbf0", "brush #fffbf0", "rect 0 0 650 260"}));

    RasterCanvas canvas;
    canvas.setPenColor(clRed);
    canvas.setBrushColor(clBlue);
    // Reaches past all four edges, so the whole area is coloured before Loesche has to clear it.
    canvas.Rectangle(-5, -5, 700, 300);
    Loesche(canvas);
    EXPECT_TRUE(paintedPixels(canvas).empty());
}

// Blue under black is chosen so that a blend of the two has red and green at 0. A pixel with
// either above 0 would show that the cell's old cream background had entered the mix.
TEST(RasterText, FillsTheTextCellWithTheBrushColour)
{
    RasterCanvas canvas;
    Loesche(canvas);
    canvas.setBrushColor(clBlue);
    canvas.setFontColor(clBlack);
    canvas.TextOut(10, 10, "Summe");
    const int width = textWidth("Summe");
    int dark = 0;
    int brush = 0;
    // The brush fills the whole cell with a colour other than cream, so this visits the background
    // pixels as well as the glyphs.
    for (const auto &[x, y] : paintedPixels(canvas)) {
        EXPECT_TRUE(x >= 10 && x < 10 + width && y >= 10 && y < 10 + textHeight())
            << "x " << x << " y " << y;
        const Rgb p = canvas.pixel(x, y);
        // Adds the comparison as 0 or 1. Edge pixels of the glyphs may count in neither sum, so
        // the limits below are minimums and not exact totals.
        brush += p == clBlue;
        dark += red(p) < 64 && green(p) < 64 && blue(p) < 64;
        // Antialiased edges lie between the brush and the font colour.
        EXPECT_TRUE(red(p) == 0 && green(p) == 0) << "x " << x << " y " << y;
    }
    EXPECT_GT(dark, 20);
    EXPECT_GT(brush, width * textHeight() / 2);
}

// The caption row stays apart with the picture's font at its widest wavelength text.
TEST(PictureFont, KeepsTheCaptionRowFromOverlapping)
{
    EXPECT_EQ(textHeight(), 13);
    // The captions start at x 80, 200, 280 and 350, and each has to end before the next begins. A
    // wavelength of 800 px results from c 40 and f 5, the values used in
    // LongestWavelengthHasOneTick.
    EXPECT_LT(80 + textWidth("Lamda = c / f = 800 px"), 200);
    EXPECT_LT(200 + textWidth("einlaufend"), 280);
    EXPECT_LT(280 + textWidth("reflektiert"), 350);
}

struct TextCase
{
    const char *name;
    const char *text;
    int width; // advances of the characters, kerning included
};

// The widths depend on the font and its size, so a change to either needs new numbers here and in
// the caption row test above.
class TextLayout : public testing::TestWithParam<TextCase>
{ };

// Widths are those of Liberation Sans at 11 px: digits 6 px, space 3 px; the pair "Te" kerns.
TEST_P(TextLayout, AddsTheAdvancesOfTheCharacters)
{
    EXPECT_EQ(textWidth(GetParam().text), GetParam().width);
}

// Width goes by character and not by byte: the two bytes of the umlaut measure like one "a", and
// the three bytes of the beyondLatin1 case give a single '?'. A lead byte with nothing after it
// also counts as one '?'. Kerning takes 1 px off the pair "Te".
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayout,
    testing::Values(TextCase{"empty", "", 0}, TextCase{"digits", "0123456789", 60},
                    TextCase{"space", " ", 3},
                    TextCase{"umlautAsTwoBytes", "\xc3\xa4", textWidth("a")},
                    TextCase{"kerned", "Te", textWidth("T") + textWidth("e") - 1},
                    // Characters the font lacks and broken UTF-8 show as '?'.
                    TextCase{"beyondLatin1", "\xe2\x82\xac", textWidth("?")},
                    TextCase{"brokenUtf8", "\xc3", textWidth("?")}),
    [](const auto &tested) { return std::string(tested.param.name); });

TEST(RasterText, IsClippedAtTheEdgesAndDrawsOverEarlierText)
{
    RasterCanvas canvas;
    Loesche(canvas);
    canvas.setFontColor(clGreen);
    canvas.setBrushColor(clCream);
    // With a cream brush only the glyphs show up in paintedPixels. The first text starts outside
    // the top left corner; the second, 13 rows high from row 252, would reach row 264 and is cut
    // at 259, and it also runs over the right edge.
    canvas.TextOut(-7, -4, "Summe");
    canvas.TextOut(620, 252, "reflektiert");
    for (const auto &[x, y] : paintedPixels(canvas))
        EXPECT_TRUE((x < 40 && y < 10) || (x >= 620 && y >= 252)) << "x " << x << " y " << y;

    // Text over text: the second cell covers the first completely.
    RasterCanvas once;
    Loesche(canvas);
    canvas.setBrushColor(clBlue);
    canvas.TextOut(100, 100, "888");
    canvas.setBrushColor(clCream);
    canvas.setFontColor(clBlack);
    canvas.TextOut(100, 100, "111");
    // This canvas is not cleared first, so the comparison also relies on a new RasterCanvas being
    // cream. The window compared is wider than the cell, which covers 18 columns and 13 rows from
    // (100, 100), so it catches leftover blue around it too.
    once.setBrushColor(clCream);
    once.setFontColor(clBlack);
    once.TextOut(100, 100, "111");
    for (int y = 90; y < 120; ++y) {
        for (int x = 90; x < 130; ++x)
            ASSERT_EQ(canvas.pixel(x, y), once.pixel(x, y)) << "x " << x << " y " << y;
    }
}

// The pixel rule of a line: textbook integer Bresenham, end pixel excluded, clipped to the area.
std::set<Point> referenceLine(Point from, Point to)
{
    std::set<Point> pixels;
    auto [x, y] = from;
    const int dx = std::abs(to.first - x);
    // Kept negative, so that one error term serves both axes and steep and flat lines need no
    // separate branches.
    const int dy = -std::abs(to.second - y);
    const int sx = x < to.first ? 1 : -1;
    const int sy = y < to.second ? 1 : -1;
    int err = dx + dy;
    // Stops on reaching the end point, before that pixel is added. A line of zero length therefore
    // gives an empty set.
    while (x != to.first || y != to.second) {
        // The walk covers the whole line and merely drops pixels outside the area. Cutting the
        // line at the edge first could shift the steps of the part that remains.
        if (x >= 0 && y >= 0 && x < kAreaWidth && y < kAreaHeight)
            pixels.insert({x, y});
        // Taken once before either step, so that both tests judge the same error although the
        // first branch changes err.
        const int e2 = 2 * err;
        // Equality counts as a step. From (0, 0) to (1, 4) err starts at -3; at (0, 1) it is -2,
        // so e2 is -4 and equals dy: x moves along with y and the next pixel is (1, 2).
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return pixels;
}

// The canvas takes shortcuts for lines inside the area and for the one-column steps that make up
// the curves; every segment a frame can draw must give the textbook pixels.
TEST(RasterLine, ShortcutsGiveTheTextbookPixels)
{
    RasterCanvas canvas;
    // An ASSERT in a lambda leaves the lambda and not the test. The callers wrap it in
    // ASSERT_NO_FATAL_FAILURE so that the first wrong segment ends the test.
    auto check = [&canvas](Point from, Point to) {
        Loesche(canvas);
        canvas.setPenColor(clRed);
        canvas.MoveTo(from.first, from.second);
        canvas.LineTo(to.first, to.second);
        ASSERT_EQ(paintedPixels(canvas), referenceLine(from, to))
            << "(" << from.first << ", " << from.second << ") to (" << to.first << ", " << to.second
            << ")";
    };
    for (int dy = -229; dy <= 229; ++dy) {
        for (int dx : {-1, 0, 1, 2, -3}) {
            // Starting low for upward lines and high for downward ones keeps both ends inside the
            // area: row 250 goes up to 21 at the least, row 10 down to 239 at the most.
            const int y = dy < 0 ? 250 : 10;
            ASSERT_NO_FATAL_FAILURE(check({300, y}, {300 + dx, y + dy}));
        }
    }
    // The first two lines are long and lie inside the area; the other four cross an edge. The last
    // two are one column wide like the steps of a curve but begin below or above the area, so a
    // shortcut for such steps still has to clip.
    for (const auto &[from, to] : std::vector<std::pair<Point, Point>>{{{0, 130}, {649, 259}},
                                                                       {{649, 0}, {0, 259}},
                                                                       {{-20, 100}, {30, 140}},
                                                                       {{640, 10}, {700, 40}},
                                                                       {{5, 300}, {6, 100}},
                                                                       {{100, -1}, {101, 40}}}) {
        ASSERT_NO_FATAL_FAILURE(check(from, to));
    }
}

// Pen and brush share a colour here, so border and filling cannot be told apart and only the cover
// counts: columns 640..649 in rows 0..2, which is 30 pixels.
TEST(RasterRectangle, OneColourRectangleIsClippedLikeAnyOther)
{
    RasterCanvas canvas;
    Loesche(canvas);
    canvas.setPenColor(clGreen);
    canvas.setBrushColor(clGreen);
    canvas.Rectangle(640, -5, 700, 3);
    std::set<Point> expected;
    for (int y = 0; y < 3; ++y) {
        for (int x = 640; x < kAreaWidth; ++x)
            expected.insert({x, y});
    }
    EXPECT_EQ(paintedPixels(canvas), expected);
}

// ---- Zeichne: the calls of a frame ----

std::vector<std::string> frameCalls(WaveState &s, EndMode mode, Direction direction = kNachOben)
{
    // Has to run before Zeichne, which draws from the rows computed here. The state is taken by
    // reference so that the caller can look up those rows afterwards.
    Rechne(s, mode, direction);
    RecordingCanvas canvas;
    Zeichne(canvas, s, mode);
    return canvas.calls;
}

// The move and line calls drawn while the pen has the given colour.
std::vector<std::string> strokes(const std::vector<std::string> &calls, Rgb color)
{
    // Replays the pen changes while walking through the calls. Strokes before the first "pen "
    // call are dropped, because pen is still empty then.
    std::vector<std::string> result;
    std::string pen;
    for (const std::string &call : calls) {
        if (call.starts_with("pen "))
            pen = call.substr(4);
        else if ((call.starts_with("move ") || call.starts_with("line "))
                 && pen == RecordingCanvas::name(color))
            result.push_back(call);
    }
    return result;
}

// Curves after the first point may repeat a segment's start as a move, so counting the line calls
// gives the number of segments.
std::vector<std::string> onlyLines(const std::vector<std::string> &calls)
{
    std::vector<std::string> lines;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(lines),
                 [](const std::string &call) { return call.starts_with("line "); });
    return lines;
}

// Writes a call in the recorder's format. Rows grow downwards, so a positive value lies above the
// rest line: value 0 gives row 130 and value 10 gives row 120.
std::string at(const char *op, int x, std::int32_t value)
{
    return std::string(op) + " " + std::to_string(x) + " " + std::to_string(kRestRow - value);
}

// The rest line goes to 650 because the end pixel is excluded. Ticks stand every 200 px, the next
// at 800 being off the picture. At t 0 the front is still at 0, which leaves a blue stroke of zero
// length.
TEST(Zeichne, StartFrameOfTheInfiniteMedium)
{
    WaveState s = state(0);
    const auto calls = frameCalls(s, kUnendlichLang);
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "font #000000", "text 10 10 0", "text 80 10 Lamda = c / f = 200 px",
                         "pen #808080", "move 0 130", "line 650 130",                    //
                         "move 0 125", "line 0 135", "move 200 125", "line 200 135",     //
                         "move 400 125", "line 400 135", "move 600 125", "line 600 135", //
                         "pen #0000ff", "move 0 130", "line 0 130"}));
    // state() does not set lamda, so this value was computed along with the frame.
    EXPECT_EQ(s.lamda, 200);
}

// The medium ends at 400, so the rest line stops there and the tick at 600 is gone. The brush
// returns to cream after the gray bar because TextOut fills its cell with it; otherwise the length
// caption would stand on gray.
TEST(Zeichne, StartFrameWithAFixedEnd)
{
    WaveState s = state(0);
    const auto calls = frameCalls(s, kFestesEnde);
    EXPECT_EQ(calls, (std::vector<std::string>{"font #000000",
                                               "text 10 10 0",
                                               "text 80 10 Lamda = c / f = 200 px",
                                               "font #0000ff",
                                               "text 200 10 einlaufend", //
                                               "font #008000",
                                               "text 280 10 reflektiert", //
                                               "font #ff0000",
                                               "text 350 10 Summe", //
                                               "pen #808080",
                                               "move 0 130",
                                               "line 400 130", //
                                               "move 0 125",
                                               "line 0 135",
                                               "move 200 125",
                                               "line 200 135", //
                                               "move 400 125",
                                               "line 400 135", //
                                               "brush #808080",
                                               "rect 400 30 410 230", //
                                               "font #000000",
                                               "brush #fffbf0",                              //
                                               "text 10 240 Länge des Wellenträgers 400 px", //
                                               "pen #0000ff",
                                               "move 0 130",
                                               "line 0 130"}));
}

TEST(Zeichne, FreeEndIsAnOutlinedBar)
{
    WaveState s = state(0);
    const auto calls = frameCalls(s, kLosesEnde);
    const auto rect = std::find(calls.begin(), calls.end(), "rect 400 30 410 230");
    ASSERT_NE(rect, calls.end());
    // The brush has to be the last call before the bar, since its filling is what sets a free end
    // apart from a fixed one.
    EXPECT_EQ(*(rect - 1), "brush #fffbf0");
    // The reversed iterator begins at the call just before the bar and runs back, so this finds
    // the pen in force when the bar is drawn.
    const auto pen = std::find_if(std::make_reverse_iterator(rect), calls.rend(),
                                  [](const std::string &call) { return call.starts_with("pen "); });
    ASSERT_NE(pen, calls.rend());
    EXPECT_EQ(*pen, "pen #808080") << "the outline keeps the scale's gray";
}

TEST(Zeichne, LongestWavelengthHasOneTick)
{
    // c 40 and f 5 give a wavelength of 800 px. The second tick would fall beyond the 650 columns,
    // so the one at 0 stands alone.
    WaveState s = state(0, 400, 5, 40);
    const auto gray = strokes(frameCalls(s, kUnendlichLang), clGray);
    EXPECT_EQ(gray,
              (std::vector<std::string>{"move 0 130", "line 650 130", "move 0 125", "line 0 135"}));
}

TEST(Zeichne, IncidentWaveEndsAtItsFrontOrAtTheEnd)
{
    struct Case
    {
        EndMode mode;
        std::int32_t t;
        int lastX;
    };
    // The front c * t is at 100 for t 5. At t 40 it would be at 800 and at t 33 at 660, so the
    // curve is cut at the last position of the open medium and at the end at 400.
    for (const Case &k : {Case{kUnendlichLang, 5, 100}, Case{kUnendlichLang, 40, kLastPosition},
                          Case{kFestesEnde, 5, 100}, Case{kLosesEnde, 33, 400}}) {
        WaveState s = state(k.t);
        const auto blue = onlyLines(strokes(frameCalls(s, k.mode), clBlue));
        // The curve has one line for each position from 0 to lastX, the first of them at x 0,
        // hence the added 1.
        ASSERT_EQ(blue.size(), static_cast<std::size_t>(k.lastX + 1)) << k.mode << " t " << k.t;
        EXPECT_EQ(blue.back(), at("line", k.lastX, s.einlaufend[k.lastX]));
    }
}

TEST(Zeichne, FrontTouchingTheEndDrawsOneRedSegmentAndNoGreen)
{
    // c * t is 400, exactly the length, so both fronts stand on the end. The sum starts one
    // position before the reflected front, which gives the segment from 399 to 400.
    WaveState s = state(20);
    const auto calls = frameCalls(s, kFestesEnde);
    EXPECT_TRUE(strokes(calls, clGreen).empty());
    EXPECT_EQ(strokes(calls, clRed), (std::vector<std::string>{at("move", 399, s.summe[399]),
                                                               at("line", 400, s.summe[400])}));
}

TEST(Zeichne, FrontBackAtTheStartSpansTheWholeMedium)
{
    // c * t is 800 and the reflected front is back at 2 * 400 - 800 = 0. The row reflektiert is
    // indexed by distance from the end, so position x shows reflektiert[400 - x].
    WaveState s = state(40);
    const auto calls = frameCalls(s, kLosesEnde);
    const auto green = strokes(calls, clGreen);
    ASSERT_GE(green.size(), 2u);
    EXPECT_EQ(green[0], "move 0 130");
    EXPECT_EQ(green[1], at("line", 0, s.reflektiert[400]));
    // Green has a line for each of the 401 positions, the first rising from the rest line at x 0.
    // Red begins at the sum's own value there and needs 400 segments, recorded as a move and a
    // line each, hence 800 calls.
    EXPECT_EQ(onlyLines(green).size(), 401u);
    EXPECT_EQ(green.back(), at("line", 400, s.reflektiert[0]));

    const auto red = strokes(calls, clRed);
    ASSERT_EQ(red.size(), 800u);
    EXPECT_EQ(red.front(), at("move", 0, s.summe[0]));
    EXPECT_EQ(red.back(), at("line", 400, s.summe[400]));
}

// Each green segment starts at the previous point of the same curve.
TEST(Zeichne, GreenSegmentsJoinUp)
{
    WaveState s = state(30);
    const auto green = strokes(frameCalls(s, kFestesEnde), clGreen);
    // Reflected front at 2 * 400 - 600 = 200.
    EXPECT_EQ(green[0], at("move", 199, s.reflektiert[201]));
    // This point and the next are the same: every segment repeats its start as a move. Position
    // 200 is 200 px from the end and so uses index 200, position 201 uses 199.
    EXPECT_EQ(green[1], at("line", 200, s.reflektiert[200]));
    EXPECT_EQ(green[2], at("move", 200, s.reflektiert[200]));
    EXPECT_EQ(green[3], at("line", 201, s.reflektiert[199]));
    EXPECT_EQ(green.back(), at("line", 400, s.reflektiert[0]));
}

TEST(Zeichne, ReflectedFrontPastTheStartBeginsAtPositionZero)
{
    // 2 * 10 is no multiple of 7: the last step overshoots to s = -1.
    WaveState s = state(3, 10, 10, 7);
    const auto calls = frameCalls(s, kFestesEnde);
    const auto green = strokes(calls, clGreen);
    EXPECT_EQ(green.front(), "move 0 130");
    const auto red = strokes(calls, clRed);
    EXPECT_EQ(red.front(), at("move", 0, s.summe[0]));
    // Ten segments join positions 0 to 10. An eleventh would mean that drawing had begun at the
    // overshot position -1.
    EXPECT_EQ(onlyLines(red).size(), 10u);
}

// Start and end coincide, so the bar stands at x 0, the rest line has zero length and one tick is
// left. There is no stretch over which a sum could be drawn.
TEST(Zeichne, ZeroLengthMedium)
{
    WaveState s = state(0, 0);
    const auto calls = frameCalls(s, kFestesEnde);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "rect 0 30 10 230"), calls.end());
    EXPECT_EQ(strokes(calls, clGray),
              (std::vector<std::string>{"move 0 130", "line 0 130", "move 0 125", "line 0 135"}));
    EXPECT_TRUE(strokes(calls, clRed).empty());
}

// ---- Whole frames, pixel by pixel below the caption row and above the length caption ----

struct FrameCase
{
    const char *name;
    EndMode mode;
    std::int32_t laenge;
    // Positions of the ticks within the medium, at multiples of the 200 px wavelength.
    std::vector<int> ticks;
};

class StartFrame : public testing::TestWithParam<FrameCase>
{ };

TEST_P(StartFrame, ShowsRestLineTicksAndEndBarOnly)
{
    const FrameCase &p = GetParam();
    WaveState s = state(0, p.laenge);
    RasterCanvas canvas;
    redraw(canvas, s, p.mode, kNachOben);

    // Builds the expected picture row by row, independently of the canvas, so the comparison finds
    // stray pixels anywhere in the rows checked.
    std::vector<Rgb> expected(kAreaWidth * kAreaHeight, clCream);
    const auto set = [&expected](int x, int y, Rgb color) { expected[y * kAreaWidth + x] = color; };
    const bool bounded = p.mode != kUnendlichLang;
    for (int x = 0; x < (bounded ? p.laenge : kAreaWidth); ++x)
        set(x, kRestRow, clGray);
    for (int tick : p.ticks) {
        for (int y = 125; y < 135; ++y)
            set(tick, y, clGray);
    }
    if (bounded) {
        // The bound on the area's width matters when laenge is 649: column 650 would otherwise
        // land at the start of the next row in the flat vector.
        for (int x = p.laenge; x < p.laenge + 10 && x < kAreaWidth; ++x) {
            for (int y = 30; y < 230; ++y) {
                const bool border = x == p.laenge || x == p.laenge + 9 || y == 30 || y == 229;
                set(x, y, p.mode == kFestesEnde || border ? clGray : clCream);
            }
        }
    }
    // Rows 30..239 hold no text. The zero-length blue stroke at x 0 must leave (0, 130) gray.
    for (int y = 30; y < 240; ++y) {
        for (int x = 0; x < kAreaWidth; ++x)
            ASSERT_EQ(canvas.pixel(x, y), expected[y * kAreaWidth + x]) << "x " << x << " y " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartFrame,
    testing::Values(FrameCase{"infinite", kUnendlichLang, 400, {0, 200, 400, 600}},
                    FrameCase{"fixedEnd", kFestesEnde, 400, {0, 200, 400}},
                    FrameCase{"freeEnd", kLosesEnde, 400, {0, 200, 400}},
                    FrameCase{"fixedEndAtZero", kFestesEnde, 0, {0}},
                    FrameCase{"freeEndAtTheRightEdge", kLosesEnde, 649, {0, 200, 400, 600}}),
    [](const auto &tested) { return std::string(tested.param.name); });

// The browser's byte order: the same frame, red and blue swapped in every pixel.
// The lesson's options add to the frame and take nothing away: "Zeit in Sekunden" writes the
// time and c per second on the bottom row; "Knoten und Bäuche" a K or B under the rest line at
// each mark, and only where the standing wave has formed.
TEST(Zeichne, LessonOptionsAddTheirMarks)
{
    // A click is a hundredth of a second: 1207 clicks are 12 seconds and 7 hundredths, so the
    // fraction needs its leading zero. The decimal sign is a comma.
    EXPECT_EQ(secondsText(0), "t = 0,00 s");
    EXPECT_EQ(secondsText(31), "t = 0,31 s");
    EXPECT_EQ(secondsText(1207), "t = 12,07 s");

    WaveState plain = state(50);
    const auto without = frameCalls(plain, kFestesEnde);
    WaveState seconds = state(50);
    seconds.sekunden = true;
    auto with = frameCalls(seconds, kFestesEnde);
    // 50 clicks are 0,50 s, and 20 px per click at 100 clicks a second make 2000 px/s.
    const auto text
        = std::find(with.begin(), with.end(), "text 440 240 t = 0,50 s   c = 2000 px/s");
    ASSERT_NE(text, with.end());
    // Taking out the text and the two calls before it has to leave exactly the plain frame, so the
    // option may neither change nor reorder other calls.
    std::vector<std::string> rest(with.begin(), text - 2); // its colours before it
    rest.insert(rest.end(), text + 1, with.end());
    EXPECT_EQ(rest, without);

    WaveState nodes = state(30); // c t 600: formed from 200 to the end at 400
    nodes.knoten = true;
    std::vector<std::string> letters;
    for (const std::string &call : frameCalls(nodes, kFestesEnde)) {
        if (call.starts_with("text ") && (call.ends_with(" K") || call.ends_with(" B")))
            letters.push_back(call);
    }
    // Nodes at 400, 300, 200 (every lambda / 2 = 100 from the fixed end), antinodes between;
    // the letter at the end beside its bar, not under it.
    const int k = textWidth("K") / 2, b = textWidth("B") / 2;
    // The order belongs to the expectation: nodes from the end backwards, then antinodes likewise.
    // The node at 200 lies right on the reflected front and is still marked.
    EXPECT_EQ(letters, (std::vector<std::string>{"text " + std::to_string(400 - textWidth("K") - 2)
                                                     + " 136 K",
                                                 "text " + std::to_string(300 - k) + " 136 K",
                                                 "text " + std::to_string(200 - k) + " 136 K",
                                                 "text " + std::to_string(350 - b) + " 136 B",
                                                 "text " + std::to_string(250 - b) + " 136 B"}));
    // At t 15 the front is at 300 and has not reached the end at 400. There is no standing wave
    // yet, so the option must leave the calls unchanged.
    WaveState early = state(15);
    early.knoten = true;
    WaveState earlyPlain = state(15);
    EXPECT_EQ(frameCalls(early, kFestesEnde), frameCalls(earlyPlain, kFestesEnde));
}

TEST(Frame, AbgrCanvasDrawsTheSameFrameWithRedAndBlueSwapped)
{
    for (EndMode mode : {kUnendlichLang, kFestesEnde, kLosesEnde}) {
        WaveState a = state(31);
        WaveState b = state(31);
        RasterCanvas argb;
        RasterCanvas abgr(PixelOrder::Abgr);
        redraw(argb, a, mode, kNachOben);
        redraw(abgr, b, mode, kNachOben);
        int differ = 0;
        for (int y = 0; y < kAreaHeight; ++y) {
            for (int x = 0; x < kAreaWidth; ++x) {
                const Rgb p = argb.pixel(x, y);
                // pixel() hands back the stored word without undoing the order, so the swap shows
                // up in the comparison.
                ASSERT_EQ(abgr.pixel(x, y), rgb(blue(p), green(p), red(p))) << x << " " << y;
                // Counts pixels where a swap is visible at all; gray and black look the same
                // either way. Cream counts, as its red is ff and its blue f0.
                differ += red(p) != blue(p);
            }
        }
        EXPECT_GT(differ, 1000) << "mode " << mode;
    }
}

// Far past the stop test, as a standing wave that goes on reaches it: both waves drawn whole
// (c t beyond 32 bits), and one second back, after the counter wraps, the same curves.
TEST(Frame, StandingWaveFarPastTheStopStepIsDrawnWhole)
{
    for (EndMode mode : {kFestesEnde, kLosesEnde}) {
        // With c 40 the front has travelled 1800 px, more than the 1298 px there and back, so both
        // waves already fill the medium of 649 px.
        WaveState near = state(45);
        near.c = 40;
        near.laenge = 649;
        WaveState far = near;
        // At 10 periods a second, whole seconds are whole periods and the curves have to repeat.
        // The sum 1996000045 still fits 32 bits, while c * t is about 79.8 billion and does not.
        far.t = near.t + 2 * 998'000'000; // a whole number of seconds later, c t > 2^31
        WaveState wrapped = far;
        // 100 clicks are one second, again a whole number of periods.
        wrapped.t = far.t - 100;
        RasterCanvas a, b, c;
        redraw(a, near, mode, kNachOben);
        redraw(b, far, mode, kNachOben);
        redraw(c, wrapped, mode, kNachOben);
        int red = 0;
        // Starts below the caption row, because the counter printed there differs between the
        // three frames.
        for (int y = 30; y < kAreaHeight; ++y) {
            for (int x = 0; x < kAreaWidth; ++x) {
                ASSERT_EQ(b.pixel(x, y), a.pixel(x, y)) << x << " " << y;
                ASSERT_EQ(c.pixel(x, y), a.pixel(x, y)) << x << " " << y;
                red += a.pixel(x, y) == clRed;
            }
        }
        // Guards against three equally empty pictures: the sum spans the 649 px of the medium and
        // must leave red in nearly every column.
        EXPECT_GT(red, 600) << "mode " << mode;
    }
}

TEST(Frame, CurvesShowTheirColoursWhereTheWavesAre)
{
    // Fixed end, t 25: the fronts are at 500 (incident) and 300 (reflected); red covers 299..400.
    WaveState s = state(25);
    RasterCanvas canvas;
    redraw(canvas, s, kFestesEnde, kNachOben);
    EXPECT_EQ(canvas.pixel(100, kRestRow - s.einlaufend[100]), clBlue);
    EXPECT_EQ(canvas.pixel(349, kRestRow - s.summe[349]), clRed);
    // Where only the incident wave has arrived, nothing is red.
    for (int y = 30; y < 240; ++y) {
        // The rows begin at 30 because the caption "Summe" above them is red as well. Column 299
        // is left out since the first red segment starts there, one position before the reflected
        // front.
        for (int x = 0; x < 299; ++x)
            ASSERT_NE(canvas.pixel(x, y), clRed) << "x " << x << " y " << y;
    }
}

// The picture as SVG: one path per curve, the bars as rectangles, the captions as text.
TEST(SvgPicture, DrawsEachCurveAsOnePathAtPixelCentres)
{
    // At t 31 the reflected front is back at 2 * 400 - 620 = 180, so incident, reflected and sum
    // curves are all present to be counted.
    WaveState s = state(31);
    const std::string svg = frameSvg(test::sceneOf(s, kFestesEnde));
    EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    const auto count = [&svg](const std::string &what) {
        std::size_t n = 0;
        // Searching on from one character past the last hit makes the loop advance and end at
        // npos.
        for (auto at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1))
            ++n;
        return n;
    };
    // Rest line and ticks, incident, reflected, sum.
    EXPECT_EQ(count("<path "), 4u);
    for (const char *stroke : {"#808080", "#0000ff", "#008000", "#ff0000"})
        EXPECT_EQ(count(std::string("fill=\"none\" stroke=\"") + stroke + "\"/>"), 1u) << stroke;
    // The rest line from the start to the end at x 400, through the centres of row 130.
    EXPECT_NE(svg.find("<path d=\"M0.5 130.5L400.5 130.5M0.5 125.5L0.5 135.5"), std::string::npos);
    // The area cleared, and the fixed end's bar over columns 400..409, rows 30..229.
    EXPECT_NE(svg.find("<rect x=\"0.5\" y=\"0.5\" width=\"649\" height=\"259\" "
                       "fill=\"#fffbf0\" stroke=\"#fffbf0\"/>"),
              std::string::npos);
    // The rectangle runs between pixel centres: from 400.5, a width of 9 ends at 409.5, and the
    // stroke of one pixel fills out columns 400 to 409. The height of 199 covers rows 30 to 229
    // the same way.
    EXPECT_NE(svg.find("<rect x=\"400.5\" y=\"30.5\" width=\"9\" height=\"199\" "
                       "fill=\"#808080\" stroke=\"#808080\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find(">Länge des Wellenträgers 400 px</text>"), std::string::npos);
    // SVG places text by its baseline, while TextOut takes the top of the cell, so the ascent is
    // added to the 10.
    EXPECT_NE(svg.find("<text x=\"10\" y=\"" + std::to_string(10 + textAscent())
                       + "\" fill=\"#000000\">31</text>"),
              std::string::npos);
}

// At a boundary the frame as SVG: the second medium shaded from the boundary to the right edge,
// its kind and its numbers in words, and the red curve going on into it, through the centres of
// the transmitted wave's pixels.
TEST(SvgPicture, ShowsTheSecondMediumAndTheTransmittedWave)
{
    WaveState s = state(35, 350);
    // Slower than the first medium's 20 px per click, which makes the second one the denser. With
    // f 10 its wavelength is 80 px, as the caption states.
    s.c2 = 8;
    const Scene scene = test::sceneOf(s, kUebergang);
    const std::string svg = frameSvg(scene);
    // From 350.5 a width of 299 reaches the centre of the last column, 649.
    EXPECT_NE(svg.find("<rect x=\"350.5\" y=\"30.5\" width=\"299\" height=\"200\" "
                       "fill=\"#ece8dc\" stroke=\"#ece8dc\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find(">dichteres Medium</text>"), std::string::npos);
    EXPECT_NE(svg.find(">c2 = 8 px/klick   Lamda2 = c2 / f = 80 px</text>"), std::string::npos);
    // The transmitted front: 350 + 8 (35 - 350 / 20) = 490.
    const WaveState &rows = scene.state;
    // Checks the first position past the boundary, one on the way and the front itself. The values
    // come from the state held in the scene, the one the picture was drawn from.
    for (const int x : {351, 420, 490})
        EXPECT_NE(svg.find("L" + std::to_string(x) + ".5 "
                           + std::to_string(kRestRow - rows.durchgehend[x]) + ".5"),
                  std::string::npos)
            << x;
    // No curve may have a point beyond the transmitted front at 490.
    EXPECT_EQ(svg.find("L491.5 "), std::string::npos);
}

TEST(SvgPicture, TextIsWellFormedWhateverItHolds)
{
    SvgCanvas canvas;
    canvas.setBrushColor(clCream);
    canvas.TextOut(5, 6, "a<b & c>d \xff\x01\xc3\xa4");
    const std::string svg = canvas.document();
    // Markup characters are escaped. The stray byte ff and the control character 01, which XML 1.0
    // does not allow, become '?', while the valid two-byte umlaut passes unchanged.
    EXPECT_NE(svg.find(">a&lt;b &amp; c&gt;d ??ä</text>"), std::string::npos) << svg;
    // The cell behind the text is a rectangle in the brush colour. It starts at the given y,
    // without the ascent, and its width is measured on the raw text, not on the longer escaped
    // one.
    EXPECT_NE(svg.find("<rect x=\"5\" y=\"6\" width=\""
                       + std::to_string(textWidth("a<b & c>d \xff\x01\xc3\xa4")) + "\" height=\""
                       + std::to_string(textHeight()) + "\" fill=\"#fffbf0\"/>"),
              std::string::npos)
        << svg;
}

} // namespace
} // namespace wellen
