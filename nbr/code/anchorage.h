#pragma once

#include <optional>

#include "nbr/material/materials.h"

namespace nbr {

// Bond, anchorage and laps of straight vertical bars (NBR 6118:2014, 8.2.5, 9.3 to 9.5).
// Strengths in MPa, lengths in cm, diameters in mm. Each value keeps the inputs of its
// formula, so a memorial can print the numbers as well as the result.

// The bar's surface, from its steel: η1 (9.3.2.1).
enum class BarSurface {
  Smooth,    // CA-25, η1 = 1,0
  Indented,  // CA-60, η1 = 1,4
  Ribbed,    // CA-50, η1 = 2,25
};

double Eta1(BarSurface surface);
// The surface of the grades of NBR 7480 by fyk (250, 500, 600 MPa); none for another fyk.
std::optional<BarSurface> SurfaceOfFyk(double fykMPa);

// fct,m = 0,3·fck^(2/3) up to C50, 2,12·ln(1 + 0,11·fck) above (8.2.5).
double MeanTensileStrength(double fckMPa);

// One bar in its concrete: what bond and anchorage depend on.
struct BondInput {
  double fckMPa = 0;
  double gammaC = kDefaultGammaC;
  double fykMPa = 500;
  double gammaS = kDefaultGammaS;
  BarSurface surface = BarSurface::Ribbed;
  double barMm = 0;
};

// fbd = η1·η2·η3·fctd, fctd = 0,7·fct,m/γc (9.3.2.1). η2 = 1: vertical bars are in good
// bond (9.3.1 a). η3 = 1 below φ 32, (132 − φ)/100 from 32.
struct BondStrength {
  double fckMPa = 0;
  double fctm = 0;
  double gammaC = 0;
  double fctd = 0;
  double eta1 = 0;
  double eta2 = 1;
  double eta3 = 0;
  double fbd = 0;
};
BondStrength BondStrengthOf(const BondInput& input);

// ℓb = (φ/4)·(fyd/fbd) ≥ 25φ (9.4.2.4).
struct BasicAnchorage {
  BondStrength bond;
  double barMm = 0;
  double fyd = 0;      // MPa
  double byBond = 0;   // (φ/4)·(fyd/fbd)
  double minimum = 0;  // 25φ
  double lb = 0;       // the larger
};
BasicAnchorage BasicAnchorageOf(const BondInput& input);

// ℓb,nec = α·ℓb·As,calc/As,ef ≥ max(0,3·ℓb; 10φ; 10 cm) (9.4.2.5): α = 1 for straight
// bars, and As,calc/As,ef taken as 1, the safe side.
struct NecessaryAnchorage {
  BasicAnchorage basic;
  double alpha = 1;
  double areaRatio = 1;  // As,calc/As,ef
  double computed = 0;   // α·ℓb·As,calc/As,ef
  double fromLb = 0;     // 0,3·ℓb
  double fromBar = 0;    // 10φ
  double absolute = 10;  // cm
  double lbNec = 0;      // the largest
};
NecessaryAnchorage NecessaryAnchorageOf(const BondInput& input);

// The largest bar that may be lapped (9.5.2.1); above it only a mechanical splice.
inline constexpr double kLargestLappedBar = 32;
// Laps and anchorages are given in whole 5 cm.
inline constexpr double kLapStep = 5;

enum class LapKind { Compression, Tension };

// A lap with every bar spliced at one section.
//  Compression (9.5.2.3): ℓ0c = ℓb,nec ≥ max(0,6·ℓb; 15φ; 20 cm).
//  Tension (9.5.2.2): ℓ0t = α0t·ℓb,nec ≥ max(0,3·α0t·ℓb; 15φ; 20 cm), α0t = 2,0 for more
//  than 50 % of the bars spliced at one section (Table 9.4).
struct Lap {
  LapKind kind = LapKind::Compression;
  NecessaryAnchorage anchorage;
  double alpha0t = 1;    // 2,0 in tension, 1 in compression
  double computed = 0;   // α0t·ℓb,nec
  double fromLb = 0;     // 0,6·ℓb, or 0,3·α0t·ℓb in tension
  double fromBar = 0;    // 15φ
  double absolute = 20;  // cm
  double exact = 0;      // the largest
  double length = 0;     // rounded up to 5 cm
};
// None for a bar above φ 32, which cannot be lapped.
std::optional<Lap> LapOf(const BondInput& input, LapKind kind);

// A length rounded up to whole steps (cm); a value a hair above a whole step, from the
// arithmetic, stays on it.
double RoundUpTo(double length, double step);

}  // namespace nbr
