// The building window's tables: the loads table imported as the tool reads it, and the
// schedule, the bar list and the take-off shown and exported as the tool writes them.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <fstream>

#include "report/savefile.h"
#include "tables/buildingtable.h"
#include "ui/buildingwindow.h"
#include "ui/regularfile.h"

namespace ui {
namespace {

const QString kTableFolder = QStringLiteral("building/table-folder");

struct SheetTab {
  BuildingWindow::SheetKind kind;
  const char* objectName;
  const char* title;
  const char* fileName;  // the export's name offered
};

constexpr SheetTab kSheetTabs[] = {
    {BuildingWindow::SheetKind::Schedule, "tblSchedule", "Quadro de pilares", "quadro.csv"},
    {BuildingWindow::SheetKind::BarsList, "tblBarsList", "Lista de barras", "barras.csv"},
    {BuildingWindow::SheetKind::TakeOff, "tblTakeOff", "Resumo de aço", "resumo.csv"},
};

const SheetTab& TabOf(BuildingWindow::SheetKind kind) {
  for (const SheetTab& tab : kSheetTabs) {
    if (tab.kind == kind) return tab;
  }
  return kSheetTabs[0];
}

}  // namespace

// Builds the box holding the import and export buttons above the tabs. The `lances` widget becomes
// the first tab, and the sheet tabs follow in kSheetTabs order. sheets_ is filled in that same
// order, and fillSheets and askExport depend on it and on tabs_, so this must run before either.
QWidget* BuildingWindow::buildSheets(QWidget* lances) {
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* buttons = new QHBoxLayout;
  btnImport_ = new QPushButton(QStringLiteral("Importar tabela de cargas…"), box);
  btnImport_->setObjectName(QStringLiteral("btnImport"));
  btnImport_->setToolTip(
      QStringLiteral("Lê a tabela de cargas do talpex24-cli building --table (Ctrl+I)"));
  btnExport_ = new QPushButton(QStringLiteral("Exportar CSV…"), box);
  btnExport_->setObjectName(QStringLiteral("btnExport"));
  btnExport_->setToolTip(
      QStringLiteral("Salva a tabela mostrada em CSV, como o talpex24-cli a escreve (Ctrl+E)"));
  for (QPushButton* button : {btnImport_, btnExport_}) {
    // Keeps Enter in the dialog from pressing import or export.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  layout->addLayout(buttons);

  tabs_ = new QTabWidget(box);
  tabs_->setObjectName(QStringLiteral("tabsBuilding"));
  tabs_->addTab(lances, QStringLiteral("Pilares × pavimentos"));
  for (const SheetTab& tab : kSheetTabs) {
    QTableWidget* sheet = NewSheetTable(QString::fromLatin1(tab.objectName), tabs_);
    tabs_->addTab(sheet, QString::fromUtf8(tab.title));
    sheets_.emplace_back(tab.kind, sheet);
  }
  layout->addWidget(tabs_, 1);

  auto* import = new QAction(this);
  import->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  addAction(import);
  auto* exportAction = new QAction(this);
  exportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  addAction(exportAction);
  connect(import, &QAction::triggered, this, &BuildingWindow::askImport);
  connect(btnImport_, &QPushButton::clicked, this, &BuildingWindow::askImport);
  connect(exportAction, &QAction::triggered, this, &BuildingWindow::askExport);
  connect(btnExport_, &QPushButton::clicked, this, &BuildingWindow::askExport);
  // Switching tabs refills the sheet now in view, so sheets are built lazily.
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { fillSheets(); });
  return box;
}

// Only the header is returned while the design is stale or the result count doesn't match the
// pilares. For example, right after an import results_ is empty against N pilares.
memorial::CsvTable BuildingWindow::sheetOf(SheetKind kind) const {
  if (!designCurrent_ || results_.size() != building_.pilares.size()) {
    return {memorial::BuildingTableHeader(kind), {}};
  }
  return memorial::BuildingTableOf(kind, building_, results_, details_, format_);
}

// Only the tab in view is filled: a large building's bar list is not built until asked for.
void BuildingWindow::fillSheets() {
  // tabs_ is null until buildSheets has run.
  if (!tabs_) return;
  for (const auto& [kind, sheet] : sheets_) {
    if (tabs_->currentWidget() == sheet) ShowSheet(*sheet, sheetOf(kind));
  }
  const bool onSheet = tabs_->currentWidget() != table_;
  // Export is offered only on a sheet tab, with a current design and no run in progress.
  btnExport_->setEnabled(onSheet && designCurrent_ && !designRunning());
}

bool BuildingWindow::importLoadsTable(const QString& path) {
  // While a design runs the import is refused silently: no message, just false.
  if (designRunning()) return false;
  const std::string name = path.toStdString();
  // Every refusal names the file, shows the reason and returns false, so each early exit is a
  // single return.
  const auto refuse = [&](const QString& why) {
    showRefusal(QStringLiteral("A tabela de cargas \"%1\" não foi importada: %2.")
                    .arg(QFileInfo(path).fileName(), why));
    return false;
  };
  if (const auto what = NotRegularFile(name)) {
    return refuse(QString::fromStdString(*what));
  }
  std::ifstream in(name, std::ios::binary);
  if (!in) return refuse(QStringLiteral("o arquivo não pôde ser aberto"));
  // As the tool: a building's columns stand in an urban environment unless told otherwise.
  tables::ColumnTexts defaults;
  defaults.caa = "II";
  QString notes;
  // Each note gets its first letter raised and a full stop, and is appended after a space. For
  // example, "note x" becomes " Note x.".
  auto read = tables::ReadBuildingTable(
      in, defaults, format_, std::nullopt, [&notes](const std::string& note) {
        QString sentence = QString::fromStdString(note);
        sentence[0] = sentence[0].toUpper();
        notes += QStringLiteral(" ") + sentence + QStringLiteral(".");
      });
  // The read yields either a reason (string) or a Building. building_ is untouched until the
  // success branch below, so a refused table leaves the building shown.
  if (const auto* problem = std::get_if<std::string>(&read)) {
    return refuse(QString::fromStdString(*problem));
  }
  building_ = std::get<building::Building>(std::move(read));
  // completeBaseName drops only the last suffix: "obra.v2.csv" gives "obra.v2".
  building_.name = QFileInfo(path).completeBaseName().toStdString();
  // The old project path, results and details no longer match this building. designCurrent_ false
  // makes the sheets show headers only until it is designed again.
  path_.clear();
  results_.clear();
  details_.clear();
  designCurrent_ = false;
  rememberTableFolder(path);
  fillTable();
  // Counts lances, not rows: a lance with several unreadable lines counts once.
  std::size_t refused = 0;
  for (const auto& pilar : building_.pilares) {
    for (const auto& lance : pilar.lances) refused += lance.problem ? 1 : 0;
  }
  QString status = QStringLiteral("Importado: %1 pilares, %2 pavimentos.")
                       .arg(building_.pilares.size())
                       .arg(building_.floors.size());
  if (refused > 0) {
    status += QStringLiteral(" %1 lances com linhas que não puderam ser lidas: veja o quadro.")
                  .arg(refused);
  }
  // The encoding read, as the tool notes it.
  lblStatus_->setText(status + notes);
  return true;
}

// Checks run in order: design current, output path, then the write. The folder is remembered only
// after a successful write.
bool BuildingWindow::exportSheet(SheetKind kind, const QString& path) {
  if (!designCurrent_) {
    showRefusal(QStringLiteral("Dimensione o edifício antes de exportar as tabelas."));
    return false;
  }
  if (const auto problem = outputProblem(path)) {
    showRefusal(*problem);
    return false;
  }
  if (const auto problem = modPrint::SaveBytes(path.toStdString(), SheetCsv(sheetOf(kind)))) {
    showRefusal(QString::fromStdString(*problem));
    return false;
  }
  rememberTableFolder(path);
  lblStatus_->setText(QStringLiteral("Exportado em %1.").arg(path));
  return true;
}

void BuildingWindow::askImport() {
  if (designRunning()) return;
  // Opens in the remembered table folder; an empty answer means the user gave up.
  const QString path = askTable_(this, false, tableFolder());
  if (!path.isEmpty()) importLoadsTable(path);
}

void BuildingWindow::askExport() {
  // Only the sheet in view is exported. On the lances tab nothing matches, so no file is asked
  // for.
  for (const auto& [kind, sheet] : sheets_) {
    if (tabs_->currentWidget() != sheet) continue;
    // A remembered folder "/data/x" with the schedule tab offers "/data/x/quadro.csv".
    const QString start = QDir(tableFolder()).filePath(QString::fromLatin1(TabOf(kind).fileName));
    const QString path = askTable_(this, true, start);
    if (!path.isEmpty()) exportSheet(kind, path);
  }
}

void BuildingWindow::showRefusal(const QString& text) {
  lblStatus_->setText(text);
  // The same text goes to the status line and to a critical message under the window's title.
  showMessage_({text, MessageIcon::Critical, windowTitle()});
}

QString BuildingWindow::tableFolder() const { return settings_->value(kTableFolder).toString(); }

void BuildingWindow::rememberTableFolder(const QString& path) {
  // Stores the file's folder rather than the file. sync writes it out at once.
  settings_->setValue(kTableFolder, QFileInfo(path).absolutePath());
  settings_->sync();
}

}  // namespace ui
