#pragma once

#include <algorithm>
#include <string_view>

namespace nbr {

inline constexpr double kSteelModulus = 21000;  // Es, kN/cm²
// The bottom bars' strain at pivot A (domains 1 and 2).
inline constexpr double kSteelStrainLimit = 0.010;

struct Steel {
  double fykMPa = 0;
  double gammaS = 0;
  double fyd = 0;  // kN/cm²
  double Es = kSteelModulus;
  double eyd = 0;
};

// The grades of NBR 7480, by the names the forms offer and a column's steel is given by.
struct SteelGrade {
  std::string_view name;
  double fykMPa = 0;
};
inline constexpr SteelGrade kSteelGrades[] = {{"CA-25", 250}, {"CA-50", 500}, {"CA-60", 600}};

Steel SteelOfFyk(double fykMPa, double gammaS);
Steel SteelOfFyd(double fydMPa, double gammaS);

// Elastic–perfectly plastic, the same in tension and compression (kN/cm²).
inline double SteelStress(const Steel& steel, double strain) {
  return std::clamp(steel.Es * strain, -steel.fyd, steel.fyd);
}

}  // namespace nbr
