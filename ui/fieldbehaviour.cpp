/*
 * Each attached field gets this object as event filter and a custom context menu. On
 * ShortcutOverride for a key matching a shortcut of one of the given actions, the filter declines
 * the override, so the window's action fires instead of the field's edit command. The menu strips
 * the shortcut text from any standard entry whose key is one of those shortcuts.
 */
#include "ui/fieldbehaviour.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>
#include <memory>

namespace ui {

// The action list is copied here; actions added to the window later are not compared.
ShortcutsFirst::ShortcutsFirst(QList<QAction*> actions, QObject* parent)
    : QObject(parent), actions_(std::move(actions)) {}

void ShortcutsFirst::attach(QLineEdit& field) {
  field.installEventFilter(this);
  field.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&field, &QWidget::customContextMenuRequested, this,
          [this, &field](const QPoint& position) { showContextMenu(field, position); });
}

bool ShortcutsFirst::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Keys that are not ours return false, so the field handles them as usual.
  if (!isOurs(QKeySequence(key->keyCombination()))) return false;
  // Left unaccepted and kept from the field, the key goes on to the shortcut map.
  event->ignore();
  return true;
}

bool ShortcutsFirst::isOurs(const QKeySequence& keys) const {
  return std::any_of(actions_.cbegin(), actions_.cend(),
                     [&keys](const QAction* action) { return action->shortcut() == keys; });
}

void ShortcutsFirst::showContextMenu(QLineEdit& field, const QPoint& position) const {
  // exec blocks until the menu closes, after which the unique_ptr deletes it.
  const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  for (QAction* item : menu->actions()) {
    // An entry's text holds its shortcut after a tab; only texts that split into exactly two parts
    // are compared.
    const QStringList parts = item->text().split(QLatin1Char('\t'));
    if (parts.size() == 2 && isOurs(QKeySequence(parts[1], QKeySequence::NativeText)))
      item->setText(parts[0]);
  }
  menu->exec(field.mapToGlobal(position));
}

}  // namespace ui
