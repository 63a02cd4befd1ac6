/*
 * Turns a part's blocks into plain text lines. PartLines visits each block in order with LinesOf,
 * which appends that block's lines to one shared vector, so the output keeps the blocks' order. A
 * table gives a header line only when its header has cells. Labels and legends that are empty are
 * skipped, and every figure ends with its caption line.
 */
#include "memorial/textlines.h"

#include <variant>

namespace memorial {
namespace {

// A separator goes in only once the line so far has text. An empty first cell therefore adds none:
// {"", "x"} gives "x", and a row with no cells gives an empty line.
std::string Joined(const std::vector<std::string>& cells) {
  std::string line;
  for (const std::string& cell : cells) {
    if (!line.empty()) line += " | ";
    line += cell;
  }
  return line;
}

struct LinesOf {
  std::vector<std::string>& lines;

  void operator()(const Heading& heading) const { lines.push_back(heading.text); }
  void operator()(const Paragraph& paragraph) const {
    lines.push_back(paragraph.bullet ? "• " + paragraph.text : paragraph.text);
  }
  void operator()(const Table& table) const {
    if (!table.header.empty()) lines.push_back(Joined(table.header));
    for (const Row& row : table.rows) lines.push_back(Joined(row.cells));
  }
  // The dimensions drawn are those of the list beside, which the lines give once.
  void operator()(const SectionFigure& figure) const {
    lines.insert(lines.end(), figure.beside.begin(), figure.beside.end());
    if (!figure.neutralAxisLabel.empty()) lines.push_back(figure.neutralAxisLabel);
    lines.push_back(figure.caption);
  }
  void operator()(const StrainFigure& figure) const {
    for (const StrainMark& mark : figure.marks) lines.push_back(mark.label);
    if (!figure.neutralAxisLabel.empty()) lines.push_back(figure.neutralAxisLabel);
    lines.push_back(figure.caption);
  }
  // The legend says what each curve and mark is, with its numbers.
  void operator()(const ContourFigure& figure) const {
    // Curves, axis capacities and marks are listed in that order. Each appears only when its
    // legend has text. The chart's own caption lines come before the figure's caption.
    for (const plot::ContourCurve& curve : figure.chart.curves) {
      if (!curve.legend.empty()) lines.push_back(curve.legend);
    }
    for (const plot::AxisCapacities& c : figure.chart.axisCapacities) {
      if (!c.legend.empty()) lines.push_back(c.legend);
    }
    for (const plot::ContourMark& mark : figure.chart.marks) {
      if (!mark.legend.empty()) lines.push_back(mark.legend);
    }
    lines.insert(lines.end(), figure.chart.caption.begin(), figure.chart.caption.end());
    lines.push_back(figure.caption);
  }
  void operator()(const ChartFigure& figure) const {
    // A chart adds its design's label only when it has a design.
    if (figure.chart.design) lines.push_back(figure.chart.design->label);
    lines.push_back(figure.caption);
  }
};

}  // namespace

std::vector<std::string> PartLines(const Part& part) {
  std::vector<std::string> lines;
  for (const Block& block : part.blocks) std::visit(LinesOf{lines}, block);
  return lines;
}

}  // namespace memorial
