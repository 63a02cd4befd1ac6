#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <memory>
#include <vector>

#include "ui/frmio.h"
#include "ui/messagebox.h"

namespace viewstest {

inline const QLocale kComma(QLocale::Portuguese, QLocale::Brazil);
inline const QLocale kPoint(QLocale::English, QLocale::UnitedStates);

// Waits until a dialog shows the answer to its latest inputs: it designs off the window's
// thread, some time after the last change.
template <typename Dialog>
const Dialog& Settled(const Dialog& dialog) {
  if (!QTest::qWaitFor([&dialog] { return !dialog.busy(); }, 120000)) {
    qFatal("a dialog's design never ended");
  }
  return dialog;
}

// The main window, shown and active, with its message boxes captured, and a guard that
// fails a test instead of letting a real modal box block it.
class ViewsFixture {
 public:
  ViewsFixture() {
    // A test that accidentally opens a real modal box should fail instead of blocking
    // forever in its nested event loop.
    modalGuard_.setInterval(50);
    QObject::connect(&modalGuard_, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        unexpectedModal_ = modal->windowTitle();
        modal->close();
      }
    });
    modalGuard_.start();
  }

  ~ViewsFixture() { modalGuard_.stop(); }

  // The title of a real modal box that opened, if one did.
  const QString& unexpectedModal() const { return unexpectedModal_; }

  ui::frmIO& open(const QLocale& locale = kComma) {
    window_ = std::make_unique<ui::frmIO>(locale);
    window_->setMessagePresenter(
        [this](const ui::MessageRequest& request) { boxes_.push_back(request); });
    window_->show();
    activate(*window_);
    return *window_;
  }

  ui::frmIO& window() { return *window_; }
  const std::vector<ui::MessageRequest>& boxes() const { return boxes_; }

  QLineEdit* field(const char* name) const {
    return window_->findChild<QLineEdit*>(QLatin1String(name));
  }

  // Types the four fields of the main window.
  void type(const QString& b, const QString& d, const QString& As1, const QString& Nd) {
    field("txtb")->setText(b);
    field("txtd")->setText(d);
    field("txtAs1")->setText(As1);
    field("txtNd")->setText(Nd);
  }

  // Presses keys as the user would, on whatever has the focus in the active window.
  static void press(const QKeySequence& keys) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    QVERIFY(target);
    QTest::keySequence(target, keys);
  }

  // Waits for the application to make it the active window: a window with a transient
  // parent already counts as active for qWaitForWindowActive while its parent is.
  static void activate(QWidget& window) {
    window.activateWindow();
    if (!QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; })) {
      qFatal("a window never became active");
    }
  }

 private:
  std::unique_ptr<ui::frmIO> window_;
  std::vector<ui::MessageRequest> boxes_;
  QTimer modalGuard_;
  QString unexpectedModal_;
};

}  // namespace viewstest
