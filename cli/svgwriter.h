#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

// Text made safe for XML character data and attribute values.
std::string EscapeXml(std::string_view text);

// A minimal SVG document: shapes and text appended in drawing order, in user units.
class SvgWriter {
 public:
  SvgWriter(double width, double height);

  struct Stroke {
    std::string colour = "black";
    double width = 1;
    std::string dash;  // e.g. "4 3"; empty for a solid line
  };

  enum class Anchor { Start, Middle, End };
  struct TextStyle {
    double size = 12;
    Anchor anchor = Anchor::Start;
    bool bold = false;
    std::string colour = "black";
    double rotate = 0;  // degrees, about the text's anchor point
    bool halo = false;  // a white outline that keeps the text legible over lines
  };

  void rect(double x, double y, double width, double height, const std::string& fill,
            const Stroke& stroke);
  void line(double x1, double y1, double x2, double y2, const Stroke& stroke);
  void polyline(const std::vector<std::pair<double, double>>& points, const Stroke& stroke);
  void circle(double cx, double cy, double r, const std::string& fill, const Stroke& stroke);
  void text(double x, double y, std::string_view content, const TextStyle& style);

  // The whole document, with its XML declaration.
  std::string str() const;

 private:
  double width_;
  double height_;
  std::string body_;
};

}  // namespace cli
