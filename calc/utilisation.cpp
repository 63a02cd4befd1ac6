/*
 * Divides |Md|, widened to double, by MRd under Checked and stores the quotient as a float; any
 * failure Checked records yields nullopt instead.
 */
#include "calc/utilisation.h"

#include <cmath>

#include "calc/checkedarithmetic.h"

namespace modRun {

std::optional<float> Utilisation(float Md, float MRd) {
  Checked<float> c;
  const float util = c.store(c.div(std::fabs(double{Md}), MRd));
  if (c.failed()) return std::nullopt;
  return util;
}

}  // namespace modRun
