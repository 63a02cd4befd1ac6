#pragma once

#include <variant>
#include <vector>

#include "nbr/findings.h"
#include "nbr/materials.h"
#include "nbr/refusal.h"
#include "nbr/section.h"

namespace nbr {

// A column as the user describes it, before the bars: cm, kN, kN·cm.
struct ColumnInput {
  double b = 0;
  double d = 0;
  double dl = 0;  // d', from a face to the bar axes
  double Nd = 0;  // compression positive
  double Md = 0;  // either sign
  MaterialChoices materials;
};

// A column accepted for the check and the design: the design forces with γn and the
// minimum moment, and the limits of the bar area.
struct PreparedColumn {
  Section section;  // As1 left at 0
  Materials materials;
  double gammaN = 1;
  double Nd = 0;        // γn·Nd
  double Md = 0;        // γn·Md
  double M1dMin = 0;    // from γn·Nd
  double MdDesign = 0;  // max(|γn·Md|, M1d,min)
  double AsMin = 0;
  double AsMax = 0;
  std::vector<Warning> warnings;  // those that do not depend on the bars
};

// Refuses numbers that are not finite or absurdly large, dimensions that are not
// positive, d ≤ d', bad materials, Nd ≤ 0 and sections under 14 cm or 360 cm².
std::variant<PreparedColumn, Refusal> PrepareColumn(const ColumnInput& input);

}  // namespace nbr
