/*
 * Makes the PDF of the introductory worksheet from a frame's state, and decides by the situation's
 * ende whether one is possible.
 */
#include "output/intro_worksheet_pdf.h"

#include "output/pdf_file.h"
#include "picture/intro_worksheet.h"
#include "picture/worksheet.h"
#include "texts/texts.h"

namespace wellen {

std::string introWorksheetPdf(const Scene &frame)
{
    return pdfFile(introWorksheetPages(frame.state), texts::kIntroWorksheetTitle);
}

bool introWorksheetPossible(const Situation &shown)
{
    return worksheetPossible(shown.ende);
}

} // namespace wellen
