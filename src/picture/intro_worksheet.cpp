#include "picture/intro_worksheet.h"

#include "picture/print_picture.h"
#include "picture/scene.h"
#include "texts/texts.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

namespace wellen {

namespace {

constexpr double kPageWidth = 595.28; // A4 in points
constexpr double kPageHeight = 841.89;
constexpr double kMargin = 40.0;
constexpr double kPointsPerCm = 72.0 / 2.54;
// The medium's end bar is 10 px wide; a centimetre's room is kept for the scale's "cm".
constexpr int kEndBar = 10;
constexpr double kText = 10.0;
constexpr double kLine = 14.0;

// The bands of the drawing area each picture shows: the incident wave and a single crest swing
// 50 px about the rest line (row 130). The standing wave swings twice as far; it is drawn at half
// its height (the page has room for no more), its places true to the scale.
constexpr int kWaveTop = 64, kWaveBottom = 186;
constexpr int kStandingTop = 76, kStandingBottom = 184;
constexpr std::int32_t kStandingHeight = 2;

const Rgb kFrameColour = rgb(120, 120, 120);

double pointsPerPixel(const Situation &s)
{
    return kPointsPerCm / introPixelsPerCm(s);
}

// The situation the sheet shows: the lesson's f, c, length, end and direction, no option.
Situation lessonOf(const Situation &s)
{
    Situation lesson = startSituation();
    lesson.f = s.f;
    lesson.c = s.c;
    lesson.laenge = s.laenge;
    lesson.ende = s.ende;
    lesson.richtung = s.richtung;
    return lesson;
}

// The frame of the lesson at a step, as the program draws it, without its wavelength ticks (the
// students measure) and with the end drawn by the sheet over the picture's own band.
std::unique_ptr<Scene> momentOf(const Situation &lesson, std::int32_t t, bool pulse, bool nodes,
                                std::int32_t height = 1)
{
    auto moment = std::make_unique<WaveState>();
    static_cast<Situation &>(*moment) = lesson;
    moment->t = t;
    moment->puls = pulse;
    moment->knoten = nodes;
    Rechne(*moment, lesson.ende, lesson.richtung);
    auto scene = std::make_unique<Scene>();
    describeFrame(*moment, *scene);
    std::erase_if(scene->marks, [height](const SceneMark &mark) {
        return std::holds_alternative<SceneTicks>(mark) || std::holds_alternative<SceneEndBar>(mark)
               || (height > 1 && std::holds_alternative<SceneEnvelope>(mark));
    });
    scene->scale = height;
    // Nodes and antinodes closer than their letters are wide keep their ticks alone.
    const double lambda = double{kStepsPerSecond} * lesson.c / lesson.f;
    if (lambda / 4 * pointsPerPixel(lesson) < 10)
        std::erase_if(scene->marks, [](const SceneMark &mark) {
            const auto *text = std::get_if<SceneText>(&mark);
            return text != nullptr && text->role == TextRole::Letter;
        });
    return scene;
}

// A single crest's curves only where the crest is (the medium at rest beside it is the rest line).
void trimToCrest(Scene &scene)
{
    const Situation &s = scene.state;
    const double half = double{kStepsPerHalfSecond} * s.c / s.f;
    const double front = static_cast<double>(s.c) * s.t;
    for (SceneMark &mark : scene.marks) {
        auto *curve = std::get_if<SceneCurve>(&mark);
        if (curve == nullptr)
            continue;
        // The incident crest lies behind its front, the reflected one behind the way back's.
        const double head = curve->wave == Wave::Incident ? front : 2.0 * s.laenge - front;
        const double from = curve->wave == Wave::Incident ? head - half : head;
        curve->from = std::max(curve->from, from);
        curve->to = std::min(curve->to, from + half);
    }
}

// One page being laid out from the top.
class Sheet
{
public:
    Sheet(const Situation &lesson, bool solution)
        : s_(lesson)
        , solution_(solution)
        , scale_(pointsPerPixel(lesson))
        , left_((kPageWidth - (lesson.laenge + kEndBar) * scale_) / 2 - 0.5 * scale_)
    {
        page_.width = kPageWidth;
        page_.height = kPageHeight;
    }

    VectorPicture take() { return std::move(page_); }
    bool solution() const { return solution_; }
    double y() const { return y_; }

    void skip(double height) { y_ += height; }

    // Lines of text (a line break starts a new one), each on a baseline kLine further down.
    void text(std::string_view lines, double size = kText, bool bold = false, double x = kMargin)
    {
        while (true) {
            const std::size_t end = lines.find('\n');
            y_ += size + 4;
            page_.items.emplace_back(
                VectorText{x, y_, std::string(lines.substr(0, end)), clBlack, size, bold});
            if (end == std::string_view::npos)
                break;
            lines.remove_prefix(end + 1);
        }
    }
    void heading(std::string_view line)
    {
        y_ += 3;
        text(line, 11.5, true);
    }

    // Where the drawing area's rows top..bottom land below the present line.
    Placement band(int top, int bottom)
    {
        y_ += 2;
        const Placement at{left_, y_ - scale_ * (top + 0.5), scale_};
        bandTop_ = top;
        bandBottom_ = bottom;
        y_ += (bottom - top) * scale_;
        return at;
    }

    void medium(const Placement &at, const Scene &scene, const CurveStyles &styles,
                MediumParts parts)
    {
        addMedium(page_, at, scene, styles, parts);
    }

    // The end over the band: a fixed end a solid bar, a free end an outlined one.
    void end(const Placement &at)
    {
        const Point corner = place(at, s_.laenge, bandTop_);
        page_.items.emplace_back(
            VectorBox{corner.x, corner.y, kEndBar * at.scale, (bandBottom_ - bandTop_) * at.scale,
                      Stroke{clGray, at.scale, {}},
                      s_.ende == kFestesEnde ? std::optional<Rgb>(clGray) : std::nullopt});
    }

    // A centimetre scale under the picture from the medium's start, a tick every half
    // centimetre, the centimetres numbered.
    void scale(const Placement &at)
    {
        const int perCm = introPixelsPerCm(s_);
        const double x0 = place(at, 0, 0).x;
        const int cms = (s_.laenge + kEndBar + perCm - 1) / perCm;
        const double top = y_ + 6;
        const Stroke thin{clBlack, 0.6, {}};
        page_.items.emplace_back(VectorLine{{{x0, top}, {x0 + cms * kPointsPerCm, top}}, thin});
        for (int half = 0; half <= 2 * cms; ++half) {
            const double x = x0 + half * kPointsPerCm / 2;
            const bool whole = half % 2 == 0;
            page_.items.emplace_back(VectorLine{{{x, top}, {x, top + (whole ? 5.0 : 3.0)}}, thin});
            if (whole)
                page_.items.emplace_back(VectorText{x - (half >= 20 ? 3.8 : 1.9), top + 12.5,
                                                    std::to_string(half / 2), clBlack, 7});
        }
        page_.items.emplace_back(VectorText{x0 + cms * kPointsPerCm + (cms >= 10 ? 6.5 : 4.5),
                                            top + 12.5, T("cm"), clBlack, 7});
        y_ = top + 14;
    }

    // A dashed frame around places from..to of the band, with a word above it.
    void frame(const Placement &at, double from, double to, int top, int bottom,
               std::string_view word)
    {
        const Point a = place(at, from, top), b = place(at, to, bottom);
        page_.items.emplace_back(VectorBox{a.x, a.y, b.x - a.x, b.y - a.y,
                                           Stroke{kFrameColour, 0.8, {3.0, 2.5}}, std::nullopt});
        page_.items.emplace_back(VectorText{a.x, a.y - 3, std::string(word), kFrameColour, 8});
    }

    // The distance between two places, as a line with arrowheads at row y, its words in a gap in
    // the middle.
    void dimension(const Placement &at, double from, double to, int row, const std::string &words)
    {
        const Point a = place(at, from, row), b = place(at, to, row);
        const Stroke line{clBlack, 0.8, {}};
        const double middle = (a.x + b.x) / 2, gap = 26;
        // Too short for the words in it: the words before it.
        const bool inside = b.x - a.x > 2 * gap + 20;
        if (inside) {
            page_.items.emplace_back(VectorLine{{a, {middle - gap, a.y}}, line});
            page_.items.emplace_back(VectorLine{{{middle + gap, a.y}, b}, line});
        } else {
            page_.items.emplace_back(VectorLine{{a, b}, line});
        }
        for (const auto &[tip, toward] : {std::pair{a, 1.0}, std::pair{b, -1.0}}) {
            page_.items.emplace_back(VectorLine{
                {{tip.x + toward * 5, tip.y - 2.5}, tip, {tip.x + toward * 5, tip.y + 2.5}}, line});
        }
        page_.items.emplace_back(VectorText{inside ? middle - gap + 3 : a.x - 2 * gap - 4, a.y + 3,
                                            words, clBlack, 9, true});
    }

    // A box to tick, at x on the present line; ticked, a cross in it.
    void box(double x, bool ticked)
    {
        const double top = y_ - 8;
        page_.items.emplace_back(VectorBox{x, top, 8, 8, Stroke{clBlack, 0.7, {}}, std::nullopt});
        if (!ticked)
            return;
        const Stroke cross{clBlack, 1.2, {}};
        page_.items.emplace_back(VectorLine{{{x + 1.5, top + 1.5}, {x + 6.5, top + 6.5}}, cross});
        page_.items.emplace_back(VectorLine{{{x + 6.5, top + 1.5}, {x + 1.5, top + 6.5}}, cross});
    }
    void word(double x, std::string_view text)
    {
        page_.items.emplace_back(VectorText{x, y_, std::string(text), clBlack, kText});
    }

private:
    static Point place(const Placement &at, double x, double y)
    {
        return {at.left + at.scale * (x + 0.5), at.top + at.scale * (y + 0.5)};
    }

    Situation s_;
    bool solution_;
    double scale_;
    double left_;
    double y_ = kMargin - 14;
    int bandTop_ = 0;
    int bandBottom_ = 0;
    VectorPicture page_;
};

// The places of the wave's crests (its maxima) between `from` and `to` at step t, left to right.
std::vector<double> crests(const Situation &s, double t, double from, double to)
{
    std::vector<double> found;
    constexpr double kStep = 0.25;
    for (double x = from + kStep; x < to; x += kStep) {
        const double v = incidentAt(s, t, x);
        if (v > 49 && v >= incidentAt(s, t, x - kStep) && v > incidentAt(s, t, x + kStep))
            found.push_back(x);
    }
    return found;
}

std::string cm(double pixels, int perCm)
{
    return germanNumber(pixels / perCm, 1);
}

VectorPicture page(const Situation &s, bool solution)
{
    Sheet sheet(s, solution);
    const IntroMoments at = introMoments(s);
    const int perCm = introPixelsPerCm(s);
    const std::size_t end = s.ende == kFestesEnde ? 0 : 1;
    const std::size_t down = s.richtung == kNachOben ? 0 : 1;
    const CurveStyles styles = curveStyles(true);
    const double lambda = double{kStepsPerSecond} * s.c / s.f;

    sheet.text(
        fill(solution ? texts::kSolutionHeading : texts::kWorksheetHeading,
             {std::string(end == 0 ? texts::kReflectionAtFixedEnd : texts::kReflectionAtFreeEnd)}),
        15, true);
    sheet.skip(5);
    sheet.text(texts::kName, 11);
    const double nameLine = sheet.y();
    sheet.skip(-15);
    sheet.text(texts::kDate, 11, false, kMargin + 300);
    sheet.skip(4);
    sheet.text(fill(texts::kIntroStart, {std::string(texts::kIntroAtTheEnd[end])}), 9.5);

    // 1. The wave on its way: the wavelength read off, c = lambda f worked out.
    sheet.heading(texts::kIntroWaveHeading);
    sheet.text(texts::kIntroWaveCaption, 9);
    const Placement wave = sheet.band(kWaveTop, kWaveBottom);
    const auto waveScene = momentOf(s, at.wave, false, false);
    sheet.medium(wave, *waveScene, styles, {true, false, false, false, false});
    sheet.end(wave);
    const std::vector<double> peaks
        = crests(s, at.wave, 0, std::min<double>(s.laenge, s.c * at.wave));
    if (solution && peaks.size() >= 2)
        sheet.dimension(wave, peaks[peaks.size() - 2], peaks.back(), 72,
                        fill(T("λ = %1 cm"), {cm(lambda, perCm)}));
    sheet.scale(wave);
    if (solution) {
        sheet.text(fill(texts::kIntroMeasured, {cm(lambda, perCm)}));
        sheet.text(fill(texts::kIntroSpeedSolved, {cm(lambda, perCm), std::to_string(s.f),
                                                   cm(double{kStepsPerSecond} * s.c, perCm)}));
        sheet.skip(kLine);
    } else {
        sheet.text(texts::kIntroMeasure);
        sheet.text(fill(texts::kIntroSpeed, {std::to_string(s.f)}));
    }

    // 2. A single crest: on its way to the end, and where it comes back to.
    sheet.heading(texts::kIntroCrestHeading[down]);
    sheet.text(texts::kIntroCrestCaption[down], 9);
    const Placement crest = sheet.band(kWaveTop, kWaveBottom);
    const auto there = momentOf(s, at.crestThere, true, false);
    trimToCrest(*there);
    sheet.medium(crest, *there, styles, {true, false, false, false, false});
    const double half = double{kStepsPerHalfSecond} * s.c / s.f;
    const double back = 2.0 * s.laenge - static_cast<double>(s.c) * at.crestBack + half / 2;
    sheet.frame(crest, back - half / 2 - 6, back + half / 2 + 6, 74, 186, texts::kIntroLater);
    if (solution) {
        const auto returned = momentOf(s, at.crestBack, true, false);
        trimToCrest(*returned);
        sheet.medium(crest, *returned, styles, {false, true, false, false, false});
    }
    sheet.end(crest);
    sheet.skip(4);
    sheet.text(solution ? texts::kIntroCrestSolved[2 * end + down]
                        : texts::kIntroCrestReturns[down]);

    // 3. The standing wave, four moments over each other: where the medium stays at rest.
    sheet.heading(texts::kIntroStandingHeading);
    sheet.text(texts::kIntroStandingCaption, 9);
    const Placement standing = sheet.band(kStandingTop, kStandingBottom);
    CurveStyles thin = styles;
    thin.sum = {clRed, 1.0, {}};
    for (const std::int32_t t : at.standing)
        sheet.medium(standing, *momentOf(s, t, false, false, kStandingHeight), thin,
                     {false, false, true, false, false});
    if (solution)
        sheet.medium(standing, *momentOf(s, at.standing[0], false, true, kStandingHeight), styles,
                     {false, false, false, false, true});
    sheet.end(standing);
    sheet.scale(standing);
    sheet.text(solution ? texts::kIntroRestSolved : texts::kIntroRest);
    sheet.text(solution ? fill(texts::kIntroNodeDistanceSolved, {cm(lambda / 2, perCm)})
                        : std::string(texts::kIntroNodeDistance));
    sheet.text(texts::kIntroEnd);
    sheet.box(kMargin + 160, solution && end == 0);
    sheet.word(kMargin + 173, texts::kIntroEndRests);
    sheet.box(kMargin + 280, solution && end == 1);
    sheet.word(kMargin + 293, texts::kIntroEndSwings);
    if (solution) {
        sheet.text(texts::kIntroEndSolved[end]);
        std::string steps;
        for (const std::int32_t t : at.standing)
            steps += (steps.empty() ? "" : ", ") + std::to_string(t);
        sheet.skip(4);
        sheet.text(fill(texts::kIntroForTeacher,
                        {std::to_string(s.f), std::to_string(s.c),
                         std::to_string(kStepsPerSecond * s.c), std::to_string(s.laenge),
                         std::string(texts::kEndItems[end + 1]), std::to_string(perCm)}),
                   8);
        sheet.text(
            fill(texts::kIntroTeacherSteps, {std::to_string(at.wave), std::to_string(at.crestThere),
                                             std::to_string(at.crestBack), steps}),
            8);
    }

    VectorPicture done = sheet.take();
    // Lines to write name and date on.
    const Stroke pen{clBlack, 0.6, {}};
    done.items.emplace_back(
        VectorLine{{{kMargin + 36, nameLine + 2}, {kMargin + 270, nameLine + 2}}, pen});
    done.items.emplace_back(
        VectorLine{{{kMargin + 342, nameLine + 2}, {kPageWidth - kMargin, nameLine + 2}}, pen});
    return done;
}

} // namespace

int introPixelsPerCm(const Situation &s)
{
    // The page's width between the margins, less a centimetre for the scale's "cm".
    const double room = (kPageWidth - 2 * kMargin) / kPointsPerCm - 1;
    // No larger than 1 cm for 25 px: the pictures' heights grow with the scale, and the page has
    // room for those of 25 px per cm.
    return (s.laenge + kEndBar) / 25.0 <= room ? 25 : 40;
}

IntroMoments introMoments(const Situation &s)
{
    const double c = s.c;
    const double half = double{kStepsPerHalfSecond} * s.c / s.f;
    IntroMoments at{};
    at.wave = s.laenge / s.c;
    // The crest's front at a third of the way plus half its width: its middle a third along;
    // back, its middle two thirds along (2 laenge - c t + half / 2).
    at.crestThere = static_cast<std::int32_t>(std::lround((s.laenge / 3.0 + half / 2) / c));
    at.crestBack
        = std::max(at.crestThere + 1,
                   static_cast<std::int32_t>(std::lround((4.0 * s.laenge / 3.0 + half / 2) / c)));
    // The standing wave once the reflected front is back at the start: from the step within a
    // period after that at which it swings furthest (at the antinode next to the end), a sixth of a
    // period apart, so that the four moments show it at about +1, +1/2, -1/2 and -1 times that.
    const std::int32_t back = (2 * s.laenge + s.c - 1) / s.c;
    const double period = double{kStepsPerSecond} / s.f;
    const double lambda = double{kStepsPerSecond} * s.c / s.f;
    const double antinode = std::max(0.0, s.ende == kFestesEnde ? s.laenge - lambda / 4 : s.laenge);
    std::int32_t furthest = back;
    for (std::int32_t t = back; t < back + period; ++t) {
        const auto swing = [&](std::int32_t u) {
            return std::abs(incidentAt(s, u, antinode) + reflectedAt(s, u, antinode));
        };
        if (swing(t) > swing(furthest) + 1e-9)
            furthest = t;
    }
    for (std::size_t k = 0; k < at.standing.size(); ++k)
        at.standing[k]
            = furthest
              + static_cast<std::int32_t>(std::lround(static_cast<double>(k) * period / 6));
    return at;
}

std::vector<VectorPicture> introWorksheetPages(const Situation &s)
{
    const Situation lesson = lessonOf(s);
    return {page(lesson, false), page(lesson, true)};
}

} // namespace wellen
