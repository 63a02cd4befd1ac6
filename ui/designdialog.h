#pragma once

#include <QDialog>
#include <optional>

#include "calc/numberformat.h"
#include "ui/designinputs.h"
#include "ui/designsummary.h"
#include "ui/memorialdetails.h"
#include "ui/messagebox.h"
#include "ui/savefiledialog.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedLayout;

namespace ui {

class CheckList;
class PlotView;
class UtilisationBar;

// The NBR 6118 design of the four bars, following the typing: the texts and choices are
// read (ReadColumn), designed (nbr::Design) and shown (SummaryOf, DesignChart) on every
// change. Numbers are read and written in the main window's notation. A field that is
// not a number is framed in red and named in one line under the fields; nothing opens a
// box while the user types.
class DesignDialog : public QDialog {
  Q_OBJECT

 public:
  DesignDialog(modRun::NumberFormat format, const DesignTexts& initial, QWidget* parent = nullptr);

  // Takes the section and the force from `texts`, each where it holds a number; Md, the
  // materials and the diagram stay as the user left them.
  void takeSection(const DesignTexts& texts);

  // The answer to the current inputs; none while a field is not a number.
  const std::optional<DesignAnswer>& answer() const { return answer_; }

  // Replace how the memorial's details and file are asked for and how a failure is shown
  // (tests).
  void setMemorialDetailsProvider(MemorialDetailsProvider provider);
  void setFileNameProvider(FileNameProvider provider);
  void setMessagePresenter(MessagePresenter presenter);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void createActions();
  QWidget* createInputs(const DesignTexts& initial);
  QWidget* createResults();
  QWidget* createActionButtons();
  void applyFieldStyle();

  QLineEdit* editOf(DesignField field) const;
  DesignTexts texts() const;
  void recompute();
  void showProblems(const std::vector<FieldProblem>& problems);
  void showRefusal(const nbr::Refusal& refusal);
  void showDesign(const nbr::DesignResult& design);
  void clearResults();
  void copyResults();
  void exportMemorial();

  modRun::NumberFormat format_;
  std::optional<nbr::ColumnInput> column_;
  std::optional<DesignAnswer> answer_;
  MemorialDetailsProvider askDetails_;
  FileNameProvider askFileName_;
  MessagePresenter presenter_;

  QAction* actCopy_ = nullptr;
  QAction* actExport_ = nullptr;

  QLineEdit* txtb_ = nullptr;
  QLineEdit* txth_ = nullptr;
  QLineEdit* txtdl_ = nullptr;
  QLineEdit* txtNd_ = nullptr;
  QLineEdit* txtMd_ = nullptr;
  QComboBox* cboConcrete_ = nullptr;
  QComboBox* cboSteel_ = nullptr;
  QComboBox* cboDiagram_ = nullptr;
  QLabel* lblProblem_ = nullptr;

  QLabel* lblVerdict_ = nullptr;
  QLabel* lblAsRequired_ = nullptr;
  QLabel* lblBars_ = nullptr;
  QLabel* lblRho_ = nullptr;
  QLabel* lblMRd_ = nullptr;
  QLabel* lblUtilisation_ = nullptr;
  UtilisationBar* barUtilisation_ = nullptr;
  QLabel* lblM1dMin_ = nullptr;
  QLabel* lblGammaN_ = nullptr;
  QLabel* lblDomain_ = nullptr;
  CheckList* checks_ = nullptr;
  QStackedLayout* plotPages_ = nullptr;
  PlotView* plot_ = nullptr;
  QLabel* lblNoPlot_ = nullptr;
};

}  // namespace ui
