#pragma once

#include <array>

#include "nbr/code/coefficients.h"

namespace nbr {

// The rules of NBR 6118:2014 for the section and its bars. Lengths in cm, forces in kN,
// moments in kN·cm, areas in cm², diameters in mm.

inline constexpr double kMinimumDimension = 14;  // 13.2.3: refused below
inline constexpr double kMinimumArea = 360;      // 13.2.3: refused below
inline constexpr double kDimensionWithoutGammaN = 19;
inline constexpr double kMinimumConcreteClass = 20;  // 8.2.1, MPa
// A side more than 5 times the other is a wall (14.4.2.4): 15.9 and 18.5 apply instead.
inline constexpr double kWallRatio = 5;
inline constexpr double kInclinedFactorPercent = 90;  // 17.2.2 e

// γn = 1.95 − 0.05·bmin below 19 cm (13.2.3); it multiplies Nd and Md first.
double GammaN(double smallestDimension);

// M1d,min = Nd·(1.5 + 0.03·h) (11.3.3.4.3), h in cm: 1,5 cm and 3 % of the depth.
double MinimumMoment(double Nd, double h);

// As,min = max(0.15·Nd/fyd, 0.004·Ac) (17.3.5.3.1); fyd in kN/cm².
double MinimumSteel(double Nd, double fyd, double Ac);

// As,max = 4 % of Ac: half the 8 % of 17.3.5.3.2, which counts the lap zones too.
double MaximumSteel(double Ac);

// Bars (18.4.2.1) and the commercial diameters of NBR 7480.
inline constexpr double kMinimumBarDiameter = 10;
inline constexpr std::array<double, 8> kCommercialDiameters{10, 12.5, 16, 20, 22, 25, 32, 40};
double MaximumBarDiameter(double smallestDimension);  // bmin/8, in mm
double BarArea(double diameterMm);                    // π·φ²/4, in cm²
double DiameterOfArea(double areaCm2);                // in mm

// Largest distance between the axes of neighbouring bars on a face (18.4.2.2):
// min(2·bmin, 40 cm).
double BarSpacingLimit(double smallestDimension);

}  // namespace nbr
