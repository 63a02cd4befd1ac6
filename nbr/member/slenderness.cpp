#include "nbr/member/slenderness.h"

#include <algorithm>
#include <cmath>

#include "nbr/code/coefficients.h"

namespace nbr {
namespace {

// |value|, positive when `value` has the sign of `reference` (a zero counts as positive).
double SameSignAs(double reference, double value) {
  return (reference < 0) == (value < 0) ? std::fabs(value) : -std::fabs(value);
}

}  // namespace

double Slenderness(double le, double h) { return le * std::sqrt(12.0) / h; }

FirstOrderMoments FirstOrderOf(Support support, double top, double base, double mid) {
  switch (support) {
    case Support::Pinned: {
      const bool topIsA = std::fabs(top) >= std::fabs(base);
      const double a = topIsA ? top : base;
      const double b = topIsA ? base : top;
      return {std::fabs(a), SameSignAs(a, b)};
    }
    case Support::Cantilever:
      return {std::fabs(base), SameSignAs(base, mid)};
    case Support::TransverseLoads:
      return {std::max({std::fabs(top), std::fabs(base), std::fabs(mid)}), 0};
  }
  return {};
}

double AlphaB(Support support, const FirstOrderMoments& m, double M1dMin) {
  // Below the minimum moment the minimum governs, and it is uniform along the height.
  if (m.M1dA < M1dMin || m.M1dA == 0) return 1;
  switch (support) {
    case Support::Pinned:
      return std::clamp(0.60 + 0.40 * m.other / m.M1dA, 0.40, 1.0);
    case Support::Cantilever:
      return std::clamp(0.80 + 0.20 * m.other / m.M1dA, 0.85, 1.0);
    case Support::TransverseLoads:
      return 1;
  }
  return 1;
}

double LimitSlenderness(double e1, double h, double alphaB) {
  return std::clamp((kLambda1Base + kLambda1PerEccentricity * e1 / h) / alphaB, kLambda1Lowest,
                    kLambda1Highest);
}

}  // namespace nbr
