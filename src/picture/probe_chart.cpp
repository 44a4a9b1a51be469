// The y-t chart: what one place of the medium does over time, beside the picture of the whole
// medium at one instant, so that a class sees both at once.

#include "picture/probe_chart.h"

#include "picture/glyphs.h"
#include "picture/print_picture.h"
#include "texts/texts.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace wellen {

namespace {

// The window's layout: the room the texts take, at its texts' sizes.
constexpr double kLeft = 56;        // the values' labels left of the plots
constexpr double kRightMargin = 14; // half the newest step's label
constexpr double kTitle = 22;       // the chart's own line
constexpr double kPanelTitle = 16;  // a panel's line above its plot
constexpr double kAxis = 40;        // the time axis below the last panel
// A plot's height in the window's layout, one or two panels; it stays so with larger texts,
// which take more room around it.
constexpr double kPlot1 = kChartHeight1 - kTitle - kAxis - kPanelTitle - 4;
constexpr double kPlot2 = (kChartHeight2 - kTitle - kAxis) / 2 - kPanelTitle - 4;
const Rgb kGrey = rgb(128, 128, 128);
const Rgb kLightGrey = rgb(215, 215, 215);
const Rgb kProbeText = rgb(110, 0, 110);

struct Panel
{
    double top;    // of its plot
    double height; // of its plot
};

// The layout for texts `k` times the window's: the room for the texts grows with them, the plots
// keep their height.
struct Layout
{
    double k;
    double left;
    double right;
    double height;
    std::vector<Panel> panels;
};

double chartHeight(std::size_t probes, double k)
{
    if (k == 1.0)
        return probes > 1 ? kChartHeight2 : kChartHeight1;
    const double n = probes > 1 ? 2.0 : 1.0;
    return k * (kTitle + kAxis) + n * (k * kPanelTitle + 4 + (probes > 1 ? kPlot2 : kPlot1));
}

Layout layoutOf(std::size_t probes, double k)
{
    Layout layout{k, k * kLeft, kChartWidth - k * kRightMargin, chartHeight(probes, k), {}};
    const double each = (layout.height - k * (kTitle + kAxis)) / (probes > 1 ? 2.0 : 1.0);
    for (std::size_t i = 0; i < probes; ++i)
        layout.panels.push_back(
            {k * kTitle + (i == 0 ? 0.0 : each) + k * kPanelTitle, each - k * kPanelTitle - 4});
    return layout;
}

// Every how many of the ten-step ticks the time axis is labelled: each, unless the labels would
// run into each other (large texts, steps of six figures).
int labelEvery(double tickGap, std::size_t longest, double k)
{
    for (const int every : {1, 2, 5})
        if (every * tickGap >= (5.6 * static_cast<double>(longest) + 4) * k)
            return every;
    return 10;
}

std::string stepsOrSeconds(double steps, bool seconds)
{
    return seconds ? germanNumber(steps / kStepsPerSecond, 2) + T(" s")
                   : germanNumber(steps, 1) + T(" Schritte");
}

// The line styles of the frame: with "Linien unterscheiden" the reflected wave dashed and the
// sum twice as wide; wider with larger texts, so that the back row sees them too.
Stroke strokeOf(Wave wave, bool linien, double k)
{
    Stroke stroke{waveColour(wave), 1.4 * k, {}};
    if (linien && wave == Wave::Reflected)
        stroke.dashes = {6.0 * k, 4.0 * k};
    if (linien && (wave == Wave::Sum || wave == Wave::Transmitted))
        stroke.width = 2.8 * k;
    return stroke;
}

std::optional<std::int32_t> valueOf(const PlaceValues &v, Wave wave)
{
    switch (wave) {
    case Wave::Incident:
        return v.einlaufend;
    case Wave::Reflected:
        return v.reflektiert;
    case Wave::Sum:
        return v.summe;
    case Wave::Transmitted:
        break;
    }
    return v.durchgehend;
}

} // namespace

std::optional<PhaseDifference> phaseDifference(const Scene &scene, const ProbeTrace &trace)
{
    const WaveState &s = scene.state;
    const std::vector<int> &places = trace.places();
    if (places.size() < 2 || s.puls || s.ausblenden || trace.samples(0).empty()
        || trace.samples(1).empty())
        return std::nullopt;
    for (std::size_t i = 0; i < 2; ++i) {
        const PlaceValues &now = trace.samples(i).back().values;
        if (!now.einlaufend || now.reflektiert || now.durchgehend
            || (s.ende == kUebergang && places[i] > s.laenge))
            return std::nullopt;
    }
    const double lambda = double{kStepsPerSecond} * s.c / frequencyHz(s);
    const int dx = places[1] - places[0];
    return PhaseDifference{dx, dx / lambda, 2.0 * dx / lambda};
}

VectorPicture probeChart(const Scene &scene, const ProbeTrace &trace, double textScale)
{
    const WaveState &s = scene.state;
    const std::vector<int> &places = trace.places();
    const double k = std::max(1.0, textScale);
    const Layout layout = layoutOf(places.size(), k);
    const double plotLeft = layout.left;
    const double plotRight = layout.right;
    VectorPicture picture;
    picture.width = kChartWidth;
    picture.height = layout.height;
    picture.background = clCream;
    picture.items.emplace_back(
        VectorText{8, 15 * k, std::string(texts::kChart), clBlack, 12 * k, true});
    if (places.empty() || scene.empty()) {
        picture.items.emplace_back(
            VectorText{plotLeft, 60 * k, std::string(texts::kChartEmpty), clBlack, 11 * k});
        return picture;
    }
    const double scale = std::max(1, scene.scale);
    if (scale > 1) {
        const std::string note = fill(texts::kChartScale, {std::to_string(scene.scale)});
        picture.items.emplace_back(VectorText{
            plotRight - 6.0 * k * static_cast<double>(note.size()), 15 * k, note, clBlack, 10 * k});
    }

    // The time axis: the chart's steps, the newest at the right; until they have passed it fills
    // from the left.
    const int steps = chartSteps(s.f);
    const double last = std::max<double>(s.t, steps);
    const double first = last - steps;
    const auto px
        = [&](double t) { return plotLeft + (t - first) / steps * (plotRight - plotLeft); };
    const std::vector<Panel> &panels = layout.panels;

    for (std::size_t i = 0; i < places.size(); ++i) {
        const Panel &panel = panels[i];
        const double middle = panel.top + panel.height / 2;
        // The sums' room of 2 x 50 px either side, at the picture's scale.
        const double reach = 2.0 * kAmplitude * scale;
        const auto py = [&](double y) { return middle - y / reach * (panel.height / 2); };
        const std::deque<ProbeSample> &samples = trace.samples(i);
        const bool atEnd = hasEnd(s.ende) && s.ende != kUebergang && places[i] == s.laenge
                           && (i == 0 ? s.sonde1 : s.sonde2) > s.laenge;
        // The panel's line: the probe's place at the left, its value now at the right; where
        // large texts would meet, both smaller until they fit.
        const std::string title = fill(atEnd ? texts::kChartPanelAtEnd : texts::kChartPanel,
                                       {std::to_string(i + 1), std::to_string(places[i])});
        std::string said;
        if (!samples.empty()) {
            const PlaceValues &now = samples.back().values;
            const bool moved = now.einlaufend || now.reflektiert || now.durchgehend;
            said = moved ? fill(texts::kChartNow, {std::to_string(now.auslenkung)})
                         : std::string(texts::kChartNowAtRest);
        }
        const double wide
            = 1.1 * textWidth(title) * k + 8 * k + 6.2 * k * static_cast<double>(said.size());
        const double fit = std::min(1.0, (plotRight - plotLeft) / wide);
        picture.items.emplace_back(
            VectorText{plotLeft, panel.top - 4 * k, title, kProbeText, 11 * k * fit, true});
        if (!said.empty())
            picture.items.emplace_back(
                VectorText{plotRight - 6.2 * k * fit * static_cast<double>(said.size()),
                           panel.top - 4 * k, said, clBlack, 11 * k * fit});
        // The frame: the rest line, the room's bounds and their values.
        picture.items.emplace_back(VectorBox{plotLeft, panel.top, plotRight - plotLeft,
                                             panel.height, Stroke{kLightGrey, 0.8, {}},
                                             rgb(255, 255, 255)});
        picture.items.emplace_back(
            VectorLine{{{plotLeft, middle}, {plotRight, middle}}, Stroke{kGrey, 0.8, {}}});
        for (const double y : {reach, reach / 2, 0.0, -reach / 2, -reach}) {
            const std::string label = germanNumber(y, 0);
            picture.items.emplace_back(
                VectorText{plotLeft - 6 * k - 5.6 * k * static_cast<double>(label.size()),
                           py(y) + 3.5 * k, label, kGrey, 9 * k});
            if (y != 0.0)
                picture.items.emplace_back(VectorLine{{{plotLeft, py(y)}, {plotRight, py(y)}},
                                                      Stroke{kLightGrey, 0.5, {2, 3}}});
        }
        // A tick every ten steps.
        for (int t = static_cast<int>(std::ceil(first / 10.0)) * 10; t <= last; t += 10)
            picture.items.emplace_back(VectorLine{
                {{px(t), panel.top + panel.height - 4}, {px(t), panel.top + panel.height}},
                Stroke{kGrey, 0.8, {}}});

        // Each wave where its front had arrived, broken where it had not.
        for (const Wave wave : {Wave::Incident, Wave::Reflected, Wave::Sum, Wave::Transmitted}) {
            VectorLine line{{}, strokeOf(wave, s.linien, k)};
            const auto flush = [&] {
                if (line.points.size() == 1) // a single moment: a dot's width
                    line.points.push_back({line.points[0].x + 0.5, line.points[0].y});
                if (!line.points.empty())
                    picture.items.push_back(line);
                line.points.clear();
            };
            for (const ProbeSample &sample : samples) {
                if (sample.t < first) // kept for going back, not shown
                    continue;
                if (const std::optional<std::int32_t> v = valueOf(sample.values, wave))
                    line.points.push_back({px(sample.t), py(*v)});
                else
                    flush();
            }
            flush();
        }
        // The value now, as a dot on the sum (or whatever has arrived).
        if (!samples.empty()) {
            const double y = py(samples.back().values.auslenkung);
            picture.items.emplace_back(VectorBox{px(samples.back().t) - 2.5 * k, y - 2.5 * k, 5 * k,
                                                 5 * k, std::nullopt, clBlack});
        }
    }

    // The time axis under the last panel, its labels as far apart as they need.
    const Panel &bottom = panels.back();
    const double axis = bottom.top + bottom.height;
    const auto tickLabel = [&](int t) {
        return s.sekunden ? germanNumber(double(t) / kStepsPerSecond, 1) : std::to_string(t);
    };
    const int every
        = labelEvery(10 * (plotRight - plotLeft) / steps,
                     tickLabel(static_cast<int>(last)).size() + (s.sekunden ? 2 : 0), k);
    for (int t = static_cast<int>(std::ceil(first / (10.0 * every))) * 10 * every; t <= last;
         t += 10 * every) {
        // Centred under its tick; the newest, at the right edge, inside the picture.
        const std::string label = tickLabel(t);
        const double width = 5.6 * k * static_cast<double>(label.size());
        picture.items.emplace_back(VectorText{std::min(px(t) - width / 2, kChartWidth - width),
                                              axis + 13 * k, label, clBlack, 9 * k});
    }
    const std::string axisName(s.sekunden ? texts::kChartSecondsAxis : texts::kChartStepsAxis);
    picture.items.emplace_back(
        VectorText{plotRight - 5.6 * k * static_cast<double>(axisName.size()), axis + 27 * k,
                   axisName, clBlack, 10 * k});

    if (!s.ausblenden) {
        // One period, ending at the newest step, over the first panel.
        const double period = double{kStepsPerSecond} / frequencyHz(s);
        const double right = px(s.t);
        const double left = px(s.t - period);
        const double y = panels.front().top + 17 * k;
        const Stroke mark{clBlack, 1.0, {}};
        picture.items.emplace_back(VectorLine{{{left, y - 4}, {left, y + 4}}, mark});
        picture.items.emplace_back(VectorLine{{{left, y}, {right, y}}, mark});
        picture.items.emplace_back(VectorLine{{{right, y - 4}, {right, y + 4}}, mark});
        const std::string label = fill(texts::kChartPeriod, {stepsOrSeconds(period, s.sekunden)});
        // Centred over the bracket, inside the plot.
        const double width = 5.2 * k * static_cast<double>(label.size());
        picture.items.emplace_back(
            VectorText{std::clamp((left + right - width) / 2, plotLeft + 4, plotRight - 4 - width),
                       y - 6 * k, label, clBlack, 10 * k});
    }
    if (const std::optional<PhaseDifference> phase = phaseDifference(scene, trace)) {
        picture.items.emplace_back(VectorText{
            8, axis + 27 * k,
            fill(texts::kChartPhase, {germanNumber(phase->inPi, 2) + " π",
                                      std::to_string(phase->dx), germanNumber(phase->inLambda, 2)}),
            kProbeText, 10 * k, true});
    }
    return picture;
}

std::string probeChartDescription(const Scene &scene, const ProbeTrace &trace)
{
    const WaveState &s = scene.state;
    const std::vector<int> &places = trace.places();
    if (places.empty())
        return std::string(texts::kChartEmpty);
    std::string said;
    const double period = double{kStepsPerSecond} / frequencyHz(s);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::deque<ProbeSample> &samples = trace.samples(i);
        std::int32_t largest = 0;
        bool moved = false;
        for (const ProbeSample &sample : samples)
            largest = std::max(largest, std::abs(sample.values.auslenkung));
        if (!samples.empty()) {
            const PlaceValues &now = samples.back().values;
            moved = now.einlaufend || now.reflektiert || now.durchgehend;
        }
        const std::string now = moved ? fill(texts::kProbeDisplacement,
                                             {std::to_string(samples.back().values.auslenkung)})
                                      : std::string(texts::kProbeAtRest);
        if (!said.empty())
            said += ' ';
        said += fill(texts::kProbeSaid, {std::to_string(i + 1), std::to_string(places[i]), now,
                                         std::to_string(largest)});
    }
    if (!s.ausblenden)
        said += fill(texts::kPeriodSaid,
                     {stepsOrSeconds(period, false) + " = " + stepsOrSeconds(period, true)});
    if (const std::optional<PhaseDifference> phase = phaseDifference(scene, trace))
        said += fill(texts::kPhaseSaid,
                     {germanNumber(phase->inPi, 2) + " π", std::to_string(phase->dx)});
    return said;
}

} // namespace wellen
