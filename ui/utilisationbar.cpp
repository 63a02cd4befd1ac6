/*
 * Keeps an optional utilisation ratio, sorts it against 1 and paints a rounded track with a bar
 * whose width follows the clamped ratio, coloured through MarkColour. Setting a value schedules a
 * repaint.
 */
#include "ui/utilisationbar.h"

#include <QPainter>
#include <algorithm>

#include "ui/statuscolours.h"

namespace ui {

UtilisationBar::UtilisationBar(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void UtilisationBar::setUtilisation(std::optional<double> utilisation) {
  utilisation_ = utilisation;
  update();
}

UtilisationBar::Level UtilisationBar::level() const {
  if (!utilisation_) return Level::None;
  // Exactly 1 still counts as Within, so 1.0 draws a full green bar and 1.2 a full red one.
  return *utilisation_ <= 1 ? Level::Within : Level::Beyond;
}

QSize UtilisationBar::sizeHint() const { return {160, fontMetrics().height()}; }

QSize UtilisationBar::minimumSizeHint() const { return {60, fontMetrics().height()}; }

void UtilisationBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF track = QRectF(rect()).adjusted(0.5, 2.5, -0.5, -2.5);
  painter.setPen(palette().color(QPalette::Mid));
  painter.setBrush(palette().color(QPalette::Base));
  painter.drawRoundedRect(track, 3, 3);
  if (level() == Level::None) return;
  // Clamping keeps the bar inside the track: 0.4 fills 40% of the inner width, and negatives fill
  // nothing.
  const double filled = std::clamp(*utilisation_, 0.0, 1.0);
  QRectF bar = track.adjusted(1, 1, -1, -1);
  bar.setWidth(bar.width() * filled);
  painter.setPen(Qt::NoPen);
  painter.setBrush(MarkColour(level() == Level::Within ? Mark::Met : Mark::Failed, palette()));
  painter.drawRoundedRect(bar, 2, 2);
}

}  // namespace ui
