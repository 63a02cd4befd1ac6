#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cad/bounds.h"
#include "cad/primitives.h"
#include "detailing/pilardetail.h"

namespace cad {

// The parts of a pilar's detail, each in model space (cm) with texts for its scale.
struct PilarParts {
  Drawing elevation;              // at kElevationScale
  std::vector<Drawing> sections;  // at kSectionScale, bottom lance first
  Drawing barList;                // at kElevationScale, its top-left corner at the origin
};

PilarParts PilarPartsOf(const detailing::PilarDetail& detail);

// A pilar's parts drawn once, lance by lance, so that those of any run of its lances are put
// together without drawing them again: a pilar too tall for one sheet tries many runs.
struct PilarPieces {
  std::string name;
  std::vector<Drawing> elevations;  // lance i's part of the elevation, at its true level
  std::vector<Drawing> sections;    // lance i's cross-section, as in PilarParts
  std::vector<double> levels;       // each lance's base, then the last one's top (cm)
  double width = 0;                 // the widest lance's hy, which the slabs pass
  Drawing barList;
};
PilarPieces PilarPiecesOf(const detailing::PilarDetail& detail);

// What closes the elevation of lances [first, last), whose parts span `drawn`: the slab and
// level at the top, where the pilar is cut a note of the sheet after or before (the level
// of a cut is on both sides), and the title under everything.
Drawing ElevationEnds(const PilarPieces& pieces, std::size_t first, std::size_t last,
                      const std::optional<Box>& drawn);

// The parts of lances [first, last): the elevation of those lances at their true levels and
// its ends, their sections, and the bar list only `withBarList`.
PilarParts PartsOf(const PilarPieces& pieces, std::size_t first, std::size_t last,
                   bool withBarList);

// One pilar's detail in model space (cm), its three parts side by side, each with texts for
// the scale it is plotted at:
// - the elevation at 1:50, the first lance's base at the origin: the floors' levels and
//   names, each lance's outline (hy wide) and stirrups, beside it each mark's bars from
//   where they start to where they end, labelled "6 N2 φ16 C=345", the lap at each base
//   dimensioned, the stirrups labelled "16 N3 φ5 c/19 C=135" (and the ties);
// - the cross-section of each lance at 1:25, level with its lance, each group of bars
//   labelled with its mark;
// - the bar list as a table.
// The lances are drawn from the inputs the detail keeps. `sectionsEnlarged` 2 draws the sections as
// they show on paper beside the elevation (1:25 beside 1:50), for a screen; 1 keeps the model at
// its true size, as a CAD program reads it.
Drawing DrawPilar(const detailing::PilarDetail& detail, double sectionsEnlarged = 1);

// The cross-section of lance `i` with its marks, its bottom-left corner at the origin.
Drawing DrawLanceSection(const detailing::PilarDetailInput& input,
                         const detailing::PilarDetail& detail, std::size_t i);

}  // namespace cad
