#pragma once

// Charts the plot tests lay out and draw: the worked section's scan, the same with a
// second curve over it, and odd ranges. Built here once so that the layout, SVG and
// QPainter tests look at the same pictures.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/numberformat.h"
#include "calc/solvesection.h"
#include "plot/appendpoint.h"
#include "plot/chart.h"
#include "plot/scanchart.h"

namespace testdata {

inline const modRun::NumberFormat kCommaFormat{",", "."};
inline const modRun::NumberFormat kPointFormat{".", ","};

// b = 20, d = 45, As1 = 2 under the window's materials, with the design point of
// Nd = 700 (MRd 9668) when `withDesign`.
inline plot::Chart Section20x45Chart(const modRun::NumberFormat& format, bool withDesign = true) {
  const modRun::SectionInputs inputs{10.7f, 434.8f, 20, 45, 5, 700, 2};
  std::vector<plot::ScanPoint> points;
  const modRun::Solution traced =
      modRun::TraceScans(inputs, [&](const modRun::SectionState& s, modRun::Domain domain) {
        points.push_back({s.NRd, s.MRd, domain});
      });
  std::optional<plot::ScanAnswer> answer;
  if (withDesign) {
    const modRun::Solution solved = modRun::SolveSection(inputs);
    answer = plot::ScanAnswer{inputs.Nd, solved.state.MRd};
  }
  return plot::ScanChart(points, answer, inputs, traced.state.Ro, format);
}

// The worked section with a second curve over it in the six domains of the full model
// (a made-up smooth curve of the same size).
inline plot::Chart TwoCurveChart(const modRun::NumberFormat& format) {
  plot::Chart chart = Section20x45Chart(format);
  plot::Curve full{"modelo completo", {}};
  for (int i = 0; i <= 300; ++i) {
    const double N = -320 + i * 5.0;
    const double M = std::max(0.0, 13000 * (1 - std::pow((N - 430) / 780, 2)));
    const char* domain = N < -150   ? "1"
                         : N < 160  ? "2"
                         : N < 420  ? "3"
                         : N < 800  ? "4"
                         : N < 1000 ? "4a"
                                    : "5";
    plot::AppendPoint(full, domain, {N, M});
  }
  chart.curves.push_back(std::move(full));
  return chart;
}

// One curve of small numbers, so that the tick labels need decimals.
inline plot::Chart SmallNumbersChart() {
  plot::Chart chart;
  plot::Curve curve{"pequena", {}};
  for (const auto& [N, M] : {std::pair{0.0, 0.01}, {0.03, 0.04}, {0.087, 0.013}}) {
    plot::AppendPoint(curve, "2", {N, M});
  }
  chart.curves.push_back(std::move(curve));
  chart.caption = {"Valores pequenos"};
  return chart;
}

// Moments of both signs and a design point far outside the curve.
inline plot::Chart BothSignsChart(const modRun::NumberFormat& format) {
  plot::Chart chart;
  plot::Curve curve{"assimétrica", {}};
  for (int i = 0; i <= 40; ++i) {
    const double N = -500 + i * 50.0;
    plot::AppendPoint(curve, i < 20 ? "2" : "3-4", {N, 3000 * std::sin(i / 6.0)});
  }
  chart.curves.push_back(std::move(curve));
  chart.design = plot::DesignPoint{2100, -4100, "Nd = 2100 kN; MRd = -4100 kN·cm"};
  chart.caption = {std::string("Passo ") + (format.decimal == "," ? "0,5" : "0.5")};
  return chart;
}

}  // namespace testdata
