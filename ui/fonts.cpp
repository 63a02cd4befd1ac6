#include "ui/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>

namespace ui {

namespace {

// Consolas' advance width as a fraction of its em (1126 / 2048 units).
constexpr qreal kConsolasAdvance = 1126.0 / 2048.0;

QFont Plain(const QString& family, QFont::StyleHint kind, qreal pointSize) {
  QFont font(family);
  font.setStyleHint(kind);
  font.setPointSizeF(pointSize);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

// Judged by the glyphs: fontconfig leaves the fixed-pitch flag unset on some monospace
// families (Noto Sans Mono).
bool HasEvenAdvances(const QFont& font) {
  const QFontMetricsF metrics(font);
  return metrics.horizontalAdvance(QLatin1Char('i')) == metrics.horizontalAdvance(QLatin1Char('W'));
}

// The system's fixed font where it really is monospace (some platforms answer with
// their general font), else the family the font matcher picks for monospace.
QString MonospaceFamily() {
  const QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (HasEvenAdvances(system)) return QFontInfo(system).family();
  QFont hinted(QStringLiteral("monospace"));
  hinted.setStyleHint(QFont::Monospace);
  hinted.setFixedPitch(true);
  return QFontInfo(hinted).family();
}

}  // namespace

QFont LabelFont(qreal pointSize) {
  const QString consolas = QStringLiteral("Consolas");
  if (QFontDatabase::hasFamily(consolas)) return Plain(consolas, QFont::Monospace, pointSize);
  QFont font = Plain(MonospaceFamily(), QFont::Monospace, pointSize);
  const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
  const qreal wanted = kConsolasAdvance * QFontInfo(font).pixelSize();
  if (advance > wanted) font.setStretch(std::max(50, qRound(100 * wanted / advance)));
  return font;
}

QFont FieldFont() {
  const QString wanted = QStringLiteral("MS Sans Serif");
  const QString family = QFontDatabase::hasFamily(wanted)
                             ? wanted
                             : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  return Plain(family, QFont::SansSerif, 12);
}

}  // namespace ui
