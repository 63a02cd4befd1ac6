#include "fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>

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

QString FamilyOr(const QString& wanted, QFontDatabase::SystemFont fallback) {
  return QFontDatabase::hasFamily(wanted) ? wanted : QFontDatabase::systemFont(fallback).family();
}

}  // namespace

QFont LabelFont(qreal pointSize) {
  const QString consolas = QStringLiteral("Consolas");
  QFont font = Plain(FamilyOr(consolas, QFontDatabase::FixedFont), QFont::Monospace, pointSize);
  if (font.family() == consolas) return font;
  const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
  const qreal wanted = kConsolasAdvance * QFontInfo(font).pixelSize();
  if (advance > wanted) font.setStretch(std::max(50, qRound(100 * wanted / advance)));
  return font;
}

QFont FieldFont() {
  return Plain(FamilyOr(QStringLiteral("MS Sans Serif"), QFontDatabase::GeneralFont),
               QFont::SansSerif, 12);
}
