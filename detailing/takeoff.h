#pragma once

#include <optional>
#include <vector>

#include "detailing/pilardetail.h"
#include "detailing/steelgrade.h"

namespace detailing {

// The steel take-off (resumo de aço) of one or more pilares, beside their concrete.
struct TakeOffLine {
  SteelGrade steel = SteelGrade::Ca50;
  double phi = 0;     // mm
  double length = 0;  // m
  double mass = 0;    // kg
};

struct TakeOff {
  std::vector<TakeOffLine> lines;  // by steel (CA-25, CA-50, CA-60), then φ
  double mass = 0;                 // kg, the sum
  double losses = 0;               // as a fraction: 0,10 is 10 %
  double massWithLosses = 0;       // kg
  double concreteVolume = 0;       // m³: hx·hy·L of every lance, floor to floor
  double formsArea = 0;            // m²: 2·(hx + hy)·L of every lance
  double rate = 0;                 // kg/m³, the steel without losses over the concrete
};

inline constexpr double kDefaultLosses = 0.10;

// Over every mark of the pilares and every lance with a height and sides. None when the
// losses are not a fraction in [0, 1).
std::optional<TakeOff> TakeOffOf(const std::vector<PilarDetail>& pilares,
                                 double losses = kDefaultLosses);

}  // namespace detailing
