#pragma once

#include "calc/numberformat.h"
#include "memorial/document.h"
#include "nbr/code/column.h"

namespace memorial {

// The forces as given, γn and the smallest dimension, the minimum moment, the design
// moment and the limits of the bar area, each with its rule of NBR 6118:2014.
Table ForcesTable(const nbr::ColumnInput& input, const nbr::PreparedColumn& column,
                  const modRun::NumberFormat& format);

// "Nd", or "γn·Nd" when γn multiplies the forces: the name of the design force.
std::string ForceName(double gammaN);

}  // namespace memorial
