#include "form/texts.h"

#include "model/wave.h"

namespace wellen {

namespace {

// f in Hz; c in pixels per step, one step being 1/100 s; the pause after each frame in ms. The
// ranges and start values are the situation's; the layout's positions are those of the form.
constexpr std::array<BarSpec, 3> kBars{{
    {kFrequencyRange.minimum,
     kFrequencyRange.maximum,
     10,
     kFrequencyRange.start,
     T("Frequenz : "),
     T(" Hz"),
     T("Frequenz: "),
     T("Frequenz"),
     T("Frequenz der Erregerschwingung in Hertz"),
     {},
     T(" Hz")},
    {kSpeedRange.minimum,
     kSpeedRange.maximum,
     10,
     kSpeedRange.start,
     T("Ausbreitungsgeschwindigkeit : "),
     T(" px/klick"),
     T("Ausbreitungsgeschwindigkeit: "),
     T("Ausbreitungsgeschwindigkeit"),
     T("Weg der Welle pro Schritt in Pixeln"),
     {},
     T(" px je Schritt"),
     T(" = %1 px/s"),
     T(", %1 px je Sekunde")},
    {kPauseRange.minimum,
     kPauseRange.maximum,
     1,
     kPauseRange.start,
     {},
     T(" ms Pause je Bild"),
     T("Wiedergabegeschw.: "),
     T("Wiedergabegeschwindigkeit"),
     T("Pause nach jedem Bild in Millisekunden"),
     T("; größere Werte spielen langsamer ab"),
     T(" ms Pause")},
}};

} // namespace

const BarSpec &barSpec(ScrollBarId bar)
{
    // The enumerator's number is the row index, unchecked: the rows must stay in the order of
    // ScrollBarId.
    return kBars[static_cast<std::size_t>(bar)];
}

std::string barCaption(ScrollBarId bar, int value)
{
    const BarSpec &setting = barSpec(bar);
    return std::string(setting.caption) + std::to_string(value) + std::string(setting.unit);
}

namespace {

// " = 2000 px/s" after c's value; nothing for the others.
std::string perSecond(std::string_view pattern, int value)
{
    return pattern.empty() ? std::string()
                           : fill(pattern, {std::to_string(kStepsPerSecond * value)});
}

} // namespace

std::string barTooltip(ScrollBarId bar, int value)
{
    const BarSpec &setting = barSpec(bar);
    return std::string(setting.tooltip) + std::to_string(value) + std::string(setting.unit)
           + perSecond(setting.perSecond, value);
}

std::string barValueText(ScrollBarId bar, int value)
{
    const BarSpec &setting = barSpec(bar);
    return std::to_string(value) + std::string(setting.valueUnit)
           + perSecond(setting.valuePerSecond, value);
}

std::string barDescription(ScrollBarId bar)
{
    const BarSpec &setting = barSpec(bar);
    return fill(T("%1, von %2 bis %3%4"),
                {setting.description, std::to_string(setting.minimum),
                 std::to_string(setting.maximum), setting.descriptionEnd});
}

} // namespace wellen
