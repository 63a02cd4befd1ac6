#pragma once

#include <string>

#include "cad/primitives.h"

namespace cad {

// A dimension on PIL-COTAS from `from` to `to` (a horizontal or a vertical line): slanted
// ticks at its ends, extension lines from the object's points, the value `th` high above a
// horizontal line or left of a vertical one, reading upwards.
void AddDimension(Drawing& d, Point from, Point to, Point objectFrom, Point objectTo,
                  const std::string& value, double th);

}  // namespace cad
