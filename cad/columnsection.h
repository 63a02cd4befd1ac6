#pragma once

#include <string>
#include <vector>

#include "cad/primitives.h"

namespace cad {

// A column's cross-section as its detail draws it. Section coordinates as in nbr: cm from
// the centroid, x along hx, y along hy. The drawing puts hy across and hx upwards, the
// section's bottom-left corner at the origin.
struct SectionBar {
  double x = 0;
  double y = 0;
  double diameterMm = 0;
  std::size_t group = 0;  // the label it is listed under
};

// A supplementary tie: across hy at x = `at` (binding a bar of each face of length hx), or
// across hx at y = `at`.
struct SectionTie {
  bool acrossHy = true;
  double at = 0;
  double barDiameterMm = 0;  // of the bars it binds, to pass outside them
};

struct ColumnSection {
  double hx = 0;
  double hy = 0;
  std::vector<SectionBar> bars;
  std::vector<std::string> groupLabels;  // "6 N1 φ16", one per group
  double stirrupMm = 0;                  // none when 0
  double stirrupCover = 0;               // from a face to the stirrup's outer face, cm
  std::string stirrupLabel;              // "N3 φ5 c/15"
  std::vector<SectionTie> ties;
  std::string tieLabel;  // "grampos φ5 c/15"
  std::string title;     // "Seção 20 × 50"
};

// The section at 1:scale: the outline, every bar a circle at its true diameter, the
// stirrup at its cover with its hooks, the ties, hy dimensioned below and hx on the left,
// the labels on the right with a leader to a bar of each group, the title and the scale
// below. Texts are TextHeight(scale) high.
Drawing DrawColumnSection(const ColumnSection& section, double scale);

// "Seção 20 × 50": hy first, as the drawing shows it across.
std::string SectionTitle(double hy, double hx);

}  // namespace cad
