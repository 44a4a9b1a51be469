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
    return std::to_string(x) + " px";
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
        return " (ein Viertel der Länge)";
    case 50:
        return " (die Hälfte der Länge)";
    case 75:
        return " (drei Viertel der Länge)";
    default:
        return " (" + std::to_string(percent) + " % der Länge)";
    }
}

std::string places(const std::vector<std::int32_t> &xs)
{
    std::string text;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        text += i == 0 ? "" : (i + 1 == xs.size() ? " und " : ", ");
        text += std::to_string(xs[i]);
    }
    return text + " px";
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
                                 ? std::string("Resonanz")
                                 : "Resonanz bei der " + std::to_string(n) + ". Eigenschwingung";
    switch (swingOf(w, w.sourceTurnedAt)) {
    case Swing::Growing:
        return mode + ": die stehende Welle schaukelt sich ohne Dämpfung immer weiter auf";
    case Swing::Beats:
        return "keine Eigenschwingung: ohne Dämpfung überlagern sich die Wellen zu Schwebungen, "
               "keine stehende Welle";
    case Swing::Settling:
        return (n > 0 ? mode + ", die Schwingung" : std::string("die Schwingung"))
               + " schwingt sich noch ein";
    case Swing::Settled:
        return (n > 0 ? mode + ": eingeschwungen" : "eingeschwungen, keine Eigenschwingung")
               + std::string(", eine stehende Welle");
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
        text += " Messpunkt " + std::to_string(i + 1) + " bei " + px(probes[i]) + ".";
    if (w.massband) {
        const int from = std::min(w.massbandVon, w.massbandBis);
        const int to = std::max(w.massbandVon, w.massbandBis);
        text += " Maßband von " + px(from) + " bis " + px(to) + ": " + px(to - from);
        if (w.massbandLambda && !w.ausblenden)
            text += " = " + germanNumber((to - from) * frequencyHz(w) / (kStepsPerSecond * w.c), 2)
                    + " Wellenlängen";
        text += ".";
    }
    if (w.stoppuhr)
        text += std::string(w.uhrLaeuft ? " Die Stoppuhr läuft: " : " Stoppuhr: ")
                + std::to_string(w.uhrSchritte) + " Schritte = " + secondsNumber(w.uhrSchritte)
                + " s.";
    return text;
}

std::string Form::frameDescription() const
{
    const WaveState &w = drawn().state;
    const EndMode mode = w.ende;
    const std::int64_t front = std::int64_t{w.c} * w.t;
    const std::int64_t length = w.laenge;
    const double r = reflectionFactor(w);
    const std::string medium = w.c2 < w.c   ? "ein dichteres"
                               : w.c2 > w.c ? "ein dünneres"
                                            : "ein gleiches";
    std::string text = mode == kFestesEnde  ? "Festes Ende bei " + px(length) + ". "
                       : mode == kLosesEnde ? "Loses Ende bei " + px(length) + ". "
                       : mode == kUebergang
                           ? "Übergang in " + medium + " Medium bei " + px(length)
                                 + ", dort c₂ = " + std::to_string(w.c2) + " px/klick. "
                           : "Unendlich langer Wellenträger. ";
    if (const std::string words = modeText(w); !words.empty())
        text += words + ". ";
    text += "Schritt " + std::to_string(w.t);
    if (w.sekunden)
        text += ", " + secondsText(w.t);
    text += ". ";
    // Between two reflecting ends, once the waves have come back to the source: what goes back
    // and forth, how it stands, how far the medium swings, at what scale.
    if (bothEndsReflect(w) && (front > 2 * length || w.sourceTurnedAt >= 0)) {
        text += "Die Wellen laufen zwischen Erreger und Ende hin und her: blau die nach rechts, "
                "grün die nach links laufende Welle, rot ihre Summe. ";
        text += capitalized(swingWords(w)) + ". ";
        text += "Der Wellenträger schwingt bis " + px(largestSwing()) + " weit";
        text += drawn().scale > 1
                    ? ", gezeichnet im Maßstab 1 : " + std::to_string(drawn().scale) + ". "
                    : ". ";
        if (w.knoten) {
            const StandingWaveMarks marks = standingWaveMarks(w, w.sourceTurnedAt);
            if (marks.from <= w.laenge)
                text += "Knoten bei " + places(marks.nodes) + "; Bäuche bei "
                        + places(marks.antinodes) + ". ";
            else if (!w.puls)
                text += "Keine Knoten markiert: es steht noch keine stehende Welle. ";
        }
        if (!w.ausblenden)
            text += "Wellenlänge " + px(wavelengthTenths(frequencyTenths(w), w.c)) + ".";
        return text + measuresDescription(w);
    }
    const std::string what = w.puls ? "Der Wellenberg" : "Die einlaufende Welle";
    if (front == 0) {
        text += w.puls ? "Der Erreger ruht noch. " : "Die Welle hat noch nicht begonnen. ";
    } else if (mode == kUnendlichLang || front < length) {
        text += what + (w.puls ? " läuft nach rechts, seine Front bei " : " ist bis ") + px(front)
                + (w.puls ? "" : " gekommen") + (mode == kUnendlichLang ? "" : share(front, length))
                + ". ";
    } else {
        text
            += what
               + (mode == kUebergang ? " hat den Übergang erreicht. " : " hat das Ende erreicht. ");
    }
    if (mode != kUnendlichLang && front > length) {
        const std::int64_t back = std::max<std::int64_t>(2 * length - front, 0);
        text += std::string(w.puls ? "Der reflektierte Wellenberg" : "Die reflektierte Welle")
                + " ist " + px(std::min(front - length, length)) + " zurückgelaufen"
                + share(std::min(front - length, length), length)
                + (back == 0 ? ", bis zum Anfang. " : ", bis " + px(back) + ". ");
        if (mode == kUebergang) {
            // r and tau are among the answers a class may be asked to find.
            const std::string factors
                = w.ausblenden ? std::string() : " (r = " + germanNumber(r, 2) + ")";
            text += r < 0 ? "Am dichteren Medium wird ein Teil mit Phasensprung reflektiert"
                                + factors + ": ein Berg kommt als flacheres Tal zurück. "
                    : r > 0 ? "Am dünneren Medium wird ein Teil ohne Phasensprung reflektiert"
                                  + factors + ": ein Berg kommt als flacherer Berg zurück. "
                            : "Zwischen gleichen Medien wird nichts reflektiert. ";
            const auto reached = static_cast<std::int64_t>(
                std::min(transmittedFront(w, w.t), double{kLastPosition}));
            text += std::string(w.puls ? "Der durchgehende Wellenberg" : "Die durchgehende Welle")
                    + (w.ausblenden ? std::string()
                                    : " (τ = " + germanNumber(transmissionFactor(w), 2) + ")")
                    + " ist bis " + px(reached) + " gekommen. ";
        } else if (mode == kFestesEnde)
            text += w.puls ? "Am festen Ende bleibt der Wellenträger in Ruhe: der Berg kommt "
                             "als Tal zurück (Phasensprung). "
                           : "Am festen Ende bleibt der Wellenträger in Ruhe: die Welle wird mit "
                             "Phasensprung reflektiert, ein Berg kommt als Tal zurück. ";
        else
            text += w.puls ? "Das lose Ende schwingt doppelt so weit: der Berg kommt als Berg "
                             "zurück. "
                           : "Das lose Ende schwingt doppelt so weit wie die einlaufende Welle: "
                             "ein Berg kommt als Berg zurück, ohne Phasensprung. ";
        const std::string standing
            = mode == kUebergang ? "eine teilweise stehende Welle" : "eine stehende Welle";
        // A single crest forms none, nor does a boundary that reflects nothing.
        const bool forms = !w.puls && r != 0.0;
        if (forms && back == 0)
            text += "Über den ganzen Wellenträger hat sich " + standing + " gebildet. ";
        else if (forms)
            text += "Von " + px(back) + " bis zum Ende bildet sich " + standing + ". ";
    }
    if (w.knoten && mode != kUnendlichLang) {
        const StandingWaveMarks marks = standingWaveMarks(w, w.sourceTurnedAt);
        if (w.puls)
            text += std::string(texts::kNoStandingWaveNote) + ". ";
        else if (marks.from <= w.laenge && mode == kUebergang)
            text += "Minima bei " + places(marks.nodes) + "; Maxima bei " + places(marks.antinodes)
                    + ". ";
        else if (marks.from <= w.laenge)
            text += "Knoten bei " + places(marks.nodes) + "; Bäuche bei " + places(marks.antinodes)
                    + ". ";
    }
    if (drawn().scale > 1)
        text += "Gezeichnet im Maßstab 1 : " + std::to_string(drawn().scale) + ". ";
    text += particleWords(drawn());
    if (!w.ausblenden) {
        text += "Wellenlänge " + px(wavelengthTenths(frequencyTenths(w), w.c)) + ".";
        if (mode == kUebergang)
            text += " Im zweiten Medium " + px(secondWavelength(w)) + ".";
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
            return "Die Welle erreicht den Übergang: ein Teil wird reflektiert, ein Teil läuft "
                   "weiter.";
        if (mode == kUebergang)
            return "Die Welle erreicht den Übergang: r = " + germanNumber(reflectionFactor(w), 2)
                   + " wird reflektiert, τ = " + germanNumber(transmissionFactor(w), 2)
                   + " läuft weiter.";
        return mode == kFestesEnde
                   ? "Die Welle erreicht das feste Ende: Reflexion mit Phasensprung."
                   : "Die Welle erreicht das lose Ende: Reflexion ohne Phasensprung.";
    case Milestone::BackAtStart:
        if (bothEndsReflect(w))
            return "Am Erreger wird die Welle wieder reflektiert: die Wellen laufen hin und her.";
        return w.puls ? "Der reflektierte Wellenberg erreicht den Anfang."
                      : "Die reflektierte Welle erreicht den Anfang: die stehende Welle steht.";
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
    std::string text = "Schritt " + std::to_string(w.t) + ": ";
    const std::string what = w.puls ? "der Wellenberg" : "die Welle";
    if (bothEndsReflect(w) && (front > 2 * length || w.sourceTurnedAt >= 0))
        text += swingWords(w) + "; größte Auslenkung " + px(largestSwing());
    else if (front == 0)
        text += w.puls ? "der Erreger ruht noch" : "die Welle hat noch nicht begonnen";
    else if (mode == kUnendlichLang || front <= length)
        text += what + " ist bis " + px(front) + " gekommen";
    else if (front < 2 * length)
        text += std::string(w.puls ? "der reflektierte Wellenberg" : "die reflektierte Welle")
                + " ist bis " + px(2 * length - front) + " zurückgelaufen";
    else if (w.puls)
        text += "der reflektierte Wellenberg hat den Anfang erreicht";
    else if (mode == kUebergang && reflectionFactor(w) == 0.0)
        text += "nichts wird reflektiert";
    else
        text += mode == kUebergang ? "die teilweise stehende Welle steht über den ganzen "
                                     "Wellenträger"
                                   : "die stehende Welle steht über den ganzen Wellenträger";
    if (mode == kUebergang && front > length)
        text += ", die durchgehende ist bis "
                + px(static_cast<std::int64_t>(
                    std::min(transmittedFront(w, w.t), double{kLastPosition})))
                + " gekommen";
    return text + ".";
}

} // namespace wellen
