/*
 * Builds an SVG document as text. Each drawing call appends one element to body_, and str wraps
 * the body in the XML header and an svg root sized width by height, with a matching viewBox. Every
 * number goes through Num and every caller-given text or colour through EscapeXml, so the output
 * does not depend on the locale and attribute values stay correctly quoted.
 */
#include "cli/svgwriter.h"

#include <array>
#include <charconv>

namespace cli {
namespace {

// Coordinates with two decimals and a point, whatever the process locale.
std::string Num(double value) {
  std::array<char, 64> buffer{};
  // to_chars ignores the locale, so 3.14159 becomes "3.14"; a value whose fixed form needs more
  // than 64 characters, such as 1e100, fails and is written as "0".
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, 2);
  return error == std::errc{} ? std::string(buffer.data(), end) : "0";
}

std::string StrokeAttributes(const SvgWriter::Stroke& stroke) {
  std::string attributes =
      " stroke=\"" + EscapeXml(stroke.colour) + "\" stroke-width=\"" + Num(stroke.width) + "\"";
  // An empty dash gives a solid line, written without the attribute.
  if (!stroke.dash.empty()) attributes += " stroke-dasharray=\"" + EscapeXml(stroke.dash) + "\"";
  return attributes;
}

}  // namespace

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

SvgWriter::SvgWriter(double width, double height) : width_(width), height_(height) {}

void SvgWriter::rect(double x, double y, double width, double height, const std::string& fill,
                     const Stroke& stroke) {
  body_ += "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(width) +
           "\" height=\"" + Num(height) + "\" fill=\"" + EscapeXml(fill) + "\"" +
           StrokeAttributes(stroke) + "/>\n";
}

void SvgWriter::line(double x1, double y1, double x2, double y2, const Stroke& stroke) {
  body_ += "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" +
           Num(y2) + "\"" + StrokeAttributes(stroke) + "/>\n";
}

void SvgWriter::polyline(const std::vector<std::pair<double, double>>& points,
                         const Stroke& stroke) {
  // An empty point list adds nothing, rather than an empty polyline.
  if (points.empty()) return;
  body_ +=
      "<polyline fill=\"none\" stroke-linejoin=\"round\"" + StrokeAttributes(stroke) + " points=\"";
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Points are written as "x,y" pairs separated by single spaces.
    if (i > 0) body_ += ' ';
    body_ += Num(points[i].first) + "," + Num(points[i].second);
  }
  body_ += "\"/>\n";
}

void SvgWriter::circle(double cx, double cy, double r, const std::string& fill,
                       const Stroke& stroke) {
  body_ += "<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) + "\" fill=\"" +
           EscapeXml(fill) + "\"" + StrokeAttributes(stroke) + "/>\n";
}

void SvgWriter::text(double x, double y, std::string_view content, const TextStyle& style) {
  // The anchor value indexes this array, so its three values map in order to start, middle and
  // end.
  static constexpr const char* kAnchors[] = {"start", "middle", "end"};
  body_ += "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" font-size=\"" + Num(style.size) +
           "\" text-anchor=\"" + kAnchors[static_cast<int>(style.anchor)] + "\" fill=\"" +
           EscapeXml(style.colour) + "\"";
  if (style.bold) body_ += " font-weight=\"bold\"";
  // The halo is a white stroke 4 units wide, painted beneath the fill by paint-order, so the text
  // stays readable over lines.
  if (style.halo) body_ += " stroke=\"white\" stroke-width=\"4\" paint-order=\"stroke\"";
  if (style.rotate != 0) {
    // The rotation is in degrees about the text's own anchor point (x, y).
    body_ += " transform=\"rotate(" + Num(style.rotate) + " " + Num(x) + " " + Num(y) + ")\"";
  }
  body_ += ">" + EscapeXml(content) + "</text>\n";
}

std::string SvgWriter::str() const {
  // The width and height serve as both the size and the viewBox, so drawing coordinates map one to
  // one onto the output size.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         Num(width_) + "\" height=\"" + Num(height_) + "\" viewBox=\"0 0 " + Num(width_) + " " +
         Num(height_) + "\" font-family=\"DejaVu Sans, Liberation Sans, Arial, sans-serif\">\n" +
         body_ + "</svg>\n";
}

}  // namespace cli
