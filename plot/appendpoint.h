#pragma once

#include <string_view>

#include "plot/chart.h"

namespace plot {

// Adds the next point of a curve: to its last segment while the domain stays the same,
// else to a new segment in the domain's colour.
void AppendPoint(Curve& curve, std::string_view domain, ChartPoint point);

}  // namespace plot
