/*
 * Appends points to a curve, grouping consecutive points of one strain domain into a segment in
 * that domain's colour.
 */
#include "plot/appendpoint.h"

#include <string>

#include "plot/domainstyle.h"

namespace plot {

void AppendPoint(Curve& curve, std::string_view domain, ChartPoint point) {
  if (curve.segments.empty() || curve.segments.back().domain != domain) {
    curve.segments.push_back({std::string(domain), DomainColour(domain), {}});
  }
  curve.segments.back().points.push_back(point);
}

}  // namespace plot
