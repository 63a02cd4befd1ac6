#pragma once

#include <string>
#include <string_view>

#include "calc/numberformat.h"

namespace tables {

// A number typed in the user's notation, multiplied by 10^powerOfTen and still in that
// notation ("0,07" and 2 give "0,07e2", which reads as exactly 7). A text that is not a
// number comes back as it is, so its message quotes what the user typed. The units a
// header may carry, and their powers of ten, are the schema's (nbr/input/columnfields.h).
std::string ScaledNumber(std::string_view text, int powerOfTen, const modRun::NumberFormat& format);

}  // namespace tables
