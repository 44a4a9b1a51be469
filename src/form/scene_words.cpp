// The scene in words, for those who cannot see the drawing area: what the picture shows, told as
// the physics of the lesson (where the fronts are, what the end does, the phase jump, the
// standing wave), and the moments worth announcing while it runs.

#include "form/form.h"

#include "form/particle_words.h"
#include "form/texts.h"
#include "model/place_values.h"
#include "model/probe_trace.h"
#include "model/resonance.h"
#include "picture/print_picture.h"
#include "picture/scene.h"

#include <algorithm>
#include <cmath>

namespace wellen {

namespace {

std::string px(std::int64_t x)
{
    return std::to_string(x) + T(" px");
}

// A share of the length in words a listener takes in: "ein Viertel", "die Hälfte", else percent.
std::string share(std::int64_t part, std::int64_t whole)
{
    if (whole <= 0)
        return {};
    const long percent
        = std::lround(100.0 * static_cast<double>(part) / static_cast<double>(whole));
    switch (percent) {
    case 25:
        return T(" (ein Viertel der Länge)");
    case 50:
        return T(" (die Hälfte der Länge)");
    case 75:
        return T(" (drei Viertel der Länge)");
    default:
        return " (" + std::to_string(percent) + T(" % der Länge)");
    }
}

std::string places(const std::vector<std::int32_t> &xs)
{
    std::string text;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        text += i == 0 ? std::string_view() : i + 1 == xs.size() ? T(" und ").view() : ", ";
        text += std::to_string(xs[i]);
    }
    return text + T(" px");
}

// Between two reflecting ends, how the waves stand, in words: the eigenmode, whether the swing
// grows, beats or has settled.
std::string swingWords(const WaveState &w)
{
    Situation asked = w;
    const int n = eigenmodeAt(asked);
    // The order is what a class is to find where the answers are hidden.
    const std::string mode = n == 0 ? std::string()
                             : w.ausblenden
                                 ? std::string(T("Resonanz"))
                                 : T("Resonanz bei der ") + std::to_string(n) + T(". Eigenschwingung");
    switch (swingOf(w, w.sourceTurnedAt)) {
    case Swing::Growing:
        return mode + T(": die stehende Welle schaukelt sich ohne Dämpfung immer weiter auf");
    case Swing::Beats:
        return T("keine Eigenschwingung: ohne Dämpfung überlagern sich die Wellen zu Schwebungen, "
               "keine stehende Welle");
    case Swing::Settling:
        return (n > 0 ? mode + T(", die Schwingung") : std::string(T("die Schwingung")))
               + T(" schwingt sich noch ein");
    case Swing::Settled:
        return (n > 0 ? mode + T(": eingeschwungen") : T("eingeschwungen, keine Eigenschwingung"))
               + std::string(T(", eine stehende Welle"));
    case Swing::FirstTrip:
        break;
    }
    return {};
}

std::string capitalized(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

} // namespace

Form::Milestone Form::milestone(const Situation &s)
{
    const EndMode mode = s.ende;
    const std::int64_t front = std::int64_t{s.c} * s.t;
    if (mode == kUnendlichLang)
        return hasRunItsCourse(s) ? Milestone::RunOver : Milestone::Travelling;
    if (hasRunItsCourse(s))
        return Milestone::RunOver;
    if (front >= 2 * std::int64_t{s.laenge})
        return Milestone::BackAtStart;
    if (front >= s.laenge)
        return Milestone::AtTheEnd;
    return Milestone::Travelling;
}

// The measuring tools on the picture, in words: where the probes stand, the ruler's ends and
// length, the stopwatch's count.
static std::string measuresDescription(const WaveState &w)
{
    std::string text;
    const std::vector<int> probes = probePlaces(w);
    for (std::size_t i = 0; i < probes.size(); ++i)
        text += T(" Messpunkt ") + std::to_string(i + 1) + T(" bei ") + px(probes[i]) + ".";
    if (w.massband) {
        const int from = std::min(w.massbandVon, w.massbandBis);
        const int to = std::max(w.massbandVon, w.massbandBis);
        text += T(" Maßband von ") + px(from) + T(" bis ") + px(to) + ": " + px(to - from);
        if (w.massbandLambda && !w.ausblenden)
            text += " = " + germanNumber((to - from) * frequencyHz(w) / (kStepsPerSecond * w.c), 2)
                    + T(" Wellenlängen");
        text += ".";
    }
    if (w.stoppuhr)
        text += std::string(w.uhrLaeuft ? T(" Die Stoppuhr läuft: ") : T(" Stoppuhr: "))
                + std::to_string(w.uhrSchritte) + T(" Schritte = ") + secondsNumber(w.uhrSchritte)
                + T(" s.");
    return text;
}

std::string Form::frameDescription() const
{
    const WaveState &w = drawn().state;
    const EndMode mode = w.ende;
    const std::int64_t front = std::int64_t{w.c} * w.t;
    const std::int64_t length = w.laenge;
    const double r = reflectionFactor(w);
    const std::string medium = w.c2 < w.c   ? T("ein dichteres")
                               : w.c2 > w.c ? T("ein dünneres")
                                            : T("ein gleiches");
    std::string text = mode == kFestesEnde  ? T("Festes Ende bei ") + px(length) + ". "
                       : mode == kLosesEnde ? T("Loses Ende bei ") + px(length) + ". "
                       : mode == kUebergang
                           ? T("Übergang in ") + medium + T(" Medium bei ") + px(length)
                                 + T(", dort c₂ = ") + std::to_string(w.c2) + T(" px/klick. ")
                           : T("Unendlich langer Wellenträger. ");
    if (const std::string words = modeText(w); !words.empty())
        text += words + ". ";
    text += T("Schritt ") + std::to_string(w.t);
    if (w.sekunden)
        text += ", " + secondsText(w.t);
    text += ". ";
    // Between two reflecting ends, once the waves have come back to the source: what goes back
    // and forth, how it stands, how far the medium swings, at what scale.
    if (bothEndsReflect(w) && (front > 2 * length || w.sourceTurnedAt >= 0)) {
        text += T("Die Wellen laufen zwischen Erreger und Ende hin und her: blau die nach rechts, "
                "grün die nach links laufende Welle, rot ihre Summe. ");
        text += capitalized(swingWords(w)) + ". ";
        text += T("Der Wellenträger schwingt bis ") + px(largestSwing()) + T(" weit");
        text += drawn().scale > 1
                    ? T(", gezeichnet im Maßstab 1 : ") + std::to_string(drawn().scale) + ". "
                    : ". ";
        if (w.knoten) {
            const StandingWaveMarks marks = standingWaveMarks(w, w.sourceTurnedAt);
            if (marks.from <= w.laenge)
                text += T("Knoten bei ") + places(marks.nodes) + T("; Bäuche bei ")
                        + places(marks.antinodes) + ". ";
            else if (!w.puls)
                text += T("Keine Knoten markiert: es steht noch keine stehende Welle. ");
        }
        if (!w.ausblenden)
            text += T("Wellenlänge ") + px(wavelengthTenths(frequencyTenths(w), w.c)) + ".";
        return text + measuresDescription(w);
    }
    const std::string what = w.puls ? T("Der Wellenberg") : T("Die einlaufende Welle");
    if (front == 0) {
        text += w.puls ? T("Der Erreger ruht noch. ") : T("Die Welle hat noch nicht begonnen. ");
    } else if (mode == kUnendlichLang || front < length) {
        text += what + (w.puls ? T(" läuft nach rechts, seine Front bei ") : T(" ist bis ")) + px(front)
                + (w.puls ? std::string() : T(" gekommen")) + (mode == kUnendlichLang ? "" : share(front, length))
                + ". ";
    } else {
        text
            += what
               + (mode == kUebergang ? T(" hat den Übergang erreicht. ") : T(" hat das Ende erreicht. "));
    }
    if (mode != kUnendlichLang && front > length) {
        const std::int64_t back = std::max<std::int64_t>(2 * length - front, 0);
        text += std::string(w.puls ? T("Der reflektierte Wellenberg") : T("Die reflektierte Welle"))
                + T(" ist ") + px(std::min(front - length, length)) + T(" zurückgelaufen")
                + share(std::min(front - length, length), length)
                + (back == 0 ? T(", bis zum Anfang. ") : T(", bis ") + px(back) + ". ");
        if (mode == kUebergang) {
            // r and tau are among the answers a class may be asked to find.
            const std::string factors
                = w.ausblenden ? std::string() : T(" (r = ") + germanNumber(r, 2) + ")";
            text += r < 0 ? T("Am dichteren Medium wird ein Teil mit Phasensprung reflektiert")
                                + factors + T(": ein Berg kommt als flacheres Tal zurück. ")
                    : r > 0 ? T("Am dünneren Medium wird ein Teil ohne Phasensprung reflektiert")
                                  + factors + T(": ein Berg kommt als flacherer Berg zurück. ")
                            : T("Zwischen gleichen Medien wird nichts reflektiert. ");
            const auto reached = static_cast<std::int64_t>(
                std::min(transmittedFront(w, w.t), double{kLastPosition}));
            text += std::string(w.puls ? T("Der durchgehende Wellenberg") : T("Die durchgehende Welle"))
                    + (w.ausblenden ? std::string()
                                    : T(" (τ = ") + germanNumber(transmissionFactor(w), 2) + ")")
                    + T(" ist bis ") + px(reached) + T(" gekommen. ");
        } else if (mode == kFestesEnde)
            text += w.puls ? T("Am festen Ende bleibt der Wellenträger in Ruhe: der Berg kommt "
                             "als Tal zurück (Phasensprung). ")
                           : T("Am festen Ende bleibt der Wellenträger in Ruhe: die Welle wird mit "
                             "Phasensprung reflektiert, ein Berg kommt als Tal zurück. ");
        else
            text += w.puls ? T("Das lose Ende schwingt doppelt so weit: der Berg kommt als Berg "
                             "zurück. ")
                           : T("Das lose Ende schwingt doppelt so weit wie die einlaufende Welle: "
                             "ein Berg kommt als Berg zurück, ohne Phasensprung. ");
        const std::string standing
            = mode == kUebergang ? T("eine teilweise stehende Welle") : T("eine stehende Welle");
        // A single crest forms none, nor does a boundary that reflects nothing.
        const bool forms = !w.puls && r != 0.0;
        if (forms && back == 0)
            text += T("Über den ganzen Wellenträger hat sich ") + standing + T(" gebildet. ");
        else if (forms)
            text += T("Von ") + px(back) + T(" bis zum Ende bildet sich ") + standing + ". ";
    }
    if (w.knoten && mode != kUnendlichLang) {
        const StandingWaveMarks marks = standingWaveMarks(w, w.sourceTurnedAt);
        if (w.puls)
            text += std::string(texts::kNoStandingWaveNote) + ". ";
        else if (marks.from <= w.laenge && mode == kUebergang)
            text += T("Minima bei ") + places(marks.nodes) + T("; Maxima bei ") + places(marks.antinodes)
                    + ". ";
        else if (marks.from <= w.laenge)
            text += T("Knoten bei ") + places(marks.nodes) + T("; Bäuche bei ") + places(marks.antinodes)
                    + ". ";
    }
    if (drawn().scale > 1)
        text += T("Gezeichnet im Maßstab 1 : ") + std::to_string(drawn().scale) + ". ";
    text += particleWords(drawn());
    if (!w.ausblenden) {
        text += T("Wellenlänge ") + px(wavelengthTenths(frequencyTenths(w), w.c)) + ".";
        if (mode == kUebergang)
            text += T(" Im zweiten Medium ") + px(secondWavelength(w)) + ".";
    }
    return text + measuresDescription(w);
}

std::string Form::milestoneText(Milestone reached) const
{
    const WaveState &w = drawn().state;
    const EndMode mode = w.ende;
    switch (reached) {
    case Milestone::AtTheEnd:
        if (mode == kUebergang && w.ausblenden) // r and tau are to be found
            return T("Die Welle erreicht den Übergang: ein Teil wird reflektiert, ein Teil läuft "
                   "weiter.");
        if (mode == kUebergang)
            return T("Die Welle erreicht den Übergang: r = ") + germanNumber(reflectionFactor(w), 2)
                   + T(" wird reflektiert, τ = ") + germanNumber(transmissionFactor(w), 2)
                   + T(" läuft weiter.");
        return mode == kFestesEnde
                   ? T("Die Welle erreicht das feste Ende: Reflexion mit Phasensprung.")
                   : T("Die Welle erreicht das lose Ende: Reflexion ohne Phasensprung.");
    case Milestone::BackAtStart:
        if (bothEndsReflect(w))
            return T("Am Erreger wird die Welle wieder reflektiert: die Wellen laufen hin und her.");
        return w.puls ? T("Der reflektierte Wellenberg erreicht den Anfang.")
                      : T("Die reflektierte Welle erreicht den Anfang: die stehende Welle steht.");
    case Milestone::RunOver:
        return fill(texts::kRunOver, {std::to_string(w.t)});
    case Milestone::Travelling:
        break;
    }
    return {};
}

// The medium's largest swing: over the last period where the source reflects (the resonance
// curve's points), else in the frame shown.
std::int32_t Form::largestSwing() const
{
    if (!lastSwings_.empty())
        return *std::max_element(lastSwings_.begin(), lastSwings_.end());
    const WaveState &w = drawn().state;
    const int last = hasEnd(w.ende) ? w.laenge : kLastPosition;
    std::int32_t largest = 0;
    for (int x = 0; x <= last; ++x)
        largest = std::max(largest, std::abs(valuesAt(w, x).auslenkung));
    return largest;
}

std::string Form::progressText() const
{
    const WaveState &w = drawn().state;
    const EndMode mode = w.ende;
    const std::int64_t front = std::int64_t{w.c} * w.t;
    const std::int64_t length = w.laenge;
    std::string text = T("Schritt ") + std::to_string(w.t) + ": ";
    const std::string what = w.puls ? T("der Wellenberg") : T("die Welle");
    if (bothEndsReflect(w) && (front > 2 * length || w.sourceTurnedAt >= 0))
        text += swingWords(w) + T("; größte Auslenkung ") + px(largestSwing());
    else if (front == 0)
        text += w.puls ? T("der Erreger ruht noch") : T("die Welle hat noch nicht begonnen");
    else if (mode == kUnendlichLang || front <= length)
        text += what + T(" ist bis ") + px(front) + T(" gekommen");
    else if (front < 2 * length)
        text += std::string(w.puls ? T("der reflektierte Wellenberg") : T("die reflektierte Welle"))
                + T(" ist bis ") + px(2 * length - front) + T(" zurückgelaufen");
    else if (w.puls)
        text += T("der reflektierte Wellenberg hat den Anfang erreicht");
    else if (mode == kUebergang && reflectionFactor(w) == 0.0)
        text += T("nichts wird reflektiert");
    else
        text += mode == kUebergang ? T("die teilweise stehende Welle steht über den ganzen "
                                     "Wellenträger")
                                   : T("die stehende Welle steht über den ganzen Wellenträger");
    if (mode == kUebergang && front > length)
        text += T(", die durchgehende ist bis ")
                + px(static_cast<std::int64_t>(
                    std::min(transmittedFront(w, w.t), double{kLastPosition})))
                + T(" gekommen");
    return text + ".";
}

} // namespace wellen
