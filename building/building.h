#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "nbr/member/lancedesign.h"

namespace building {

// A floor of the building, ordered from the bottom (0).
struct Floor {
  std::string name;
  int order = 0;
  double height = 0;  // cm, floor to floor
};

// The column of one pilar between its floor and the one above.
struct Lance {
  std::size_t floor = 0;  // into Building::floors
  double L = 0;           // cm, floor to floor
  nbr::LanceInput input;  // section, lengths, supports, materials and combinations
  // What kept the lance from being read whole (a cell that is not a number), in the
  // user's words; a lance with a problem is refused with it and not designed.
  std::optional<std::string> problem;
};

// One vertical line of columns, its lances from the bottom up.
struct Pilar {
  std::string name;
  std::vector<Lance> lances;
};

struct Building {
  std::string name;
  std::vector<Floor> floors;  // by order
  std::vector<Pilar> pilares;
};

}  // namespace building
