/*
 * Maps each steel grade to its printed name, its fyk in MPa and its bar surface, and reads a grade
 * back from a name through the fyk that nbr::SteelGradeFyk gives. Each switch returns the CA-50
 * value after it, for a value outside the three grades.
 */
#include "detailing/steelgrade.h"

#include "nbr/material/materials.h"

namespace detailing {

std::string_view GradeName(SteelGrade grade) {
  switch (grade) {
    case SteelGrade::Ca25:
      return "CA-25";
    case SteelGrade::Ca50:
      return "CA-50";
    case SteelGrade::Ca60:
      return "CA-60";
  }
  return "CA-50";
}

double GradeFyk(SteelGrade grade) {
  switch (grade) {
    case SteelGrade::Ca25:
      return 250;
    case SteelGrade::Ca50:
      return 500;
    case SteelGrade::Ca60:
      return 600;
  }
  return 500;
}

nbr::BarSurface GradeSurface(SteelGrade grade) {
  switch (grade) {
    case SteelGrade::Ca25:
      return nbr::BarSurface::Smooth;
    case SteelGrade::Ca50:
      return nbr::BarSurface::Ribbed;
    case SteelGrade::Ca60:
      return nbr::BarSurface::Indented;
  }
  return nbr::BarSurface::Ribbed;
}

std::optional<SteelGrade> SteelGradeNamed(std::string_view name) {
  const std::optional<double> fyk = nbr::SteelGradeFyk(name);
  if (!fyk) return std::nullopt;
  // Any known name whose fyk is neither 250 nor 600 is read as CA-50.
  if (*fyk == 250) return SteelGrade::Ca25;
  if (*fyk == 600) return SteelGrade::Ca60;
  return SteelGrade::Ca50;
}

// 5 mm gives CA-60; 6.3 mm and up give CA-50.
SteelGrade StirrupGrade(double stirrupMm) {
  return stirrupMm < 6 ? SteelGrade::Ca60 : SteelGrade::Ca50;
}

}  // namespace detailing
