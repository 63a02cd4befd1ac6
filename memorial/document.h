#pragma once

// What the memorial says, before any page exists: parts made of blocks. The content
// builders decide every word and number here; the page layout only places them, and the
// text lines only list them, so the PDF and the lines cannot say different things.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/numberformat.h"
#include "plot/chart.h"
#include "plot/contourchart.h"

namespace memorial {

enum class HeadingLevel {
  Part,  // the part's own title
  Item,  // a numbered item of the part
  Sub,   // a title within an item, e.g. over a second table
};

struct Heading {
  std::string text;
  HeadingLevel level = HeadingLevel::Item;
};

enum class TextStyle {
  Body,
  Note,     // smaller, for remarks under a table
  Strong,   // bold, for a result
  Failure,  // bold in red, for what does not hold
};

struct Paragraph {
  std::string text;
  TextStyle style = TextStyle::Body;
  bool bullet = false;
  // On the same page as the start of the block after it, as a sentence that introduces a
  // table.
  bool keepWithNext = false;
};

enum class Align { Left, Right };

enum class RowStyle { Normal, Strong, Failure };

struct Row {
  std::vector<std::string> cells;
  RowStyle style = RowStyle::Normal;
};

// A table whose rows may continue on the next page under a repeated header.
struct Table {
  std::vector<std::string> header;  // empty for a list of quantities
  std::vector<Align> align;         // one per column
  std::vector<Row> rows;
};

// A bar's axis in the section, cm from the centroid: x along hx (to the right on the page),
// y along hy (up), as in the building's plan.
struct FigureBar {
  double x = 0;
  double y = 0;
};

// The strain plane's neutral line: u = (c, s) points to the compressed side (x along hx, y
// along hy) and the line lies `depth` cm from the most compressed corner along u.
struct FigurePlane {
  double c = 1;
  double s = 0;
  double depth = 0;
};

// The section drawn to scale as in the building's plan: the rectangle hx wide and hy tall
// with the axes x (right) and y (up) from its centroid, every bar, the stirrup and its
// cover, the dimensions, and under a plane its compressed zone and neutral line, with
// lines of data beside it. d and d' are measured from the face at +x, which Mx
// compresses.
struct SectionFigure {
  double b = 0;  // hy, cm, up the page
  double h = 0;  // hx, cm, across
  double d = 0;
  double dl = 0;
  std::optional<double> barDiameterMm;  // none without bars
  std::vector<FigureBar> bars;
  // The stirrup's outer face at `cover` cm from the faces, φt mm thick; none when the bars
  // leave no room for one.
  std::optional<double> cover;
  double stirrupMm = 0;
  std::optional<FigurePlane> plane;  // drawn where its neutral line crosses the section
  std::string hyLabel;               // "hy = 20 cm"
  std::string hxLabel;
  std::string coverLabel;  // d'
  std::string depthLabel;
  std::string stirrupCoverLabel;  // "c = 2,5 cm"
  std::string neutralAxisLabel;
  bool scaleLabel = true;  // "escala 1:20": on paper, not on a screen
  std::vector<std::string> beside;
  std::string caption;
};

// One marked depth of the strain diagram.
struct StrainMark {
  double depth = 0;  // cm from the top
  double strain = 0;
  std::string label;  // "ε = 3,05 ‰"
};

// The strains of the plane over the depth, compression to the right, with the fibres
// and bars marked.
struct StrainFigure {
  double h = 0;
  std::vector<StrainMark> marks;  // the top, the bars, the bottom
  std::optional<double> neutralAxis;
  std::string neutralAxisLabel;
  std::string caption;
};

struct ChartFigure {
  plot::Chart chart;
  modRun::NumberFormat format;
  std::string caption;
};

// The Mx–My plot at the design force: the contour, the demands, the minimum envelope.
struct ContourFigure {
  plot::ContourChart chart;
  modRun::NumberFormat format;
  std::string caption;
};

using Block = std::variant<Heading, Paragraph, Table, SectionFigure, StrainFigure, ChartFigure,
                           ContourFigure>;

// A part starts on a new page and names itself in the header of its pages.
struct Part {
  std::string title;
  std::vector<Block> blocks;
};

}  // namespace memorial
