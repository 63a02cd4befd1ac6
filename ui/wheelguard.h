#pragma once

#include <QObject>

class QWidget;

namespace ui {

// A combo box or spin box turned by the mouse wheel only once it has the focus: a wheel
// that scrolls a form must not change the concrete class it passes over. The wheel then
// scrolls what holds the form.
class WheelGuard : public QObject {
  Q_OBJECT

 public:
  explicit WheelGuard(QObject* parent) : QObject(parent) {}

  // Guards the widget; it takes the focus by a click or Tab, not by the wheel.
  void attach(QWidget& widget);

  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ui
