/*
 * Runs the modal save and open dialogs. Each save function sets up a QFileDialog in save mode with
 * its name filters, a default suffix and the suggested name, runs it, and returns the first
 * selected file or an empty string on cancel; opening uses the static getOpenFileName.
 */
#include "ui/savefiledialog.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace ui {

QString AskPlotFileName(QWidget* parent, const QString& suggested) {
  QFileDialog dialog(parent, QStringLiteral("Salvar o diagrama como"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({QStringLiteral("Imagem SVG (*.svg)"), QStringLiteral("Imagem PNG (*.png)"),
                         QStringLiteral("Documento PDF (*.pdf)")});
  // Starts as "svg" to match the first filter, which is the one selected when the dialog opens.
  dialog.setDefaultSuffix(QStringLiteral("svg"));
  dialog.selectFile(suggested);
  // When the user picks another filter, the default suffix becomes the extension inside its
  // "*.ext", so "Imagem PNG (*.png)" gives "png" and a bare typed name gets ".png".
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) {
                     const QRegularExpressionMatch suffix =
                         QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
                     if (suffix.hasMatch()) dialog.setDefaultSuffix(suffix.captured(1));
                   });
  // A cancelled dialog or an empty selection gives an empty QString, which callers take as giving
  // up.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString AskMemorialFileName(QWidget* parent, const QString& suggested) {
  QFileDialog dialog(parent, QStringLiteral("Exportar o memorial de cálculo"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({QStringLiteral("Documento PDF (*.pdf)")});
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.selectFile(suggested);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString AskColumnFileToSave(QWidget* parent, const QString& suggested) {
  QFileDialog dialog(parent, QStringLiteral("Salvar o pilar"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({QStringLiteral("Pilar do talpex24 (*.json)")});
  dialog.setDefaultSuffix(QStringLiteral("json"));
  dialog.selectFile(suggested);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString AskColumnFileToOpen(QWidget* parent, const QString& folder) {
  return QFileDialog::getOpenFileName(parent, QStringLiteral("Abrir um pilar"), folder,
                                      QStringLiteral("Pilar do talpex24 (*.json);;Todos (*)"));
}

}  // namespace ui
