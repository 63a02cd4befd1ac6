#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/numberformat.h"

namespace cli {

// A unit a header may carry besides its column's own, and how a value in it becomes one
// in the column's unit: multiplied by 10^powerOfTen. A new unit is one more row.
struct UnitConversion {
  std::string_view from;
  std::string_view to;
  int powerOfTen = 0;
};

inline constexpr UnitConversion kUnitConversions[] = {
    {"kN·m", "kN·cm", 2},
};

// A unit as people type it: no case, no blanks, "²" as 2 and no product sign, so
// "kN·cm", "kN.cm" and "kNcm" are one unit.
std::string UnitKey(std::string_view unit);

// The power of ten that takes a value in the `typed` unit to `unit`: 0 for the unit
// itself, however it is typed; nullopt for a unit the tool does not know for it.
std::optional<int> PowerOfTenTo(std::string_view typed, std::string_view unit);

// A number typed in the user's notation, multiplied by 10^powerOfTen and still in that
// notation ("0,07" and 2 give "0,07e2", which reads as exactly 7). A text that is not a
// number comes back as it is, so its message quotes what the user typed.
std::string ScaledNumber(std::string_view text, int powerOfTen, const modRun::NumberFormat& format);

}  // namespace cli
