#pragma once

#include <QList>
#include <QObject>

class QAction;
class QLineEdit;

namespace ui {

// Gives the window's menu shortcuts precedence over a text field's own keys: a field
// claims Ctrl+C for copying, but here Ctrl+C calculates. Copying stays available
// through the field's context menu, which then shows no Ctrl+C beside "Copy".
class ShortcutsFirst : public QObject {
  Q_OBJECT

 public:
  ShortcutsFirst(QList<QAction*> actions, QObject* parent);

  void attach(QLineEdit& field);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool isOurs(const QKeySequence& keys) const;
  void showContextMenu(QLineEdit& field, const QPoint& position) const;

  QList<QAction*> actions_;
};

}  // namespace ui
