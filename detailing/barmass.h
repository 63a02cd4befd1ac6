#pragma once

#include <array>
#include <optional>

namespace detailing {

// The nominal diameters of NBR 7480 (mm) and their mass per metre (kg/m).
struct NominalBar {
  double diameterMm;
  double kgPerM;
};

inline constexpr std::array<NominalBar, 11> kNominalBars{{{5.0, 0.154},
                                                          {6.3, 0.245},
                                                          {8.0, 0.395},
                                                          {10.0, 0.617},
                                                          {12.5, 0.963},
                                                          {16.0, 1.578},
                                                          {20.0, 2.466},
                                                          {22.0, 2.984},
                                                          {25.0, 3.853},
                                                          {32.0, 6.313},
                                                          {40.0, 9.865}}};

// The mass per metre of a nominal diameter; none for a diameter not in the table.
std::optional<double> LinearMass(double diameterMm);

}  // namespace detailing
