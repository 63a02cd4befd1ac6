#pragma once

#include <cmath>
#include <numbers>

namespace nbr {

// The direction u = (c, s) of a strain plane's gradient, pointing to the compressed side:
// β = 0 compresses the face x = +hx/2 (moment Mx), β = π/2 the face y = +hy/2 (My).
struct Direction {
  double c = 1;
  double s = 0;
};

// Along an axis the cosine and sine are exact zeros and ones, so the uniaxial model is
// today's to the bit.
inline Direction DirectionAt(double beta) {
  constexpr double kQuarter = std::numbers::pi / 2;
  if (beta == 0) return {1, 0};
  if (beta == kQuarter) return {0, 1};
  if (beta == 2 * kQuarter) return {-1, 0};
  if (beta == 3 * kQuarter || beta == -kQuarter) return {0, -1};
  return {std::cos(beta), std::sin(beta)};
}

inline bool IsAlongAxis(const Direction& u) { return u.c == 0 || u.s == 0; }

}  // namespace nbr
