#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/domain.h"
#include "calc/numberformat.h"

namespace cli {

// One step of the curve.
struct CurvePoint {
  float x = 0;
  float NRd = 0;
  float MRd = 0;
  modRun::Domain domain = modRun::Domain::Two;
};

// The design force and the moment of the step that solved it.
struct DesignPoint {
  float Nd = 0;
  float MRd = 0;
};

// An SVG plot of MRd (kN·cm) against NRd (kN): one coloured line per scan with a
// legend, labelled axes with 1-2-5 ticks in the locale's notation, the caption lines
// under the plot, and the design point marked and labelled when given.
std::string InteractionPlotSvg(const std::vector<CurvePoint>& curve,
                               const std::optional<DesignPoint>& design,
                               const std::vector<std::string>& caption,
                               const modRun::NumberFormat& format);

}  // namespace cli
