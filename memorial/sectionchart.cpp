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
  plot::DesignPoint point;
  point.Nd = column.Nd;
  // The curve is direction x's: an inclined plane's MRd is about another axis, so the
  // point shows what direction x alone resists.
  const bool alongX = check.capacity && check.capacity->u.s == 0 && check.capacity->u.c > 0;
  if (!alongX && check.uniaxial.xx) {
    point.MRd = *check.uniaxial.xx;
    point.label = Quantity(force, column.Nd, "kN", format) + "; " +
                  Quantity("MRd,xx", *check.uniaxial.xx, "kN·cm", format);
    point.legend = "direção x sozinha (" + force + ", MRd,xx)";
  } else if (check.capacity) {
    point.MRd = check.capacity->MRd;
    point.label = Quantity(force, column.Nd, "kN", format) + "; " +
                  Quantity("MRd", check.capacity->MRd, "kN·cm", format);
    point.legend = "ponto de cálculo (" + force + ", MRd)";
  } else {
    point.MRd = column.MdDesign;
    point.label = Quantity(force, column.Nd, "kN", format) + "; " +
                  Quantity("Md,cálc", column.MdDesign, "kN·cm", format);
    point.legend = "esforços de cálculo (" + force + ", Md,cálc), fora da curva";
  }
  chart.design = point;
  return {chart, format, caption};
}

}  // namespace memorial
