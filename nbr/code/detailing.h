#pragma once

#include <array>
#include <optional>
#include <vector>

#include "nbr/code/findings.h"
#include "nbr/section/section.h"

namespace nbr {

// Bars, stirrups and covers (NBR 6118:2014, 7.4, 18.2.4, 18.4). Lengths in cm, diameters
// in mm.

// The environmental classes I to IV (Table 7.2 for columns, Table 7.1 for the class).
inline constexpr int kEnvironmentalClasses = 4;
double NominalCover(int environmentalClass);          // cm
double MinimumConcreteClass(int environmentalClass);  // fck, MPa

inline constexpr std::array<double, 5> kStirrupDiameters{5, 6.3, 8, 10, 12.5};
inline constexpr double kDefaultStirrup = 5;     // mm
inline constexpr double kDefaultAggregate = 19;  // mm, brita 1

// The smallest stirrup of the list at least φ/4 and at least the one asked for; the one
// asked for itself when it is larger than the list.
double StirrupFor(double barMm, double askedMm);

// d' = c + φt + φ/2.
double CoverToAxis(double cover, double stirrupMm, double barMm);

// The largest stirrup spacing, in whole cm: min(20 cm, bmin, 12·φ; 24·φ for CA-25).
double StirrupSpacing(double smallestDimension, double barMm, double fykMPa);

// Bars that need a supplementary tie against buckling (18.2.4), per pair of faces: the
// stirrup protects the corners and the bars within 20·φt of a corner along a face, when
// that stretch holds at most two of them.
struct Ties {
  int alongX = 0;  // on the two faces of length hx
  int alongY = 0;  // on the two faces of length hy
};
Ties TiesOf(const Section& section, double stirrupMm);

// Spacings along the faces of length hx (direction x) and hy: between bar axes, and clear.
double AxisSpacing(const Section& section, bool alongX);

// What the detailing rules need beyond the section.
struct DetailingChoice {
  double barMm = 0;             // φ (from the area when only the area is known)
  double stirrupMm = 0;         // φt
  std::optional<double> cover;  // c, cm, when known
  double aggregateMm = kDefaultAggregate;
  std::optional<int> environmentalClass;
  double fckMPa = 0;
};

// Every detailing rule, held or not, in a fixed order.
std::vector<RuleOutcome> DetailingOutcomes(const Section& section, const DetailingChoice& choice);

}  // namespace nbr
