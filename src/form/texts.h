#pragma once

#include "form/front_end.h"
#include "model/situation.h"
#include "texts/texts.h"

#include <array>
#include <string>
#include <string_view>

namespace wellen {

/// A scroll bar of the layout: its range and start value (the situation's), its position in the
/// layout (FormCreate then moves it to the start value), the caption of its label before the
/// value, the unit after it, and what its tooltip and a screen reader say.
struct BarSpec
{
    int minimum;
    int maximum;
    int layoutPosition;
    int start;
    Text caption;     ///< the label's text before the value ("" for SB_speed)
    Text unit;        ///< after the value, in the label and the tooltip
    Text tooltip;     ///< before the value in the tooltip
    Text name;        ///< accessible name
    Text description; ///< accessible description; the range follows it
    Text descriptionEnd = {};
    Text valueUnit = {}; ///< after the value where a screen reader reads it
    /// For c: the value per second after it ("%1" the value times 100), in the tooltip and where
    /// a screen reader reads it, so that c = λ · f can be checked with the numbers on the screen.
    Text perSecond = {};
    Text valuePerSecond = {};
};

/// SB_f, SB_c and SB_speed.
const BarSpec &barSpec(ScrollBarId bar);

/// The label's caption for a value: "Frequenz : 10 Hz".
std::string barCaption(ScrollBarId bar, int value);
/// The tooltip for a value: "Frequenz: 10 Hz".
std::string barTooltip(ScrollBarId bar, int value);
/// The value as a screen reader reads it: "10 Hz", "20 px je Schritt", "150 ms Pause".
std::string barValueText(ScrollBarId bar, int value);
/// The accessible description with the range: "... in Hertz, von 5 bis 20".
std::string barDescription(ScrollBarId bar);

} // namespace wellen
