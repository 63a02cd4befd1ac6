/*
 * Spaces rows of bars evenly between the cover depths and collects a section's bars into a list.
 */
#include "nbr/section/section.h"

namespace nbr {

double RowDepth(double length, double dl, int count, int i) {
  const double last = length - dl;
  // The last row is placed exactly at length − dl, so rounding in the step cannot move it. For
  // example, length 40, dl 4 and count 3 give 4, 20 and 36.
  if (i + 1 >= count) return last;
  const double step = (last - dl) / (count - 1);
  return dl + i * step;
}

std::vector<double> RowDepths(double length, double dl, int count) {
  std::vector<double> depths;
  // Fewer than two rows give an empty list, which also avoids dividing by count − 1 = 0.
  if (count < 2) return depths;
  depths.reserve(count);
  for (int i = 0; i < count; ++i) depths.push_back(RowDepth(length, dl, count, i));
  return depths;
}

std::vector<Bar> BarsOf(const Section& s) {
  std::vector<Bar> bars;
  // Space is reserved only for layouts of at least 2×2.
  if (s.layout.nx >= 2 && s.layout.ny >= 2) bars.reserve(BarCount(s.layout));
  ForEachBar(s, [&](const Bar& bar) { bars.push_back(bar); });
  return bars;
}

}  // namespace nbr
