#include "form/texts.h"

namespace wellen {

namespace {

// f in Hz; c in pixels per step, one step being 1/100 s; the pause after each frame in ms. The
// ranges and start values are the situation's; the layout's positions are those of the form.
constexpr std::array<BarSpec, 3> kBars{{
    {kFrequencyRange.minimum,
     kFrequencyRange.maximum,
     10,
     kFrequencyRange.start,
     "Frequenz : ",
     " Hz",
     "Frequenz: ",
     "Frequenz",
     "Frequenz der Erregerschwingung in Hertz",
     {},
     " Hz"},
    {kSpeedRange.minimum,
     kSpeedRange.maximum,
     10,
     kSpeedRange.start,
     "Ausbreitungsgeschwindigkeit : ",
     " px/klick",
     "Ausbreitungsgeschwindigkeit: ",
     "Ausbreitungsgeschwindigkeit",
     "Weg der Welle pro Schritt in Pixeln",
     {},
     " px je Schritt"},
    {kPauseRange.minimum, kPauseRange.maximum, 1, kPauseRange.start, "", " ms Pause je Bild",
     "Wiedergabegeschw.: ", "Wiedergabegeschwindigkeit", "Pause nach jedem Bild in Millisekunden",
     "; größere Werte spielen langsamer ab", " ms Pause"},
}};

} // namespace

const BarSpec &barSpec(ScrollBarId bar)
{
    return kBars[static_cast<std::size_t>(bar)];
}

std::string barCaption(ScrollBarId bar, int value)
{
    const BarSpec &setting = barSpec(bar);
    return std::string(setting.caption) + std::to_string(value) + std::string(setting.unit);
}

std::string barTooltip(ScrollBarId bar, int value)
{
    const BarSpec &setting = barSpec(bar);
    return std::string(setting.tooltip) + std::to_string(value) + std::string(setting.unit);
}

std::string barValueText(ScrollBarId bar, int value)
{
    return std::to_string(value) + std::string(barSpec(bar).valueUnit);
}

std::string barDescription(ScrollBarId bar)
{
    const BarSpec &setting = barSpec(bar);
    return std::string(setting.description) + ", von " + std::to_string(setting.minimum) + " bis "
           + std::to_string(setting.maximum) + std::string(setting.descriptionEnd);
}

} // namespace wellen
