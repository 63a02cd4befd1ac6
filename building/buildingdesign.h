#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "building/building.h"
#include "nbr/code/anchorage.h"
#include "nbr/member/lancedesign.h"

namespace building {

enum class Continuity {
  TopDown,  // a lance below holds the bars of the lance above where it can
  None,     // every lance alone
};

struct BuildingOptions {
  double barCost = nbr::kDefaultBarCost;
  Continuity continuity = Continuity::TopDown;
  unsigned jobs = 1;
};

enum class Splice { None, Compression, Tension };

// A lance's design in the building: the lance design, or why it has none.
struct LanceResult {
  std::variant<nbr::LanceDesignResult, nbr::LanceRefusal, std::string> design;
  // Designed among the candidates that hold the bars of the lance above.
  bool continued = false;
  // The lap at this lance's base, in its concrete (the first lance's on the foundation's
  // starters): tension when the failure plane of its base situation leaves a bar in
  // tension in any combination. None for a lance without bars.
  Splice splice = Splice::None;
  bool ok = false;  // designed, and its bars pass every combination
};

struct PilarResult {
  std::vector<LanceResult> lances;  // as Pilar::lances, bottom up
};

// Every pilar, each from its top lance down. Pilares are independent and may run on
// `jobs` threads; the answer does not depend on it.
std::vector<PilarResult> DesignBuilding(const Building& building, const BuildingOptions& options);

// One pilar alone.
PilarResult DesignPilar(const Pilar& pilar, const BuildingOptions& options);

// The designed bars of a lance result, or null.
const nbr::LanceDesignResult* DesignOf(const LanceResult& result);

}  // namespace building
