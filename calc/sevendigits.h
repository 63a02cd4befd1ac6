#pragma once

#include <string>

namespace modRun {

// A float's magnitude as 7 significant decimal digits (its own precision) and the power
// of ten of the first one: 317.8 gives "3178000" and 2.
struct SevenDigits {
  std::string digits;
  int exponent = 0;
};

// For a finite value; the sign is ignored.
SevenDigits SevenDigitsOf(float value);

}  // namespace modRun
