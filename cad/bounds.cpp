/*
 * Estimates how far a drawing extends and moves or scales its primitives. BoundsOf walks every
 * primitive through std::visit and passes its extreme points to a Grow, which widens one shared
 * optional box in place. Texts enter as the four turned corners of a box whose width comes from
 * TextWidthOf. Enclosing merges two such boxes, Place appends a moved copy of one drawing to
 * another, and Scaled returns a copy multiplied about the origin.
 */
#include "cad/bounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>
#include <variant>

namespace cad {
namespace {

constexpr double kCharacterWidth = 0.9;  // of the height
constexpr double kDescent = 0.3;         // below the baseline, of the height

// Counts characters rather than bytes, so a two-byte letter such as "ç" widens a text by one
// character width; each byte that is not a 10xxxxxx continuation byte counts as one.
int CodePoints(std::string_view utf8) {
  // Every byte but the continuation bytes starts a character.
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Holds a reference to the caller's optional box, so add widens that box in place; the first
// finite point makes a box of zero size at itself.
struct Grow {
  std::optional<Box>& box;
  void add(Point p) const {
    // A NaN or infinite coordinate is skipped, so it cannot spread into min and max for the whole
    // drawing.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    if (!box) {
      box = Box{p, p};
      return;
    }
    box->min = {std::min(box->min.x, p.x), std::min(box->min.y, p.y)};
    box->max = {std::max(box->max.x, p.x), std::max(box->max.y, p.y)};
  }
};

// The four corners of a text's box, turned about its alignment point.
void AddText(const Grow& grow, const Text& t) {
  const double w = TextWidthOf(t.text, t.height);
  double left = 0;
  if (t.halign == HAlign::Centre) left = -w / 2;
  if (t.halign == HAlign::Right) left = -w;
  // Baseline is the default: the box starts kDescent below the baseline and reaches one height
  // above it. For height 10: Baseline gives bottom −3 and top 10; Middle gives bottom −5 and top
  // −5 + 13 = 8.
  double bottom = -kDescent * t.height;  // from the baseline
  if (t.valign == VAlign::Bottom) bottom = 0;
  if (t.valign == VAlign::Middle) bottom = -t.height / 2;
  if (t.valign == VAlign::Top) bottom = -t.height;
  const double top = t.valign == VAlign::Baseline ? t.height : bottom + t.height * (1 + kDescent);
  // Degrees to radians; each corner (u, v) in the text's own frame is rotated by the angle and
  // added to the alignment point.
  const double a = t.angle * std::numbers::pi / 180;
  const double c = std::cos(a), s = std::sin(a);
  for (const double u : {left, left + w}) {
    for (const double v : {bottom, top}) {
      grow.add({t.at.x + c * u - s * v, t.at.y + s * u + c * v});
    }
  }
}

Point Moved(Point p, Point by) { return {p.x + by.x, p.y + by.y}; }

}  // namespace

// For example, "φ16" is 3 code points, so at height 2 it is 0.9 × 2 × 3 = 5.4 wide.
double TextWidthOf(std::string_view utf8, double height) {
  return kCharacterWidth * height * CodePoints(utf8);
}

std::optional<Box> BoundsOf(const Drawing& drawing) {
  // Starts empty, so a drawing with no primitives, or with only empty polylines and non-finite
  // points, gives no box.
  std::optional<Box> box;
  const Grow grow{box};
  for (const Primitive& primitive : drawing.primitives) {
    std::visit(
        [&](const auto& p) {
          using T = std::decay_t<decltype(p)>;
          if constexpr (std::is_same_v<T, Line>) {
            grow.add(p.from);
            grow.add(p.to);
          } else if constexpr (std::is_same_v<T, Polyline>) {
            for (const Point& q : p.points) grow.add(q);
          } else if constexpr (std::is_same_v<T, Circle>) {
            // The two diagonal extremes are enough to fix the circle's axis-aligned box.
            grow.add({p.centre.x - p.radius, p.centre.y - p.radius});
            grow.add({p.centre.x + p.radius, p.centre.y + p.radius});
          } else {
            AddText(grow, p);
          }
        },
        primitive);
  }
  return box;
}

std::optional<Box> Enclosing(const std::optional<Box>& a, const std::optional<Box>& b) {
  // A missing box adds nothing: none with none gives none.
  if (!a) return b;
  if (!b) return a;
  return Box{{std::min(a->min.x, b->min.x), std::min(a->min.y, b->min.y)},
             {std::max(a->max.x, b->max.x), std::max(a->max.y, b->max.y)}};
}

void Place(Drawing& into, const Drawing& part, Point offset) {
  // Taken by value, so the offset changes only the appended copy and not `part`.
  for (Primitive primitive : part.primitives) {
    std::visit(
        [&](auto& p) {
          using T = std::decay_t<decltype(p)>;
          if constexpr (std::is_same_v<T, Line>) {
            p.from = Moved(p.from, offset);
            p.to = Moved(p.to, offset);
          } else if constexpr (std::is_same_v<T, Polyline>) {
            for (Point& q : p.points) q = Moved(q, offset);
          } else if constexpr (std::is_same_v<T, Circle>) {
            p.centre = Moved(p.centre, offset);
          } else {
            p.at = Moved(p.at, offset);
          }
        },
        primitive);
    into.primitives.push_back(std::move(primitive));
  }
}

// Only positions, circle radii and text heights are multiplied; text angles, alignments,
// closedness and layers stay as they are.
Drawing Scaled(const Drawing& drawing, double factor) {
  Drawing scaled = drawing;
  const auto times = [factor](Point p) { return Point{p.x * factor, p.y * factor}; };
  for (Primitive& primitive : scaled.primitives) {
    std::visit(
        [&](auto& p) {
          using T = std::decay_t<decltype(p)>;
          if constexpr (std::is_same_v<T, Line>) {
            p.from = times(p.from);
            p.to = times(p.to);
          } else if constexpr (std::is_same_v<T, Polyline>) {
            for (Point& q : p.points) q = times(q);
          } else if constexpr (std::is_same_v<T, Circle>) {
            p.centre = times(p.centre);
            p.radius *= factor;
          } else {
            p.at = times(p.at);
            p.height *= factor;
          }
        },
        primitive);
  }
  return scaled;
}

}  // namespace cad
