#pragma once

#include <string>
#include <unordered_map>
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

// Paragraphs wrapped once for a whole document: every section's part repeats the
// method's paragraphs word for word. Only for one measure; bounded in size.
class WrappedParagraphs {
 public:
  const std::vector<std::string>& of(const std::string& text, double size, bool bold, double width,
                                     const TextWidth& measure);

 private:
  std::unordered_map<std::string, std::vector<std::string>> kept_;
};

// A part flowed onto pages from a new page: headings kept with what follows, paragraphs
// wrapped, tables continued on the next page under their header, figures and charts
// kept whole, under the room that `header` takes. The pages have no header or footer yet.
// `wrapped`, when given, keeps the paragraphs' lines for the next parts.
std::vector<Page> LayOutPart(const Part& part, const PageHeader& header, const TextWidth& measure,
                             WrappedParagraphs* wrapped = nullptr);

// Adds the header (the part's title, the author, the date and the program) and
// "página N de M" in the footer.
void DecoratePage(Page& page, const PageHeader& header, std::size_t number, std::size_t count,
                  const TextWidth& measure);

// The parts laid out one after the other, every page decorated; `common.title` is the
// document's, shown with each part's (PageTitle).
std::vector<Page> LayOutPages(const std::vector<Part>& parts, const PageHeader& common,
                              const TextWidth& measure);

}  // namespace memorial
