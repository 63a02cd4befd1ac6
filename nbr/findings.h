#pragma once

namespace nbr {

// The rules a check verifies; each failure carries the value and the limit it broke.
enum class Rule {
  MomentCapacity,  // Md,design ≤ MRd
  ForceCapacity,   // Nd ≤ NRd,max
  MinimumSteel,    // As ≥ As,min
  MaximumSteel,    // As ≤ As,max
};

struct FailedRule {
  Rule rule = Rule::MomentCapacity;
  double value = 0;
  double limit = 0;
  double gammaN = 1;  // the factor already in Nd and Md, for the texts
};

// What deserves the user's attention without deciding the verdict.
enum class WarningKind {
  ConcreteBelowC20,         // value fck, limit 20 MPa
  BarSpacingOnWidth,        // value b − 2·d', limit min(2·bmin, 40 cm)
  BarSpacingOnDepth,        // value d − d', same limit
  BarBelowMinimumDiameter,  // value φ of As1 in mm, limit 10 mm
  BarAboveMaximumDiameter,  // value φ of As1 in mm, limit bmin/8 in mm
  MaximumSteelConvention,   // value 4 %, limit the standard's 8 %: a note
};

struct Warning {
  WarningKind kind = WarningKind::ConcreteBelowC20;
  double value = 0;
  double limit = 0;
};

}  // namespace nbr
