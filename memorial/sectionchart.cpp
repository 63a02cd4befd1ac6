#include "memorial/sectionchart.h"

#include "memorial/forcestable.h"
#include "memorial/quantities.h"
#include "plot/nbrcurve.h"

namespace memorial {

ChartFigure SectionChart(const nbr::CheckResult& check, const std::string& caption,
                         const modRun::NumberFormat& format) {
  const nbr::PreparedColumn& column = check.column;
  const std::string force = ForceName(column.gammaN);
  plot::Chart chart;
  chart.title.clear();  // the memorial's heading names it
  chart.curves.push_back(plot::NbrCurve(column.section, column.materials));
  // The demand as the design dialog marks it, and what the section resists beside it.
  plot::DesignPoint point;
  point.Nd = column.Nd;
  point.MRd = column.MdDesign;
  point.label = Quantity(force, column.Nd, "kN", format) + "; " +
                Quantity("Md,cálc", column.MdDesign, "kN·cm", format);
  point.legend = "ponto de cálculo (" + force + ", Md,cálc)";
  if (check.capacity) {
    chart.capacity = plot::CapacityMark{column.Nd, check.capacity->MRd,
                                        Quantity("MRd", check.capacity->MRd, "kN·cm", format),
                                        "resistência (" + force + ", MRd)"};
  } else {
    point.legend += ", fora da curva";
  }
  chart.design = point;
  return {chart, format, caption};
}

}  // namespace memorial
