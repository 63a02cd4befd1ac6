/*
 * Computes stirrup and tie lengths in cm, each with two hooks and rounded up to a whole cm, and
 * the stirrups per lance.
 */
#include "detailing/stirrup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "nbr/code/anchorage.h"

namespace detailing {

double HookLength(double stirrupMm) {
  // The diameter goes from mm to cm: 5 mm gives max(2.5, 5) + 1.5·π·0.5 ≈ 7.36 cm.
  const double phi = stirrupMm / 10;
  return std::max(5 * phi, 5.0) + 1.5 * std::numbers::pi * phi;
}

double StirrupLength(double hx, double hy, double cover, double stirrupMm) {
  const double outline = 2 * (hx - 2 * cover) + 2 * (hy - 2 * cover);
  return nbr::RoundUpTo(outline + 2 * HookLength(stirrupMm), 1);
}

double TieLength(double width, double cover, double stirrupMm) {
  return nbr::RoundUpTo(width - 2 * cover + 2 * HookLength(stirrupMm), 1);
}

int StirrupCount(double L, double spacing) {
  return static_cast<int>(nbr::RoundUpTo(L / spacing, 1));
}

}  // namespace detailing
