#pragma once

#include "texts/catalog.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace wellen {

namespace texts {

/// The fine tuning of the generator, in steps of 0.1 Hz near a resonance.
inline constexpr Text kFineFrequency = T("Frequenz fein einstellen");
inline constexpr Text kFineFrequencyQuestion
    = T("Frequenz in Hz, auf 0,1 Hz genau (5 bis 20), z. B. 10,3:");
/// %1: what was typed.
inline constexpr Text kFineFrequencyRefused
    = T("„%1“ ist keine Frequenz von 5 bis 20 Hz in Schritten von 0,1 Hz.");
/// Said where the tenths do not count: nothing can resonate there.
inline constexpr Text kFineFrequencyNeedsSource
    = T("Frequenz fein einstellen: nur mit „Reflexion auch am Erreger“ an einem festen oder losen "
        "Ende, für eine Resonanz.");

} // namespace texts

/// A frequency given in tenths of a hertz as the texts show it: "10", with its tenths "10,3" (a
/// decimal point instead of the comma for a link, a file or wellen-frame). For people the
/// language's decimal mark.
inline std::string hertzText(std::int32_t tenths, char point = decimalMark())
{
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += point;
        text += static_cast<char>('0' + tenths % 10);
    }
    return text;
}

} // namespace wellen
