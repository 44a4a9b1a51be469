// The medium's particles in the picture: across the medium they show that each particle only
// moves up and down in place while the wave travels on; along it, the same displacement as a
// longitudinal wave, whose particles crowd together (compression) and spread apart
// (rarefaction).

#include "picture/particle_marks.h"

#include "model/particles.h"
#include "model/place_values.h"
#include "picture/glyphs.h"
#include "texts/texts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wellen {

namespace {

namespace t = texts;

// Half the side of the marked particle's square, and of its rest place's.
constexpr int kMarkedHalf = 3;
// Beads across the medium are 5 px round, along it 3 px: there neighbours come as close as a
// third of their spacing.
constexpr double kBead = 5.0;
constexpr double kAlongBead = 3.5;
// Only a clear compression or rarefaction is named.
constexpr double kNamedDensity = 1.25;

int rowOf(std::int32_t displacement, std::int32_t scale)
{
    if (scale == 1)
        return kRestRow - displacement;
    return kRestRow - static_cast<int>(std::lround(static_cast<double>(displacement) / scale));
}

// The last column of the medium: the end, or the area's last where the medium goes on.
int mediumEnd(const Situation &s)
{
    return hasEnd(s.ende) && s.ende != kUebergang ? s.laenge : kAreaWidth - 1;
}

// The density's shade: the medium at rest light grey, darker where it is compressed, lighter
// where it is rarefied (grey, so that a black-and-white copy keeps it).
Rgb shadeOf(double density)
{
    const double level = std::clamp(220.0 - 70.0 * (density - 1.0), 110.0, 250.0);
    const int grey = 4 * static_cast<int>(std::lround(level / 4));
    return rgb(grey, grey, grey);
}

// The frame's operations and marks of the particles, written into the scene.
class Writer
{
public:
    explicit Writer(Scene &scene)
        : scene_(scene)
    { }
    void pen(Rgb colour) { op(SceneOp::Pen, static_cast<int>(colour)); }
    void brush(Rgb colour) { op(SceneOp::Brush, static_cast<int>(colour)); }
    void move(int x, int y) { op(SceneOp::Move, x, y); }
    void line(int x, int y) { op(SceneOp::Line, x, y); }
    void rect(int x1, int y1, int x2, int y2) { op(SceneOp::Rect, x1, y1, x2, y2); }
    // A square outline of side 2 half + 1 around (x, y).
    void square(int x, int y, int half)
    {
        move(x - half, y - half);
        line(x + half, y - half);
        line(x + half, y + half);
        line(x - half, y + half);
        line(x - half, y - half);
    }
    // A text in black on the cream.
    void text(TextRole role, int x, int top, std::string words)
    {
        op(SceneOp::Font, static_cast<int>(clBlack));
        brush(clCream);
        op(SceneOp::Text, static_cast<int>(scene_.marks.size()));
        scene_.marks.emplace_back(std::in_place_type<SceneText>,
                                  SceneText{role, x, top, std::move(words), clBlack, clCream});
    }

private:
    void op(SceneOp::Kind kind, int a, int b = 0, int c = 0, int d = 0)
    {
        scene_.ops.push_back({kind, a, b, c, d});
    }
    Scene &scene_;
};

const SceneParticles *particlesOf(const Scene &scene)
{
    for (auto it = scene.marks.rbegin(); it != scene.marks.rend(); ++it) {
        if (const auto *mark = std::get_if<SceneParticles>(&*it))
            return mark;
    }
    return nullptr;
}

SceneParticles describeMark(const WaveState &s)
{
    SceneParticles mark;
    mark.along = s.longitudinal;
    mark.beads = particlesAreBeads(s);
    // Room for the largest displacement the picture holds, at its scale.
    mark.alongScale = alongScale(s, 2.0 * kAmplitude * std::max(pictureScale(s), verticalScale(s)));
    const std::vector<std::int32_t> places = particlePlaces(s);
    mark.marked = markedParticle(s, places);
    mark.particles.reserve(places.size());
    for (const std::int32_t x : places)
        mark.particles.push_back({x, valuesAt(s, x).auslenkung, exactDisplacement(s, x)});
    return mark;
}

// Along the medium: the band under the particles, each stretch between two neighbours shaded by
// how close they are (their spacing over their distance is the density, relative to rest).
void describeShading(Writer &out, const Scene &scene, const SceneParticles &mark)
{
    const int end = mediumEnd(scene.state);
    const auto stretch = [&](int from, int to, Rgb shade) {
        from = std::max(from, 0);
        to = std::min(to, end + 1);
        if (to <= from)
            return;
        out.pen(shade);
        out.brush(shade);
        out.rect(from, kAlongTop, to, kAlongBottom);
    };
    int previous = 0;
    for (std::size_t i = 0; i < mark.particles.size(); ++i) {
        const int x = drawnParticle(scene, mark, mark.particles[i]).x;
        const double density = i == 0 ? 1.0 : double(kParticleSpacing) / std::max(x - previous, 1);
        stretch(previous, x, shadeOf(density));
        previous = x;
    }
    stretch(previous, end + 1, shadeOf(1.0));
    out.brush(clCream);
}

// Across the medium: the chain, thin lines from each bead to the next, under the curves that
// go through the beads.
void describeChain(Writer &out, const Scene &scene, const SceneParticles &mark)
{
    out.pen(clGray);
    for (std::size_t i = 0; i < mark.particles.size(); ++i) {
        const DrawnParticle at = drawnParticle(scene, mark, mark.particles[i]);
        if (i == 0)
            out.move(at.x, at.y);
        else
            out.line(at.x, at.y);
    }
}

// The densest and the thinnest stretch named once each, under the band, where they are clear:
// the thinnest of those whose word keeps clear of the first's.
void describeDensityWords(Writer &out, const Scene &scene, const SceneParticles &mark)
{
    std::vector<std::pair<double, int>> stretches; // density, centre
    for (std::size_t i = 1; i < mark.particles.size(); ++i) {
        const int a = drawnParticle(scene, mark, mark.particles[i - 1]).x;
        const int b = drawnParticle(scene, mark, mark.particles[i]).x;
        stretches.emplace_back(double(kParticleSpacing) / std::max(b - a, 1), (a + b) / 2);
    }
    if (stretches.empty())
        return;
    const int end = mediumEnd(scene.state);
    const auto left = [&](int centre, std::string_view word) {
        return std::clamp(centre - textWidth(word) / 2, 1, std::max(1, end - textWidth(word) - 1));
    };
    const int top = kAlongBottom + 2;
    // Of equally dense stretches the one nearest the middle of the medium, clear of its edges.
    const int middle = end / 2;
    const auto denser = [middle](const auto &a, const auto &b) {
        if (std::abs(a.first - b.first) > 1e-9)
            return a.first > b.first;
        return std::abs(a.second - middle) < std::abs(b.second - middle);
    };
    const auto densest = std::min_element(stretches.begin(), stretches.end(), denser);
    int from = -1000;
    int to = -1000;
    if (densest->first >= kNamedDensity) {
        from = left(densest->second, t::kCompression);
        to = from + textWidth(t::kCompression);
        out.text(TextRole::Density, from, top, std::string(t::kCompression));
    }
    const std::pair<double, int> *thinnest = nullptr;
    for (const auto &stretch : stretches) {
        const int x = left(stretch.second, t::kRarefaction);
        const bool apart = x > to + 4 || x + textWidth(t::kRarefaction) + 4 < from;
        const bool thinner
            = thinnest == nullptr || stretch.first < thinnest->first - 1e-9
              || (std::abs(stretch.first - thinnest->first) <= 1e-9
                  && std::abs(stretch.second - middle) < std::abs(thinnest->second - middle));
        if (apart && thinner)
            thinnest = &stretch;
    }
    if (thinnest && thinnest->first <= 1.0 / kNamedDensity)
        out.text(TextRole::Density, left(thinnest->second, t::kRarefaction), top,
                 std::string(t::kRarefaction));
}

void describeOver(Writer &out, const Scene &scene, const SceneParticles &mark)
{
    const SceneParticle *marked
        = mark.marked >= 0 ? &mark.particles[static_cast<std::size_t>(mark.marked)] : nullptr;
    // The marked particle's rest place, a square outline on the rest line.
    if (marked) {
        out.pen(kMarkedParticle);
        out.square(marked->rest, kRestRow, kMarkedHalf);
    }
    out.pen(kParticle);
    out.brush(kParticle);
    for (const SceneParticle &particle : mark.particles) {
        const DrawnParticle at = drawnParticle(scene, mark, particle);
        if (!mark.along) {
            // 5 px round: a cross of two 5 x 3 boxes.
            out.rect(at.x - 2, at.y - 1, at.x + 3, at.y + 2);
            out.rect(at.x - 1, at.y - 2, at.x + 2, at.y + 3);
        } else if (mark.beads) {
            out.rect(at.x - 1, at.y - 1, at.x + 2, at.y + 2);
        } else {
            out.move(at.x, kAlongTop + 2);
            out.line(at.x, kAlongBottom - 2);
        }
    }
    if (marked) {
        const DrawnParticle at = drawnParticle(scene, mark, *marked);
        out.pen(clBlack);
        out.brush(kMarkedParticle);
        out.rect(at.x - kMarkedHalf, at.y - kMarkedHalf, at.x + kMarkedHalf + 1,
                 at.y + kMarkedHalf + 1);
    }
    out.brush(clCream);
    if (!mark.along)
        return;
    describeDensityWords(out, scene, mark);
    // The scale of the shift, top right, in the first of its rows that no other text there
    // takes (a note, the reflecting source's mode, the stopwatch).
    const std::string scale = fill(t::kAlongScale, {std::to_string(mark.alongScale)});
    int top = 10;
    for (bool taken = true; taken; top += taken ? 14 : 0) {
        taken = false;
        for (const SceneText *text : marksOf<SceneText>(scene)) {
            const bool right = text->role == TextRole::Note || text->role == TextRole::Mode
                               || text->role == TextRole::Stopwatch;
            taken = taken || (right && std::abs(text->top - top) < 12);
        }
    }
    out.text(TextRole::AlongScale, kAreaWidth - 8 - textWidth(scale), top, scale);
}

// Place x, y of the drawing area in a vector picture, as the print pictures place it: the
// centre of pixel (x, y).
Point place(const Placement &at, double x, double y)
{
    return {at.left + at.scale * (x + 0.5), at.top + at.scale * (y + 0.5)};
}

Point exactPlace(const Scene &scene, const SceneParticles &mark, const SceneParticle &particle)
{
    if (mark.along)
        return {particle.rest + particle.exact / mark.alongScale, double(kRestRow)};
    return {double(particle.rest), kRestRow - particle.exact / scene.scale};
}

void addDot(VectorPicture &picture, const Placement &at, Point centre, double diameter, Rgb colour)
{
    // A line as short as nothing with round ends is a round dot, in every player.
    const Point p = place(at, centre.x, centre.y);
    picture.items.emplace_back(
        VectorLine{{p, {p.x + 0.01 * at.scale, p.y}}, Stroke{colour, diameter * at.scale, {}}});
}

void addSquare(VectorPicture &picture, const Placement &at, Point centre, std::optional<Rgb> fill,
               Rgb outline)
{
    const Point corner = place(at, centre.x - kMarkedHalf, centre.y - kMarkedHalf);
    picture.items.emplace_back(VectorBox{corner.x, corner.y, 2 * kMarkedHalf * at.scale,
                                         2 * kMarkedHalf * at.scale, Stroke{outline, at.scale, {}},
                                         fill});
}

} // namespace

double exactDisplacement(const WaveState &s, double x)
{
    if (s.ende == kUebergang && x > s.laenge)
        return x <= transmittedFront(s, s.t) ? transmittedAt(s, s.t, x) : 0.0;
    const double front = incidentFront(s, s.t);
    double value = x <= front ? incidentAt(s, s.t, x) : 0.0;
    if (hasEnd(s.ende) && front > s.laenge && x >= reflectedFront(s, s.t))
        value += reflectedAt(s, s.t, x);
    return value;
}

DrawnParticle drawnParticle(const Scene &scene, const SceneParticles &mark,
                            const SceneParticle &particle)
{
    if (mark.along)
        return {particle.rest
                    + static_cast<int>(std::lround(double(particle.value) / mark.alongScale)),
                kRestRow};
    return {particle.rest, rowOf(particle.value, pictureScale(scene.state))};
}

void describeParticles(Scene &scene, ParticleLayer layer)
{
    if (!showsParticles(scene.state))
        return;
    Writer out(scene);
    if (layer == ParticleLayer::Under) {
        SceneParticles mark = describeMark(scene.state);
        if (mark.along)
            describeShading(out, scene, mark);
        else
            describeChain(out, scene, mark);
        scene.marks.emplace_back(std::in_place_type<SceneParticles>, std::move(mark));
        return;
    }
    if (const SceneParticles *mark = particlesOf(scene)) {
        // Copied: the words added below may move the marks.
        const SceneParticles copy = *mark;
        describeOver(out, scene, copy);
    }
}

void addParticles(VectorPicture &picture, const Placement &at, const Scene &scene,
                  ParticleLayer layer)
{
    const SceneParticles *mark = particlesOf(scene);
    if (mark == nullptr)
        return;
    const std::vector<SceneParticle> &particles = mark->particles;
    if (layer == ParticleLayer::Under && !mark->along) {
        VectorLine chain{{}, Stroke{clGray, at.scale, {}}};
        for (const SceneParticle &particle : particles) {
            const Point p = exactPlace(scene, *mark, particle);
            chain.points.push_back(place(at, p.x, p.y));
        }
        if (chain.points.size() >= 2)
            picture.items.emplace_back(std::move(chain));
        return;
    }
    if (layer == ParticleLayer::Under) {
        const double end = mediumEnd(scene.state) + 0.5;
        const auto stretch = [&](double from, double to, Rgb shade) {
            from = std::max(from, -0.5);
            to = std::min(to, end);
            if (to <= from)
                return;
            const Point corner = place(at, from, kAlongTop - 0.5);
            picture.items.emplace_back(VectorBox{corner.x, corner.y, (to - from) * at.scale,
                                                 (kAlongBottom - kAlongTop) * at.scale,
                                                 std::nullopt, shade});
        };
        double previous = -0.5;
        for (std::size_t i = 0; i < particles.size(); ++i) {
            const double x = exactPlace(scene, *mark, particles[i]).x;
            stretch(previous, x,
                    shadeOf(i == 0 ? 1.0 : kParticleSpacing / std::max(x - previous, 0.5)));
            previous = x;
        }
        stretch(previous, end, shadeOf(1.0));
        return;
    }
    const SceneParticle *marked
        = mark->marked >= 0 ? &particles[static_cast<std::size_t>(mark->marked)] : nullptr;
    if (marked)
        addSquare(picture, at, {double(marked->rest), double(kRestRow)}, std::nullopt,
                  kMarkedParticle);
    for (const SceneParticle &particle : particles) {
        const Point p = exactPlace(scene, *mark, particle);
        if (!mark->along)
            addDot(picture, at, p, kBead, kParticle);
        else if (mark->beads)
            addDot(picture, at, p, kAlongBead, kParticle);
        else
            picture.items.emplace_back(
                VectorLine{{place(at, p.x, kAlongTop + 2), place(at, p.x, kAlongBottom - 3)},
                           Stroke{kParticle, at.scale, {}}});
    }
    if (marked)
        addSquare(picture, at, exactPlace(scene, *mark, *marked), kMarkedParticle, clBlack);
    // The words of the density where the frame has them, over the curves as there.
    for (const SceneText *text : marksOf<SceneText>(scene)) {
        if (text->role != TextRole::Density)
            continue;
        const Point corner = place(at, text->x - 0.5, text->top + 9.5);
        picture.items.emplace_back(
            VectorText{corner.x, corner.y, text->text, text->colour, 11 * at.scale});
    }
}

std::optional<std::int32_t> particleAt(const Scene &scene, int x, int y)
{
    const SceneParticles *mark = particlesOf(scene);
    if (mark == nullptr)
        return std::nullopt;
    std::optional<std::int32_t> found;
    int nearest = 0;
    for (const SceneParticle &particle : mark->particles) {
        const DrawnParticle at = drawnParticle(scene, *mark, particle);
        const bool onIt
            = mark->along ? y >= kAlongTop && y < kAlongBottom : std::abs(y - at.y) <= 6;
        const int off = std::abs(x - at.x);
        if (onIt && off <= 4 && (!found || off < nearest)) {
            found = particle.rest;
            nearest = off;
        }
    }
    return found;
}

} // namespace wellen
