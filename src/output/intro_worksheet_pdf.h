#pragma once

#include "picture/scene.h"

#include <string>

namespace wellen {

/// "Arbeitsblatt (Einstieg)" of the frame shown, as PDF: its two pages (intro_worksheet.h).
std::string introWorksheetPdf(const Scene &frame);
/// It shows the reflection at an end: it can be made only with a fixed or a free end.
bool introWorksheetPossible(const Situation &shown);

} // namespace wellen
