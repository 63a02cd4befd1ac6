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

// The section drawn to scale: the rectangle, the four bars, the dimensions, the
// compressed face and the bending axis, with lines of data beside it.
struct SectionFigure {
  double b = 0;  // cm
  double h = 0;
  double d = 0;
  double dl = 0;
  std::optional<double> barDiameterMm;  // none without bars
  std::optional<double> neutralAxis;    // depth x, cm, drawn where it lies in the section
  std::string widthLabel;               // "b = 20 cm"
  std::string heightLabel;
  std::string coverLabel;
  std::string depthLabel;
  std::string neutralAxisLabel;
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

using Block = std::variant<Heading, Paragraph, Table, SectionFigure, StrainFigure, ChartFigure>;

// A part starts on a new page and names itself in the header of its pages.
struct Part {
  std::string title;
  std::vector<Block> blocks;
};

}  // namespace memorial
