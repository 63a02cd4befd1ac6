#pragma once

// Columns and an independent moment oracle shared by the NBR model's tests and its fuzz
// target.

#include <optional>
#include <variant>

#include "nbr/analysis/capacity.h"
#include "nbr/code/column.h"

namespace testdata {

// Today's b × h section with its four corner bars of As1, given by d = h − d'.
inline nbr::Section CornerBars(double b, double d, double dl, double As1) {
  return nbr::Section{d + dl, b, dl, {2, 2}, As1};
}

// A column with the window's materials and cover, as the command-line tool's defaults:
// fcd = 1.07 kN/cm², fyd = 43.48 kN/cm², d' = 5 cm.
inline nbr::ColumnInput WindowColumn(double b, double d, double Nd, double Md) {
  nbr::ColumnInput in;
  in.hx = d + 5;
  in.hy = b;
  in.dl = 5;
  in.Nd = Nd;
  in.Mx = Md;
  in.materials.fcdMPa = 10.7;
  in.materials.fydMPa = 434.8;
  return in;
}

// MRd of the column with a total bar area As, straight from the capacity; none when Nd
// passes NRd,max.
inline std::optional<double> MomentWith(const nbr::PreparedColumn& column, double As) {
  nbr::Section section = column.section;
  section.barArea = As / 4;
  const auto capacity = nbr::CapacityAt(section, column.materials, column.Nd);
  if (const auto* plane = std::get_if<nbr::PlaneResistance>(&capacity)) return plane->MRd;
  return std::nullopt;
}

}  // namespace testdata
