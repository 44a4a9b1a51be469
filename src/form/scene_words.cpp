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
    // No length, no share: this avoids a division by zero, and the empty text lets the sentence
    // around it read on.
    if (whole <= 0)
        return {};
    // Multiplied as a double, since whole numbers would cut the fraction to 0. Rounding comes
    // before the choice of words, so near values count too: 130 of 530 is 24.53 percent, rounds to
    // 25 and is told as a quarter.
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
        return fill(T(" (%1 % der Länge)"), {std::to_string(percent)});
    }
}

// Joins the places as one would read them aloud, with the unit once at the end: 100, 200 and 300
// become "100, 200 und 300 px".
std::string places(const std::vector<std::int32_t> &xs)
{
    std::string text;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // The test for the first place must come first: a single place is also the last one and
        // would otherwise get an "und" before it. The call of view() gives the branches a common
        // type, string_view.
        text += i == 0 ? std::string_view() : i + 1 == xs.size() ? T(" und ").view() : ", ";
        text += std::to_string(xs[i]);
    }
    return text + T(" px");
}

// Between two reflecting ends, how the waves stand, in words: the eigenmode, whether the swing
// grows, beats or has settled.
std::string swingWords(const WaveState &w)
{
    // A copy, so that w stays untouched whatever is done with it.
    Situation asked = w;
    // Read below as 0 for no eigenmode, else as its order, counted from 1.
    const int n = eigenmodeAt(asked);
    // The order is what a class is to find where the answers are hidden.
    const std::string mode
        = n == 0         ? std::string()
          : w.ausblenden ? std::string(T("Resonanz"))
                         : fill(T("Resonanz bei der %1. Eigenschwingung"), {std::to_string(n)});
    switch (swingOf(w, w.sourceTurnedAt)) {
    // Here mode is used as it is, so this case takes n > 0 for granted; the settling and settled
    // cases have a wording for n = 0 as well.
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

// Handles the letters a to z alone. A text that begins with an umlaut, which takes several bytes
// in UTF-8, or with a capital is returned unchanged.
std::string capitalized(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

} // namespace

// Finds the latest milestone the run has passed. The tests go from the last to the first, since a
// front that has come back to the start has also passed the end: with c = 5 and a length of 500
// the front is at 500 in step 100 (AtTheEnd) and at 1000 in step 200 (BackAtStart). A run that is
// over counts as RunOver wherever its front is.
Form::Milestone Form::milestone(const Situation &s)
{
    const EndMode mode = s.ende;
    const std::int64_t front = std::int64_t{s.c} * s.t;
    // Without an end there is nothing to reach or come back from, and the length must not be
    // compared with the front.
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
    // Each sentence begins with a space, because the result is put behind a finished description;
    // with no tool in use it stays empty.
    std::string text;
    const std::vector<int> probes = probePlaces(w);
    for (std::size_t i = 0; i < probes.size(); ++i)
        text += fill(T(" Messpunkt %1 bei %2."), {std::to_string(i + 1), px(probes[i])});
    if (w.massband) {
        // The two ends may be stored in either order. From 300 to 100 is told as 100 to 300, and
        // the length comes out as 200, not as -200.
        const int from = std::min(w.massbandVon, w.massbandBis);
        const int to = std::max(w.massbandVon, w.massbandBis);
        text += fill(T(" Maßband von %1 bis %2: %3"), {px(from), px(to), px(to - from)});
        // The wavelength is c times the steps per second, divided by the frequency, so the length
        // is divided by that: at 100 steps per second, c = 5 and 2.5 Hz it is 200 px, and 300 px
        // make 1.5 wavelengths. Left out where answers are hidden, as it would give the wavelength
        // away.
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

// Builds the description sentence by sentence in a fixed order: the end, the mode, the step, the
// waves, the nodes, the scale, the particle, the wavelength, the measuring tools. Once the waves
// go back and forth between two reflecting ends, a branch of its own tells the rest and returns
// early.
std::string Form::frameDescription() const
{
    // Taken from the scene as drawn, so that words and picture speak of the same step.
    const WaveState &w = drawn().state;
    const EndMode mode = w.ende;
    const std::int64_t front = std::int64_t{w.c} * w.t;
    const std::int64_t length = w.laenge;
    const double r = reflectionFactor(w);
    // The slower medium is the denser one. The word is used at a boundary alone, though it is
    // chosen for every mode.
    const std::string medium = w.c2 < w.c   ? T("ein dichteres")
                               : w.c2 > w.c ? T("ein dünneres")
                                            : T("ein gleiches");
    std::string text = mode == kFestesEnde  ? T("Festes Ende bei ") + px(length) + ". "
                       : mode == kLosesEnde ? T("Loses Ende bei ") + px(length) + ". "
                       : mode == kUebergang
                           ? fill(T("Übergang in %1 Medium bei %2, dort c₂ = %3 px/klick. "),
                                  {medium, px(length), std::to_string(w.c2)})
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
        // swingWords begins in lower case where German allows it, because progressText puts it in
        // the middle of a sentence; here it opens one.
        text += capitalized(swingWords(w)) + ". ";
        text += fill(T("Der Wellenträger schwingt bis %1 weit"), {px(largestSwing())});
        text += drawn().scale > 1
                    ? T(", gezeichnet im Maßstab 1 : ") + std::to_string(drawn().scale) + ". "
                    : ". ";
        if (w.knoten) {
            // The step at which the source turned is handed on, so that the marks fit the waves'
            // present course. A from beyond the length means that no standing wave has formed, and
            // the lists are not read.
            const StandingWaveMarks marks = standingWaveMarks(w, w.sourceTurnedAt);
            if (marks.from <= w.laenge)
                text += T("Knoten bei ") + places(marks.nodes) + T("; Bäuche bei ")
                        + places(marks.antinodes) + ". ";
            else if (!w.puls)
                text += T("Keine Knoten markiert: es steht noch keine stehende Welle. ");
        }
        if (!w.ausblenden)
            text += T("Wellenlänge ") + px(wavelengthTenths(frequencyTenths(w), w.c)) + ".";
        // Returns here because the sentences below tell of a single trip to the end and back,
        // which no longer describes waves that are reflected at both ends.
        return text + measuresDescription(w);
    }
    if (front == 0) {
        text += w.puls ? T("Der Erreger ruht noch. ") : T("Die Welle hat noch nicht begonnen. ");
    } else if (mode == kUnendlichLang || front < length) {
        // A share is told just where the medium has an end: with the front at 250 of 500, "(die
        // Hälfte der Länge)" follows the place. In the infinite medium the second placeholder is
        // filled with nothing.
        text += fill(w.puls ? T("Der Wellenberg läuft nach rechts, seine Front bei %1%2. ")
                            : T("Die einlaufende Welle ist bis %1 gekommen%2. "),
                     {px(front), mode == kUnendlichLang ? std::string() : share(front, length)});
    } else {
        text += std::string(w.puls ? T("Der Wellenberg") : T("Die einlaufende Welle"))
                + (mode == kUebergang ? T(" hat den Übergang erreicht. ")
                                      : T(" hat das Ende erreicht. "));
    }
    // Strictly greater: with the front exactly at the end, the wave has arrived but nothing has
    // gone back yet.
    if (mode != kUnendlichLang && front > length) {
        // The reflected front is the incoming one mirrored at the end. With a length of 500 and a
        // front of 700 it is at 300, having gone back 200 px, told as 40 % of the length. Past
        // 1000 both values stop, at 0 and at the full length, however long the run goes on.
        const std::int64_t back = std::max<std::int64_t>(2 * length - front, 0);
        text += fill(T("%1 ist %2 zurückgelaufen%3"),
                     {w.puls ? T("Der reflektierte Wellenberg") : T("Die reflektierte Welle"),
                      px(std::min(front - length, length)),
                      share(std::min(front - length, length), length)})
                + (back == 0 ? std::string(T(", bis zum Anfang. "))
                             : fill(T(", bis %1. "), {px(back)}));
        if (mode == kUebergang) {
            // r and tau are among the answers a class may be asked to find.
            const std::string factors
                = w.ausblenden ? std::string() : T(" (r = ") + germanNumber(r, 2) + ")";
            // The sign of r chooses the sentence: negative with a phase jump, positive without,
            // exactly 0 for no reflection.
            text += r < 0 ? T("Am dichteren Medium wird ein Teil mit Phasensprung reflektiert")
                                + factors + T(": ein Berg kommt als flacheres Tal zurück. ")
                    : r > 0 ? T("Am dünneren Medium wird ein Teil ohne Phasensprung reflektiert")
                                  + factors + T(": ein Berg kommt als flacherer Berg zurück. ")
                            : T("Zwischen gleichen Medien wird nichts reflektiert. ");
            // Limited to the last place of the picture before it becomes a whole number; the
            // fraction of a pixel is cut off.
            const auto reached = static_cast<std::int64_t>(
                std::min(transmittedFront(w, w.t), double{kLastPosition}));
            text += fill(T("%1%2 ist bis %3 gekommen. "),
                         {w.puls ? T("Der durchgehende Wellenberg") : T("Die durchgehende Welle"),
                          w.ausblenden ? std::string()
                                       : T(" (τ = ") + germanNumber(transmissionFactor(w), 2) + ")",
                          px(reached)});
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
        // When the reflected wave has reached the start, the standing wave covers the whole
        // medium; before that it reaches from the reflected front to the end, in the example above
        // from 300 px on.
        if (forms && back == 0)
            text += capitalized(
                fill(T("Über den ganzen Wellenträger hat sich %1 gebildet. "), {standing}));
        else if (forms)
            text += fill(T("Von %1 bis zum Ende bildet sich %2. "), {px(back), standing});
    }
    // Told where the nodes are switched on and there is an end to reflect. At a boundary the words
    // are minima and maxima, since a partly reflected wave does not cancel the incoming one fully.
    if (w.knoten && mode != kUnendlichLang) {
        const StandingWaveMarks marks = standingWaveMarks(w, w.sourceTurnedAt);
        if (w.puls)
            text += std::string(texts::kNoStandingWaveNote) + ". ";
        else if (marks.from <= w.laenge && mode == kUebergang)
            text += T("Minima bei ") + places(marks.nodes) + T("; Maxima bei ")
                    + places(marks.antinodes) + ". ";
        else if (marks.from <= w.laenge)
            text += T("Knoten bei ") + places(marks.nodes) + T("; Bäuche bei ")
                    + places(marks.antinodes) + ". ";
    }
    if (drawn().scale > 1)
        text += T("Gezeichnet im Maßstab 1 : ") + std::to_string(drawn().scale) + ". ";
    // Gets the whole scene, not just the state, because the particles are among the scene's marks.
    // It adds nothing when none are drawn.
    text += particleWords(drawn());
    if (!w.ausblenden) {
        text += T("Wellenlänge ") + px(wavelengthTenths(frequencyTenths(w), w.c)) + ".";
        if (mode == kUebergang)
            text += T(" Im zweiten Medium ") + px(secondWavelength(w)) + ".";
    }
    return text + measuresDescription(w);
}

// The sentence announced when a milestone is reached. It takes the milestone from the caller and
// the wording from the drawn state, so both should belong to the same run. Travelling is no event
// and gives an empty text.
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
            return fill(
                T("Die Welle erreicht den Übergang: r = %1 wird reflektiert, τ = %2 läuft "
                  "weiter."),
                {germanNumber(reflectionFactor(w), 2), germanNumber(transmissionFactor(w), 2)});
        // What is left here is a fixed or a loose end: the boundary is dealt with above, and
        // milestone does not report AtTheEnd for an infinite medium.
        return mode == kFestesEnde
                   ? T("Die Welle erreicht das feste Ende: Reflexion mit Phasensprung.")
                   : T("Die Welle erreicht das lose Ende: Reflexion ohne Phasensprung.");
    case Milestone::BackAtStart:
        // With a reflecting source the trip does not finish at the start, so this comes before the
        // sentences that treat it as the goal.
        if (bothEndsReflect(w))
            return T(
                "Am Erreger wird die Welle wieder reflektiert: die Wellen laufen hin und her.");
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
    // max_element gives the end iterator for an empty list, which must not be read; hence the
    // test.
    if (!lastSwings_.empty())
        return *std::max_element(lastSwings_.begin(), lastSwings_.end());
    const WaveState &w = drawn().state;
    const int last = hasEnd(w.ende) ? w.laenge : kLastPosition;
    // Absolute values are compared, so a trough of -40 counts more than a crest of 30. The loop
    // takes in the last place too, as a loose end swings farthest there.
    std::int32_t largest = 0;
    for (int x = 0; x <= last; ++x)
        largest = std::max(largest, std::abs(valuesAt(w, x).auslenkung));
    return largest;
}

// One short sentence on how far the run has come, the brief counterpart of frameDescription. The
// first matching case wins. With a length of 500, a front of 500 is still told as arriving, 700 as
// back at 300, and from 1000 on the finished state is told.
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
        text += fill(T("%1 ist bis %2 gekommen"), {what, px(front)});
    else if (front < 2 * length)
        text += fill(T("%1 ist bis %2 zurückgelaufen"),
                     {w.puls ? T("der reflektierte Wellenberg") : T("die reflektierte Welle"),
                      px(2 * length - front)});
    else if (w.puls)
        text += T("der reflektierte Wellenberg hat den Anfang erreicht");
    else if (mode == kUebergang && reflectionFactor(w) == 0.0)
        text += T("nichts wird reflektiert");
    else
        text += mode == kUebergang ? T("die teilweise stehende Welle steht über den ganzen "
                                       "Wellenträger")
                                   : T("die stehende Welle steht über den ganzen Wellenträger");
    // Added behind whichever case matched, because the transmitted wave runs on while the
    // reflected one goes back.
    if (mode == kUebergang && front > length)
        text += fill(T(", die durchgehende ist bis %1 gekommen"),
                     {px(static_cast<std::int64_t>(
                         std::min(transmittedFront(w, w.t), double{kLastPosition})))});
    // The pieces above carry no full stop, so that the part on the transmitted wave can follow
    // after a comma.
    return text + ".";
}

} // namespace wellen
