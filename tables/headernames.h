#pragma once

#include <string>
#include <string_view>

#include "nbr/input/columnfields.h"

namespace tables {

// How a cell under a header is written: the schema's forms (nbr/input/columnfields.h),
// which also lists every other name people write for a column.
using CellForm = nbr::CellForm;

// The name folded for comparison: ASCII and the accented Latin letters in lower case, so
// "AÇO" and "aço" are one name.
std::string FoldedName(std::string_view name);

// The class number of a cell under a class column: "C25", "c 25" and "25" give "25".
std::string ClassNumber(std::string_view cell);

}  // namespace tables
