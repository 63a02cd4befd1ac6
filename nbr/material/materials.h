#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "nbr/material/concrete.h"
#include "nbr/input/refusal.h"
#include "nbr/material/steel.h"

namespace nbr {

struct Materials {
  Concrete concrete;
  Steel steel;
  StressBlock block = StressBlock::Rectangular;
};

// What the user chose, in MPa: the concrete by fck or fcd, the steel by its grade, fyk or
// fyd. The partial factors default to γc 1.4 and γs 1.15, the diagram to the
// rectangular block.
struct MaterialChoices {
  std::optional<double> fckMPa;
  std::optional<double> fcdMPa;
  std::optional<double> gammaC;
  std::string steel;  // "CA-25", "CA-50" or "CA-60"; empty when not chosen
  std::optional<double> fykMPa;
  std::optional<double> fydMPa;
  std::optional<double> gammaS;
  std::string diagram;  // "retangular" or "parábola-retângulo"; empty for rectangular
};

inline constexpr double kDefaultGammaC = 1.4;
inline constexpr double kDefaultGammaS = 1.15;

// fyk in MPa of a grade name (case and hyphen free: "CA-50", "ca50").
std::optional<double> SteelGradeFyk(std::string_view name);
// The diagram of a name, Portuguese or English, with or without accents.
std::optional<StressBlock> StressBlockNamed(std::string_view name);

// The materials, or why they cannot be used (no concrete or no steel given, fck above 90
// or not positive, a partial factor below 1, a strength not positive, an unknown name, a
// strength given twice).
std::variant<Materials, Refusal> BuildMaterials(const MaterialChoices& choices);

}  // namespace nbr
