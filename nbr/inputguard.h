#pragma once

#include <cmath>
#include <optional>

#include "nbr/refusal.h"

namespace nbr {

// No real column comes near this in any of our units (cm, cm², kN, kN·cm, MPa); below it
// no product the model forms can overflow a double.
inline constexpr double kScaleLimit = 1e12;

// A refusal for a value that is not a finite number of sensible size.
inline std::optional<Refusal> GuardNumber(Field field, double value) {
  if (!std::isfinite(value)) return Refusal{RefusalReason::NotFinite, field, 0, 0, {}};
  if (std::fabs(value) > kScaleLimit) {
    return Refusal{RefusalReason::OutOfScale, field, value, kScaleLimit, {}};
  }
  return std::nullopt;
}

}  // namespace nbr
