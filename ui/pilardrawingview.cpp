/*
 * Shows a drawing in a widget that can be zoomed and panned, or a message when there is no
 * drawing. box_ holds the drawing's bounds, centre_ the model point at the widget's middle, and
 * zoom_ a factor over the scale that fits the bounds. toView maps model centimetres to pixels, and
 * paintEvent hands that map to memorial::PaintDrawing. setDrawing and setMessage each reset the
 * view through fit, while the wheel, the shortcuts and mouse drags change zoom_ and centre_ and
 * repaint.
 */
#include "ui/pilardrawingview.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {
namespace {

constexpr double kMarginPx = 12;
// A mm of paper on the screen, for the pens' widths: about what a 96 dpi screen shows.
constexpr double kPixelsPerPaperMm = 3;
// Texts smaller than this are no help to read and would only smudge the lines.
constexpr double kSmallestTextPx = 3;
constexpr double kZoomStep = 1.25;
// Zoom is clamped between 1/200 and 200 times the fitted scale.
constexpr double kMostZoom = 200;

}  // namespace

PilarDrawingView::PilarDrawingView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pilarDrawing"));
  setAccessibleName(QStringLiteral("Desenho do pilar"));
  setFocusPolicy(Qt::StrongFocus);
  setToolTip(
      QStringLiteral("Roda do mouse ou Ctrl+= e Ctrl+- para ampliar e reduzir; arraste para mover; "
                     "Ctrl+0 ou um duplo clique para ver o desenho inteiro"));
  // Window shortcuts, so the keys work wherever the focus is within the window.
  const auto shortcut = [this](QList<QKeySequence> keys, auto slot) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, slot);
  };
  // Keyboard zoom keeps the widget's middle fixed.
  const auto centre = [this] { return QPointF(width() / 2.0, height() / 2.0); };
  shortcut({QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(QKeySequence::ZoomIn)},
           [this, centre] { zoomBy(kZoomStep, centre()); });
  shortcut({QKeySequence(QKeySequence::ZoomOut)},
           [this, centre] { zoomBy(1 / kZoomStep, centre()); });
  shortcut({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { fit(); });
}

void PilarDrawingView::setDrawing(cad::Drawing drawing) {
  drawing_ = std::move(drawing);
  box_ = cad::BoundsOf(drawing_);
  message_.clear();
  fit();
}

void PilarDrawingView::setMessage(const QString& message) {
  // Clearing box_ makes paintEvent show the message, and turns off zoom and dragging.
  drawing_ = {};
  box_.reset();
  message_ = message;
  fit();
}

void PilarDrawingView::fit() {
  zoom_ = 1;
  // Without a drawing centre_ keeps its old value, which nothing reads until a drawing is set.
  if (box_) centre_ = {(box_->min.x + box_->max.x) / 2, (box_->min.y + box_->max.y) / 2};
  update();
}

double PilarDrawingView::pixelsPerCm() const {
  if (!box_) return 1;
  const double w = std::max(width() - 2 * kMarginPx, 1.0);
  const double h = std::max(height() - 2 * kMarginPx, 1.0);
  // Takes the tighter of the two ratios, with bounds under 1 cm treated as 1. A 444×504 widget
  // leaves 420×480 px, so a 40×60 cm box gets min(10.5, 8) = 8 px per cm.
  const double fitted =
      std::min(w / std::max(box_->width(), 1.0), h / std::max(box_->height(), 1.0));
  return fitted * zoom_;
}

QPointF PilarDrawingView::toView(cad::Point p) const {
  const double s = pixelsPerCm();
  // Model y grows upward and screen y grows downward, hence the minus sign.
  return {width() / 2.0 + (p.x - centre_.x) * s, height() / 2.0 - (p.y - centre_.y) * s};
}

void PilarDrawingView::zoomBy(double factor, QPointF about) {
  if (!box_) return;
  const double before = pixelsPerCm();
  const double zoom = std::clamp(zoom_ * factor, 1 / kMostZoom, kMostZoom);
  // The model point under `about` stays under it.
  const cad::Point under{centre_.x + (about.x() - width() / 2.0) / before,
                         centre_.y - (about.y() - height() / 2.0) / before};
  zoom_ = zoom;
  const double after = pixelsPerCm();
  centre_ = {under.x - (about.x() - width() / 2.0) / after,
             under.y + (about.y() - height() / 2.0) / after};
  update();
}

QSize PilarDrawingView::sizeHint() const { return {420, 480}; }
QSize PilarDrawingView::minimumSizeHint() const { return {160, 160}; }

void PilarDrawingView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // White like paper under any palette: the layers' inks are those of the sheets.
  painter.fillRect(rect(), Qt::white);
  painted_ = {};
  if (!box_) {
    painter.setPen(QColor(0x55, 0x55, 0x55));
    painter.drawText(rect().adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap,
                     message_);
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Pen widths are given in paper millimetres, at kPixelsPerPaperMm pixels each.
  const memorial::DeviceMap map{[this](cad::Point p) { return toView(p); },
                                pixelsPerCm() / kPixelsPerPaperMm, kPixelsPerPaperMm};
  painted_ = memorial::PaintDrawing(painter, drawing_, map, kSmallestTextPx);
}

void PilarDrawingView::wheelEvent(QWheelEvent* event) {
  // Each wheel notch reports 120 units, so two notches zoom by 1.25² ≈ 1.56. A purely horizontal
  // scroll is ignored, which lets it reach the parent.
  const double steps = event->angleDelta().y() / 120.0;
  if (steps == 0) {
    event->ignore();
    return;
  }
  zoomBy(std::pow(kZoomStep, steps), event->position());
  event->accept();
}

void PilarDrawingView::mousePressEvent(QMouseEvent* event) {
  // A drag starts only with the left button and only when there is a drawing.
  if (event->button() == Qt::LeftButton && box_) {
    dragFrom_ = event->position();
    setCursor(Qt::ClosedHandCursor);
  }
  QWidget::mousePressEvent(event);
}

void PilarDrawingView::mouseMoveEvent(QMouseEvent* event) {
  if (dragFrom_) {
    const QPointF moved = event->position() - *dragFrom_;
    const double s = pixelsPerCm();
    // Dragging by `moved` pixels shifts the centre the other way by moved/s cm, with y flipped as
    // in toView.
    centre_ = {centre_.x - moved.x() / s, centre_.y + moved.y() / s};
    // The start moves with each event, so each step applies only the distance since the last one.
    dragFrom_ = event->position();
    update();
  }
  QWidget::mouseMoveEvent(event);
}

void PilarDrawingView::mouseReleaseEvent(QMouseEvent* event) {
  // Any button's release ends the drag.
  dragFrom_.reset();
  unsetCursor();
  QWidget::mouseReleaseEvent(event);
}

void PilarDrawingView::mouseDoubleClickEvent(QMouseEvent* event) {
  fit();
  QWidget::mouseDoubleClickEvent(event);
}

}  // namespace ui
