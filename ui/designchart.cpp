#include "ui/designchart.h"

#include "calc/formatreadable.h"
#include "plot/nbrcurve.h"

namespace ui {

plot::Chart DesignChart(const nbr::DesignResult& design, const modRun::NumberFormat& format) {
  const auto number = [&format](double value) { return modRun::FormatReadable(value, format); };
  const nbr::PreparedColumn& column = design.column;
  nbr::Section section = column.section;
  std::string label;
  if (design.bars) {
    section = design.bars->check.column.section;
    label = std::to_string(design.bars->count) + " φ " + number(design.bars->diameterMm) + " mm";
  } else {
    // No bars to show: the most the rules allow, to show how far the point lies out.
    section.barArea = column.AsMax / nbr::BarCount(section.layout);
    label = "As,max = " + number(column.AsMax) + " cm²";
  }

  plot::Chart chart;
  chart.title.clear();  // the dialog names the plot
  plot::Curve curve = plot::NbrCurve(section, column.materials);
  curve.label = label;
  chart.curves.push_back(std::move(curve));

  const std::string force = column.gammaN > 1 ? "γn·Nd" : "Nd";
  chart.design = plot::DesignPoint{
      column.Nd, column.MdDesign,
      force + " = " + number(column.Nd) + " kN; Md,cálc = " + number(column.MdDesign) + " kN·cm",
      "ponto de cálculo (" + force + ", Md,cálc)"};
  chart.caption = {"Curva de " + label + " pelo modelo completo da NBR 6118"};
  return chart;
}

}  // namespace ui
