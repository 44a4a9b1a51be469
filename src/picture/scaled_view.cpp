// The frame for the views that show it larger than its pixels: the scene's marks as vectors,
// the curves from the continuous waves, so that nothing shows the whole pixels' stairs.

#include "picture/scaled_view.h"

#include "picture/glyphs.h"
#include "picture/print_picture.h"

#include <algorithm>
#include <vector>

namespace wellen {

namespace {

// The frame's texts are 11 px; the pictures' text sizes are told as that.
constexpr double kFrameText = 11.0;
// Space at the picture's sides and between two texts of a band, in units of the text's size.
constexpr double kMargin = 8.0;
constexpr double kGap = 1.0;
// The frame's rows 28..232 (the curves, at most 2 x 50 px from the rest line, the end's bar and
// the ticks) start below the presentation's caption band.
constexpr double kMediumTop = 28.0;
constexpr double kMediumRows = 204.0;
constexpr double kLetterRow = 26.0;

// The frame's line styles at a width: with "Linien unterscheiden" the reflected wave dashed (6
// drawn, 4 left out, as the frame) and the sum twice as wide.
CurveStyles stylesAt(bool linien, double width)
{
    CurveStyles styles{{clBlue, width, {}}, {clGreen, width, {}}, {clRed, width, {}}};
    if (linien) {
        styles.reflected.dashes = {6.0, 4.0};
        styles.sum.width = 2 * width;
    }
    return styles;
}

const Stroke &strokeOf(const CurveStyles &styles, Wave wave)
{
    return wave == Wave::Incident    ? styles.incident
           : wave == Wave::Reflected ? styles.reflected
                                     : styles.sum;
}

double widthAt(const std::string &text, double size)
{
    return textWidth(text) * size / kFrameText;
}

// The legend's sample of a wave's line under its word.
void addLegendLine(VectorPicture &picture, const CurveStyles &styles, Wave wave, double x, double y,
                   double width)
{
    picture.items.emplace_back(VectorLine{{{x, y}, {x + width, y}}, strokeOf(styles, wave)});
}

// A band's texts in rows from the left, at the presentation's size, as many rows as they need
// (a word never wider than the picture): the legend's words over their lines. Returns the band's
// height.
double addBand(VectorPicture &picture, const Scene &scene, const CurveStyles &styles,
               const std::vector<const SceneText *> &texts, double top, double textSize)
{
    if (texts.empty())
        return 0.0;
    const auto legendLines = marksOf<SceneLegendLine>(scene);
    const double right = kAreaWidth - kMargin;
    double x = kMargin;
    double baseline = top + 0.9 * textSize + 6.0;
    for (const SceneText *text : texts) {
        const double size = std::min(textSize, textSize * (right - kMargin)
                                                   / std::max(1.0, widthAt(text->text, textSize)));
        const double width = widthAt(text->text, size);
        if (x > kMargin && x + width > right) {
            x = kMargin;
            baseline += 1.2 * textSize;
        }
        picture.items.emplace_back(VectorText{x, baseline, text->text, text->colour, size});
        if (text->role == TextRole::Legend) {
            for (const SceneLegendLine *line : legendLines) {
                if (line->wave == text->wave)
                    addLegendLine(picture, styles, text->wave, x, baseline + 0.3 * size, width);
            }
        }
        x += width + kGap * size;
    }
    return baseline + 0.3 * textSize + 6.0 - top;
}

// K and B in a row of their own under the medium, each under its tick, as large as the
// presentation's texts where the marks are far enough apart, else as large as they can be
// without touching.
void addLetterRow(VectorPicture &picture, const Scene &scene, double top, double textSize)
{
    std::vector<std::pair<int, const SceneText *>> letters;
    int tick = -1;
    for (const SceneMark &mark : scene.marks) {
        if (const auto *t = std::get_if<SceneMarkTick>(&mark))
            tick = t->x;
        else if (const auto *text = std::get_if<SceneText>(&mark);
                 text && text->role == TextRole::Letter && tick >= 0)
            letters.emplace_back(tick, text);
    }
    if (letters.empty())
        return;
    std::vector<int> places;
    double widest = 0.0;
    for (const auto &[x, text] : letters) {
        places.push_back(x);
        widest = std::max(widest, widthAt(text->text, textSize));
    }
    std::sort(places.begin(), places.end());
    double closest = kAreaWidth;
    for (std::size_t i = 1; i < places.size(); ++i)
        closest = std::min(closest, double(places[i] - places[i - 1]));
    const double size = std::min(textSize, textSize * 0.9 * closest / widest);
    // Each under its tick, inside the picture; from the right, moved left where the one after it
    // (held by the picture's edge) would touch it.
    std::sort(letters.begin(), letters.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<double> lefts(letters.size());
    double limit = kAreaWidth - 1.0;
    for (std::size_t i = letters.size(); i-- > 0;) {
        const double width = widthAt(letters[i].second->text, size);
        lefts[i] = std::min(std::max(letters[i].first + 0.5 - width / 2, 1.0), limit - width);
        limit = lefts[i] - 0.05 * size;
    }
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const SceneText *text = letters[i].second;
        picture.items.emplace_back(
            VectorText{lefts[i], top + 0.9 * size + 2.0, text->text, text->colour, size});
    }
}

// The measures' words (a probe's number beside its line, the ruler's length above it) where the
// frame has them, as large as the presentation's texts and in their marks' colours: a word beside
// a line keeps its side of the line, any other its middle, inside the picture.
void addLabels(VectorPicture &picture, const Scene &scene, double top, double textSize)
{
    const auto lines = marksOf<SceneLine>(scene);
    for (const SceneText *text : marksOf<SceneText>(scene)) {
        if (text->role != TextRole::Label)
            continue;
        const double frameWidth = textWidth(text->text);
        const double width = widthAt(text->text, textSize);
        double left = text->x + (frameWidth - width) / 2;
        for (const SceneLine *line : lines) {
            if (line->x1 != line->x2 || line->colour != text->colour)
                continue;
            if (text->x >= line->x1 && text->x <= line->x1 + 4)
                left = text->x;
            else if (text->x + frameWidth <= line->x1 && text->x + frameWidth >= line->x1 - 4)
                left = text->x + frameWidth - width;
        }
        left = std::clamp(left, 1.0, kAreaWidth - 1.0 - width);
        picture.items.emplace_back(
            VectorText{left, top + text->top + 10.0, text->text, text->colour, textSize});
    }
}

bool inCaptionRow(TextRole role)
{
    return role == TextRole::Step || role == TextRole::Wavelength || role == TextRole::Legend
           || role == TextRole::Note || role == TextRole::Mode || role == TextRole::Stopwatch
           || role == TextRole::AlongScale;
}

bool atFoot(TextRole role)
{
    return role == TextRole::Length || role == TextRole::SecondMedium
           || role == TextRole::MediumKind || role == TextRole::Time || role == TextRole::Scale;
}

// The caption band of a BackRow picture at the top; returns where the medium's rows begin.
double addCaptionBand(VectorPicture &picture, const Scene &scene, const CurveStyles &styles,
                      double textSize)
{
    std::vector<const SceneText *> top;
    for (const SceneText *text : marksOf<SceneText>(scene)) {
        if (inCaptionRow(text->role))
            top.push_back(text);
    }
    return std::max(kBackRowTop * (textSize / kBackRowText),
                    addBand(picture, scene, styles, top, 0.0, textSize));
}

} // namespace

double backRowOffset(const Scene &scene, double textSize)
{
    if (scene.empty())
        return 0.0;
    VectorPicture band;
    return addCaptionBand(band, scene, stylesAt(scene.state.linien, 1.0), textSize) - kMediumTop;
}

VectorPicture scaledFrame(const Scene &scene, ViewLayout layout, double textSize, double curveWidth)
{
    VectorPicture picture;
    picture.width = kAreaWidth;
    picture.background = clCream;
    if (scene.empty()) {
        picture.height = layout == ViewLayout::BackRow ? kBackRowHeight : kAreaHeight;
        return picture;
    }
    const bool linien = scene.state.linien;
    const auto texts = marksOf<SceneText>(scene);

    if (layout == ViewLayout::Area) {
        picture.height = kAreaHeight;
        const CurveStyles styles = stylesAt(linien, 1.25);
        // The caption row and the foot's texts where the frame has them; the medium's own words
        // come with the medium.
        for (const SceneText *text : texts) {
            if (inCaptionRow(text->role)
                || (atFoot(text->role) && text->role != TextRole::MediumKind
                    && text->role != TextRole::Scale))
                picture.items.emplace_back(VectorText{double(text->x), text->top + 10.0, text->text,
                                                      text->colour, kFrameText});
        }
        for (const SceneLegendLine *line : marksOf<SceneLegendLine>(scene))
            addLegendLine(picture, styles, line->wave, line->x, line->y + 0.5, line->width);
        addMedium(picture, {}, scene, styles, {});
        return picture;
    }

    const CurveStyles styles = stylesAt(linien, curveWidth);
    // The bands and the letters' row grow with the texts.
    const double grown = textSize / kBackRowText;
    std::vector<const SceneText *> foot;
    for (const SceneText *text : texts) {
        if (atFoot(text->role))
            foot.push_back(text);
    }
    const double medium = addCaptionBand(picture, scene, styles, textSize);
    MediumParts parts;
    parts.texts = false;
    parts.fullWidthAlone = true;
    addMedium(picture, {0.0, medium - kMediumTop, 1.0}, scene, styles, parts);
    addLabels(picture, scene, medium - kMediumTop, textSize);
    addLetterRow(picture, scene, medium + kMediumRows, textSize);
    const double footTop = medium + kMediumRows + kLetterRow * grown;
    picture.height = std::max(kBackRowHeight - (kBackRowTop + kLetterRow + 36.0) * (1 - grown),
                              footTop + addBand(picture, scene, styles, foot, footTop, textSize));
    return picture;
}

} // namespace wellen
