/*
 * Picks a drawing scale by trying denominators from the smallest upward, so the first one that
 * fits gives the largest scale.
 */
#include "memorial/drawingscale.h"

#include <array>
#include <cmath>

namespace memorial {

double DrawingScale(double b, double h, double width, double height) {
  if (!(b > 0 && h > 0 && width > 0 && height > 0)) return 0;
  constexpr std::array<double, 4> kSteps{1, 2, 2.5, 5};
  double power = 1;
  // Fifteen decades reach up to 5 × 10^14; past that, 0 is returned.
  for (int decade = 0; decade < 15; ++decade, power *= 10) {
    for (const double step : kSteps) {
      // 1:2,5 is not a usual scale; 1:25 and 1:250 are.
      if (decade == 0 && step == 2.5) continue;
      const double n = step * power;
      if (b * kPointsPerCm / n <= width && h * kPointsPerCm / n <= height) return n;
    }
  }
  return 0;
}

}  // namespace memorial
