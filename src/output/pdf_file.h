#pragma once

#include "picture/vector_picture.h"

#include <string>
#include <string_view>
#include <vector>

namespace wellen {

/// Pictures as the pages of a PDF document, each page the picture's size in points. Text is set
/// in the PDF's built-in Helvetica (Greek letters in its Symbol font), so the file needs no
/// fonts of its own and its text can be searched and copied.
std::string pdfFile(const std::vector<VectorPicture> &pages, std::string_view title);

} // namespace wellen
