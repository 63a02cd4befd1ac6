#pragma once

#include <optional>

namespace nbr {

// How a direction of the column is held, which decides M1d,A and αb (15.8.2).
enum class Support {
  Pinned,           // biapoiado: held at both ends, no significant loads along the height
  Cantilever,       // balanço: clamped at the base, free at the top
  TransverseLoads,  // held at both ends, with significant transverse loads along the height
};

// The approximate methods for the local second order (15.8.3.3).
enum class SecondOrderMethod {
  Curvature,  // approximate curvature (15.8.3.3.2)
  Stiffness,  // approximate stiffness κ (15.8.3.3.3)
};

enum class Axis { X, Y };

// One direction of the column: lengths in cm, first-order design moments in kN·cm, signed
// so that equal signs at the top and the base mean single curvature.
struct DirectionInput {
  double le = 0;  // effective length
  double top = 0;
  double base = 0;
  // Cantilever: the first-order moment at mid-height (when left out, the straight line
  // between the ends, as for a cantilever with no load along its height). Transverse
  // loads: the largest first-order moment along the height (required). Pinned: unused.
  std::optional<double> mid;
  Support support = Support::Pinned;
};

// A column as a member. Direction x runs along the side hx: its moment Mx = Nd·ex is
// resisted over the depth hx. Nd is the design compression (positive), fcd in kN/cm².
struct MemberInput {
  double hx = 0;
  double hy = 0;
  double Nd = 0;
  double fcd = 0;
  DirectionInput x;
  DirectionInput y;
  SecondOrderMethod method = SecondOrderMethod::Curvature;
  // γn multiplies Nd and every moment first (13.2.3); left out, it follows from the
  // smaller side.
  std::optional<double> gammaN;
};

}  // namespace nbr
