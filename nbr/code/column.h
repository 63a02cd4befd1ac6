#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "nbr/code/detailing.h"
#include "nbr/code/findings.h"
#include "nbr/input/refusal.h"
#include "nbr/material/materials.h"
#include "nbr/section/section.h"

namespace nbr {

// How the section answers a demand in both directions: exactly (inclined neutral axis) or
// by the approximate interaction of 17.2.5.2.
enum class Interaction { Exact, Approximate };

// What a design may choose among: a layout or a diameter the user fixed, and the range of
// diameters searched (mm). Left empty, the design chooses freely.
struct DesignBounds {
  std::optional<Layout> layout;
  std::optional<double> diameterMm;
  std::optional<double> leastDiameterMm;
  std::optional<double> largestDiameterMm;
};

// A column as the user describes it, before the bars: cm, kN, kN·cm.
struct ColumnInput {
  double hx = 0;                          // along x; today's h = d + d'
  double hy = 0;                          // today's b
  std::optional<double> dl;               // d', from a face to the bar axes; else from the cover
  std::optional<double> cover;            // c, cm
  std::optional<int> environmentalClass;  // I to IV: the cover and the least class
  double Nd = 0;                          // compression positive
  double Mx = 0;                          // either sign
  std::optional<double> My;               // given (even 0): both directions are checked
  MaterialChoices materials;
  Layout layout;  // the bars of a check; a design searches
  double stirrupMm = kDefaultStirrup;
  double aggregateMm = kDefaultAggregate;
  Interaction interaction = Interaction::Exact;
  DesignBounds bounds;  // a design's choices fixed by the user; a check ignores them
};

// C25 and CA-50 where the user chose no concrete or no steel: the defaults of the tool and
// the dialog, in one place.
MaterialChoices WithDefaultMaterials(MaterialChoices choices);

// A column accepted for the check and the design: the design forces with γn, the minimum
// moments and the limits of the bar area.
struct PreparedColumn {
  Section section;  // barArea left at 0; dl as given, or 0 until the bar is known
  Materials materials;
  std::optional<double> dlGiven;
  std::optional<double> cover;  // c, from --cover or the environmental class
  std::optional<int> environmentalClass;
  double stirrupMm = kDefaultStirrup;
  double aggregateMm = kDefaultAggregate;
  Interaction interaction = Interaction::Exact;
  double gammaN = 1;
  double Nd = 0;             // γn·Nd
  double Mx = 0;             // γn·Mx
  std::optional<double> My;  // γn·My
  double M1dMin = 0;         // direction x, from γn·Nd
  double M1dMinY = 0;        // direction y
  double MdDesign = 0;       // max(|γn·Mx|, M1d,min): direction x alone
  double AsMin = 0;
  double AsMax = 0;
  std::vector<Warning> warnings;  // those that do not depend on the bars
  DesignBounds bounds;
};

inline bool BothDirections(const PreparedColumn& column) { return column.My.has_value(); }

// What the detailing rules need for a bar of φ mm in this column.
DetailingChoice DetailingChoiceFor(const PreparedColumn& column, double barMm);

// d' for a bar of φ mm: as given, or c + φt + φ/2.
double DlFor(const PreparedColumn& column, double barMm);

// Refuses numbers that are not finite or absurdly large, dimensions that are not positive,
// bars past the middle, bad materials, Nd ≤ 0, sections under 14 cm or 360 cm² and
// wall-like sections (one side more than 5 times the other).
std::variant<PreparedColumn, Refusal> PrepareColumn(const ColumnInput& input);

}  // namespace nbr
