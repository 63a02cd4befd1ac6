#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plot/drawing.h"

namespace memorial {

// The width of a line of UTF-8 text at em size `size` in points, in the font the pages
// are drawn with. Passed in, so that the layout needs no font engine of its own.
using TextWidth = std::function<double(std::string_view text, double size, bool bold)>;

inline constexpr plot::Rgb kInk{0x00, 0x00, 0x00};
inline constexpr plot::Rgb kGrey{0x55, 0x55, 0x55};
inline constexpr plot::Rgb kRuleGrey{0xBB, 0xBB, 0xBB};
inline constexpr plot::Rgb kShade{0xEE, 0xEE, 0xEE};
inline constexpr plot::Rgb kFailureRed{0xB0, 0x00, 0x00};

// Adds page primitives (plot/drawing.h) in points, y downwards.
class Sketch {
 public:
  explicit Sketch(std::vector<plot::Primitive>& out) : out_(out) {}

  void text(plot::Point at, std::string content, double size,
            plot::Anchor anchor = plot::Anchor::Start, bool bold = false, plot::Rgb colour = kInk,
            plot::Direction direction = plot::Direction::Across) {
    out_.emplace_back(plot::Text{
        at, std::move(content), size, anchor, bold, colour, direction, {}, plot::Role::Caption});
  }
  void line(plot::Point from, plot::Point to, double width, plot::Rgb colour = kInk,
            std::vector<double> dash = {}) {
    out_.emplace_back(plot::Line{from, to, {colour, width, std::move(dash)}, plot::Role::Frame});
  }
  void rect(plot::Point topLeft, double width, double height, std::optional<plot::Rgb> fill,
            std::optional<plot::Stroke> stroke) {
    out_.emplace_back(
        plot::Rect{topLeft, width, height, fill, std::move(stroke), plot::Role::Frame});
  }
  void circle(plot::Point centre, double radius, plot::Rgb fill, plot::Stroke stroke) {
    out_.emplace_back(plot::Circle{centre, radius, fill, std::move(stroke), plot::Role::Frame});
  }

 private:
  std::vector<plot::Primitive>& out_;
};

}  // namespace memorial
