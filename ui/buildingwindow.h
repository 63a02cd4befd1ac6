#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "building/buildingdesign.h"
#include "calc/numberformat.h"
#include "detailing/pilardetail.h"
#include "memorial/buildingtables.h"
#include "ui/buildingsheets.h"
#include "ui/messagebox.h"

class QCheckBox;
class QCloseEvent;
class QDoubleSpinBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QSettings;
class QTabWidget;
class QTableWidget;

namespace ui {

class BuildingRun;
class PilarDrawingView;

// The building's window: its project file opened and saved, a table of its lances, floors
// by pilares, each cell the lance's bars coloured by utilisation, and the whole building
// designed off the window's thread with a progress bar and a cancel.
class BuildingWindow : public QDialog {
  Q_OBJECT

 public:
  // Asks for a project's file name, to open or to save; empty when the user gave none.
  using AskFile = std::function<QString(QWidget* parent, bool save, const QString& start)>;
  // Edits a lance's section and loads; none when the user gave up.
  using EditLance = std::function<std::optional<building::Lance>(
      QWidget* parent, const building::Lance& lance, const QString& title)>;

  // `settingsPath` empty: the user's own settings.
  BuildingWindow(modRun::NumberFormat format, const QString& settingsPath, QWidget* parent);
  ~BuildingWindow() override;

  // Asks where the drawings go: a folder for the DXF files, else a PDF file; empty when
  // the user gave none.
  using AskDrawings = std::function<QString(QWidget* parent, bool folder, const QString& start)>;

  void setFileAsker(AskFile ask) { askFile_ = std::move(ask); }
  // Asks for a CSV table's file name: a loads table to import, or a sheet to export.
  void setTableFileAsker(AskFile ask) { askTable_ = std::move(ask); }
  void setMessagePresenter(MessagePresenter show) { showMessage_ = std::move(show); }
  void setDrawingsAsker(AskDrawings ask) { askDrawings_ = std::move(ask); }
  // Asks where the building's memorial goes, from a suggested path; empty when none.
  using AskMemorial = std::function<QString(QWidget* parent, const QString& suggested)>;
  void setMemorialAsker(AskMemorial ask) { askMemorial_ = std::move(ask); }
  void setLanceEditor(EditLance edit) { editLance_ = std::move(edit); }

  // Opens the project; on a problem the building shown stays and the problem is shown.
  bool openProject(const QString& path);
  bool saveProject(const QString& path);
  void designAll();
  void cancelDesign();
  // The lance of the table's cell opened in the editor; its design is then out of date.
  void editCell(int row, int column);

  // The tables the tool writes of a designed building, each in its own tab.
  using SheetKind = memorial::BuildingTableKind;
  // Reads a loads table as the tool's building --table does, with its refusals; a table
  // refused leaves the building shown, and the reason comes in a message box.
  bool importLoadsTable(const QString& path);
  // The sheet as its tab shows it: the header alone until the building is designed.
  memorial::CsvTable sheetOf(SheetKind kind) const;
  // Writes the sheet as the tool writes its CSV, with the byte-order mark for Excel. Every
  // export that fails says why in a message box and in the status line.
  bool exportSheet(SheetKind kind, const QString& path);

  const building::Building& currentBuilding() const { return building_; }
  bool designRunning() const;
  // The design shown answers the building as it is now.
  bool designCurrent() const { return designCurrent_; }
  // The designed pilares' drawings, through the tool's own writers: one DXF per pilar in
  // `folder`, or the PDF sheets; a problem is shown as an export's.
  bool exportDxfs(const QString& folder);
  bool exportSheets(const QString& path);
  // The building's memorial as the tool's building --pdf writes it; a problem is shown as an
  // export's.
  bool exportMemorial(const QString& path);
  QStringList recentProjects() const { return recent_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void askOpen();
  bool mayWritePdf(const QString& path);
  std::optional<QString> outputProblem(const QString& path) const;
  QWidget* buildSheets(QWidget* lances);
  void fillSheets();
  void askImport();
  void askExport();
  // A refused import or a failed export: in the status line and in a message box.
  void showRefusal(const QString& text);
  QString tableFolder() const;
  void rememberTableFolder(const QString& path);
  void askSave();
  void fillTable();
  void showRunning(bool running);
  void showProblem(const QString& problem);
  void rememberProject(const QString& path);
  void rebuildRecentMenu();
  void storeSettings() const;
  building::BuildingOptions options() const;
  // The chosen pilar's drawing beside the table, and the buttons that export them all.
  QWidget* makeDrawingPanel();
  void showDrawing();
  // Why the drawings cannot be drawn now, if they can't.
  std::optional<QString> drawingsProblem() const;
  // The lance of a table cell: its pilar and its index in the pilar, if any.
  std::optional<std::pair<std::size_t, std::size_t>> lanceAt(int row, int column) const;

  modRun::NumberFormat format_;
  std::unique_ptr<QSettings> settings_;
  AskFile askFile_;
  EditLance editLance_;
  AskFile askTable_;
  MessagePresenter showMessage_;
  AskDrawings askDrawings_;
  AskMemorial askMemorial_;
  building::Building building_;
  QString path_;
  std::vector<building::PilarResult> results_;
  std::vector<detailing::PilarDetail> details_;
  bool designCurrent_ = false;
  QStringList recent_;

  BuildingRun* run_ = nullptr;
  QLabel* lblProject_ = nullptr;
  QLabel* lblStatus_ = nullptr;
  QTableWidget* table_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  std::vector<std::pair<SheetKind, QTableWidget*>> sheets_;
  QPushButton* btnImport_ = nullptr;
  QPushButton* btnExport_ = nullptr;
  QPushButton* btnOpen_ = nullptr;
  QPushButton* btnSave_ = nullptr;
  QPushButton* btnRecent_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QPushButton* btnDesign_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QCheckBox* chkContinuity_ = nullptr;
  QDoubleSpinBox* spnBarCost_ = nullptr;
  PilarDrawingView* drawingView_ = nullptr;
  QLabel* lblDrawing_ = nullptr;
  QPushButton* btnExportDxf_ = nullptr;
  QPushButton* btnExportMemorial_ = nullptr;
  QPushButton* btnExportSheets_ = nullptr;
};

// A small editor of a lance's section and of its combinations' loads.
std::optional<building::Lance> EditLanceInDialog(QWidget* parent, const building::Lance& lance,
                                                 const QString& title);

}  // namespace ui
