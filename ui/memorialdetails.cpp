/*
 * Asks for and remembers what the memorial's page headers say. AskMemorialDetails builds a modal
 * form with three line edits filled from `suggested`, and returns the trimmed texts on OK or none
 * on cancel. RememberedMemorialDetails and RememberMemorialDetails read and write the same three
 * keys in the user's settings, so the details given last can be offered next time.
 */
#include "ui/memorialdetails.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace ui {
namespace {

// Each call opens the settings under the same organisation and application names, so reads and
// writes meet in one store.
QSettings Settings() { return QSettings(QStringLiteral("talpex24"), QStringLiteral("talpex24")); }

constexpr char kTitleKey[] = "memorial/title";
constexpr char kAuthorKey[] = "memorial/author";
constexpr char kColumnKey[] = "memorial/column";

}  // namespace

std::optional<MemorialDetails> AskMemorialDetails(QWidget* parent,
                                                  const MemorialDetails& suggested) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Exportar memorial"));
  // Every widget is parented to `dialog`, which lives on the stack, so all of them are deleted
  // when the function returns.
  auto* layout = new QVBoxLayout(&dialog);
  auto* intro = new QLabel(QStringLiteral("O que o cabeçalho de cada página do memorial diz:"));
  intro->setWordWrap(true);
  layout->addWidget(intro);
  auto* form = new QFormLayout;
  // Each edit gets an object name that tests can look for, its caption as the accessible name, and
  // a placeholder that shows while it is empty.
  const auto field = [&](const char* name, const QString& caption, const QString& text,
                         const QString& placeholder) {
    auto* edit = new QLineEdit(text, &dialog);
    edit->setObjectName(QLatin1String(name));
    edit->setPlaceholderText(placeholder);
    edit->setAccessibleName(caption);
    edit->setMinimumWidth(320);
    form->addRow(caption, edit);
    return edit;
  };
  QLineEdit* title = field("txtTitle", QStringLiteral("&Título"), suggested.title,
                           QStringLiteral("Memorial de cálculo"));
  QLineEdit* author = field("txtAuthor", QStringLiteral("&Responsável"), suggested.author,
                            QStringLiteral("o engenheiro responsável"));
  QLineEdit* column = field("txtColumn", QStringLiteral("&Pilar"), suggested.column,
                            QStringLiteral("P1, por exemplo"));
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Exportar…"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  // exec blocks until the dialog closes; closing the window counts as a cancel.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Trimmed, so a field of blanks only comes back as an empty text.
  return MemorialDetails{title->text().trimmed(), author->text().trimmed(),
                         column->text().trimmed()};
}

MemorialDetails RememberedMemorialDetails() {
  // A key never written reads as an empty string, so the first run suggests empty fields.
  const QSettings settings = Settings();
  return {settings.value(QLatin1String(kTitleKey)).toString(),
          settings.value(QLatin1String(kAuthorKey)).toString(),
          settings.value(QLatin1String(kColumnKey)).toString()};
}

void RememberMemorialDetails(const MemorialDetails& details) {
  QSettings settings = Settings();
  settings.setValue(QLatin1String(kTitleKey), details.title);
  settings.setValue(QLatin1String(kAuthorKey), details.author);
  settings.setValue(QLatin1String(kColumnKey), details.column);
}

}  // namespace ui
