#include "memorial/plotfont.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "plot/drawing.h"

namespace memorial {

namespace {

QFont MadeFont(int pixels, bool bold) {
  QStringList families;
  for (const std::string_view family : plot::kFontFamilies) {
    families << QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
  }
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  // Latin text needs no shaping; without it there are no ligatures, so "fi" in a PDF
  // is found and copied as the two letters it is.
  font.setStyleStrategy(QFont::PreferNoShaping);
  // Nor kerning: a line is then as wide as its characters, which the memorial's layout
  // measures one by one (TextWidthOn).
  font.setKerning(false);
  return font;
}

}  // namespace

QFont PlotFont(double size, bool bold) {
  // The same font object for each size, so Qt finds its engine once instead of for
  // every text painted. Each thread keeps its own, and never frees it: a font let go
  // after the application has ended would reach into Qt's freed font caches.
  thread_local auto* made = new std::map<std::pair<int, bool>, QFont>();
  const std::pair key{std::max(1, qRound(size)), bold};
  auto at = made->find(key);
  if (at == made->end()) at = made->emplace(key, MadeFont(key.first, bold)).first;
  return at->second;
}

namespace {

// The advances of one font's characters, each measured once. Without shaping and kerning
// (PlotFont) a line is as wide as the sum of its characters, so a line costs a lookup a
// character instead of a pass of Qt's text engine, which the wrapping of every paragraph
// and table cell would otherwise run again and again.
class Advances {
 public:
  Advances(const QFont& font, const QPaintDevice* device) : metrics_(font, device) {}

  double of(std::string_view text) {
    double width = 0;
    for (std::size_t i = 0; i < text.size();) {
      const char32_t code = NextCodePoint(text, i);
      auto at = advances_.find(code);
      if (at == advances_.end()) {
        at = advances_.emplace(code, metrics_.horizontalAdvance(QString::fromUcs4(&code, 1))).first;
      }
      width += at->second;
    }
    return width;
  }

 private:
  // The code point at `i`, moving `i` past it; a byte that starts no valid sequence
  // stands for itself, as U+FFFD would in Qt.
  static char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    if (length == 0 || i + length > text.size()) {
      ++i;
      return 0xFFFD;
    }
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        ++i;
        return 0xFFFD;
      }
      code = (code << 6) | (next & 0x3F);
    }
    i += length;
    return code;
  }

  QFontMetricsF metrics_;
  std::unordered_map<char32_t, double> advances_;
};

}  // namespace

TextWidth TextWidthOn(const QPaintDevice* device) {
  // Finding a font from its families takes far longer than measuring with it: each size's
  // metrics are made once, and a memorial uses a handful of sizes.
  auto made = std::make_shared<std::map<std::pair<int, bool>, Advances>>();
  return [device, made](std::string_view text, double size, bool bold) {
    const std::pair key{std::max(1, qRound(size)), bold};
    auto at = made->find(key);
    if (at == made->end()) at = made->emplace(key, Advances(PlotFont(size, bold), device)).first;
    return at->second.of(text);
  };
}

}  // namespace memorial
