#pragma once

#include <string>
#include <vector>

#include "memorial/pagelayout.h"

class QPdfWriter;

namespace memorial {

// A PDF writer for A4 portrait pages without margins, so the pages' points are the
// paper's; the title and creator go into the document's information.
void SetUpA4(QPdfWriter& writer, const std::string& title, const std::string& creator);

// Paints the pages with PaintPlot, one PDF page each: text as text, drawings as vectors.
void PaintPages(QPdfWriter& writer, const std::vector<Page>& pages);

}  // namespace memorial
