#pragma once

#include <cmath>
#include <optional>

#include "nbr/input/refusal.h"

namespace nbr {

// No real column comes near these sizes in any of our units (cm, cm², kN, kN·cm, MPa).
// Within them no product the model forms overflows a double, and none falls among the
// subnormal numbers, where the root searches could no longer reach their precision.
inline constexpr double kLargestValue = 1e12;
inline constexpr double kSmallestValue = 1e-6;

// Md and As1 may be zero, and any smaller size is as harmless there: the moment gives
// way to the minimum moment, the bars to the concrete. Elsewhere a size below the
// smallest is refused, as zero is.
inline bool MayBeZero(Field field) { return field == Field::Md || field == Field::As1; }

// A refusal for a value that is not a finite number of sensible size (zero is sensible
// here; whether it is allowed is the caller's rule).
inline std::optional<Refusal> GuardNumber(Field field, double value) {
  if (!std::isfinite(value)) return Refusal{RefusalReason::NotFinite, field, 0, 0, {}};
  const double size = std::fabs(value);
  if (size > kLargestValue) {
    return Refusal{RefusalReason::OutOfScale, field, value, kLargestValue, {}};
  }
  if (size > 0 && size < kSmallestValue && !MayBeZero(field)) {
    return Refusal{RefusalReason::OutOfScale, field, value, kSmallestValue, {}};
  }
  return std::nullopt;
}

}  // namespace nbr
