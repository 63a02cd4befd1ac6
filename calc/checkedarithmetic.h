#pragma once

#include <cfloat>
#include <cmath>

namespace modRun {

// Stores double results into the working width and remembers the first failure
// (division by zero, overflow, not finite), so the formulas read as written and the
// caller checks once per step.
template <typename Real>
class Checked {
 public:
  Real store(double v);

  double div(double numerator, double denominator) {
    if (denominator == 0) {
      failed_ = true;
      return 0;
    }
    return numerator / denominator;
  }

  bool failed() const { return failed_; }

 private:
  bool failed_ = false;
};

template <>
inline float Checked<float>::store(double v) {
  // Doubles at or beyond the midpoint between FLT_MAX and 2^128 round to infinity.
  constexpr double kOverflow = 0x1.ffffffp127;
  if (!std::isfinite(v) || std::fabs(v) >= kOverflow) {
    failed_ = true;
    return 0;
  }
  // Between FLT_MAX and the midpoint the cast itself would be undefined behaviour.
  if (std::fabs(v) > FLT_MAX) return v > 0 ? FLT_MAX : -FLT_MAX;
  return static_cast<float>(v);
}

template <>
inline double Checked<double>::store(double v) {
  if (!std::isfinite(v)) {
    failed_ = true;
    return 0;
  }
  return v;
}

}  // namespace modRun
