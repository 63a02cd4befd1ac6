#pragma once

// The Mx–My plot of a section at one axial force, described once like the N–M chart: the
// resisting contour, the minimum-moment ellipse and the demands, with no positions.
// LayOutContour (plot/contourlayout.h) turns it into a Drawing that the window, the
// memorial and the SVG writer all draw.

#include <string>
#include <vector>

#include "plot/rgb.h"

namespace plot {

// A pair of moments, kN·cm.
struct MomentPoint {
  double Mx = 0;
  double My = 0;
};

enum class ContourLine { Solid, Dashed };

// A closed curve: the last point joins the first.
struct ContourCurve {
  std::string legend;
  Rgb colour;
  ContourLine line = ContourLine::Solid;
  double width = 2;
  std::vector<MomentPoint> points;
};

// A demand, drawn as a dot with a short tag beside it; the legend says what it is.
struct ContourMark {
  MomentPoint at;
  std::string tag;     // beside the dot: "topo", "1"
  std::string legend;  // "topo: (1200; 800) kN·cm"
  Rgb colour;
  bool strong = false;  // the one that governs: a larger dot
};

// The capacity along each axis where it differs from the contour's: short bars across the
// axes at ±MRd,xx and ±MRd,yy.
struct AxisCapacities {
  double xx = 0;
  double yy = 0;
  std::string legend;
  Rgb colour;
};

struct ContourChart {
  std::string title;  // none by default: the window or the memorial names the plot
  std::string xTitle = "Mx (kN·cm)";
  std::string yTitle = "My (kN·cm)";
  std::vector<ContourCurve> curves;
  std::vector<ContourMark> marks;
  std::vector<AxisCapacities> axisCapacities;
  std::vector<std::string> caption;  // lines under the legend
};

}  // namespace plot
