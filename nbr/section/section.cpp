#include "nbr/section/section.h"

namespace nbr {

double RowDepth(double length, double dl, int count, int i) {
  const double last = length - dl;
  if (i + 1 >= count) return last;
  const double step = (last - dl) / (count - 1);
  return dl + i * step;
}

std::vector<double> RowDepths(double length, double dl, int count) {
  std::vector<double> depths;
  if (count < 2) return depths;
  depths.reserve(count);
  for (int i = 0; i < count; ++i) depths.push_back(RowDepth(length, dl, count, i));
  return depths;
}

std::vector<Bar> BarsOf(const Section& s) {
  std::vector<Bar> bars;
  const double halfX = s.hx / 2;
  const double halfY = s.hy / 2;
  // Along x the rows of the faces of length hx; along y those of length hy.
  const std::vector<double> alongX = RowDepths(s.hx, s.dl, s.layout.nx);
  const std::vector<double> alongY = RowDepths(s.hy, s.dl, s.layout.ny);
  for (std::size_t i = 0; i < alongX.size(); ++i) {
    const double x = halfX - alongX[i];
    const bool end = i == 0 || i + 1 == alongX.size();
    if (end) {
      for (const double depthY : alongY) bars.push_back({x, halfY - depthY, s.barArea});
    } else {
      bars.push_back({x, halfY - s.dl, s.barArea});
      bars.push_back({x, -(halfY - s.dl), s.barArea});
    }
  }
  return bars;
}

}  // namespace nbr
