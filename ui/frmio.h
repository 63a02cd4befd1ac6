#pragma once

// frmIO is the program's main window. It reads the seven input texts, hands them with the
// user's number format to modRun::Calculate (calc/), shows the two results or the
// message it names, keeps the last successful results for modPrint::WriteResults
// (report/), and shows every message through one MessagePresenter. Two more windows
// open from its Calcula menu: the N–M diagram of the last calculated section
// (DiagramWindow), which follows each calculation, the NBR 6118 design dialog
// (DesignDialog), which starts from the fields' texts, and the column as a member
// (MemberDialog), which remembers its own inputs between runs.

#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <optional>

#include "calc/calculate.h"
#include "calc/numberformat.h"
#include "ui/messagebox.h"

class QAction;
class QLineEdit;

namespace ui {

class DesignDialog;
class DiagramWindow;
class BuildingWindow;
class MemberDialog;

class frmIO : public QMainWindow {
  Q_OBJECT

 public:
  // `locale` decides the decimal separator of the fixed fields, of the typed numbers
  // and of the results.
  explicit frmIO(const QLocale& locale, QWidget* parent = nullptr);

  // Replaces how message boxes are shown (tests capture them instead).
  void setMessagePresenter(MessagePresenter presenter);

  // The results of the last successful calculation, if any.
  const std::optional<modRun::Results>& lastResults() const { return lastResults_; }

  // The seven input texts as they stand in the fields now.
  modRun::InputTexts inputTexts() const;

 signals:
  // After each successful calculation, with what lastResults() now holds.
  void calculated(const modRun::Results& results);

 private:
  void createActions();
  void createMenus();
  void createControls(QWidget& client);

  void calculate();
  void print();
  void showHelp();
  void showAbout();
  void exitProgram();
  void showDiagram();
  void showDesign();
  void showMember();
  void showBuilding();

  modRun::NumberFormat format_;
  MessagePresenter presenter_;
  std::optional<modRun::Results> lastResults_;

  QAction* mnuPrint = nullptr;
  QAction* mnuExit = nullptr;
  QAction* mnuStart = nullptr;
  QAction* mnuContents = nullptr;
  QAction* mnuAbout = nullptr;
  QAction* mnuDiagram = nullptr;
  QAction* mnuDesign = nullptr;
  QAction* mnuMember = nullptr;
  QAction* mnuBuilding = nullptr;

  // Made on first use and kept, so opening one again raises the same window.
  QPointer<DiagramWindow> diagram_;
  QPointer<DesignDialog> design_;
  QPointer<MemberDialog> member_;
  QPointer<BuildingWindow> building_;

  QLineEdit* txtfcdMPa = nullptr;
  QLineEdit* txtfydMPa = nullptr;
  QLineEdit* txtb = nullptr;
  QLineEdit* txtd = nullptr;
  QLineEdit* txtdl = nullptr;
  QLineEdit* txtAs1 = nullptr;
  QLineEdit* txtNd = nullptr;
  QLineEdit* txtMRdx = nullptr;
  QLineEdit* txtRo = nullptr;
};

}  // namespace ui
