#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "calc/numberformat.h"
#include "nbr/member/columnanswer.h"
#include "nbr/member/membercolumn.h"
#include "plot/contourchart.h"
#include "ui/answertext.h"
#include "ui/backgroundjob.h"
#include "ui/formparts.h"
#include "ui/memberinputs.h"
#include "ui/memorialdetails.h"
#include "ui/messagebox.h"
#include "ui/savefiledialog.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSettings;
class QToolButton;

namespace ui {

class CheckList;
class ContourView;
class SectionView;
class UtilisationBar;

// The core's answer to a request: the check of the bars given, else their design. It may
// take seconds, so the dialog runs it off the window's thread.
nbr::ColumnAnswer AnswerOf(const MemberRequest& request);

// "Pilar NBR 6118": a column as a member, checked or designed as the user types. It reads
// the section, the effective lengths, the forces, the supports and the method
// (ReadMember), checks the given bars or designs them (nbr::CheckMemberColumn,
// nbr::DesignMemberColumn), and shows each direction's slenderness and second order, each
// situation's utilisation with the governing one named, every rule with ✓/✗, the section
// with its bars and the Mx–My contour with the situations and the minimum envelope. Its
// inputs are remembered between runs; a column is saved to and opened from a column file
// (docs/column-file.md), and the last files opened or saved are listed.
class MemberDialog : public QDialog {
  Q_OBJECT

 public:
  // `settingsPath` empty: the user's own settings; else an INI file there (tests).
  // `initial` fills the fields when there are no settings yet.
  MemberDialog(modRun::NumberFormat format, const MemberTexts& initial,
               const QString& settingsPath = {}, QWidget* parent = nullptr);
  ~MemberDialog() override;

  // The answer last shown; while busy() it is of the inputs before the latest.
  const std::optional<nbr::ColumnAnswer>& answer() const { return answer_; }
  // A design of the latest inputs waits or runs.
  bool busy() const;
  MemberTexts texts() const;
  const QStringList& recentFiles() const { return recent_; }

  // Opens a column file into the fields; a problem is shown and nothing changes.
  bool openFile(const QString& path);

  // Replace the file choosers and how a message is shown (tests).
  void setMemorialDetailsProvider(MemorialDetailsProvider provider);
  void setFileNameProvider(FileNameProvider provider);  // the memorial's PDF
  void setColumnFileProviders(FileNameProvider toSave, FileNameProvider toOpen);
  void setMessagePresenter(MessagePresenter presenter);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void createActions();
  QWidget* createInputs();
  QWidget* createResults();
  QWidget* createButtons();
  QWidget* createPictures();
  void applyFieldStyle();
  void enableChoices();
  void setTexts(const MemberTexts& texts);

  QLineEdit* editOf(MemberField field) const;
  void recompute();
  void showProblems(const std::vector<MemberProblem>& problems);
  void enableActions();
  void showAnswer(const MemberRequest& request, const nbr::ColumnAnswer& answer,
                  const std::optional<plot::ContourChart>& contour);
  void showAnswer(const nbr::MemberCheckResult& answer, bool designed,
                  const std::optional<plot::ContourChart>& contour);
  void clearResults();

  void copyResults();
  void exportMemorial();
  void openChosen();
  void save();
  void saveAs();
  bool saveTo(const QString& path);
  void remember(const QString& path);
  void forget(const QString& path);
  void fillRecentMenu();
  void storeSettings() const;
  std::optional<MemberTexts> storedTexts() const;

  modRun::NumberFormat format_;
  std::unique_ptr<QSettings> settings_;
  std::optional<MemberRequest> request_;   // of the inputs as they are
  std::optional<MemberRequest> answered_;  // of the answer shown
  std::optional<nbr::ColumnAnswer> answer_;
  BackgroundJob* job_ = nullptr;
  QString currentFile_;
  QStringList recent_;
  MemorialDetailsProvider askDetails_;
  FileNameProvider askMemorial_;
  FileNameProvider askSave_;
  FileNameProvider askOpen_;
  MessagePresenter presenter_;
  bool loading_ = false;
  MemberTexts kept_;  // what an opened file set that the dialog has no field for

  QAction* actCopy_ = nullptr;
  QAction* actExport_ = nullptr;
  QAction* actOpen_ = nullptr;
  QAction* actSave_ = nullptr;
  QAction* actSaveAs_ = nullptr;
  QMenu* mnuRecent_ = nullptr;
  QToolButton* btnRecent_ = nullptr;

  QLineEdit* txtName_ = nullptr;
  std::array<QLineEdit*, std::size(kMemberFields)> edits_{};
  QComboBox* cboPlacement_ = nullptr;
  QComboBox* cboSupportX_ = nullptr;
  QComboBox* cboSupportY_ = nullptr;
  QComboBox* cboMethod_ = nullptr;
  QComboBox* cboMomentUnit_ = nullptr;
  std::vector<QLabel*> momentLabels_;  // the rows' captions, which name the unit
  QLabel* lblLoads_ = nullptr;
  QComboBox* cboConcrete_ = nullptr;
  QComboBox* cboSteel_ = nullptr;
  QComboBox* cboDiagram_ = nullptr;
  BarsWidgets bars_;
  QLabel* lblKept_ = nullptr;
  QLabel* lblProblem_ = nullptr;

  QLabel* lblVerdict_ = nullptr;
  QLabel* lblBusy_ = nullptr;
  QLabel* lblBars_ = nullptr;
  QLabel* lblRho_ = nullptr;
  QLabel* lblDl_ = nullptr;
  QLabel* lblStirrups_ = nullptr;
  QLabel* lblGammaN_ = nullptr;
  QLabel* lblGoverning_ = nullptr;
  QLabel* lblUtilisation_ = nullptr;
  UtilisationBar* barUtilisation_ = nullptr;
  // Per direction, x then y: λ, λ1, αb, e1, 1/r or κ, M2d, Md,tot, the envelope's axis.
  static constexpr int kDirectionRows = 8;
  std::array<std::array<QLabel*, 2>, kDirectionRows> directionValues_{};
  QLabel* lblMethodRow_ = nullptr;
  // Per situation: the mark, the name, the demand, the utilisation's number and bar.
  struct SituationRow {
    QLabel* mark = nullptr;
    QLabel* name = nullptr;
    QLabel* demand = nullptr;
    QLabel* value = nullptr;
    UtilisationBar* bar = nullptr;
  };
  std::array<SituationRow, 4> situations_{};
  CheckList* checks_ = nullptr;
  SectionView* section_ = nullptr;
  ContourView* contour_ = nullptr;
};

}  // namespace ui
