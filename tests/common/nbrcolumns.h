#pragma once

// Columns and an independent moment oracle shared by the NBR model's tests and its fuzz
// target.

#include <optional>
#include <variant>

#include "nbr/capacity.h"
#include "nbr/column.h"

namespace testdata {

// A column with the window's materials and cover, as the command-line tool's defaults:
// fcd = 1.07 kN/cm², fyd = 43.48 kN/cm², d' = 5 cm.
inline nbr::ColumnInput WindowColumn(double b, double d, double Nd, double Md) {
  nbr::ColumnInput in;
  in.b = b;
  in.d = d;
  in.dl = 5;
  in.Nd = Nd;
  in.Md = Md;
  in.materials.fcdMPa = 10.7;
  in.materials.fydMPa = 434.8;
  return in;
}

// MRd of the column with a total bar area As, straight from the capacity; none when Nd
// passes NRd,max.
inline std::optional<double> MomentWith(const nbr::PreparedColumn& column, double As) {
  nbr::Section section = column.section;
  section.As1 = As / 4;
  const auto capacity = nbr::CapacityAt(section, column.materials, column.Nd);
  if (const auto* plane = std::get_if<nbr::PlaneResistance>(&capacity)) return plane->MRd;
  return std::nullopt;
}

}  // namespace testdata
