#pragma once

#include <QDialog>
#include <optional>

#include "calc/numberformat.h"
#include "nbr/member/columnanswer.h"
#include "plot/chart.h"
#include "plot/contourchart.h"
#include "ui/answertext.h"
#include "ui/backgroundjob.h"
#include "ui/designinputs.h"
#include "ui/designsummary.h"
#include "ui/formparts.h"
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
class ContourView;
class PlotView;
class SectionView;
class UtilisationBar;

// The core's answer to a request: the check of the bars given, else their design. It may
// take seconds, so the dialog runs it off the window's thread.
nbr::ColumnAnswer AnswerOf(const DesignRequest& request);

// The NBR 6118 design of a section's bars, or the check of bars given, following the
// typing: the texts and choices are read (ReadColumn), designed (nbr::Design) or checked
// (nbr::Check) and shown (SummaryOf, the section drawn, the Mx–My contour, the N–M curve)
// on every change. Numbers are read and written in the main window's notation. A field
// that is not a number is framed in red and named in one line under the fields; nothing
// opens a box while the user types.
class DesignDialog : public QDialog {
  Q_OBJECT

 public:
  DesignDialog(modRun::NumberFormat format, const DesignTexts& initial, QWidget* parent = nullptr);

  // Takes the section and the force from `texts`, each where it holds a number; the
  // moments, the materials and the bars stay as the user left them.
  void takeSection(const DesignTexts& texts);

  // The answer last shown; none while a field is not a number; while busy() it is of the
  // inputs before the latest.
  const std::optional<nbr::ColumnAnswer>& answer() const { return answer_; }
  // A design of the latest inputs waits or runs.
  bool busy() const;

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
  QWidget* createPictures();
  void applyFieldStyle();
  void enableChoices();

  QLineEdit* editOf(DesignField field) const;
  QLabel* captionOf(const QWidget* field) const;
  DesignTexts texts() const;
  void recompute();
  void enableActions();
  // An answer with the charts drawn up beside it.
  struct Shown {
    nbr::ColumnAnswer answer;
    std::optional<plot::Chart> plot;
    std::optional<plot::ContourChart> contour;
  };
  void showAnswer(const nbr::ColumnInput& column, const Shown& shown);
  void showProblems(const std::vector<FieldProblem>& problems);
  void showRefusal(const nbr::Refusal& refusal);
  void showSummary(const DesignSummary& summary);
  void showPictures(const nbr::CheckResult* check, const nbr::PreparedColumn& column,
                    std::optional<plot::ContourChart> contour);
  void clearResults();
  void copyResults();
  void exportMemorial();

  modRun::NumberFormat format_;
  std::optional<nbr::ColumnInput> column_;  // of the answer shown
  BackgroundJob* job_ = nullptr;
  std::optional<nbr::ColumnAnswer> answer_;
  MemorialDetailsProvider askDetails_;
  FileNameProvider askFileName_;
  MessagePresenter presenter_;

  QAction* actCopy_ = nullptr;
  QAction* actExport_ = nullptr;

  QLineEdit* txthx_ = nullptr;
  QLineEdit* txthy_ = nullptr;
  QLineEdit* txtdl_ = nullptr;
  QLineEdit* txtCover_ = nullptr;
  QLineEdit* txtNd_ = nullptr;
  QLineEdit* txtMx_ = nullptr;
  QLineEdit* txtMy_ = nullptr;
  QLineEdit* txtGammaF_ = nullptr;
  QComboBox* cboMomentUnit_ = nullptr;
  QLabel* lblLoads_ = nullptr;
  QComboBox* cboPlacement_ = nullptr;
  QComboBox* cboConcrete_ = nullptr;
  QComboBox* cboSteel_ = nullptr;
  QComboBox* cboDiagram_ = nullptr;
  BarsWidgets bars_;
  QLabel* lblProblem_ = nullptr;

  QLabel* lblVerdict_ = nullptr;
  QLabel* lblBusy_ = nullptr;
  QLabel* lblBars_ = nullptr;
  QLabel* lblRho_ = nullptr;
  QLabel* lblDl_ = nullptr;
  QLabel* lblStirrups_ = nullptr;
  QLabel* lblMRd_ = nullptr;
  QLabel* lblMRdAxes_ = nullptr;
  QLabel* lblUtilisation_ = nullptr;
  UtilisationBar* barUtilisation_ = nullptr;
  QLabel* lblM1dMin_ = nullptr;
  QLabel* lblGammaN_ = nullptr;
  QLabel* lblDomain_ = nullptr;
  CheckList* checks_ = nullptr;
  SectionView* section_ = nullptr;
  ContourView* contour_ = nullptr;
  QStackedLayout* plotPages_ = nullptr;
  PlotView* plot_ = nullptr;
  QLabel* lblNoPlot_ = nullptr;
};

}  // namespace ui
