#include "picture/resonance_curve.h"

#include "model/resonance.h"
#include "model/wave.h"
#include "picture/print_picture.h"
#include "texts/texts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace wellen {

namespace {

// The plot's box in the picture: f to the right, the amplitude upward.
constexpr double kLeft = 62;
constexpr double kRight = kResonanceWidth - 18;
constexpr double kTop = 56;
constexpr double kBottom = kResonanceHeight - 42;
// Samples of the curve: every 0.02 Hz resolves a peak of 5 % damping into a dozen points.
constexpr double kSampleStep = 0.02;

const Rgb kGrey = rgb(128, 128, 128);
const Rgb kLightGrey = rgb(205, 205, 205);
const Rgb kDarkBlue = rgb(0, 0, 160);

// The nice number at or above v: 1, 2 or 5 times a power of ten.
double niceAbove(double v)
{
    const double power = std::pow(10.0, std::floor(std::log10(std::max(v, 1e-9))));
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * power >= v - 1e-9)
            return step * power;
    }
    return 10 * power;
}

// The curve's height never beyond 20 times the two waves' own swing: an undamped medium's peaks
// grow without end.
constexpr double kHighest = 20 * 2 * kAmplitude;

std::string hertz(double f)
{
    return germanNumber(f, 1);
}

// The order of an eigenfrequency as a subscript: f₃.
std::string subscript(int n)
{
    static const char *const digits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string text;
    for (const char d : std::to_string(n))
        text += digits[d - '0'];
    return text;
}

} // namespace

VectorPicture resonanceCurve(const Situation &s, const std::vector<ResonancePoint> &reached)
{
    const double fNow = frequencyHz(s);
    VectorPicture picture;
    picture.width = kResonanceWidth;
    picture.height = kResonanceHeight;
    const double lowest = kFrequencyRange.minimum;
    const double highest = kFrequencyRange.maximum;

    // The curve depends on the medium alone: kept while its length, speed, damping and end
    // stay (the live view draws it again with each frame).
    thread_local Situation keptFor;
    thread_local std::vector<std::pair<double, double>> kept;
    if (kept.empty() || keptFor.c != s.c || keptFor.laenge != s.laenge
        || keptFor.daempfung != s.daempfung || keptFor.ende != s.ende) {
        std::vector<double> fs;
        for (int i = 0; lowest + i * kSampleStep <= highest + 1e-9; ++i)
            fs.push_back(lowest + i * kSampleStep);
        const std::vector<double> amplitudes = largestSteadyAmplitudes(s, fs);
        kept.clear();
        for (std::size_t i = 0; i < fs.size(); ++i)
            kept.emplace_back(fs[i], std::min(amplitudes[i], kHighest));
        keptFor = s;
    }
    const std::vector<std::pair<double, double>> &curve = kept;
    double tallest = 0.0;
    for (const auto &[f, a] : curve)
        tallest = std::max(tallest, a);
    for (const ResonancePoint &point : reached)
        tallest = std::max(tallest, std::min(point.amplitude, kHighest));
    const double top = niceAbove(tallest * 1.05);
    const auto px
        = [&](double f) { return kLeft + (f - lowest) / (highest - lowest) * (kRight - kLeft); };
    const auto py = [&](double a) { return kBottom - a / top * (kBottom - kTop); };

    const std::string_view end
        = s.ende == kFestesEnde ? texts::kFixedEndWords : texts::kFreeEndWords;
    picture.items.emplace_back(
        VectorText{10, 20,
                   fill(texts::kResonanceTitle, {std::to_string(s.laenge), std::to_string(s.c),
                                                 std::to_string(s.daempfung), std::string(end)}),
                   clBlack, 11});

    // Axes with a tick every hertz and every fifth of the amplitude's range.
    const Stroke axis{clBlack, 1, {}};
    picture.items.emplace_back(
        VectorLine{{{kLeft, kTop - 6}, {kLeft, kBottom}, {kRight, kBottom}}, axis});
    for (int f = static_cast<int>(lowest); f <= static_cast<int>(highest); ++f) {
        picture.items.emplace_back(VectorLine{{{px(f), kBottom}, {px(f), kBottom + 4}}, axis});
        const std::string label = std::to_string(f);
        picture.items.emplace_back(VectorText{px(f) - 3.0 * static_cast<double>(label.size()),
                                              kBottom + 16, label, clBlack, 10});
    }
    for (int i = 0; i <= 5; ++i) {
        const double a = top * i / 5;
        picture.items.emplace_back(VectorLine{{{kLeft - 4, py(a)}, {kLeft, py(a)}}, axis});
        if (i > 0)
            picture.items.emplace_back(
                VectorLine{{{kLeft, py(a)}, {kRight, py(a)}}, {kLightGrey, 0.5, {}}});
        const std::string label = germanNumber(a, 0);
        picture.items.emplace_back(VectorText{kLeft - 8 - 5.6 * static_cast<double>(label.size()),
                                              py(a) + 4, label, clBlack, 10});
    }
    picture.items.emplace_back(
        VectorText{kRight - 40, kBottom + 32, std::string(texts::kFrequencyAxis), clBlack, 10});
    picture.items.emplace_back(
        VectorText{kLeft - 52, kTop - 12, std::string(texts::kAmplitudeAxis), clBlack, 10});

    // The eigenfrequencies, dotted, each named by its order.
    for (const Eigenfrequency &eigen : eigenfrequencies(s, lowest, highest)) {
        picture.items.emplace_back(
            VectorLine{{{px(eigen.f), kTop}, {px(eigen.f), kBottom}}, {kGrey, 0.8, {1.5, 2.5}}});
        const std::string name = fill(texts::kEigenfrequencyLabel, {subscript(eigen.n)});
        picture.items.emplace_back(VectorText{px(eigen.f) - 6, kTop - 4, name, kGrey, 10});
    }

    // The curve.
    VectorLine line{{}, {clRed, 1.6, {}}};
    for (const auto &[f, a] : curve)
        line.points.push_back({px(f), py(a)});
    picture.items.emplace_back(std::move(line));

    // What the run reached, as points.
    for (const ResonancePoint &point : reached) {
        if (point.f < lowest || point.f > highest)
            continue;
        picture.items.emplace_back(VectorBox{px(point.f) - 3,
                                             py(std::min(point.amplitude, kHighest)) - 3, 6, 6,
                                             std::nullopt, kDarkBlue});
    }
    if (!reached.empty())
        picture.items.emplace_back(
            VectorText{kRight - 110, kTop + 14, std::string(texts::kReachedPoints), kDarkBlue, 10});

    // The frequency set now.
    picture.items.emplace_back(
        VectorLine{{{px(fNow), kTop}, {px(fNow), kBottom}}, {clBlack, 1.2, {5, 3}}});
    picture.items.emplace_back(VectorText{std::min(px(fNow) + 4, kRight - 60), kTop + 28,
                                          fill(texts::kFrequencyNow, {hertz(fNow)}), clBlack, 11,
                                          true});
    if (s.daempfung == 0)
        picture.items.emplace_back(
            VectorText{10, kResonanceHeight - 6, std::string(texts::kUndamped), clBlack, 10});
    return picture;
}

} // namespace wellen
