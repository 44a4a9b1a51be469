// The fine tuning of the generator: near a resonance f in tenths of a hertz, so that an
// eigenfrequency f_n = n c / (2 L) that is no whole number can be hit. The scroll bar keeps its
// whole positions and stands at the frequency's whole part; a move of it sets a whole f again.

#include "form/fine_tuning.h"
#include "form/form.h"
#include "form/printable.h"
#include "texts/fine_frequency.h"

#include <algorithm>

namespace wellen {

std::int32_t Form::tenthsNow() const
{
    Situation now = s;
    now.ende = endMode();
    return frequencyTenths(now);
}

void Form::tuneFinely(std::int32_t tenths)
{
    Situation now = s;
    now.ende = endMode();
    if (!tunesFinely(now))
        return front_.showNote(std::string(texts::kFineFrequencyNeedsSource));
    tenths = std::clamp(tenths, kFrequencyTenthsRange.minimum, kFrequencyTenthsRange.maximum);
    if (tenths == frequencyTenths(now))
        return;
    // As a turn of the scroll bar: the source sends the new frequency from this step on.
    history_.turn(s, tenths);
    s.f = tenths / kTenthsPerHertz;
    s.zehntel = tenths % kTenthsPerHertz;
    tuning_ = true;
    front_.setPosition(ScrollBarId::SB_f, s.f);
    tuning_ = false;
    showFrequency();
    followEigenmode();
}

// "Frequenz fein einstellen …": "10,3" or "10.3"; what cannot be taken is said, and asked again
// with what was typed, so that nothing is lost.
void Form::askFineFrequency()
{
    Situation now = s;
    now.ende = endMode();
    if (!tunesFinely(now))
        return front_.showNote(std::string(texts::kFineFrequencyNeedsSource));
    const std::string title(texts::kFineFrequency);
    std::string question(texts::kFineFrequencyQuestion);
    std::string offered = hertzText(frequencyTenths(now));
    for (;;) {
        const std::optional<std::string> answer = front_.askText(title, question, offered);
        if (!answer)
            return;
        const std::optional<std::int64_t> tenths = readFrequencyTenths(*answer);
        if (tenths && kFrequencyTenthsRange.holds(*tenths))
            return tuneFinely(static_cast<std::int32_t>(*tenths));
        offered = *answer;
        question = fill(texts::kFineFrequencyRefused, {printable(offered, 24)}) + " "
                   + std::string(texts::kFineFrequencyQuestion);
    }
}

// With the source not reflecting (or the medium too short for a resonance, or a single crest)
// f is the scroll bar's whole f again.
void Form::forgetTenthsUnlessResonant(EndMode mode, Direction direction)
{
    if (s.zehntel == 0)
        return;
    Situation now = s;
    now.ende = mode;
    now.richtung = direction;
    if (tunesFinely(now))
        return;
    s.zehntel = 0;
    showFrequency();
}

} // namespace wellen
