#include "memorial/plotfont.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string_view>

#include "plot/drawing.h"

namespace memorial {

QFont PlotFont(double size, bool bold) {
  QStringList families;
  for (const std::string_view family : plot::kFontFamilies) {
    families << QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
  }
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::max(1, qRound(size)));
  font.setBold(bold);
  // Latin text needs no shaping; without it there are no ligatures, so "fi" in a PDF
  // is found and copied as the two letters it is.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

TextWidth TextWidthOn(const QPaintDevice* device) {
  return [device](std::string_view text, double size, bool bold) {
    const QFontMetricsF metrics(PlotFont(size, bold), device);
    return metrics.horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  };
}

}  // namespace memorial
