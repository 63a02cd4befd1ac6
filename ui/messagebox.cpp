/*
 * Maps message requests onto Qt message boxes: the icon is translated, the box is built with one
 * OK button and plain text, and ShowMessageBox runs it modally.
 */
#include "ui/messagebox.h"

#include <QMessageBox>

namespace ui {

namespace {

QMessageBox::Icon QtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Critical:
      return QMessageBox::Critical;
    case MessageIcon::None:
      break;
  }
  // MessageIcon::None, and any value outside the enum, get no icon.
  return QMessageBox::NoIcon;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const MessageRequest& request, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(QtIcon(request.icon), request.title, request.text,
                                           QMessageBox::Ok, parent);
  box->setTextFormat(Qt::PlainText);
  return box;
}

void ShowMessageBox(const MessageRequest& request, QWidget* parent) {
  // The temporary owner deletes the box as soon as exec returns.
  MakeMessageBox(request, parent)->exec();
}

}  // namespace ui
