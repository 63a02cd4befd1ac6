#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plot/rgb.h"

namespace plot {

// What a primitive is for; the SVG names it as the element's class, and the tests find
// the frame, the ticks or the legend by it.
enum class Role {
  Background,
  Title,
  Grid,
  Tick,
  NTickLabel,
  MTickLabel,
  Axis,
  Frame,
  AxisTitle,
  Curve,
  Guide,
  DesignPoint,
  DesignLabel,
  CapacityPoint,
  CapacityLabel,
  Halo,
  Legend,
  Caption,
};

// Positions in device-independent units (about one CSS pixel), y downwards.
struct Point {
  double x = 0;
  double y = 0;
};

struct Stroke {
  Rgb colour;
  double width = 1;
  std::vector<double> dash;  // alternating on and off lengths in units; empty when solid
};

// Lines end flat at their ends; polylines join and end round.
struct Line {
  Point from;
  Point to;
  Stroke stroke;
  Role role = Role::Grid;
};

struct Polyline {
  std::vector<Point> points;
  Stroke stroke;
  Role role = Role::Curve;
};

struct Rect {
  Point topLeft;
  double width = 0;
  double height = 0;
  std::optional<Rgb> fill;
  std::optional<Stroke> stroke;
  Role role = Role::Frame;
};

struct Circle {
  Point centre;
  double radius = 0;
  Rgb fill;
  Stroke stroke;
  Role role = Role::DesignPoint;
};

enum class Anchor { Start, Middle, End };

// Reading direction: across, or from bottom to top (turned by −90°).
enum class Direction { Across, Up };

// A line of text. `at` is the anchor point on the baseline; `size` the font's em size in
// units. With an outline the glyphs are also stroked, which is how a halo is drawn: a
// separate white outlined copy beneath the text itself.
struct Text {
  Point at;
  std::string text;  // UTF-8
  double size = 12;
  Anchor anchor = Anchor::Start;
  bool bold = false;
  Rgb colour;
  Direction direction = Direction::Across;
  std::optional<Stroke> outline;
  Role role = Role::Caption;
};

// The sans-serif families texts are set in, by preference. The layout's width estimates
// are made for the first, which is also the widest.
inline constexpr std::array<std::string_view, 3> kFontFamilies{"DejaVu Sans", "Liberation Sans",
                                                               "Arial"};

using Primitive = std::variant<Line, Polyline, Rect, Circle, Text>;

// A laid-out plot: primitives in drawing order on a page of width x height units.
struct Drawing {
  double width = 0;
  double height = 0;
  std::vector<Primitive> primitives;
};

}  // namespace plot
