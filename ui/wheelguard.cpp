#include "ui/wheelguard.h"

#include <QEvent>
#include <QWidget>

namespace ui {

void WheelGuard::attach(QWidget& widget) {
  widget.setFocusPolicy(Qt::StrongFocus);
  widget.installEventFilter(this);
}

bool WheelGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel) return false;
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->hasFocus()) return false;
  // Ignored, the wheel goes on to the widget's parents, so the form scrolls.
  event->ignore();
  return true;
}

}  // namespace ui
