/*
 * Writes a Drawing as SVG text. SvgDocument writes the root element with size and viewBox equal
 * and the font list with a sans-serif fallback. It then visits each primitive with ElementOf,
 * which emits one element classed by ClassOf. Coordinates go through Num and colours through Hex,
 * and text content goes through EscapeXml.
 */
#include "plot/svgwriter.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <variant>

namespace plot {
namespace {

// Coordinates with two decimals and a point, whatever the process locale.
std::string Num(double value) {
  // std::to_chars ignores the locale, so 1.5 is always written "1.50". A conversion error writes
  // "0".
  std::array<char, 64> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, 2);
  return error == std::errc{} ? std::string(buffer.data(), end) : "0";
}

std::string Hex(Rgb colour) {
  // Eight bytes hold '#', six hex digits and the terminator.
  std::array<char, 8> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "#%02X%02X%02X", colour.red, colour.green,
                colour.blue);
  return buffer.data();
}

// The empty class is returned only for values outside the listed roles.
std::string_view ClassOf(Role role) {
  switch (role) {
    case Role::Background:
      return "background";
    case Role::Title:
      return "title";
    case Role::Grid:
      return "grid";
    case Role::Tick:
      return "tick";
    case Role::NTickLabel:
      return "n-tick-label";
    case Role::MTickLabel:
      return "m-tick-label";
    case Role::Axis:
      return "axis";
    case Role::Frame:
      return "frame";
    case Role::AxisTitle:
      return "axis-title";
    case Role::Curve:
      return "curve";
    case Role::Guide:
      return "guide";
    case Role::DesignPoint:
      return "design-point";
    case Role::DesignLabel:
      return "design-label";
    case Role::CapacityPoint:
      return "capacity-point";
    case Role::CapacityLabel:
      return "capacity-label";
    case Role::Halo:
      return "halo";
    case Role::Legend:
      return "legend";
    case Role::Caption:
      return "caption";
  }
  return "";
}

// The tag is left open so that each caller appends its attributes and closes it.
std::string Opening(std::string_view element, Role role) {
  return "<" + std::string(element) + " class=\"" + std::string(ClassOf(role)) + "\"";
}

std::string StrokeAttributes(const Stroke& stroke) {
  std::string attributes =
      " stroke=\"" + Hex(stroke.colour) + "\" stroke-width=\"" + Num(stroke.width) + "\"";
  // Dash lengths are space-separated, so {6, 3} becomes "6.00 3.00".
  if (!stroke.dash.empty()) {
    attributes += " stroke-dasharray=\"";
    for (std::size_t i = 0; i < stroke.dash.size(); ++i) {
      attributes += (i > 0 ? " " : "") + Num(stroke.dash[i]);
    }
    attributes += "\"";
  }
  return attributes;
}

struct ElementOf {
  std::string operator()(const Line& line) const {
    return Opening("line", line.role) + " x1=\"" + Num(line.from.x) + "\" y1=\"" +
           Num(line.from.y) + "\" x2=\"" + Num(line.to.x) + "\" y2=\"" + Num(line.to.y) + "\"" +
           StrokeAttributes(line.stroke) + "/>";
  }

  std::string operator()(const Polyline& polyline) const {
    std::string points;
    for (const Point& p : polyline.points) {
      if (!points.empty()) points += ' ';
      points += Num(p.x) + "," + Num(p.y);
    }
    // fill="none" keeps an open curve from being filled between its ends.
    return Opening("polyline", polyline.role) +
           " fill=\"none\" stroke-linejoin=\"round\" stroke-linecap=\"round\"" +
           StrokeAttributes(polyline.stroke) + " points=\"" + points + "\"/>";
  }

  std::string operator()(const Rect& rect) const {
    return Opening("rect", rect.role) + " x=\"" + Num(rect.topLeft.x) + "\" y=\"" +
           Num(rect.topLeft.y) + "\" width=\"" + Num(rect.width) + "\" height=\"" +
           Num(rect.height) + "\" fill=\"" + (rect.fill ? Hex(*rect.fill) : "none") + "\"" +
           (rect.stroke ? StrokeAttributes(*rect.stroke) : "") + "/>";
  }

  std::string operator()(const Circle& circle) const {
    return Opening("circle", circle.role) + " cx=\"" + Num(circle.centre.x) + "\" cy=\"" +
           Num(circle.centre.y) + "\" r=\"" + Num(circle.radius) + "\" fill=\"" + Hex(circle.fill) +
           "\"" + StrokeAttributes(circle.stroke) + "/>";
  }

  std::string operator()(const Text& text) const {
    // Indexed by the anchor's enum value, so the enum must run 0, 1, 2 in this order.
    static constexpr std::array<const char*, 3> kAnchors{"start", "middle", "end"};
    std::string element = Opening("text", text.role);
    // Upright text is moved to its point and turned -90°, so it reads bottom to top. No x or y is
    // written because the translate already carries the position.
    if (text.direction == Direction::Up) {
      element +=
          " transform=\"translate(" + Num(text.at.x) + " " + Num(text.at.y) + ") rotate(-90)\"";
    } else {
      element += " x=\"" + Num(text.at.x) + "\" y=\"" + Num(text.at.y) + "\"";
    }
    element += " font-size=\"" + Num(text.size) + "\" text-anchor=\"" +
               kAnchors[static_cast<std::size_t>(text.anchor)] + "\" fill=\"" + Hex(text.colour) +
               "\"";
    if (text.bold) element += " font-weight=\"bold\"";
    if (text.outline) element += StrokeAttributes(*text.outline) + " stroke-linejoin=\"round\"";
    return element + ">" + EscapeXml(text.text) + "</text>";
  }
};

// The families are listed in kFontFamilies order, and sans-serif catches a renderer that has none
// of them.
std::string FontFamilies() {
  std::string families;
  for (const std::string_view family : kFontFamilies) families += std::string(family) + ", ";
  return families + "sans-serif";
}

}  // namespace

// Escaping both quote characters lets the result go into text content and into attributes quoted
// either way.
std::string EscapeXml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        // Control characters other than tab and line ends are not allowed in XML 1.0.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
          escaped += '?';
        } else {
          escaped += c;
        }
    }
  }
  return escaped;
}

std::string SvgDocument(const Drawing& drawing) {
  // Width and height equal the viewBox, so one user unit is one pixel at natural size.
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      Num(drawing.width) + "\" height=\"" + Num(drawing.height) + "\" viewBox=\"0 0 " +
      Num(drawing.width) + " " + Num(drawing.height) + "\" font-family=\"" + FontFamilies() +
      "\">\n";
  for (const Primitive& primitive : drawing.primitives) {
    svg += std::visit(ElementOf{}, primitive) + "\n";
  }
  return svg + "</svg>\n";
}

}  // namespace plot
