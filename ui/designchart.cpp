/*
 * Builds the N–M chart for a design or a check. Both entry points choose a section and a curve
 * label and pass them to ChartOf, which adds that section's curve and the design point. When a
 * design found no bars, the section gets the largest allowed steel area spread evenly over its
 * bars, so a curve still shows.
 */
#include "ui/designchart.h"

#include <cmath>
#include <string>

#include "calc/formatreadable.h"
#include "plot/nbrcurve.h"

namespace ui {
namespace {

plot::Chart ChartOf(const nbr::Section& section, const nbr::PreparedColumn& column,
                    const std::string& label, const modRun::NumberFormat& format) {
  const auto number = [&format](double value) { return modRun::FormatReadable(value, format); };
  plot::Chart chart;
  chart.title.clear();  // the dialog names the plot
  plot::Curve curve = plot::NbrCurve(section, column.materials);
  curve.label = label;
  chart.curves.push_back(std::move(curve));

  // The force is written with γn only when that factor is above 1.
  const std::string force = column.gammaN > 1 ? "γn·Nd" : "Nd";
  const bool both = nbr::BothDirections(column);
  // With both directions checked, the point uses |Mx|; otherwise it uses the design moment
  // MdDesign.
  const double moment = both ? std::fabs(column.Mx) : column.MdDesign;
  const std::string name = both ? (column.gammaN > 1 ? "γn·|Mx|" : "|Mx|") : "Md,cálc";
  chart.design = plot::DesignPoint{
      column.Nd, moment,
      force + " = " + number(column.Nd) + " kN; " + name + " = " + number(moment) + " kN·cm",
      "ponto de cálculo (" + force + ", " + name + ")"};
  chart.caption = {"Curva de " + label + " pelo modelo completo da NBR 6118, direção x"};
  return chart;
}

std::string BarsLabel(int count, double diameterMm, const modRun::NumberFormat& format) {
  return std::to_string(count) + " φ " + modRun::FormatReadable(diameterMm, format) + " mm";
}

}  // namespace

plot::Chart DesignChart(const nbr::DesignResult& design, const modRun::NumberFormat& format) {
  const nbr::PreparedColumn& column = design.column;
  if (design.bars) {
    return ChartOf(design.bars->check.column.section, column,
                   BarsLabel(design.bars->count, design.bars->diameterMm, format), format);
  }
  // No bars to show: the most the rules allow, to show how far the point lies out.
  nbr::Section section = column.section;
  // Each bar gets an equal share of AsMax; for example, an AsMax of 12 cm² over 8 bars gives 1.5
  // cm² per bar.
  section.barArea = column.AsMax / nbr::BarCount(section.layout);
  return ChartOf(section, column,
                 "As,max = " + modRun::FormatReadable(column.AsMax, format) + " cm²", format);
}

plot::Chart CheckChart(const nbr::CheckResult& check, const modRun::NumberFormat& format) {
  const nbr::Section& section = check.column.section;
  return ChartOf(section, check.column,
                 BarsLabel(nbr::BarCount(section.layout), check.barMm, format), format);
}

}  // namespace ui
