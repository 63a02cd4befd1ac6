#pragma once

#include <string>
#include <vector>

#include "memorial/pagelayout.h"

class QPainter;
class QPdfWriter;

namespace memorial {

// A PDF writer for A4 portrait pages without margins, so the pages' points are the
// paper's; the title and creator go into the document's information.
void SetUpA4(QPdfWriter& writer, const std::string& title, const std::string& creator);

// Paints one page with PaintPlot on `painter`, which paints on `writer`: text as text,
// drawings as vectors. Every page after the first starts a new PDF page.
void PaintPage(QPainter& painter, QPdfWriter& writer, const Page& page, bool first);

}  // namespace memorial
