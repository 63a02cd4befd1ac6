#pragma once

#include <vector>

#include "memorial/document.h"
#include "memorial/pageheader.h"
#include "memorial/primitives.h"
#include "plot/drawing.h"

namespace memorial {

// A4 portrait in points.
inline constexpr double kA4Width = 595.276;
inline constexpr double kA4Height = 841.89;
// Where the flowed content goes: a wider margin on the left for binding.
inline constexpr double kContentLeft = 62.36;              // 22 mm
inline constexpr double kContentRight = kA4Width - 45.35;  // 16 mm
inline constexpr double kBodyTop = 78;  // under a header of one title and one author line
inline constexpr double kBodyBottom = 790;

// A chart laid out by plot/layout.h, scaled into a box of the page (points).
struct PlacedPlot {
  plot::Drawing drawing;
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// One A4 page: its primitives in points, y downwards, and the charts placed on it.
struct Page {
  plot::Drawing drawing;
  std::vector<PlacedPlot> plots;
};

// A part flowed onto pages from a new page: headings kept with what follows, paragraphs
// wrapped, tables continued on the next page under their header, figures and charts
// kept whole, under the room that `header` takes. The pages have no header or footer yet.
std::vector<Page> LayOutPart(const Part& part, const PageHeader& header, const TextWidth& measure);

// Adds the header (the part's title, the author, the date and the program) and
// "página N de M" in the footer.
void DecoratePage(Page& page, const PageHeader& header, std::size_t number, std::size_t count,
                  const TextWidth& measure);

// The parts laid out one after the other, every page decorated; `common.title` is the
// document's, shown with each part's (PageTitle).
std::vector<Page> LayOutPages(const std::vector<Part>& parts, const PageHeader& common,
                              const TextWidth& measure);

}  // namespace memorial
