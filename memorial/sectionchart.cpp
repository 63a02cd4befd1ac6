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
  // The curve is direction x's: an inclined plane's MRd is about another axis, so the
  // capacity shown beside the demand is what direction x alone resists.
  const bool alongX = check.capacity && check.capacity->u.s == 0 && check.capacity->u.c > 0;
  if (!alongX && check.capacity && check.uniaxial.xx) {
    chart.capacity = plot::CapacityMark{column.Nd, *check.uniaxial.xx,
                                        Quantity("MRd,xx", *check.uniaxial.xx, "kN·cm", format),
                                        "direção x sozinha (" + force + ", MRd,xx)"};
  } else if (check.capacity) {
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
