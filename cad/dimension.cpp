/*
 * Draws one dimension on the Cotas layer: the dimension line, a 45° tick at each end, an extension
 * line from each object point, and the value text centred on the line.
 */
#include "cad/dimension.h"

#include <cmath>
#include <utility>

namespace cad {

void AddDimension(Drawing& d, Point from, Point to, Point objectFrom, Point objectTo,
                  const std::string& value, double th) {
  const double tick = th / 3;
  d.primitives.emplace_back(Line{from, to, Layer::Cotas});
  for (const auto& [end, object] : {std::pair{from, objectFrom}, std::pair{to, objectTo}}) {
    d.primitives.emplace_back(
        Line{{end.x - tick, end.y - tick}, {end.x + tick, end.y + tick}, Layer::Cotas});
    // From just off the object to just past the dimension line.
    const double dx = end.x - object.x, dy = end.y - object.y;
    // A zero length means the dimension lies on the object itself; the extension line is then left
    // out, which also avoids a division by zero.
    const double length = std::hypot(dx, dy);
    if (length > 0) {
      const double ux = dx / length, uy = dy / length;
      d.primitives.emplace_back(Line{{object.x + ux * th / 4, object.y + uy * th / 4},
                                     {end.x + ux * th / 4, end.y + uy * th / 4},
                                     Layer::Cotas});
    }
  }
  // Only an exactly equal x counts as vertical; any other line gets the horizontal text placement.
  const bool vertical = from.x == to.x;
  const Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
  // Above a horizontal line; left of a vertical one, reading upwards.
  const Point at =
      vertical ? Point{middle.x - th / 4, middle.y} : Point{middle.x, middle.y + th / 4};
  d.primitives.emplace_back(
      Text{at, value, th, HAlign::Centre, VAlign::Bottom, vertical ? 90.0 : 0.0, Layer::Cotas});
}

}  // namespace cad
