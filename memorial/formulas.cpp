/*
 * Writes the standard's formulas as text, each coefficient formatted from nbr's named constants
 * with the user's number format. The memorial therefore prints the same numbers the calculation
 * uses. Callers pass the symbols to splice in (force, height, eccentricity). Each function only
 * concatenates strings and evaluates nothing.
 */
#include "memorial/formulas.h"

#include "memorial/quantities.h"
#include "nbr/code/coefficients.h"

namespace memorial {

std::string MinimumMomentFormula(std::string_view force, std::string_view height,
                                 const modRun::NumberFormat& format) {
  return std::string(force) + "·(" + Number(nbr::kMinimumMomentBase, format) + " + " +
         Number(nbr::kMinimumMomentPerHeight, format) + "·" + std::string(height) + ")";
}

std::string GammaNFormula(const modRun::NumberFormat& format) {
  return Number(nbr::kGammaNBase, format) + " − " + Number(nbr::kGammaNPerCm, format) + "·bmin";
}

std::string MinimumSteelFormula(std::string_view force, const modRun::NumberFormat& format) {
  return "max(" + Number(nbr::kMinimumSteelForceFactor, format) + "·" + std::string(force) +
         "/fyd; " + Number(nbr::kMinimumSteelAreaRatio, format) + "·Ac)";
}

std::string Lambda1Numerator(std::string_view eccentricity, std::string_view height,
                             const modRun::NumberFormat& format) {
  return Number(nbr::kLambda1Base, format) + " + " + Number(nbr::kLambda1PerEccentricity, format) +
         "·" + std::string(eccentricity) + "/" + std::string(height);
}

std::string CurvatureFormula(const modRun::NumberFormat& format) {
  const std::string strain = Number(nbr::kCurvatureStrain, format);
  // The strain appears both as the numerator and in the bound, so it is formatted once and reused.
  return strain + "/(h·(ν + " + Number(nbr::kCurvatureNuOffset, format) + ")) ≤ " + strain + "/h";
}

}  // namespace memorial
