#include "plot/crossings.h"

#include <algorithm>

namespace plot {

// Liang–Barsky: clip the piece's parameter range [0, 1] by each side in turn; the piece
// meets the box when something of the range is left.
bool Crosses(Point a, Point b, const Box& box) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  double enter = 0;
  double leave = 1;
  const auto clip = [&](double towards, double room) {
    if (towards == 0) return room >= 0;
    const double t = room / towards;
    if (towards < 0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
    return enter <= leave;
  };
  return clip(-dx, a.x - box.left) && clip(dx, box.right - a.x) && clip(-dy, a.y - box.top) &&
         clip(dy, box.bottom - a.y);
}

std::size_t CrossingsOf(const std::vector<Point>& path, const Box& box) {
  if (path.size() == 1) return Crosses(path[0], path[0], box) ? 1 : 0;
  std::size_t count = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    if (Crosses(path[i - 1], path[i], box)) ++count;
  }
  return count;
}

}  // namespace plot
