/*
 * The building window shows a table of lances by floor and pilar, and keeps a list of recent
 * projects that it stores in settings. It designs every pilar in the background and draws the
 * current pilar's bars. It can export DXF drawings, PDF sheets and a PDF memorial. Every dialog
 * goes through callables that the constructor stores. Any change to the design's inputs clears
 * designCurrent_ and refills the table. Old results are then shown as stale and the exports are
 * disabled until a new run finishes.
 */
#include "ui/buildingwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>

#include "cad/layers.h"
#include "cad/pilardrawing.h"
#include "memorial/buildingmemorial.h"
#include "memorial/pilardrawings.h"
#include "report/overinput.h"
#include "report/projectfile.h"
#include "ui/buildingcells.h"
#include "ui/buildingrun.h"
#include "ui/memorialdetails.h"
#include "ui/pilardrawingview.h"
#include "ui/regularfile.h"
#include "ui/settingsfile.h"
#include "ui/wheelguard.h"

namespace ui {
namespace {

// Used both as the window title and as its accessible name.
const QString kTitle = QStringLiteral("Edifício");
const QString kGroup = QStringLiteral("building");
// The most paths the recent list keeps, both when it is read from settings and when a project is
// remembered.
constexpr int kRecentFiles = 8;

QString Text(const std::string& text) { return QString::fromStdString(text); }

enum class Ask { Open, Save, Folder };

// The window's one file dialog: a folder, a file to open, or a file to save, whose name
// typed without an extension takes `suffix`; empty when the user gives none.
QString AskPath(QWidget* parent, Ask ask, const QString& title, const QString& start,
                const QString& filter = {}, const QString& suffix = {}) {
  // Save falls out of the switch to the save dialog below, which adds the suffix.
  switch (ask) {
    case Ask::Folder:
      return QFileDialog::getExistingDirectory(parent, title, start);
    case Ask::Open:
      return QFileDialog::getOpenFileName(parent, title, start, filter);
    case Ask::Save:
      break;
  }
  QString path = QFileDialog::getSaveFileName(parent, title, start, filter);
  // Only a name with no suffix at all gets `suffix`: "plan.v2" keeps ".v2". A cancelled dialog
  // stays empty and gets nothing.
  if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + suffix;
  return path;
}

const QString kPdfFilter = QStringLiteral("PDF (*.pdf)");

// A problem from the writers, as the status line's sentence.
QString Sentence(const std::string& problem) {
  QString text = Text(problem);
  // Only the first character is raised, so "pasta não existe" becomes "Pasta não existe". An empty
  // problem stays empty.
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

// Light backgrounds with dark text, readable under a light or a dark palette.
QColor Background(CellState state) {
  switch (state) {
    case CellState::Good:
      return QColor(0xc8, 0xe6, 0xc9);
    case CellState::Near:
      return QColor(0xff, 0xe0, 0x82);
    case CellState::Failing:
      return QColor(0xff, 0xb3, 0xb3);
    case CellState::NotDesigned:
      break;
  }
  // NotDesigned falls through to light grey.
  return QColor(0xee, 0xee, 0xee);
}

// A spin box shows its value rounded to its decimals and within its range: a value the user
// did not touch is kept as the project gave it, never replaced by what the box shows.
void MarkEdits(QDoubleSpinBox& box) {
  // Connected after the box's first setValue, so the starting value is not an edit. Any later
  // change marks the box, even one the user types back to the shown value.
  QObject::connect(&box, &QDoubleSpinBox::valueChanged, &box,
                   [&box] { box.setProperty("edited", true); });
}

double ValueOf(const QDoubleSpinBox& box, double original) {
  // A hx of 25.04 shows as 25.0 with one decimal. It comes back as 25.04 unless the box was
  // changed, and then it is the box's 25.0.
  return box.property("edited").toBool() ? box.value() : original;
}

}  // namespace

BuildingWindow::BuildingWindow(modRun::NumberFormat format, const QString& settingsPath,
                               QWidget* parent)
    : QDialog(parent),
      format_(std::move(format)),
      settings_(SettingsAt(settingsPath)),
      askFile_([](QWidget* parent, bool save, const QString& start) {
        // Saving adds .json to a name typed without an extension; opening takes the name as given.
        const QString filter = QStringLiteral("Projeto do talpex24 (*.json);;Todos (*)");
        return save
                   ? AskPath(parent, Ask::Save, QStringLiteral("Salvar o edifício"), start, filter,
                             QStringLiteral("json"))
                   : AskPath(parent, Ask::Open, QStringLiteral("Abrir um edifício"), start, filter);
      }),
      editLance_(EditLanceInDialog),
      askTable_([](QWidget* parent, bool save, const QString& start) {
        const QString filter = QStringLiteral("Tabela CSV (*.csv *.txt);;Todos (*)");
        // The table dialog can both import loads and export a table: true saves with .csv added,
        // false opens.
        return save ? AskPath(parent, Ask::Save, QStringLiteral("Exportar a tabela"), start, filter,
                              QStringLiteral("csv"))
                    : AskPath(parent, Ask::Open, QStringLiteral("Importar uma tabela de cargas"),
                              start, filter);
      }),
      showMessage_([this](const MessageRequest& request) { ShowMessageBox(request, this); }),
      askDrawings_([](QWidget* parent, bool folder, const QString& start) {
        // true asks for the DXF folder, false for the path of the sheets' PDF.
        return folder
                   ? AskPath(parent, Ask::Folder,
                             QStringLiteral("Pasta dos desenhos DXF (um arquivo por pilar)"), start)
                   : AskPath(parent, Ask::Save, QStringLiteral("Salvar as folhas em PDF"), start,
                             kPdfFilter, QStringLiteral("pdf"));
      }),
      askMemorial_([](QWidget* parent, const QString& suggested) {
        return AskPath(parent, Ask::Save, QStringLiteral("Salvar o memorial em PDF"), suggested,
                       kPdfFilter, QStringLiteral("pdf"));
      }) {
  setWindowTitle(kTitle);
  setAccessibleName(kTitle);
  setModal(false);
  setSizeGripEnabled(true);
  // A child of the window, so when the window is destroyed the run's destructor stops and joins
  // its thread.
  run_ = new BuildingRun(this);
  // The stored list goes through KeptRecentFiles with the limit before the menu is built.
  recent_ = KeptRecentFiles(settings_->value(kGroup + QStringLiteral("/recent")).toStringList(),
                            kRecentFiles);

  auto* layout = new QVBoxLayout(this);
  auto* files = new QHBoxLayout;
  btnOpen_ = new QPushButton(QStringLiteral("Abrir…"), this);
  btnOpen_->setObjectName(QStringLiteral("btnOpen"));
  btnOpen_->setToolTip(QStringLiteral("Abre o projeto de um edifício (Ctrl+O)"));
  btnSave_ = new QPushButton(QStringLiteral("Salvar…"), this);
  btnSave_->setObjectName(QStringLiteral("btnSave"));
  btnSave_->setToolTip(QStringLiteral("Salva o projeto do edifício (Ctrl+S)"));
  btnRecent_ = new QPushButton(QStringLiteral("Recentes"), this);
  btnRecent_->setObjectName(QStringLiteral("btnRecent"));
  recentMenu_ = new QMenu(btnRecent_);
  btnRecent_->setMenu(recentMenu_);
  // Auto-default is off, so Enter in the dialog presses none of these buttons; on the table it
  // opens the lance editor.
  for (QPushButton* button : {btnOpen_, btnSave_, btnRecent_}) {
    button->setAutoDefault(false);
    files->addWidget(button);
  }
  lblProject_ = new QLabel(QStringLiteral("Nenhum projeto aberto"), this);
  lblProject_->setObjectName(QStringLiteral("lblProject"));
  lblProject_->setTextFormat(Qt::PlainText);
  files->addWidget(lblProject_, 1);
  layout->addLayout(files);

  auto* design = new QHBoxLayout;
  chkContinuity_ = new QCheckBox(QStringLiteral("Continuidade de cima para baixo"), this);
  chkContinuity_->setObjectName(QStringLiteral("chkContinuity"));
  chkContinuity_->setToolTip(QStringLiteral(
      "O lance de baixo é escolhido entre os arranjos que contêm as barras do lance de cima"));
  // Continuity is on when nothing is stored.
  chkContinuity_->setChecked(
      settings_->value(kGroup + QStringLiteral("/continuity"), true).toBool());
  auto* costLabel = new QLabel(QStringLiteral("Custo por barra (cm²)"), this);
  spnBarCost_ = new QDoubleSpinBox(this);
  spnBarCost_->setObjectName(QStringLiteral("spnBarCost"));
  spnBarCost_->setRange(0, 100);
  spnBarCost_->setDecimals(2);
  spnBarCost_->setSingleStep(0.1);
  // Set before valueChanged is connected, so loading neither stores settings nor refills the
  // table. setValue holds the stored cost to 0–100 with two decimals.
  spnBarCost_->setValue(
      settings_->value(kGroup + QStringLiteral("/bar-cost"), nbr::kDefaultBarCost).toDouble());
  costLabel->setBuddy(spnBarCost_);
  auto* guard = new WheelGuard(this);
  guard->attach(*spnBarCost_);
  btnDesign_ = new QPushButton(QStringLiteral("Dimensionar tudo"), this);
  btnDesign_->setObjectName(QStringLiteral("btnDesign"));
  btnCancel_ = new QPushButton(QStringLiteral("Cancelar"), this);
  btnCancel_->setObjectName(QStringLiteral("btnCancel"));
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("progress"));
  for (QPushButton* button : {btnDesign_, btnCancel_}) button->setAutoDefault(false);
  design->addWidget(chkContinuity_);
  design->addWidget(costLabel);
  design->addWidget(spnBarCost_);
  design->addWidget(btnDesign_);
  design->addWidget(progress_, 1);
  design->addWidget(btnCancel_);
  layout->addLayout(design);

  table_ = new QTableWidget(this);
  table_->setObjectName(QStringLiteral("tblLances"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setToolTip(QString());
  auto* split = new QSplitter(Qt::Horizontal, this);
  split->setChildrenCollapsible(false);
  split->addWidget(buildSheets(table_));
  split->addWidget(makeDrawingPanel());
  // The table takes three parts of the width and the drawing two.
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  layout->addWidget(split, 1);

  lblStatus_ = new QLabel(this);
  lblStatus_->setObjectName(QStringLiteral("lblStatus"));
  lblStatus_->setTextFormat(Qt::PlainText);
  lblStatus_->setWordWrap(true);
  layout->addWidget(lblStatus_);

  auto* open = new QAction(this);
  open->setShortcut(QKeySequence::Open);
  addAction(open);
  auto* save = new QAction(this);
  save->setShortcut(QKeySequence::Save);
  addAction(save);
  // Ctrl+O and Ctrl+S act anywhere in the window, like the two buttons.
  connect(open, &QAction::triggered, this, &BuildingWindow::askOpen);
  connect(save, &QAction::triggered, this, &BuildingWindow::askSave);
  connect(btnOpen_, &QPushButton::clicked, this, &BuildingWindow::askOpen);
  connect(btnSave_, &QPushButton::clicked, this, &BuildingWindow::askSave);
  connect(btnDesign_, &QPushButton::clicked, this, &BuildingWindow::designAll);
  connect(btnCancel_, &QPushButton::clicked, this, &BuildingWindow::cancelDesign);
  connect(table_, &QTableWidget::cellDoubleClicked, this, &BuildingWindow::editCell);
  // The keyboard's way to the same editor: Enter or F2 on the current cell.
  auto* edit = new QAction(table_);
  edit->setShortcuts(
      {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_F2)});
  // WidgetShortcut limits Enter and F2 to the table when it has focus, so they do not act
  // elsewhere in the window.
  edit->setShortcutContext(Qt::WidgetShortcut);
  table_->addAction(edit);
  // With no current cell, row and column are -1; lanceAt refuses them and nothing opens.
  connect(edit, &QAction::triggered, this,
          [this] { editCell(table_->currentRow(), table_->currentColumn()); });
  // A change of continuity or bar cost makes any results stale. The settings are stored, and the
  // refill shows the stale notice when results exist.
  connect(chkContinuity_, &QCheckBox::toggled, this, [this] {
    storeSettings();
    designCurrent_ = false;
    fillTable();
  });
  connect(spnBarCost_, &QDoubleSpinBox::valueChanged, this, [this] {
    storeSettings();
    designCurrent_ = false;
    fillTable();
  });
  connect(run_, &BuildingRun::progressed, this, [this](int done, int total) {
    // The maximum never falls to zero.
    progress_->setMaximum(std::max(total, 1));
    progress_->setValue(done);
  });
  connect(run_, &BuildingRun::finished, this,
          [this](const std::vector<building::PilarResult>& results,
                 const std::vector<detailing::PilarDetail>& details) {
            // Results and details arrive together and are stored before the refill, which then
            // finds them current and one per pilar.
            results_ = results;
            details_ = details;
            designCurrent_ = true;
            showRunning(false);
            fillTable();
            lblStatus_->setText(QStringLiteral("Dimensionado."));
          });
  // A cancel keeps the earlier results and designCurrent_ as they were; only the buttons and the
  // status change.
  connect(run_, &BuildingRun::cancelled, this, [this] {
    showRunning(false);
    lblStatus_->setText(QStringLiteral("Dimensionamento cancelado."));
  });

  // Comes after every widget is built, since showRunning, fillTable and showDrawing all touch
  // them.
  rebuildRecentMenu();
  showRunning(false);
  fillTable();
  resize(1200, 680);

  // At start the last project opens only if its path is set, passes NotRegularFile and exists. A
  // parse failure shows its problem in the status line.
  const QString last = settings_->value(kGroup + QStringLiteral("/last")).toString();
  if (!last.isEmpty() && !NotRegularFile(last.toStdString()) && QFileInfo::exists(last)) {
    openProject(last);
  }
}

BuildingWindow::~BuildingWindow() = default;

bool BuildingWindow::designRunning() const { return run_->running(); }

// Read from the widgets each time, so a run uses the cost and continuity that are shown when it
// starts.
building::BuildingOptions BuildingWindow::options() const {
  building::BuildingOptions o;
  o.barCost = spnBarCost_->value();
  o.continuity =
      chkContinuity_->isChecked() ? building::Continuity::TopDown : building::Continuity::None;
  return o;
}

bool BuildingWindow::openProject(const QString& path) {
  // Refused during a run: the run designs a copy, and its results would then be stored for a
  // different building.
  if (designRunning()) return false;
  const std::string name = path.toStdString();
  auto parsed = modPrint::ReadProjectFile(name);
  if (const auto* problem = std::get_if<std::string>(&parsed)) {
    showProblem(Text(*problem));
    return false;
  }
  // Only a parsed project replaces the building; the old results and details go with it.
  building_ = std::get<building::Building>(std::move(parsed));
  path_ = path;
  results_.clear();
  details_.clear();
  designCurrent_ = false;
  rememberProject(path);
  fillTable();
  lblStatus_->setText(QStringLiteral("Aberto: %1 pilares, %2 pavimentos.")
                          .arg(building_.pilares.size())
                          .arg(building_.floors.size()));
  return true;
}

bool BuildingWindow::saveProject(const QString& path) {
  const std::string name = path.toStdString();
  // A path that is not a regular file is refused before anything is written, with the reason
  // NotRegularFile gives.
  if (const auto what = NotRegularFile(name)) {
    showProblem(QStringLiteral("Não foi possível salvar \"%1\": %2").arg(path, Text(*what)));
    return false;
  }
  if (const auto problem = modPrint::WriteProjectFile(name, building_)) {
    showProblem(Text(*problem));
    return false;
  }
  path_ = path;
  rememberProject(path);
  // Refilled so the project label shows the new file name.
  fillTable();
  lblStatus_->setText(QStringLiteral("Salvo em %1.").arg(path));
  return true;
}

void BuildingWindow::askOpen() {
  if (designRunning()) return;
  // The dialog starts in the project's folder, or where it chooses when there is no project.
  const QString start = path_.isEmpty() ? QString() : QFileInfo(path_).absolutePath();
  const QString path = askFile_(this, false, start);
  if (!path.isEmpty()) openProject(path);
}

void BuildingWindow::askSave() {
  // Starts at the current project path, so the dialog suggests saving over the same file.
  const QString path = askFile_(this, true, path_);
  if (!path.isEmpty()) saveProject(path);
}

void BuildingWindow::designAll() {
  if (designRunning()) return;
  // An empty building starts no run; the problem goes to the status line.
  if (building_.pilares.empty()) {
    showProblem(QStringLiteral("Abra um projeto antes de dimensionar."));
    return;
  }
  showRunning(true);
  lblStatus_->setText(QStringLiteral("Dimensionando…"));
  progress_->setMaximum(static_cast<int>(building_.pilares.size()));
  progress_->setValue(0);
  // The run gets its own copy of building_. editCell, openProject and askOpen all refuse while it
  // runs, so the results match the table when they arrive.
  run_->start(building_, options());
}

// The run's poll emits cancelled once the thread stops after its current pilar.
void BuildingWindow::cancelDesign() { run_->cancel(); }

void BuildingWindow::closeEvent(QCloseEvent* event) {
  // Closing only asks the run to stop; the run's destructor does the waiting.
  run_->cancel();
  QDialog::closeEvent(event);
}

void BuildingWindow::showRunning(bool running) {
  btnDesign_->setEnabled(!running);
  btnOpen_->setEnabled(!running);
  btnImport_->setEnabled(!running);
  // Recent stays disabled with an empty list, even when idle.
  btnRecent_->setEnabled(!running && !recent_.isEmpty());
  btnCancel_->setEnabled(running);
  chkContinuity_->setEnabled(!running);
  spnBarCost_->setEnabled(!running);
  // Idle, the bar says nothing rather than "0 de 100".
  progress_->setFormat(running ? QStringLiteral("%v de %m pilares") : QString());
  if (!running) progress_->setValue(0);
}

// Problems go to the status line, not to a message box.
void BuildingWindow::showProblem(const QString& problem) { lblStatus_->setText(problem); }

void BuildingWindow::rememberProject(const QString& path) {
  // Stored as an absolute path and moved to the front, so the same file given relatively or
  // absolutely appears only once.
  const QString absolute = QFileInfo(path).absoluteFilePath();
  recent_.removeAll(absolute);
  recent_.prepend(absolute);
  while (recent_.size() > kRecentFiles) recent_.removeLast();
  rebuildRecentMenu();
  storeSettings();
}

void BuildingWindow::rebuildRecentMenu() {
  recentMenu_->clear();
  for (const QString& path : recent_) {
    QAction* action = recentMenu_->addAction(QFileInfo(path).fileName());
    action->setToolTip(path);
    // Each action holds its own path; openProject itself refuses while a run goes.
    connect(action, &QAction::triggered, this, [this, path] { openProject(path); });
  }
  // Called from the constructor before showRunning too, so the button's state is right from the
  // start.
  btnRecent_->setEnabled(!recent_.isEmpty() && !designRunning());
}

// Writes every remembered value together and syncs them to storage at once. "last" is written only
// when there is a project path, so an unsaved building keeps the earlier one.
void BuildingWindow::storeSettings() const {
  QSettings& s = *settings_;
  s.beginGroup(kGroup);
  s.setValue(QStringLiteral("recent"), recent_);
  if (!path_.isEmpty()) s.setValue(QStringLiteral("last"), QFileInfo(path_).absoluteFilePath());
  s.setValue(QStringLiteral("continuity"), chkContinuity_->isChecked());
  s.setValue(QStringLiteral("bar-cost"), spnBarCost_->value());
  s.endGroup();
  s.sync();
}

std::optional<std::pair<std::size_t, std::size_t>> BuildingWindow::lanceAt(int row,
                                                                           int column) const {
  // Out-of-range rows or columns, including the -1 of no current cell, give no lance.
  const auto floors = building_.floors.size();
  if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= floors ||
      static_cast<std::size_t>(column) >= building_.pilares.size()) {
    return std::nullopt;
  }
  // Rows count floors top down: with 5 floors, row 0 is floor 4 and row 1 is floor 3.
  const std::size_t floor = floors - 1 - static_cast<std::size_t>(row);
  const auto& lances = building_.pilares[static_cast<std::size_t>(column)].lances;
  // The lance is found by its floor number, not by its position. A pilar with no lance on that
  // floor gives none, and its cell stays empty.
  for (std::size_t i = 0; i < lances.size(); ++i) {
    if (lances[i].floor == floor) return std::pair(static_cast<std::size_t>(column), i);
  }
  return std::nullopt;
}

// Floors top down, as the building stands; one column per pilar.
void BuildingWindow::fillTable() {
  // An unsaved building reads "não salvo" in the project label; with no pilares and no path, the
  // label says no project is open.
  const QString file = path_.isEmpty() ? QStringLiteral("não salvo") : QFileInfo(path_).fileName();
  lblProject_->setText(building_.pilares.empty() && path_.isEmpty()
                           ? QStringLiteral("Nenhum projeto aberto")
                           : QStringLiteral("%1 — %2").arg(Text(building_.name), file));
  table_->clear();
  table_->setRowCount(static_cast<int>(building_.floors.size()));
  table_->setColumnCount(static_cast<int>(building_.pilares.size()));
  QStringList floors;
  for (auto floor = building_.floors.rbegin(); floor != building_.floors.rend(); ++floor) {
    floors << Text(floor->name);
  }
  table_->setVerticalHeaderLabels(floors);
  QStringList pilares;
  for (const auto& pilar : building_.pilares) pilares << Text(pilar.name);
  table_->setHorizontalHeaderLabels(pilares);
  // Results are shown only when they are current and there is one per pilar; otherwise every cell
  // shows as undesigned.
  const bool shown = designCurrent_ && results_.size() == building_.pilares.size();
  for (int row = 0; row < table_->rowCount(); ++row) {
    for (int column = 0; column < table_->columnCount(); ++column) {
      const auto at = lanceAt(row, column);
      if (!at) continue;
      const auto [p, l] = *at;
      const building::Lance& lance = building_.pilares[p].lances[l];
      // Before any run, details_ is empty and the detail is null, so DesignedCell skips the
      // bar-detail check.
      const detailing::LanceDetail* detail =
          p < details_.size() && l < details_[p].lances.size() ? &details_[p].lances[l] : nullptr;
      // A result with fewer lances than the pilar falls back to the undesigned cell for the extra
      // lances.
      const LanceCell cell = shown && l < results_[p].lances.size()
                                 ? DesignedCell(lance, results_[p].lances[l], detail, format_)
                                 : UndesignedCell(lance, format_);
      auto* item = new QTableWidgetItem(cell.text);
      item->setToolTip(cell.tooltip);
      item->setTextAlignment(Qt::AlignCenter);
      item->setBackground(Background(cell.state));
      item->setForeground(QColor(Qt::black));
      // The state's integer is kept under Qt::UserRole alongside the colour.
      item->setData(Qt::UserRole, static_cast<int>(cell.state));
      table_->setItem(row, column, item);
    }
  }
  // Stale results are kept, not cleared, so this notice returns with every refill until a new run
  // replaces them.
  if (!designCurrent_ && !results_.empty()) {
    lblStatus_->setText(QStringLiteral("O edifício mudou: dimensione de novo."));
  }
  // Every refill also refreshes the sheets and the drawing, so they follow the same current or
  // stale results.
  fillSheets();
  showDrawing();
}

QWidget* BuildingWindow::makeDrawingPanel() {
  auto* panel = new QWidget(this);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  lblDrawing_ = new QLabel(panel);
  lblDrawing_->setObjectName(QStringLiteral("lblDrawing"));
  lblDrawing_->setTextFormat(Qt::PlainText);
  drawingView_ = new PilarDrawingView(panel);
  layout->addWidget(lblDrawing_);
  layout->addWidget(drawingView_, 1);
  auto* buttons = new QHBoxLayout;
  btnExportDxf_ = new QPushButton(QStringLiteral("Exportar DXF…"), panel);
  btnExportDxf_->setObjectName(QStringLiteral("btnExportDxf"));
  btnExportDxf_->setToolTip(QStringLiteral("Um desenho DXF por pilar, numa pasta"));
  btnExportSheets_ = new QPushButton(QStringLiteral("Exportar folhas PDF…"), panel);
  btnExportSheets_->setObjectName(QStringLiteral("btnExportSheets"));
  btnExportSheets_->setToolTip(
      QStringLiteral("As folhas de desenho de todos os pilares, com o carimbo, num PDF"));
  btnExportMemorial_ = new QPushButton(QStringLiteral("Exportar memorial PDF…"), panel);
  btnExportMemorial_->setObjectName(QStringLiteral("btnExportMemorial"));
  btnExportMemorial_->setToolTip(QStringLiteral(
      "O memorial de cálculo do edifício, como o talpex24-cli building --pdf o escreve"));
  for (QPushButton* button : {btnExportDxf_, btnExportSheets_, btnExportMemorial_}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  layout->addLayout(buttons);
  // Export dialogs start in the project's folder, or in the home folder when there is none.
  const auto start = [this] {
    return path_.isEmpty() ? QDir::homePath() : QFileInfo(path_).absolutePath();
  };
  connect(btnExportDxf_, &QPushButton::clicked, this, [this, start] {
    const QString folder = askDrawings_(this, true, start());
    if (!folder.isEmpty()) exportDxfs(folder);
  });
  // "<building> - desenhos.pdf" beside the project.
  const auto suggested = [this, start](const QString& ending) {
    const QString name = QString::fromStdString(building_.name).trimmed();
    // A blank building name gives "pilares - desenhos.pdf".
    return QDir(start()).filePath((name.isEmpty() ? QStringLiteral("pilares") : name) +
                                  QStringLiteral(" - ") + ending);
  };
  connect(btnExportSheets_, &QPushButton::clicked, this, [this, suggested] {
    const QString path = askDrawings_(this, false, suggested(QStringLiteral("desenhos.pdf")));
    if (!path.isEmpty()) exportSheets(path);
  });
  connect(btnExportMemorial_, &QPushButton::clicked, this, [this, suggested] {
    const QString path = askMemorial_(this, suggested(QStringLiteral("memorial.pdf")));
    if (!path.isEmpty()) exportMemorial(path);
  });
  // Moving within a pilar keeps the drawing as it is zoomed.
  connect(table_, &QTableWidget::currentCellChanged, this,
          [this](int, int column, int, int previous) {
            if (column != previous) showDrawing();
          });
  return panel;
}

// Checked in order: a run still going, results and details not one per pilar or none at all, then
// stale results. nullopt lets drawings and exports go ahead.
std::optional<QString> BuildingWindow::drawingsProblem() const {
  if (designRunning()) return QStringLiteral("Aguarde o fim do dimensionamento.");
  if (results_.size() != building_.pilares.size() || details_.size() != results_.size() ||
      results_.empty()) {
    return QStringLiteral("Dimensione o edifício para ver os desenhos dos pilares.");
  }
  if (!designCurrent_) {
    return QStringLiteral("O edifício mudou: dimensione de novo para ver os desenhos.");
  }
  return std::nullopt;
}

// The pilar of the table's current cell, the first when there is none.
void BuildingWindow::showDrawing() {
  // Guards the refills that come before the drawing panel exists.
  if (!drawingView_) return;
  const bool ready = !drawingsProblem();
  // The three export buttons are enabled exactly when a drawing can be shown.
  btnExportDxf_->setEnabled(ready);
  btnExportSheets_->setEnabled(ready);
  btnExportMemorial_->setEnabled(ready);
  if (const auto problem = drawingsProblem()) {
    lblDrawing_->setText(QStringLiteral("Desenho do pilar"));
    drawingView_->setMessage(*problem);
    return;
  }
  // With no current cell, currentColumn is -1 and is clamped to the first pilar.
  const std::size_t p = static_cast<std::size_t>(std::max(table_->currentColumn(), 0));
  if (p >= details_.size()) return;
  const detailing::PilarDetail& detail = details_[p];
  lblDrawing_->setText(QStringLiteral("Desenho do pilar %1").arg(Text(detail.name)));
  // The sections as large as on the sheets, beside the elevation.
  drawingView_->setDrawing(cad::DrawPilar(detail, cad::kElevationScale / cad::kSectionScale));
}

bool BuildingWindow::exportDxfs(const QString& folder) {
  if (const auto problem = drawingsProblem()) {
    showRefusal(*problem);
    return false;
  }
  std::vector<std::string> inputs;
  // The project file's path goes to the DXF writer as an input only when the building has been
  // saved.
  if (!path_.isEmpty()) inputs.push_back(path_.toStdString());
  if (const auto problem = memorial::WritePilarDxfs(folder.toStdString(), details_, inputs)) {
    showRefusal(Sentence(*problem));
    return false;
  }
  // The count shown is the number of pilar details, one file per pilar.
  lblStatus_->setText(QStringLiteral("Desenhos DXF de %1 pilares em %2.")
                          .arg(details_.size())
                          .arg(QDir::toNativeSeparators(folder)));
  return true;
}

// Whether a PDF of the designed building may go to `path`; the problem is shown if not.
bool BuildingWindow::mayWritePdf(const QString& path) {
  if (const auto problem = drawingsProblem()) {
    showRefusal(*problem);
    return false;
  }
  if (const auto problem = outputProblem(path)) {
    showRefusal(*problem);
    return false;
  }
  return true;
}

// Why an export may not go to `path`: not a regular file, or the project's own file.
std::optional<QString> BuildingWindow::outputProblem(const QString& path) const {
  const std::string name = path.toStdString();
  if (const auto what = NotRegularFile(name)) {
    return QStringLiteral("Não foi possível salvar \"%1\": %2").arg(path, Text(*what));
  }
  // Refused when WritesOverInput finds the output to be the project file itself; an unsaved
  // building skips this check.
  if (!path_.isEmpty() && modPrint::WritesOverInput(name, path_.toStdString())) {
    return QStringLiteral("\"%1\" é o próprio projeto; escolha outro nome para não apagá-lo")
        .arg(path);
  }
  return std::nullopt;
}

bool BuildingWindow::exportSheets(const QString& path) {
  if (!mayWritePdf(path)) return false;
  const std::string name = path.toStdString();
  // The sheets' stamp takes the building name and the author remembered in the memorial details.
  const memorial::SheetTitle title =
      memorial::TodaysSheetTitle(building_.name, RememberedMemorialDetails().author.toStdString());
  if (const auto problem = memorial::WritePilarSheets(name, details_, title)) {
    showRefusal(Sentence(*problem));
    return false;
  }
  lblStatus_->setText(QStringLiteral("Folhas dos desenhos salvas em %1.").arg(path));
  return true;
}

bool BuildingWindow::exportMemorial(const QString& path) {
  if (!mayWritePdf(path)) return false;
  // The memorial takes the schedule, bar list and take-off sheets that sheetOf gives for the same
  // results.
  const memorial::BuildingTables tables{sheetOf(SheetKind::Schedule), sheetOf(SheetKind::BarsList),
                                        sheetOf(SheetKind::TakeOff)};
  const memorial::BuildingMemorial written{building_, results_, details_, tables,
                                           options().continuity};
  const memorial::MemorialHeader header = memorial::BuildingMemorialHeader(
      building_.name, RememberedMemorialDetails().author.toStdString(), format_);
  // A large building's memorial takes seconds; the window says so while it is written.
  lblStatus_->setText(QStringLiteral("Escrevendo o memorial…"));
  // repaint draws the label at once, because the write blocks the event loop until it ends.
  lblStatus_->repaint();
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const auto problem = memorial::WriteBuildingMemorial(path.toStdString(), written, header);
  // The cursor is restored before the result is checked, on failure and success alike.
  QGuiApplication::restoreOverrideCursor();
  if (problem) {
    // Clears the "writing" notice before the refusal is shown.
    lblStatus_->clear();
    showRefusal(Sentence(*problem));
    return false;
  }
  lblStatus_->setText(QStringLiteral("Memorial do edifício salvo em %1.").arg(path));
  return true;
}

void BuildingWindow::editCell(int row, int column) {
  // Refused during a run, so an edit cannot go missing from the copy being designed.
  if (designRunning()) return;
  const auto at = lanceAt(row, column);
  if (!at) return;
  const auto [p, l] = *at;
  building::Lance& lance = building_.pilares[p].lances[l];
  // A lance with a problem has no input to edit; its problem goes to the status line instead.
  if (lance.problem) {
    showProblem(Text(*lance.problem));
    return;
  }
  const QString title = QStringLiteral("%1, %2").arg(Text(building_.pilares[p].name),
                                                     Text(building_.floors[lance.floor].name));
  const auto edited = editLance_(this, lance, title);
  if (!edited) return;
  // Only an accepted dialog replaces the lance. Any accepted dialog makes the results stale, even
  // one where no value changed.
  lance = *edited;
  designCurrent_ = false;
  fillTable();
}

std::optional<building::Lance> EditLanceInDialog(QWidget* parent, const building::Lance& lance,
                                                 const QString& title) {
  // A modal editor for a lance's section and loads. It returns the edited copy, or nullopt when
  // the user cancels.
  QDialog dialog(parent);
  dialog.setWindowTitle(title);
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  // hx and hy run from 0 to 1000 with one decimal; ValueOf keeps more precise values that the user
  // leaves untouched.
  const auto spin = [&dialog](double value, double most, const QString& suffix) {
    auto* box = new QDoubleSpinBox(&dialog);
    box->setRange(0, most);
    box->setDecimals(1);
    box->setSuffix(suffix);
    box->setValue(value);
    MarkEdits(*box);
    return box;
  };
  auto* hx = spin(lance.input.column.hx, 1000, QStringLiteral(" cm"));
  hx->setObjectName(QStringLiteral("spnHx"));
  auto* hy = spin(lance.input.column.hy, 1000, QStringLiteral(" cm"));
  hy->setObjectName(QStringLiteral("spnHy"));
  form->addRow(QStringLiteral("hx"), hx);
  form->addRow(QStringLiteral("hy"), hy);
  layout->addLayout(form);
  const auto& combinations = lance.input.combinations;
  // Six columns: the name, which cannot be edited, then a spin box for Nd and for each of the four
  // moments.
  auto* table = new QTableWidget(static_cast<int>(combinations.size()), 6, &dialog);
  table->setObjectName(QStringLiteral("tblCombinations"));
  table->setHorizontalHeaderLabels(
      {QStringLiteral("Combinação"), QStringLiteral("Nd (kN)"), QStringLiteral("Mx topo (kN·cm)"),
       QStringLiteral("Mx base (kN·cm)"), QStringLiteral("My topo (kN·cm)"),
       QStringLiteral("My base (kN·cm)")});
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // A wheel over the table scrolls it; it never changes a load it passes over.
  auto* guard = new WheelGuard(&dialog);
  std::vector<std::array<QDoubleSpinBox*, 5>> boxes;
  for (std::size_t i = 0; i < combinations.size(); ++i) {
    const nbr::Combination& c = combinations[i];
    const int row = static_cast<int>(i);
    auto* name = new QTableWidgetItem(Text(c.name));
    name->setFlags(name->flags() & ~Qt::ItemIsEditable);
    table->setItem(row, 0, name);
    std::array<QDoubleSpinBox*, 5> line{};
    const double values[] = {c.Nd, c.MxTop, c.MxBase, c.MyTop, c.MyBase};
    for (int k = 0; k < 5; ++k) {
      auto* box = new QDoubleSpinBox(table);
      // A wide range, so no load is held to the box's limits on display; untouched loads keep
      // their full value through ValueOf.
      box->setRange(-1e9, 1e9);
      box->setDecimals(2);
      box->setValue(values[k]);
      MarkEdits(*box);
      guard->attach(*box);
      table->setCellWidget(row, k + 1, box);
      line[static_cast<std::size_t>(k)] = box;
    }
    boxes.push_back(line);
  }
  layout->addWidget(table);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.resize(820, 360);
  // Cancel, or closing the dialog, returns nullopt and leaves the lance as it was.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  building::Lance edited = lance;
  edited.input.column.hx = ValueOf(*hx, lance.input.column.hx);
  edited.input.column.hy = ValueOf(*hy, lance.input.column.hy);
  // boxes holds one row per combination in the same order, so row i updates the edited copy's
  // combination i.
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    nbr::Combination& c = edited.input.combinations[i];
    c.Nd = ValueOf(*boxes[i][0], c.Nd);
    c.MxTop = ValueOf(*boxes[i][1], c.MxTop);
    c.MxBase = ValueOf(*boxes[i][2], c.MxBase);
    c.MyTop = ValueOf(*boxes[i][3], c.MyTop);
    c.MyBase = ValueOf(*boxes[i][4], c.MyBase);
  }
  return edited;
}

}  // namespace ui
