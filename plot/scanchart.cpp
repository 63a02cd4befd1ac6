/*
 * Samples a section's 0.1 cm scan into plot points and charts them. ScanPlotStride keeps the count
 * near at most 20000 points. ScanPoints keeps every stride-th step and each step where the domain
 * changes. ScanChart turns these points into one curve split by domain name, then adds the design
 * point when there is an answer and two caption lines.
 */
#include "plot/scanchart.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "calc/calculate.h"
#include "calc/formatsignificant.h"
#include "calc/solvesection.h"
#include "plot/appendpoint.h"

namespace plot {

long long ScanPlotStride(const modRun::SectionInputs& inputs) {
  constexpr double kMostPoints = 20000;
  // Example: d + d' = 2000 cm gives 25000 steps and a stride of ceil(1.25) = 2.
  const double expectedSteps = (double{inputs.d} + inputs.dl) * 12.5;
  return std::max(1LL, static_cast<long long>(std::ceil(expectedSteps / kMostPoints)));
}

std::vector<ScanPoint> ScanPoints(const modRun::SectionInputs& inputs) {
  const long long stride = ScanPlotStride(inputs);
  std::vector<ScanPoint> points;
  long long step = 0;
  std::optional<modRun::Domain> lastDomain;
  modRun::TraceScans(inputs, [&](const modRun::SectionState& s, modRun::Domain domain) {
    // lastDomain starts empty, so the first step is kept. A domain change is kept whatever the
    // stride, so every domain's part of the curve has its boundary point.
    if (step % stride == 0 || domain != lastDomain) points.push_back({s.NRd, s.MRd, domain});
    lastDomain = domain;
    ++step;
  });
  return points;
}

Chart ScanChart(const std::vector<ScanPoint>& points, const std::optional<ScanAnswer>& answer,
                const modRun::SectionInputs& inputs, float Ro, const modRun::NumberFormat& format) {
  // Every number of the chart is written with significant digits in the user's format.
  const auto num = [&](float value) { return modRun::FormatSignificant(value, format); };
  const std::string step = num(0.1f);

  Curve curve{"passos de " + step + " cm", {}};
  for (const ScanPoint& p : points) {
    AppendPoint(curve, modRun::DomainName(p.domain), {p.NRd, p.MRd});
  }
  Chart chart;
  chart.curves.push_back(std::move(curve));
  if (answer) {
    // The design point is shown only when the scan reached Nd.
    chart.design = DesignPoint{answer->Nd, answer->MRd,
                               "Nd = " + num(answer->Nd) + " kN; MRd = " +
                                   modRun::FormatMRd(answer->MRd, format) + " kN·cm"};
  }
  chart.caption = {"Seção b = " + num(inputs.b) + " cm, d = " + num(inputs.d) +
                       " cm, d' = " + num(inputs.dl) + " cm; 4 barras de As1 = " + num(inputs.As1) +
                       " cm² (ρ = " + modRun::FormatRo(Ro, format) + " %)",
                   "Materiais: fcd = " + num(inputs.fcdMPa) + " MPa, fyd = " + num(inputs.fydMPa) +
                       " MPa; NBR 6118:2014, passos de " + step + " cm em x"};
  return chart;
}

}  // namespace plot
