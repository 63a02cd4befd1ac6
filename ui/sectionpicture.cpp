#include "ui/sectionpicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace ui {

namespace {

const QColor kOutline(0xFF, 0xFF, 0x00);
const QColor kCentreLine(0xC0, 0xC0, 0xC0);
const QColor kSteel(0x00, 0xFF, 0xFF);
const QColor kDimension(0xFF, 0x00, 0x00);
const QColor kLettering(0x00, 0xFF, 0x00);
const QColor kMoment(0xFF, 0x00, 0xFF);

// The section outline, 82 x 109 pixels; everything else is placed from it.
const QRect kSection(100, 72, 82, 109);
constexpr int kStirrupInset = 8;
constexpr int kBarInset = 13;  // bar centres from the faces
constexpr int kBarRadius = 3;

void Arrowhead(QPainter& painter, QPoint tip, QPoint direction) {
  // A small filled triangle pointing along `direction` (a unit step).
  const QPoint back = tip - 4 * direction;
  const QPoint side(direction.y(), direction.x());
  painter.setBrush(painter.pen().color());
  painter.drawPolygon(QPolygon{tip, back + 2 * side, back - 2 * side});
  painter.setBrush(Qt::NoBrush);
}

void VerticalDimension(QPainter& painter, int x, int top, int bottom) {
  painter.drawLine(x, top, x, bottom);
  Arrowhead(painter, {x, top}, {0, -1});
  Arrowhead(painter, {x, bottom}, {0, 1});
}

void HorizontalDimension(QPainter& painter, int y, int left, int right) {
  painter.drawLine(left, y, right, y);
  Arrowhead(painter, {left, y}, {-1, 0});
  Arrowhead(painter, {right, y}, {1, 0});
}

void DrawCentreLines(QPainter& painter) {
  painter.setPen(kCentreLine);
  const QPoint centre = kSection.center();
  painter.drawLine(kSection.left() - 6, centre.y(), kSection.right() + 6, centre.y());
  painter.drawLine(centre.x(), kSection.top() - 6, centre.x(), kSection.bottom() + 6);
}

void DrawSteel(QPainter& painter) {
  painter.setPen(kSteel);
  painter.setRenderHint(QPainter::Antialiasing, true);
  // The stirrup as a doubled line with rounded corners.
  for (int inset : {kStirrupInset, kStirrupInset + 2}) {
    const QRectF stirrup = QRectF(kSection).adjusted(inset, inset, -inset, -inset);
    const qreal radius = 7 - (inset - kStirrupInset);
    painter.drawRoundedRect(stirrup.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  }
  const QRectF bars = QRectF(kSection).adjusted(kBarInset, kBarInset, -kBarInset, -kBarInset);
  for (const QPointF& centre :
       {bars.topLeft(), bars.topRight(), bars.bottomLeft(), bars.bottomRight()}) {
    painter.drawEllipse(centre + QPointF(0.5, 0.5), kBarRadius, kBarRadius);
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
}

void DrawDimensions(QPainter& painter) {
  painter.setPen(kDimension);
  const int barRowY = kSection.bottom() - kBarInset;
  const int barColumnX = kSection.right() - kBarInset;

  // b below: extension lines down from the bottom corners.
  const int bY = kSection.bottom() + 16;
  painter.drawLine(kSection.left(), kSection.bottom() + 3, kSection.left(), bY + 4);
  painter.drawLine(kSection.right(), kSection.bottom() + 3, kSection.right(), bY + 4);
  HorizontalDimension(painter, bY, kSection.left(), kSection.right());

  // d and d' on the left: top face to the bottom bars, then on to the bottom face.
  const int leftX = kSection.left() - 16;
  painter.drawLine(leftX - 4, kSection.top(), kSection.left() - 3, kSection.top());
  painter.drawLine(leftX - 4, barRowY, kSection.left() + kBarInset - 5, barRowY);
  painter.drawLine(leftX - 4, kSection.bottom(), kSection.left() - 3, kSection.bottom());
  VerticalDimension(painter, leftX, kSection.top(), barRowY);
  painter.drawLine(leftX, barRowY, leftX, kSection.bottom());
  Arrowhead(painter, {leftX, kSection.bottom()}, {0, 1});
  const int dlMiddle = (barRowY + kSection.bottom()) / 2;
  painter.drawLine(leftX, dlMiddle, leftX - 10, dlMiddle + 12);  // leader to its "d'"

  // d' at the top right: right face to the right bars' centre.
  const int topY = kSection.top() - 16;
  painter.drawLine(barColumnX, kSection.top() + kBarInset - 5, barColumnX, topY - 4);
  painter.drawLine(kSection.right(), kSection.top() - 3, kSection.right(), topY - 4);
  painter.drawLine(barColumnX - 10, topY, kSection.right() + 10, topY);
  Arrowhead(painter, {barColumnX, topY}, {1, 0});
  Arrowhead(painter, {kSection.right(), topY}, {-1, 0});
}

// A half circle right of the section, from its lower end up around its right side to
// an arrowhead pointing back at the section: MRdx, counter-clockwise.
QPoint DrawMoment(QPainter& painter) {
  painter.setPen(kMoment);
  const QPoint centre(kSection.right() + 20, kSection.center().y());
  constexpr int radius = 24;
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QRectF circle(centre.x() - radius + 0.5, centre.y() - radius + 0.5, 2 * radius, 2 * radius);
  painter.drawArc(circle, -90 * 16, 180 * 16);
  painter.setRenderHint(QPainter::Antialiasing, false);
  Arrowhead(painter, {centre.x() - 3, centre.y() - radius}, {-1, 0});
  return {centre.x() + radius + 5, centre.y()};
}

void DrawLettering(QPainter& painter, QPoint momentLabel) {
  painter.setPen(kLettering);
  QFont font = painter.font();
  font.setPixelSize(12);
  painter.setFont(font);
  const auto put = [&painter](QPoint centreLeft, const QString& text, Qt::Alignment align) {
    const QRect box = align & Qt::AlignLeft
                          ? QRect(centreLeft.x(), centreLeft.y() - 8, 60, 16)
                          : QRect(centreLeft.x() - 30, centreLeft.y() - 8, 60, 16);
    painter.drawText(box, int(align | Qt::AlignVCenter), text);
  };
  const int barRowY = kSection.bottom() - kBarInset;
  put({kSection.center().x(), kSection.bottom() + 28}, QStringLiteral("b"), Qt::AlignHCenter);
  put({kSection.left() - 26, (kSection.top() + barRowY) / 2}, QStringLiteral("d"),
      Qt::AlignHCenter);
  put({kSection.left() - 30, kSection.bottom() + 10}, QStringLiteral("d'"), Qt::AlignHCenter);
  put({kSection.right() - kBarInset / 2, kSection.top() - 26}, QStringLiteral("d'"),
      Qt::AlignHCenter);
  put(momentLabel, QStringLiteral("MRdx"), Qt::AlignLeft);
}

}  // namespace

QImage SectionDrawing() {
  QImage image(281, 263, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  DrawCentreLines(painter);
  painter.setPen(kOutline);
  painter.drawRect(kSection.adjusted(0, 0, -1, -1));
  DrawSteel(painter);
  DrawDimensions(painter);
  DrawLettering(painter, DrawMoment(painter));
  return image;
}

SectionPicture::SectionPicture(QWidget* parent) : QWidget(parent), drawing_(SectionDrawing()) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SectionPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The box is as wide as the drawing and shorter: the drawing covers all of it.
  painter.fillRect(rect(), Qt::black);
  painter.drawImage(0, 0, drawing_);
}

}  // namespace ui
