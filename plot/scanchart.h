#pragma once

#include <optional>
#include <vector>

#include "calc/domain.h"
#include "calc/numberformat.h"
#include "calc/sectionstate.h"
#include "plot/chart.h"

namespace plot {

// One plotted step of the 0.1 cm scan.
struct ScanPoint {
  float NRd = 0;
  float MRd = 0;
  modRun::Domain domain = modRun::Domain::Two;
};

// The scan's answer for the design force, when it reached it.
struct ScanAnswer {
  float Nd = 0;
  float MRd = 0;
};

// Every how many steps of the scan a point is plotted: a plot needs no more than about
// 20000 points to look smooth, and enormous sections take 12.5 steps per cm of h.
long long ScanPlotStride(const modRun::SectionInputs& inputs);

// The section's scan run to its ends, thinned by that stride; the first step of each
// scan is always kept.
std::vector<ScanPoint> ScanPoints(const modRun::SectionInputs& inputs);

// The chart of a section's 0.1 cm scan: its curve by domains, the design point with MRd
// as the window shows it, and two caption lines naming the section and the materials.
// Every number is in the user's format.
Chart ScanChart(const std::vector<ScanPoint>& points, const std::optional<ScanAnswer>& answer,
                const modRun::SectionInputs& inputs, float Ro, const modRun::NumberFormat& format);

}  // namespace plot
