#pragma once

#include <string>
#include <variant>
#include <vector>

namespace cad {

// The layers of a column's detail, as drawing offices name them.
enum class Layer {
  Forma,     // outlines of the concrete
  Armadura,  // longitudinal bars
  Estribos,  // stirrups and ties
  Cotas,     // dimensions, with their numbers
  Texto,     // labels and marks
  Tabela,    // the bar list
};

inline constexpr Layer kLayers[] = {Layer::Forma, Layer::Armadura, Layer::Estribos,
                                    Layer::Cotas, Layer::Texto,    Layer::Tabela};

// Model space: cm, y upwards, as a CAD program reads the DXF.
struct Point {
  double x = 0;
  double y = 0;
};

struct Line {
  Point from;
  Point to;
  Layer layer = Layer::Forma;
};

struct Polyline {
  std::vector<Point> points;
  bool closed = false;
  Layer layer = Layer::Forma;
};

struct Circle {
  Point centre;
  double radius = 0;
  Layer layer = Layer::Armadura;
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Baseline, Bottom, Middle, Top };

// A line of UTF-8 text `height` cm high (the capitals), placed by its alignment point and
// turned `angle` degrees counter-clockwise about it.
struct Text {
  Point at;
  std::string text;
  double height = 0;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Baseline;
  double angle = 0;
  Layer layer = Layer::Texto;
};

using Primitive = std::variant<Line, Polyline, Circle, Text>;

// A drawing in model space, in drawing order.
struct Drawing {
  std::vector<Primitive> primitives;
};

}  // namespace cad
