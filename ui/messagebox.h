#pragma once

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace ui {

// The application title: the title of every message box that names none. It differs
// from the window caption on purpose.
inline const QString kAppTitle = QStringLiteral("KARVEL");

enum class MessageIcon { None, Information, Critical };

// One modal box with one OK button; what the user presses is of no interest.
struct MessageRequest {
  QString text;
  MessageIcon icon = MessageIcon::None;
  QString title = kAppTitle;
};

// Shows a request; the window holds one so tests can capture the boxes instead of
// opening them.
using MessagePresenter = std::function<void(const MessageRequest&)>;

// The box for a request, not yet shown. Plain text, so blanks and line feeds show as
// written.
std::unique_ptr<QMessageBox> MakeMessageBox(const MessageRequest& request, QWidget* parent);

// Shows the box and returns when the user closes it.
void ShowMessageBox(const MessageRequest& request, QWidget* parent);

}  // namespace ui
