#pragma once

#include <vector>

#include "nbr/analysis/direction.h"
#include "nbr/section/section.h"

namespace nbr {

// Bars at one depth along the direction: `count` bars of `area`, `across` cm along the
// neutral line from the centroid (v = (−s, c)); rows of several bars only along an axis,
// where they sit symmetrically and `across` is 0.
struct BarRow {
  double depth = 0;
  double across = 0;
  int count = 1;
  double area = 0;
  double steel = 0;  // count · area, the row's whole area (kept: every plane's sum reads it)
};

// The section as a strain plane in direction u sees it: depths z measured from the most
// compressed corner (or face) along u.
struct SectionView {
  Direction u;
  bool alongAxis = true;
  double H = 0;      // depth of the section along u
  double d = 0;      // depth of the deepest bar
  double width = 0;  // along an axis: the face the plane compresses
  // Inclined: the chord across the section is linear in z between these depths, with the
  // length and the midpoint (along v) given at each.
  double chordDepths[4] = {0, 0, 0, 0};
  double chordLengths[4] = {0, 0, 0, 0};
  double chordMiddles[4] = {0, 0, 0, 0};
  // Per piece between those depths, the differences ChordAt interpolates with, found once
  // per view rather than at every node of every quadrature.
  double chordSpans[3] = {0, 0, 0};
  double chordLengthSteps[3] = {0, 0, 0};
  double chordMiddleSteps[3] = {0, 0, 0};
  std::vector<BarRow> rows;  // by depth
};

SectionView ViewOf(const Section& section, Direction u);
// The same view written into `view`, its rows' storage kept, from the section's bars
// (BarsOf) found once: a search over directions asks for a view at every step.
void ViewInto(const Section& section, const std::vector<Bar>& bars, Direction u, SectionView& view);

// The chord's length and midpoint (along v) at depth z, 0 ≤ z ≤ H (inclined views).
struct Chord {
  double length = 0;
  double middle = 0;
};
// Inline: the concrete's quadratures ask for it at every node of every root search's step.
inline Chord ChordAt(const SectionView& view, double z) {
  const int i = z > view.chordDepths[1] ? (z > view.chordDepths[2] ? 2 : 1) : 0;
  const double f = view.chordSpans[i] > 0 ? (z - view.chordDepths[i]) / view.chordSpans[i] : 0;
  return {view.chordLengths[i] + f * view.chordLengthSteps[i],
          view.chordMiddles[i] + f * view.chordMiddleSteps[i]};
}

}  // namespace nbr
