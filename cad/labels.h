#pragma once

#include <optional>
#include <string>

namespace cad {

// Numbers as a drawing writes them: whole when whole, else with a decimal comma and no
// trailing zeros ("16", "6,3", "12,5", "22,5"); at most `decimals` places.
std::string NumberText(double value, int decimals = 1);

// With exactly `decimals` places and a decimal comma: "8,70", "0,00".
std::string FixedText(double value, int decimals);

// A bar's diameter in mm, "φ16", "φ6,3".
std::string DiameterText(double mm);

// The bars of a mark, as offices label them: "6 N1 φ16 C=345"; without a mark "6 φ16",
// without a length no "C=".
std::string BarLabel(int count, const std::string& mark, double diameterMm,
                     std::optional<double> lengthCm = std::nullopt);

// Stirrups: "16 N3 φ5 c/19 C=135"; without a count or a mark those parts are left out
// ("φ5 c/15").
std::string StirrupLabel(std::optional<int> count, const std::string& mark, double diameterMm,
                         double spacingCm, std::optional<double> lengthCm = std::nullopt);

}  // namespace cad
