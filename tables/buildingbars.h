#pragma once

#include <string>
#include <vector>

#include "calc/numberformat.h"
#include "detailing/pilardetail.h"
#include "detailing/takeoff.h"

namespace tables {

// The bar list: one row per mark of every pilar, numbers in the user's format; lengths in
// whole cm as the marks give them, totals in m and masses in kg rounded up (the steel to
// buy never reads less than the bars need).
std::vector<std::string> BarsListHeader();
std::vector<std::vector<std::string>> BarsListRows(
    const std::vector<detailing::PilarDetail>& pilares, const modRun::NumberFormat& format);

// The take-off: per steel and φ, then total, losses, total with losses, concrete, forms and
// the steel rate, each value in the last column.
std::vector<std::string> TakeOffHeader();
std::vector<std::vector<std::string>> TakeOffRows(const detailing::TakeOff& takeOff,
                                                  const modRun::NumberFormat& format);

}  // namespace tables
