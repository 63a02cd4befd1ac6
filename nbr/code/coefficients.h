#pragma once

namespace nbr {

// The coefficients of NBR 6118:2014 that the rules compute with and the memorial prints
// in its formulas, named once so the two cannot differ.

// M1d,min = Nd·(1.5 + 0.03·h), h in cm (11.3.3.4.3).
inline constexpr double kMinimumMomentBase = 1.5;        // cm
inline constexpr double kMinimumMomentPerHeight = 0.03;  // per cm of h

// γn = 1.95 − 0.05·bmin, bmin in cm, below 19 cm (13.2.3).
inline constexpr double kGammaNBase = 1.95;
inline constexpr double kGammaNPerCm = 0.05;

// As,min = max(0.15·Nd/fyd, 0.004·Ac) (17.3.5.3.1).
inline constexpr double kMinimumSteelForceFactor = 0.15;
inline constexpr double kMinimumSteelAreaRatio = 0.004;

// As,max = 4 % of Ac: half the 8 % of 17.3.5.3.2, which counts the lap zones too.
inline constexpr double kMaximumSteelOfArea = 0.04;

// λ1 = (25 + 12.5·e1/h)/αb (15.8.2).
inline constexpr double kLambda1Base = 25;
inline constexpr double kLambda1PerEccentricity = 12.5;

// The approximate curvature 1/r = 0.005/(h·(ν + 0.5)) ≤ 0.005/h (15.8.3.3.2).
inline constexpr double kCurvatureStrain = 0.005;
inline constexpr double kCurvatureNuOffset = 0.5;

}  // namespace nbr
