#pragma once

// The N-M interaction plot is described once, as a Chart: what is plotted, with no
// positions, fonts or pixels. LayOut (plot/layout.h) turns a chart, the user's number
// format and a page size into a Drawing (plot/drawing.h): a flat list of lines, texts
// and shapes in device-independent units. Both renderers draw that list and nothing
// else: SvgDocument (plot/svgwriter.h) for the command-line tool, and memorial::PaintPlot
// (memorial/plotpainter.h) with QPainter for the window, its PDF and its images. So the
// window and the tool cannot drift apart.

#include <optional>
#include <string>
#include <vector>

#include "plot/rgb.h"

namespace plot {

// A point of a curve: the resisting axial force (kN, compression positive) and the
// resisting moment (kN·cm).
struct ChartPoint {
  double N = 0;
  double M = 0;
};

// A run of consecutive points in one strain domain ("2", "3-4", "4a" …).
struct Segment {
  std::string domain;
  Rgb colour;
  std::vector<ChartPoint> points;
};

// One interaction curve, in the order of its points. The label names it in the legend
// when a chart holds more than one curve.
struct Curve {
  std::string label;
  std::vector<Segment> segments;
};

// The design force and the moment that resists it, marked on the plot.
struct DesignPoint {
  double Nd = 0;
  double MRd = 0;
  std::string label;  // shown beside the point, e.g. "Nd = 700 kN; MRd = 9668 kN·cm"
  std::string legend = "ponto de cálculo (Nd, MRd)";
};

// The moment the section resists at the design force, marked beside the demand when the
// design point is the demand (Nd, Md,cálc) rather than the capacity itself.
struct CapacityMark {
  double Nd = 0;
  double MRd = 0;
  std::string label;  // e.g. "MRd = 13612 kN·cm"
  std::string legend = "resistência (Nd, MRd)";
};

struct Chart {
  std::string title = "Curva de interação N–M da seção";
  std::string nTitle = "NRd (kN)";
  std::string mTitle = "MRd (kN·cm)";
  std::vector<Curve> curves;
  std::optional<DesignPoint> design;
  std::optional<CapacityMark> capacity;
  std::vector<std::string> caption;  // lines under the legend
};

}  // namespace plot
