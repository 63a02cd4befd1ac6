/*
 * A non-modal dialog that takes a column's inputs as texts and choices and reads them into a
 * request. It then checks the given bars, or designs bars, in a BackgroundJob and shows the answer
 * as labels, utilisation bars, a rule list, a section drawing and an Mx–My contour. Every edit
 * calls recompute(), which stores the settings, reads the texts with ReadMember, and then either
 * marks the faulty fields or schedules the job; the callable that the job returns calls
 * showAnswer, which sets answered_ and answer_. kept_ holds the texts last set or stored, so
 * values with no widget here survive each texts() call. loading_ silences recompute and
 * storeSettings while setTexts fills the widgets. Column files go through openFile and saveTo,
 * with a list of recent paths kept in the settings, and the memorial export writes a PDF of the
 * answered request.
 */
#include "ui/memberdialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/formatshortest.h"
#include "memorial/memorial.h"
#include "memorial/sectionfigure.h"
#include "nbr/code/rules.h"
#include "nbr/code/texts.h"
#include "nbr/member/membertexts.h"
#include "nbr/member/situations.h"
#include "plot/momentcontour.h"
#include "report/answerlines.h"
#include "report/boundedfile.h"
#include "report/columnfile.h"
#include "tables/columntexts.h"
#include "ui/checklist.h"
#include "ui/contourview.h"
#include "ui/designsummary.h"
#include "ui/fieldbehaviour.h"
#include "ui/regularfile.h"
#include "ui/sectionview.h"
#include "ui/settingsfile.h"
#include "ui/statuscolours.h"
#include "ui/utilisationbar.h"
#include "ui/wheelguard.h"

namespace ui {
namespace {

// How many paths the recent menu and its setting keep. remember() trims the list to this length,
// dropping the oldest path from the end.
constexpr int kRecentFiles = 8;
// A stirrup or an aggregate past this is no setting the dialog wrote.
constexpr double kLongestDetailMm = 100;
// The bare window title. openFile and saveTo append " — " and the file's name to it.
const QString kTitle = QStringLiteral("Pilar NBR 6118");
// The settings group that holds every key this dialog writes, the recent list included.
const QString kGroup = QStringLiteral("pilar");
// The contour view's base tooltip. showAnswer appends the chart's caption lines to it, one per
// line.
const QString kContourTip = QStringLiteral(
    "Contorno dos momentos resistentes à força de cálculo, as situações de "
    "topo, base e intermediária e a envoltória mínima com a 2ª ordem");

// Every std::string the core returns is taken as UTF-8, which is how QString::fromStdString reads
// it.
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The settings remember a field under the schema's key, the tool's option name.
QString SettingsKey(nbr::FieldId field) {
  const std::string_view key = KeyOf(field);
  // A string_view need not end in a null character, so its size is passed together with its data.
  return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// The object name of a field's box; its caption and tooltip are the schema's.
const char* ObjectNameOf(MemberField field) {
  switch (field) {
    // A field missing from the cases below falls to the default branch and gets an empty object
    // name.
    default:
      break;
    case MemberField::Hx:
      return "txthx";
    case MemberField::Hy:
      return "txthy";
    case MemberField::Dl:
      return "txtdl";
    case MemberField::Cover:
      return "txtCover";
    case MemberField::Lex:
      return "txtLex";
    case MemberField::Ley:
      return "txtLey";
    case MemberField::Nd:
      return "txtNd";
    case MemberField::GammaF:
      return "txtGammaF";
    case MemberField::MxTop:
      return "txtMxTop";
    case MemberField::MxBase:
      return "txtMxBase";
    case MemberField::MyTop:
      return "txtMyTop";
    case MemberField::MyBase:
      return "txtMyBase";
    case MemberField::MxMid:
      return "txtMxMid";
    case MemberField::MyMid:
      return "txtMyMid";
  }
  return "";
}

// The dialog keeps a support and a method as their enums' numbers, as its settings do.
QVariant SupportNumber(std::string_view value) {
  // A support text the tables can't read becomes Pinned. The combo's data is therefore always a
  // valid nbr::Support number.
  return static_cast<int>(tables::ReadSupport(std::string(value)).value_or(nbr::Support::Pinned));
}
QVariant MethodNumber(std::string_view value) {
  // Only the exact text "rigidez" gives Stiffness; any other value, the empty one included, gives
  // Curvature.
  return static_cast<int>(value == "rigidez" ? nbr::SecondOrderMethod::Stiffness
                                             : nbr::SecondOrderMethod::Curvature);
}

void Select(QComboBox& combo, const QVariant& data) {
  // When no item carries the data, the combo keeps its current item, so an unknown value leaves
  // the previous or default choice in place.
  const int index = combo.findData(data);
  if (index >= 0) combo.setCurrentIndex(index);
}

std::string Pair(double x, double y, const nbr::NumberFormatter& number) {
  // Formats a situation's moment pair. For example, x = 120 and y = -35 give "(120; -35) kN·cm",
  // written with the formatter's decimal separator.
  return "(" + number(x) + "; " + number(y) + ") kN·cm";
}

}  // namespace

nbr::ColumnAnswer AnswerOf(const MemberRequest& request) {
  // With given bars the request is checked. Otherwise bars are designed with the request's bar
  // cost. Both results are wrapped by nbr::AnswerOf into one ColumnAnswer variant, which is what
  // the background job hands back.
  if (request.bars) return nbr::AnswerOf(nbr::CheckMemberColumn(request.input, *request.bars));
  return nbr::AnswerOf(nbr::DesignMemberColumn(request.input, request.barCost));
}

MemberDialog::MemberDialog(modRun::NumberFormat format, const MemberTexts& initial,
                           const QString& settingsPath, QWidget* parent)
    : QDialog(parent),
      format_(std::move(format)),
      settings_(SettingsAt(settingsPath)),
      askDetails_(AskMemorialDetails),
      askMemorial_(AskMemorialFileName),
      askSave_(AskColumnFileToSave),
      askOpen_(AskColumnFileToOpen),
      presenter_([this](const MessageRequest& request) { ShowMessageBox(request, this); }) {
  setWindowTitle(kTitle);
  setAccessibleName(kTitle);
  setModal(false);
  // The job is parented to the dialog, so Qt deletes it together with the dialog.
  job_ = new BackgroundJob(kDesignDelayMs, this);
  // The recent list is read before any widget exists, because createButtons fills the menu from
  // it.
  recent_ = KeptRecentFiles(settings_->value(kGroup + QStringLiteral("/recent")).toStringList(),
                            kRecentFiles);
  // Texts stored by an earlier run take priority. initial is used only when storedTexts finds
  // nothing, as on a first run.
  const MemberTexts start = storedTexts().value_or(initial);
  // kept_ is set before the widgets are built, because texts() starts from it.
  kept_ = start;

  // loading_ stays true through building and setTexts. Signals fired while the widgets are filled
  // therefore neither recompute nor write half-filled texts to the settings.
  loading_ = true;
  createActions();
  auto* left = new QWidget;
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->addWidget(createInputs());
  lblProblem_ = new QLabel(left);
  lblProblem_->setObjectName(QStringLiteral("lblProblem"));
  lblProblem_->setTextFormat(Qt::PlainText);
  lblProblem_->setWordWrap(true);
  // One line of height is reserved even when the label is empty, so that space exists before any
  // problem text appears.
  lblProblem_->setMinimumHeight(lblProblem_->fontMetrics().height());
  lblProblem_->setToolTip(QStringLiteral("Por que não há resultado"));
  lblProblem_->setAccessibleName(QStringLiteral("Problema nos dados"));
  leftLayout->addWidget(lblProblem_);
  leftLayout->addWidget(createResults(), 1);
  // The inputs, the problem line and the results scroll together on the left. The pictures sit
  // beside them, outside the scroll area.
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(left);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  auto* columns = new QHBoxLayout;
  // The left column and the pictures share the width 5 to 4.
  columns->addWidget(scroll, 5);
  columns->addWidget(createPictures(), 4);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(columns, 1);
  outer->addWidget(createButtons());

  // The busy label follows the job. When the job ends, the actions are enabled again, because
  // enableActions treats a busy job's shown answer as stale.
  connect(job_, &BackgroundJob::busyChanged, this, [this](bool busy) {
    ShowBusy(*lblBusy_, busy);
    enableActions();
  });
  // applyFieldStyle walks edits_, so it needs createInputs to have filled edits_ first.
  applyFieldStyle();
  setTexts(start);
  loading_ = false;
  // The first recompute runs only after loading_ is cleared, so the first answer is computed from
  // the complete start texts.
  recompute();
  // Keyboard first: the dialog opens ready for the column's name, then Tab to hx.
  txtName_->setFocus();

  // Asks for 1200×860, capped at 95% of the screen's free area and raised to the layout's minimum
  // hint. For example, a 1280×720 free area gives room 1216×684, so the size is 1200×684 unless
  // the hint is larger.
  const QSize room = screen()->availableGeometry().size() * 0.95;
  resize(QSize(1200, 860).boundedTo(room).expandedTo(minimumSizeHint()));
}

// The inputs are written to the settings once more when the dialog is destroyed.
MemberDialog::~MemberDialog() { storeSettings(); }

bool MemberDialog::busy() const { return job_->busy(); }

void MemberDialog::createActions() {
  const auto make = [this](const char* name, const QString& text, const QString& tip,
                           const QKeySequence& keys, void (MemberDialog::*slot)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    action->setToolTip(tip + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) +
                       QStringLiteral(")"));
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
    return action;
  };
  actOpen_ = make("actOpen", QStringLiteral("Abrir…"),
                  QStringLiteral("Abre um pilar salvo em arquivo (.json)"),
                  QKeySequence(Qt::CTRL | Qt::Key_O), &MemberDialog::openChosen);
  actSave_ = make("actSave", QStringLiteral("Salvar"),
                  QStringLiteral("Salva o pilar no seu arquivo, ou pergunta onde"),
                  QKeySequence(Qt::CTRL | Qt::Key_S), &MemberDialog::save);
  actSaveAs_ = make("actSaveAs", QStringLiteral("Salvar como…"),
                    QStringLiteral("Salva o pilar num arquivo novo (.json)"),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &MemberDialog::saveAs);
  actCopy_ = make("actCopy", QStringLiteral("Copiar resultados"),
                  QStringLiteral("Copia os resultados como texto, os mesmos de talpex24-cli "
                                 "design (ou check, com as barras dadas)"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &MemberDialog::copyResults);
  actExport_ = make("actExport", QStringLiteral("Exportar memorial (PDF)…"),
                    QStringLiteral("Escreve o memorial de cálculo do pilar em PDF"),
                    QKeySequence(Qt::CTRL | Qt::Key_E), &MemberDialog::exportMemorial);
}

// exportMemorial calls this asker each time, with the details remembered from last time as the
// suggestion.
void MemberDialog::setMemorialDetailsProvider(MemorialDetailsProvider provider) {
  askDetails_ = std::move(provider);
}

// exportMemorial uses this asker for the PDF's path; an empty path cancels the export.
void MemberDialog::setFileNameProvider(FileNameProvider provider) {
  askMemorial_ = std::move(provider);
}

// These askers choose the column file to save to and to open from; an empty path from either does
// nothing.
void MemberDialog::setColumnFileProviders(FileNameProvider toSave, FileNameProvider toOpen) {
  askSave_ = std::move(toSave);
  askOpen_ = std::move(toOpen);
}

// Every error and note of this dialog, from file, save and export alike, goes through this
// presenter.
void MemberDialog::setMessagePresenter(MessagePresenter presenter) {
  presenter_ = std::move(presenter);
}

QWidget* MemberDialog::createInputs() {
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  // Attached to every line edit below, using the dialog's actions as they stand now, so
  // createActions must run before createInputs.
  auto* shortcutsFirst = new ShortcutsFirst(actions(), this);
  QWidget* previous = nullptr;
  // Each widget passed to chain comes after the previous one in the tab order, so the order of the
  // chain calls below is the keyboard order. Combos are also allowed to shrink.
  const auto chain = [&](QWidget* widget) {
    if (auto* combo = qobject_cast<QComboBox*>(widget)) LetShrink(*combo);
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  };
  // Every numeric field is made here. Each is named, right-aligned, captioned and tipped from its
  // field, shows its default as a placeholder, and recomputes on every keystroke. edits_ is
  // indexed by MemberIndex so that editOf finds the edit again.
  const auto makeEdit = [&](MemberField field, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(ObjectNameOf(field)));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setToolTip(TipOf(field));
    edit->setAccessibleName(FromUtf8(CaptionOf(field)));
    edit->setPlaceholderText(FromUtf8(DefaultText(field, format_)));
    edit->setAccessibleDescription(edit->toolTip());
    shortcutsFirst->attach(*edit);
    connect(edit, &QLineEdit::textChanged, this, &MemberDialog::recompute);
    edits_[MemberIndex(field)] = edit;
    return edit;
  };
  const auto caption = [](QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(buddy->accessibleName(), parent);
    label->setBuddy(buddy);
    label->setToolTip(buddy->toolTip());
    return label;
  };

  // The section.
  auto* sectionBox = new QGroupBox(QStringLiteral("Seção"), box);
  auto* sectionGrid = new QGridLayout(sectionBox);
  txtName_ = new QLineEdit(sectionBox);
  txtName_->setObjectName(QStringLiteral("txtName"));
  shortcutsFirst->attach(*txtName_);
  sectionGrid->addWidget(
      Caption(QStringLiteral("Nome"), txtName_,
              QStringLiteral("O nome do pilar, título do memorial e do arquivo"), sectionBox),
      0, 0);
  // The name spans columns 1 to 5 of the section grid, the whole row after its caption.
  sectionGrid->addWidget(txtName_, 0, 1, 1, 5);
  chain(txtName_);
  // The name changes no number: it is remembered, never designed.
  connect(txtName_, &QLineEdit::textChanged, this, [this] { storeSettings(); });
  // Pair c of a row puts its caption in grid column 2c and its widget in column 2c+1, so three
  // pairs fill six columns.
  const auto place = [&](QWidget* widget, int row, int column) {
    sectionGrid->addWidget(caption(widget, sectionBox), row, 2 * column);
    sectionGrid->addWidget(widget, row, 2 * column + 1);
    chain(widget);
  };
  place(makeEdit(MemberField::Hx, sectionBox), 1, 0);
  place(makeEdit(MemberField::Hy, sectionBox), 1, 1);
  cboPlacement_ = PlacementCombo(format_, sectionBox);
  cboPlacement_->setObjectName(QStringLiteral("cboPlacement"));
  cboPlacement_->setAccessibleName(QStringLiteral("Posição"));
  place(cboPlacement_, 1, 2);
  place(makeEdit(MemberField::Dl, sectionBox), 2, 0);
  place(makeEdit(MemberField::Cover, sectionBox), 2, 1);
  // Only the widget columns 1, 3 and 5 stretch; the caption columns keep the width of their text.
  for (const int stretched : {1, 3, 5}) sectionGrid->setColumnStretch(stretched, 1);
  layout->addWidget(sectionBox);

  // The directions side by side, the force between the lengths and the moments, as the
  // tab order goes.
  auto* directionBox = new QGroupBox(QStringLiteral("Direções e esforços de cálculo"), box);
  auto* grid = new QGridLayout(directionBox);
  grid->addWidget(new QLabel(QStringLiteral("direção x"), directionBox), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("direção y"), directionBox), 0, 2);
  const auto row = [&](int r, const QString& name, QWidget* x, QWidget* y) {
    auto* label = new QLabel(name, directionBox);
    label->setBuddy(x);
    label->setToolTip(x->toolTip());
    grid->addWidget(label, r, 0);
    grid->addWidget(x, r, 1);
    if (y) grid->addWidget(y, r, 2);
  };
  QLineEdit* lex = makeEdit(MemberField::Lex, directionBox);
  QLineEdit* ley = makeEdit(MemberField::Ley, directionBox);
  // The row caption takes its unit from the Lex field's schema entry and serves both directions.
  row(1,
      QStringLiteral("le (") + FromUtf8(std::string(nbr::FieldOf(MemberField::Lex).unit)) +
          QStringLiteral(")"),
      lex, ley);
  chain(lex);
  chain(ley);
  QLineEdit* nd = makeEdit(MemberField::Nd, directionBox);
  // Nd has no y widget, so row 2 leaves the y column empty.
  row(2, FromUtf8(CaptionOf(MemberField::Nd)), nd, nullptr);
  chain(nd);
  // The loads as they arrive: characteristic ones times γf, moments in kN·m.
  QLineEdit* gammaF = makeEdit(MemberField::GammaF, directionBox);
  cboMomentUnit_ = MomentUnitCombo(directionBox);
  // Row 3 puts the moment-unit combo in the y column. Its choice relabels the three moment rows in
  // enableChoices.
  row(3, QStringLiteral("γf; momentos em"), gammaF, cboMomentUnit_);
  chain(gammaF);
  chain(cboMomentUnit_);
  QLineEdit* mxTop = makeEdit(MemberField::MxTop, directionBox);
  QLineEdit* mxBase = makeEdit(MemberField::MxBase, directionBox);
  QLineEdit* myTop = makeEdit(MemberField::MyTop, directionBox);
  QLineEdit* myBase = makeEdit(MemberField::MyBase, directionBox);
  QLineEdit* mxMid = makeEdit(MemberField::MxMid, directionBox);
  QLineEdit* myMid = makeEdit(MemberField::MyMid, directionBox);
  // These kN·cm captions are only the first text: enableChoices rewrites all three with the unit
  // chosen.
  row(4, QStringLiteral("M topo (kN·cm)"), mxTop, myTop);
  row(5, QStringLiteral("M base (kN·cm)"), mxBase, myBase);
  row(6, QStringLiteral("M meio (kN·cm)"), mxMid, myMid);
  for (const auto& [r, name] : {std::pair{4, "lblMomentTop"}, std::pair{5, "lblMomentBase"},
                                std::pair{6, "lblMomentMid"}}) {
    // The three moment captions are found again by grid position and kept in momentLabels_ in top,
    // base and middle order. enableChoices relies on that order to pair them with its row names.
    auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(r, 0)->widget());
    label->setObjectName(QLatin1String(name));
    momentLabels_.push_back(label);
  }
  // Row by row, x before y, as the eye reads the grid.
  for (QWidget* w : {mxTop, myTop, mxBase, myBase, mxMid, myMid}) chain(w);
  // SupportNumber turns the schema's texts into enum numbers, so texts() can read currentData()
  // back as an nbr::Support.
  cboSupportX_ = SchemaCombo(nbr::FieldId::SupportX, "cboSupportX", directionBox, SupportNumber);
  cboSupportY_ = SchemaCombo(nbr::FieldId::SupportY, "cboSupportY", directionBox, SupportNumber);
  cboSupportX_->setAccessibleName(QStringLiteral("Apoio na direção x"));
  cboSupportY_->setAccessibleName(QStringLiteral("Apoio na direção y"));
  cboSupportX_->setToolTip(TipOf(nbr::FieldId::SupportX));
  cboSupportY_->setToolTip(TipOf(nbr::FieldId::SupportY));
  row(7, QStringLiteral("Apoio"), cboSupportX_, cboSupportY_);
  chain(cboSupportX_);
  chain(cboSupportY_);
  // The method combo stores SecondOrderMethod numbers through MethodNumber and spans both
  // direction columns.
  cboMethod_ = SchemaCombo(nbr::FieldId::SecondOrder, "cboMethod", directionBox, MethodNumber);
  cboMethod_->setToolTip(TipOf(nbr::FieldId::SecondOrder));
  cboMethod_->setAccessibleName(QStringLiteral("Método de 2ª ordem"));
  auto* methodLabel = new QLabel(QStringLiteral("2ª ordem"), directionBox);
  methodLabel->setBuddy(cboMethod_);
  grid->addWidget(methodLabel, 8, 0);
  grid->addWidget(cboMethod_, 8, 1, 1, 2);
  chain(cboMethod_);
  // The loads line spans all three columns. recompute fills it with the design loads, or clears it
  // when the inputs are invalid.
  lblLoads_ = LoadsLabel(directionBox);
  grid->addWidget(lblLoads_, 9, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  layout->addWidget(directionBox);

  // Materials and bars.
  auto* materialBox = new QGroupBox(QStringLiteral("Materiais e barras"), box);
  auto* materialGrid = new QGridLayout(materialBox);
  // The lists are the schema's; the concrete is kept as its fck in MPa.
  cboConcrete_ = SchemaCombo(nbr::FieldId::Fck, "cboConcrete", materialBox);
  cboSteel_ = SchemaCombo(nbr::FieldId::Steel, "cboSteel", materialBox);
  cboDiagram_ = SchemaCombo(nbr::FieldId::Diagram, "cboDiagram", materialBox);
  const auto placeMaterial = [&](QWidget* widget, const QString& name, const QString& tip, int r,
                                 int c) {
    materialGrid->addWidget(Caption(name, widget, tip, materialBox), r, 2 * c);
    materialGrid->addWidget(widget, r, 2 * c + 1);
    chain(widget);
  };
  placeMaterial(cboConcrete_, QStringLiteral("Concreto"), TipOf(nbr::FieldId::Fck), 0, 0);
  placeMaterial(cboSteel_, QStringLiteral("Aço"), TipOf(nbr::FieldId::Steel), 0, 1);
  placeMaterial(cboDiagram_, QStringLiteral("Diagrama"), TipOf(nbr::FieldId::Diagram), 0, 2);
  // The bar widgets are the mode, nx and ny spin boxes and the diameter combo. bars_.diameter also
  // tells recompute that the inputs exist.
  bars_ = MakeBarsWidgets(format_, materialBox);
  placeMaterial(bars_.mode, QStringLiteral("Barras"), TipOf(nbr::FieldId::Bars), 1, 0);
  placeMaterial(bars_.nx, QStringLiteral("nx"), BarCountTipOf(nbr::FieldId::Hx), 1, 1);
  placeMaterial(bars_.ny, QStringLiteral("ny"), BarCountTipOf(nbr::FieldId::Hy), 1, 2);
  placeMaterial(bars_.diameter, QStringLiteral("φ (mm)"), TipOf(nbr::FieldId::Phi), 2, 0);
  for (const int stretched : {1, 3, 5}) materialGrid->setColumnStretch(stretched, 1);
  layout->addWidget(materialBox);

  // Shows what kept_ carries that no widget here can edit. setTexts fills it and hides it when
  // there is nothing to show.
  lblKept_ = new QLabel(box);
  lblKept_->setObjectName(QStringLiteral("lblKept"));
  lblKept_->setWordWrap(true);
  lblKept_->setTextFormat(Qt::PlainText);
  lblKept_->setToolTip(
      QStringLiteral("O que o arquivo aberto definiu e este diálogo não tem campo para mudar; "
                     "vale no cálculo e volta ao arquivo ao salvar"));
  lblKept_->setAccessibleName(QStringLiteral("Dados do arquivo"));
  layout->addWidget(lblKept_);

  for (QComboBox* combo : {cboPlacement_, cboSupportX_, cboSupportY_, cboMethod_, cboMomentUnit_,
                           cboConcrete_, cboSteel_, cboDiagram_, bars_.mode, bars_.diameter}) {
    // enableChoices runs before recompute, so the enabled fields and moment captions already match
    // the choice being computed.
    connect(combo, &QComboBox::currentIndexChanged, this, [this] {
      enableChoices();
      recompute();
    });
  }
  for (QSpinBox* spin : {bars_.nx, bars_.ny}) {
    connect(spin, &QSpinBox::valueChanged, this, &MemberDialog::recompute);
  }
  // Every combo and spin box of the inputs is attached to one WheelGuard, owned by the dialog.
  auto* wheel = new WheelGuard(this);
  for (QWidget* w : std::initializer_list<QWidget*>{
           cboPlacement_, cboSupportX_, cboSupportY_, cboMethod_, cboMomentUnit_, cboConcrete_,
           cboSteel_, cboDiagram_, bars_.mode, bars_.nx, bars_.ny, bars_.diameter}) {
    wheel->attach(*w);
  }
  return box;
}

QWidget* MemberDialog::createResults() {
  auto* box = new QGroupBox(QStringLiteral("Resultado"), this);
  auto* layout = new QVBoxLayout(box);
  lblVerdict_ = ValueLabel("lblVerdict", box);
  lblVerdict_->setToolTip(QStringLiteral("Se o pilar atende a todas as regras"));
  lblVerdict_->setAccessibleName(QStringLiteral("Veredito"));
  lblBusy_ = BusyLabel(box);
  auto* verdict = new QHBoxLayout;
  verdict->addWidget(lblVerdict_, 1);
  verdict->addWidget(lblBusy_);
  layout->addLayout(verdict);

  auto* values = new QGridLayout;
  // Each entry names the member pointer it fills, so one loop makes, stores, captions and places
  // all six value labels.
  struct Entry {
    QLabel* MemberDialog::*member;
    const char* name;
    const char* caption;
    const char* tip;
  };
  const Entry entries[] = {
      {&MemberDialog::lblBars_, "lblBars", "Barras", "As barras escolhidas ou dadas e a área"},
      {&MemberDialog::lblRho_, "lblRho", "ρ", "Taxa de armadura, As/Ac"},
      {&MemberDialog::lblDl_, "lblDl", "d'", "Distância da face ao eixo das barras usada"},
      {&MemberDialog::lblStirrups_, "lblStirrups", "Estribos",
       "Bitola e espaçamento máximo dos estribos (NBR 6118:2014, 18.4.3)"},
      {&MemberDialog::lblGammaN_, "lblGammaN", "γn",
       "Coeficiente adicional para a menor dimensão abaixo de 19 cm (NBR 6118:2014, 13.2.3)"},
      {&MemberDialog::lblGoverning_, "lblGoverning", "Governa", "A situação de maior utilização"},
  };
  int index = 0;
  for (const Entry& e : entries) {
    QLabel* value = ValueLabel(e.name, box);
    this->*e.member = value;
    // Labels go two per row: entry i sits on row i/2, in caption column 2·(i%2). So entry 5
    // (Governa) lands on row 2, in columns 2 and 3.
    values->addWidget(Caption(QString::fromUtf8(e.caption), value, QString::fromUtf8(e.tip), box),
                      index / 2, 2 * (index % 2));
    values->addWidget(value, index / 2, 2 * (index % 2) + 1);
    ++index;
  }
  lblUtilisation_ = ValueLabel("lblUtilisation", box);
  barUtilisation_ = new UtilisationBar(box);
  barUtilisation_->setObjectName(QStringLiteral("barUtilisation"));
  const QString utilisationTip =
      QStringLiteral("A maior utilização das situações: verde até 1, vermelha acima");
  barUtilisation_->setToolTip(utilisationTip);
  barUtilisation_->setAccessibleName(QStringLiteral("Barra da utilização"));
  auto* utilisation = new QHBoxLayout;
  utilisation->addWidget(lblUtilisation_);
  utilisation->addWidget(barUtilisation_, 1);
  // After the loop index is 6, so the utilisation caption takes row 3. Its label and bar span
  // columns 1 to 3.
  values->addWidget(Caption(QStringLiteral("Utilização"), lblUtilisation_, utilisationTip, box),
                    index / 2, 0);
  values->addLayout(utilisation, index / 2, 1, 1, 3);
  values->setColumnStretch(1, 1);
  values->setColumnStretch(3, 1);
  layout->addLayout(values);

  // Per direction.
  auto* directions = new QGroupBox(QStringLiteral("Por direção"), box);
  auto* dgrid = new QGridLayout(directions);
  dgrid->addWidget(new QLabel(QStringLiteral("x"), directions), 0, 1, Qt::AlignRight);
  dgrid->addWidget(new QLabel(QStringLiteral("y"), directions), 0, 2, Qt::AlignRight);
  // rows, keys and showAnswer's values array must keep the same order and length, kDirectionRows.
  const struct {
    const char* symbol;
    const char* tip;
  } rows[kDirectionRows] = {
      {"λ", "Esbeltez le·√12/h (NBR 6118:2014, 15.8.2)"},
      {"λ1", "Esbeltez limite (25 + 12,5·e1/h)/αb, entre 35 e 90"},
      {"αb", "Coeficiente dos momentos de 1ª ordem nas pontas (15.8.2)"},
      {"e1 (cm)", "Excentricidade de 1ª ordem M1d,A/Nd"},
      {"1/r (1/cm)", "Curvatura aproximada 0,005/(h·(ν + 0,5)) (15.8.3.3.2)"},
      {"M2d (kN·cm)", "Momento de 2ª ordem; — quando λ ≤ λ1"},
      {"Md,tot (kN·cm)", "Momento total com a 2ª ordem; — quando λ ≤ λ1"},
      {"Mmín,tot (kN·cm)", "Semi-eixo da envoltória mínima: M1d,min com a 2ª ordem quando λ > 35"},
  };
  const char* axes[] = {"X", "Y"};
  // Each key builds two object names, one per axis; for example, M2d gives lblM2dX and lblM2dY.
  const char* keys[kDirectionRows] = {"Lambda",    "Lambda1", "AlphaB", "E1",
                                      "Curvature", "M2d",     "MdTot",  "MinTotal"};
  for (int r = 0; r < kDirectionRows; ++r) {
    auto* label = new QLabel(QString::fromUtf8(rows[r].symbol), directions);
    label->setToolTip(QString::fromUtf8(rows[r].tip));
    // Row 4 is the curvature row. showAnswer relabels it κ for the stiffness method, so its place
    // in rows, keys and values must not move.
    if (r == 4) lblMethodRow_ = label;
    dgrid->addWidget(label, r + 1, 0);
    for (int a = 0; a < 2; ++a) {
      const std::string name = std::string("lbl") + keys[r] + axes[a];
      QLabel* value = ValueLabel(name.c_str(), directions);
      value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      value->setToolTip(label->toolTip());
      value->setAccessibleName(label->text() + QStringLiteral(", direção ") +
                               QLatin1String(a == 0 ? "x" : "y"));
      // directionValues_ is indexed as [row][axis], with axis 0 for x and 1 for y.
      directionValues_[static_cast<std::size_t>(r)][static_cast<std::size_t>(a)] = value;
      dgrid->addWidget(value, r + 1, a + 1);
    }
  }
  dgrid->setColumnStretch(1, 1);
  dgrid->setColumnStretch(2, 1);
  layout->addWidget(directions);

  // Per situation.
  auto* situations = new QGroupBox(QStringLiteral("Situações"), box);
  auto* sgrid = new QGridLayout(situations);
  // Row i of situations_ takes situationNames[i] and nbr::kSituationKinds[i], and showAnswer later
  // fills it from result.situations[i]. The four orders must therefore agree.
  const char* situationNames[] = {"Top", "Base", "Intermediate", "Envelope"};
  for (std::size_t i = 0; i < situations_.size(); ++i) {
    SituationRow& s = situations_[i];
    const std::string key = situationNames[i];
    s.mark = new QLabel(situations);
    s.mark->setObjectName(QString::fromStdString("lblMark" + key));
    s.name = ValueLabel(("lblSituation" + key).c_str(), situations);
    s.demand = ValueLabel(("lblDemand" + key).c_str(), situations);
    s.value = ValueLabel(("lblUtil" + key).c_str(), situations);
    s.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    s.bar = new UtilisationBar(situations);
    s.bar->setObjectName(QString::fromStdString("bar" + key));
    const QString name = FromUtf8(std::string(nbr::SituationName(nbr::kSituationKinds[i])));
    s.bar->setToolTip(QStringLiteral("Utilização da situação ") + name);
    s.bar->setAccessibleName(QStringLiteral("Barra da situação ") + name);
    s.value->setAccessibleName(QStringLiteral("Utilização da situação ") + name);
    s.demand->setAccessibleName(QStringLiteral("Momentos da situação ") + name);
    s.name->setAccessibleName(QStringLiteral("Situação ") + name);
    const int r = static_cast<int>(i);
    sgrid->addWidget(s.mark, r, 0);
    sgrid->addWidget(s.name, r, 1);
    sgrid->addWidget(s.demand, r, 2);
    sgrid->addWidget(s.value, r, 3);
    sgrid->addWidget(s.bar, r, 4);
  }
  sgrid->setColumnStretch(2, 1);
  sgrid->setColumnStretch(4, 1);
  layout->addWidget(situations);

  checks_ = new CheckList(box);
  checks_->setObjectName(QStringLiteral("checks"));
  checks_->setToolTip(
      QStringLiteral("As regras da NBR 6118 verificadas (✓ atendida, ✗ não atendida), as "
                     "situações e as notas (⚠)"));
  // The rule list takes the stretch, so the results box grows there.
  layout->addWidget(checks_, 1);
  return box;
}

QWidget* MemberDialog::createButtons() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  const auto button = [&](QAction* action) {
    // Each button shows its action, so it follows the action's enabled state and text.
    auto* b = new QToolButton(row);
    b->setDefaultAction(action);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAccessibleName(action->text());
    layout->addWidget(b);
  };
  button(actOpen_);
  // The recent menu is built before fillRecentMenu runs, and btnRecent_ opens it on a single
  // press.
  mnuRecent_ = new QMenu(this);
  mnuRecent_->setObjectName(QStringLiteral("mnuRecent"));
  btnRecent_ = new QToolButton(row);
  btnRecent_->setObjectName(QStringLiteral("btnRecent"));
  btnRecent_->setText(QStringLiteral("Recentes"));
  btnRecent_->setToolTip(QStringLiteral("Os últimos pilares abertos ou salvos"));
  btnRecent_->setAccessibleName(btnRecent_->text());
  btnRecent_->setMenu(mnuRecent_);
  btnRecent_->setPopupMode(QToolButton::InstantPopup);
  layout->addWidget(btnRecent_);
  button(actSave_);
  button(actSaveAs_);
  layout->addSpacing(12);
  button(actCopy_);
  button(actExport_);
  layout->addStretch(1);
  // The menu is filled here, after btnRecent_ exists, because fillRecentMenu enables or disables
  // that button.
  fillRecentMenu();
  return row;
}

QWidget* MemberDialog::createPictures() {
  auto* pictures = new QWidget(this);
  auto* layout = new QVBoxLayout(pictures);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* sectionBox = new QGroupBox(QStringLiteral("Seção e barras"), pictures);
  section_ = new SectionView(sectionBox);
  section_->setObjectName(QStringLiteral("viewSection"));
  section_->setToolTip(QStringLiteral("A seção em escala com todas as barras e o estribo"));
  section_->setAccessibleName(QStringLiteral("Desenho da seção"));
  (new QVBoxLayout(sectionBox))->addWidget(section_);
  auto* contourBox = new QGroupBox(QStringLiteral("Mx–My: situações e envoltória"), pictures);
  contour_ = new ContourView(contourBox);
  contour_->setObjectName(QStringLiteral("viewContour"));
  contour_->setToolTip(kContourTip);
  contour_->setAccessibleName(QStringLiteral("Contorno Mx–My"));
  (new QVBoxLayout(contourBox))->addWidget(contour_);
  // The section drawing and the contour share the height 2 to 3.
  layout->addWidget(sectionBox, 2);
  layout->addWidget(contourBox, 3);
  return pictures;
}

void MemberDialog::changeEvent(QEvent* event) {
  // A palette change, such as a switch between light and dark themes, rebuilds the invalid-field
  // sheet and recomputes so that the colours follow. The txtName_ test skips events that arrive
  // before the widgets are made.
  if (event->type() == QEvent::PaletteChange && txtName_) {
    applyFieldStyle();
    recompute();
  }
  QDialog::changeEvent(event);
}

void MemberDialog::applyFieldStyle() {
  const QString sheet = InvalidFieldSheet(palette());
  for (QLineEdit* edit : edits_) {
    // The sheet is set only where it differs, since each setStyleSheet call repolishes the edit.
    if (edit->styleSheet() != sheet) edit->setStyleSheet(sheet);
  }
}

// d' or c by the placement; a direction's mid-height moment for a cantilever or transverse
// loads; the layout and φ for given bars.
void MemberDialog::enableChoices() {
  const MemberTexts t = texts();
  for (const MemberField field :
       {MemberField::Dl, MemberField::Cover, MemberField::MxMid, MemberField::MyMid}) {
    // IsRead decides from the current texts whether d', the cover and each mid-height moment take
    // part. Fields that are not read are disabled.
    editOf(field)->setEnabled(IsRead(field, t));
  }
  // With a CAA placement, the cover field shows the nominal cover of the chosen class as its
  // placeholder; otherwise the placeholder is cleared.
  if (t.placement == Placement::Caa) {
    editOf(MemberField::Cover)
        ->setPlaceholderText(
            FromUtf8(modPrint::ReadableNumbers(format_)(nbr::NominalCover(t.environmentalClass))));
  } else {
    editOf(MemberField::Cover)->setPlaceholderText({});
  }
  EnableBars(bars_);
  // The unit chosen in the moment combo goes into the three row captions and into the six moment
  // edits' accessible names.
  const QString unit = MomentUnitText(t.momentUnit);
  const QString rows[] = {QStringLiteral("M topo"), QStringLiteral("M base"),
                          QStringLiteral("M meio")};
  for (std::size_t i = 0; i < momentLabels_.size(); ++i) {
    momentLabels_[i]->setText(rows[i] + QStringLiteral(" (") + unit + QStringLiteral(")"));
  }
  for (const MemberField field : {MemberField::MxTop, MemberField::MyTop, MemberField::MxBase,
                                  MemberField::MyBase, MemberField::MxMid, MemberField::MyMid}) {
    editOf(field)->setAccessibleName(FromUtf8(std::string(SymbolOf(field))) + QStringLiteral(" (") +
                                     unit + QStringLiteral(")"));
  }
}

QLineEdit* MemberDialog::editOf(MemberField field) const { return edits_[MemberIndex(field)]; }

MemberTexts MemberDialog::texts() const {
  // Starts from kept_, so the stirrup, the aggregate, the interaction and the bar cost, which no
  // widget sets here, pass through unchanged.
  MemberTexts t = kept_;
  t.name = txtName_->text().toStdString();
  for (const MemberField field : kMemberFields) t.of(field) = editOf(field)->text().toStdString();
  t.placement = PlacementOf(*cboPlacement_);
  // The class is raised to at least 1, so a placement whose combo reports no class still yields a
  // valid class.
  t.environmentalClass = std::max(1, EnvironmentalClassOf(*cboPlacement_));
  t.supportX = static_cast<nbr::Support>(cboSupportX_->currentData().toInt());
  t.supportY = static_cast<nbr::Support>(cboSupportY_->currentData().toInt());
  t.method = static_cast<nbr::SecondOrderMethod>(cboMethod_->currentData().toInt());
  t.momentUnit = MomentUnitOf(*cboMomentUnit_);
  // The concrete combo carries fck in MPa as its data; steel and diagram carry their schema texts.
  t.fckMPa = cboConcrete_->currentData().toInt();
  t.steel = cboSteel_->currentData().toString().toStdString();
  t.diagram = cboDiagram_->currentData().toString().toStdString();
  t.bars = BarsOf(bars_);
  return t;
}

void MemberDialog::setTexts(const MemberTexts& t) {
  // loading_ is saved and restored. setTexts called during construction leaves it true, while one
  // called from openFile clears it again on return.
  const bool wasLoading = loading_;
  loading_ = true;
  // kept_ takes the whole of t first, so what no widget shows still reaches texts() and lblKept_.
  kept_ = t;
  txtName_->setText(FromUtf8(t.name));
  for (const MemberField field : kMemberFields) editOf(field)->setText(FromUtf8(t.of(field)));
  SelectPlacement(*cboPlacement_, t.placement, t.environmentalClass);
  Select(*cboSupportX_, static_cast<int>(t.supportX));
  Select(*cboSupportY_, static_cast<int>(t.supportY));
  Select(*cboMethod_, static_cast<int>(t.method));
  Select(*cboMomentUnit_, static_cast<int>(t.momentUnit));
  // A class the list lacks (from a file) is added, so that the file's concrete is used.
  if (cboConcrete_->findData(t.fckMPa) < 0) {
    // For example, a file with fck 45 that the list lacks adds an item "C45" with data 45 before
    // the selection.
    cboConcrete_->addItem(QStringLiteral("C%1").arg(t.fckMPa), t.fckMPa);
  }
  Select(*cboConcrete_, t.fckMPa);
  Select(*cboSteel_, FromUtf8(t.steel));
  Select(*cboDiagram_, FromUtf8(t.diagram));
  SetBars(bars_, t.bars);
  const std::string kept = KeptFromFile(t, format_);
  lblKept_->setText(kept.empty() ? QString() : QStringLiteral("Do arquivo: ") + FromUtf8(kept));
  lblKept_->setVisible(!kept.empty());
  // Nothing recomputes inside setTexts, since loading_ is set. Its callers recompute once
  // afterwards.
  enableChoices();
  loading_ = wasLoading;
}

void MemberDialog::recompute() {
  // Returns while loading, and for calls such as a palette change that arrive before createInputs
  // has made the bar widgets.
  if (loading_ || !bars_.diameter) return;
  // Each accepted edit is written to the settings at once, valid or not, so a crash loses nothing
  // typed.
  storeSettings();
  const MemberTexts t = texts();
  // ReadMember yields either the list of problems or a complete MemberRequest, never both.
  const auto read = ReadMember(t, format_);
  const auto* problems = std::get_if<std::vector<MemberProblem>>(&read);
  showProblems(problems ? *problems : std::vector<MemberProblem>{});
  // request_ is cleared first, so Save and Save as stay disabled while any input has a problem.
  request_.reset();
  if (problems) {
    // Bad inputs cancel any pending job and drop answer_ and answered_, so no answer from older
    // inputs stays shown, copyable or exportable.
    job_->cancel();
    ShowLoads(*lblLoads_, {});
    answer_.reset();
    answered_.reset();
    clearResults();
  } else {
    request_ = std::get<MemberRequest>(read);
    ShowLoads(*lblLoads_, DesignLoadsLine(*request_, format_));
    // The work captures copies of the request and the format, so later edits can't change what it
    // computes. Only the callable it returns touches the dialog, through showAnswer.
    job_->schedule([this, request = *request_, format = format_]() -> BackgroundJob::Apply {
      nbr::ColumnAnswer answer = AnswerOf(request);
      // The contour costs as much as a small design: it is drawn up here too.
      std::optional<plot::ContourChart> contour;
      // A contour is drawn for a check or for a design that found bars; refusals and designs
      // without a solution get none.
      if (const auto* check = std::get_if<nbr::MemberCheckResult>(&answer)) {
        contour = plot::MemberContourChart(*check, format);
      } else if (const auto* design = std::get_if<nbr::MemberDesignResult>(&answer);
                 design && design->answer) {
        contour = plot::MemberContourChart(*design->answer, format);
      }
      return [this, request, answer = std::move(answer), contour = std::move(contour)] {
        showAnswer(request, answer, contour);
      };
    });
  }
  // Runs after either branch, since request_ and answer_ may both have changed.
  enableActions();
}

void MemberDialog::enableActions() {
  // While a design runs, the answer shown is of the inputs before: nothing takes it away.
  const bool current = answer_.has_value() && !job_->busy();
  actCopy_->setEnabled(current);
  // answer_ is dereferenced only when current is true, because && stops early. A refusal can be
  // copied but not exported.
  actExport_->setEnabled(current && !nbr::IsRefusal(*answer_));
  // Saving needs only readable inputs, not an answer, so a file can be saved while the job still
  // runs.
  actSave_->setEnabled(request_.has_value());
  actSaveAs_->setEnabled(request_.has_value());
}

void MemberDialog::showAnswer(const MemberRequest& request, const nbr::ColumnAnswer& answer,
                              const std::optional<plot::ContourChart>& contour) {
  // answered_ records the request that answer_ came from. exportMemorial and the method row read
  // it instead of the widgets, which may have changed since.
  answered_ = request;
  answer_ = answer;
  const nbr::NumberFormatter number = modPrint::ReadableNumbers(format_);
  // A refusal puts its reason on the problem line and clears every result.
  if (const auto* refusal = std::get_if<nbr::MemberRefusals>(&*answer_)) {
    lblProblem_->setText(QStringLiteral("✗ ") +
                         FromUtf8(modPrint::MemberRefusalLine(*refusal, format_)));
    clearResults();
  } else if (const auto* check = std::get_if<nbr::MemberCheckResult>(&*answer_)) {
    showAnswer(*check, false, contour);
  } else {
    // A design without bars still shows why it failed and outlines the section without bars.
    const auto& design = std::get<nbr::MemberDesignResult>(*answer_);
    if (design.answer) {
      showAnswer(*design.answer, true, contour);
    } else {
      clearResults();
      lblVerdict_->setText(QStringLiteral("✗ sem solução"));
      SetColour(*lblVerdict_, MarkColour(Mark::Failed, palette()));
      std::vector<MarkedLine> lines;
      if (design.shortfall) {
        lines.push_back(
            {Mark::Failed, "sem solução: " + nbr::ShortfallText(*design.shortfall, number)});
      }
      for (const std::string& note : modPrint::MemberDesignNotes(design, format_)) {
        // Every design note is shown as a warning except those beginning with "sem solução", which
        // the failed line above replaces.
        if (!note.starts_with("sem solução")) lines.push_back({Mark::Warning, note});
      }
      checks_->setLines(lines);
      section_->setFigure(memorial::OutlineFigureOf(design.column, format_));
    }
  }
}

void MemberDialog::showProblems(const std::vector<MemberProblem>& problems) {
  // Each field is marked with the first problem that names it, or cleared when none does. The
  // problem line shows the first problem overall.
  for (const MemberField field : kMemberFields) {
    const auto problem = std::find_if(problems.begin(), problems.end(),
                                      [field](const MemberProblem& p) { return p.field == field; });
    MarkField(*editOf(field), problem != problems.end()
                                  ? std::optional(FromUtf8(ProblemText(*problem)))
                                  : std::nullopt);
  }
  lblProblem_->setText(problems.empty() ? QString() : FromUtf8(ProblemText(problems.front())));
  // The failed colour is set even when the text is empty, so the line is already coloured when a
  // problem appears.
  SetColour(*lblProblem_, MarkColour(Mark::Failed, palette()));
}

void MemberDialog::showAnswer(const nbr::MemberCheckResult& answer, bool designed,
                              const std::optional<plot::ContourChart>& contour) {
  const nbr::NumberFormatter number = modPrint::ReadableNumbers(format_);
  const nbr::CheckResult& check = answer.section;
  const nbr::MemberResult& result = answer.member;
  const nbr::PreparedMember& member = result.member;
  const nbr::Section& s = check.column.section;

  lblVerdict_->setText(answer.ok ? QStringLiteral("✓ o pilar atende a todas as regras")
                                 : QStringLiteral("✗ o pilar não atende a todas as regras"));
  SetColour(*lblVerdict_, MarkColour(answer.ok ? Mark::Met : Mark::Failed, palette()));
  // Reads as the bar count, "φ", the diameter, "mm (nx×ny) =" and As in cm², with ", dadas" added
  // when the bars were given rather than designed.
  lblBars_->setText(FromUtf8(std::to_string(nbr::BarCount(s.layout)) + " φ " + number(check.barMm) +
                             " mm (" + std::to_string(s.layout.nx) + "×" +
                             std::to_string(s.layout.ny) + ") = " + number(check.As) + " cm²" +
                             (designed ? "" : ", dadas")));
  // ρ in percent. For example, As = 16 cm² over an area of 800 cm² shows 2 %.
  lblRho_->setText(FromUtf8(number(100 * check.As / nbr::AreaOf(s)) + " %"));
  lblDl_->setText(FromUtf8(number(s.dl) + " cm"));
  lblStirrups_->setText(
      FromUtf8(nbr::StirrupText(check.stirrups.diameterMm, check.stirrups.spacing, number)));
  lblGammaN_->setText(FromUtf8(number(check.column.gammaN)));
  // A situation is named as governing only when there is an overall utilisation; otherwise a dash
  // is shown.
  lblGoverning_->setText(result.utilisation
                             ? FromUtf8(std::string(nbr::SituationName(result.governing)))
                             : QStringLiteral("—"));
  const auto utilisation = [&number](std::optional<double> value) {
    return value ? FromUtf8(number.util(*value)) : QStringLiteral("—");
  };
  lblUtilisation_->setText(utilisation(result.utilisation));
  barUtilisation_->setUtilisation(result.utilisation);

  // Per direction.
  const bool stiffness = answered_ && answered_->input.method == nbr::SecondOrderMethod::Stiffness;
  lblMethodRow_->setText(stiffness ? QStringLiteral("κ") : QStringLiteral("1/r (1/cm)"));
  for (std::size_t a = 0; a < 2; ++a) {
    const nbr::DirectionResult& d = a == 0 ? member.x : member.y;
    const auto shown = [&](std::optional<double> value) {
      return value ? FromUtf8(number(*value)) : QStringLiteral("—");
    };
    // The order matches rows and keys in createResults; row 4 shows κ or the curvature, following
    // the method.
    const std::optional<double> values[kDirectionRows] = {
        d.lambda, d.lambda1, d.alphaB,  d.e1, stiffness ? d.kappa : d.curvature,
        d.M2d,    d.MdTot,   d.minTotal};
    for (int r = 0; r < kDirectionRows; ++r) {
      directionValues_[static_cast<std::size_t>(r)][a]->setText(shown(values[r]));
    }
  }

  // Per situation, the governing one named.
  for (std::size_t i = 0; i < situations_.size(); ++i) {
    const nbr::SituationResult& sr = result.situations[i];
    SituationRow& row = situations_[i];
    std::string name(nbr::SituationName(sr.kind));
    // An unchecked situation shows dashes and an empty bar, and its name says why it was skipped.
    if (!sr.checked) {
      row.mark->setText(QStringLiteral("—"));
      row.name->setText(FromUtf8(name + " (sem 2ª ordem nem cargas transversais)"));
      row.demand->setText(QStringLiteral("—"));
      row.value->setText(QStringLiteral("—"));
      row.bar->setUtilisation(std::nullopt);
      continue;
    }
    // A situation holds only with a utilisation of at most 1, and a missing utilisation counts as
    // not met. For example, 0.98 gives ✓ and 1.02 gives ✗.
    const bool holds = sr.utilisation && *sr.utilisation <= 1;
    row.mark->setText(holds ? QStringLiteral("✓") : QStringLiteral("✗"));
    // Only the mark's text colour changes; its palette copy keeps the rest of the label's colours.
    QPalette palette = row.mark->palette();
    palette.setColor(QPalette::WindowText,
                     MarkColour(holds ? Mark::Met : Mark::Failed, this->palette()));
    row.mark->setPalette(palette);
    row.mark->setAccessibleName(holds ? QStringLiteral("atendida")
                                      : QStringLiteral("não atendida"));
    const bool governs = result.utilisation && result.governing == sr.kind;
    row.name->setText(FromUtf8(name + (governs ? " — governa" : "")));
    QFont font = row.name->font();
    font.setBold(governs);
    row.name->setFont(font);
    row.demand->setText(FromUtf8(Pair(sr.demand.Mx, sr.demand.My, number)));
    row.value->setText(utilisation(sr.utilisation));
    row.bar->setUtilisation(sr.utilisation);
  }

  // The list order is the rules, the ties, the envelope notes of x and then y, and finally the
  // section warnings.
  std::vector<MarkedLine> lines = RuleLines(check, number);
  if (const auto ties = TiesLine(check)) lines.push_back(*ties);
  for (const auto& [axis, d] :
       {std::pair{nbr::Axis::X, &member.x}, std::pair{nbr::Axis::Y, &member.y}}) {
    const std::string note = nbr::EnvelopeNoteText(axis, *d, number);
    if (!note.empty()) lines.push_back({Mark::Warning, note});
  }
  for (const nbr::Warning& warning : check.warnings) {
    lines.push_back({Mark::Warning, nbr::WarningText(warning, number)});
  }
  checks_->setLines(lines);

  section_->setFigure(
      memorial::SectionFigureOf(check, memorial::BarsGiven::ByDiameter, false, format_));
  // Without a contour an empty chart is shown, which clears the one from the previous answer.
  plot::ContourChart chart = contour.value_or(plot::ContourChart{});
  QString tip = kContourTip;
  for (const std::string& line : chart.caption) tip += QStringLiteral("\n") + FromUtf8(line);
  // The caption lines move into the tooltip and are cleared, so the view gets the chart without
  // them.
  chart.caption.clear();
  contour_->setToolTip(tip);
  contour_->setChart(std::move(chart), format_);
}

void MemberDialog::clearResults() {
  for (QLabel* label : {lblVerdict_, lblBars_, lblRho_, lblDl_, lblStirrups_, lblGammaN_,
                        lblGoverning_, lblUtilisation_}) {
    label->setText(QStringLiteral("—"));
  }
  // The verdict loses its ✓ or ✗ colour and takes the plain text colour of the palette.
  SetColour(*lblVerdict_, palette().color(QPalette::WindowText));
  barUtilisation_->setUtilisation(std::nullopt);
  for (auto& row : directionValues_) {
    for (QLabel* value : row) value->setText(QStringLiteral("—"));
  }
  for (SituationRow& row : situations_) {
    for (QLabel* label : {row.mark, row.name, row.demand, row.value}) {
      label->setText(QStringLiteral("—"));
    }
    row.bar->setUtilisation(std::nullopt);
  }
  checks_->setLines({});
  section_->setFigure(std::nullopt);
  contour_->setChart({}, format_);
}

void MemberDialog::copyResults() {
  if (!answer_) return;
  // The text is built by AnswerTextOf from the answer shown, whatever the fields say now.
  QApplication::clipboard()->setText(FromUtf8(AnswerTextOf(*answer_, format_)));
}

// The member's memorial, written whole or not at all.
void MemberDialog::exportMemorial() {
  // Only an answer that is current, belongs to an answered request and is not a refusal can be
  // exported.
  if (!answered_ || !answer_ || job_->busy() || nbr::IsRefusal(*answer_)) return;
  // The title, the engineer and the column, as given last time; the column is the one
  // named here when it has a name.
  MemorialDetails suggested = RememberedMemorialDetails();
  // The column's name, once trimmed, takes the place of the remembered column when it is not
  // empty.
  if (!txtName_->text().trimmed().isEmpty()) suggested.column = txtName_->text().trimmed();
  const std::optional<MemorialDetails> details = askDetails_(this, suggested);
  if (!details) return;
  // The details are remembered before the path is asked, so they are kept even if the path is then
  // cancelled.
  RememberMemorialDetails(*details);
  // The column names its pages after the document's title, as in the design dialog.
  QString title = details->column;
  // For example, title "Edifício A" and column "P1" name the pages "Edifício A – P1". With no
  // title the column stands alone, and with no column the name stays empty.
  if (!title.isEmpty() && !details->title.isEmpty()) {
    title = details->title + QStringLiteral(" – ") + title;
  }
  const std::string name = title.toStdString();
  QString file = details->column;
  // A slash in the column name would make a folder path, so "P1/2" suggests "P1-2.pdf"; an empty
  // column suggests "memorial.pdf".
  file.replace(QLatin1Char('/'), QLatin1Char('-'));
  const QString path = askMemorial_(
      this, (file.isEmpty() ? QStringLiteral("memorial") : file) + QStringLiteral(".pdf"));
  if (path.isEmpty()) return;
  // An existing path that is not a regular file is refused before anything is written to it.
  if (const auto kind = NotRegularFile(path.toStdString())) {
    presenter_({QStringLiteral("Não foi possível escrever o memorial: ") + FromUtf8(*kind) +
                    QStringLiteral("; escolha outro nome."),
                MessageIcon::Critical});
    return;
  }
  const nbr::MemberColumnInput& input = answered_->input;
  // The section is built from answered_'s input and answer_, the same pair the dialog shows.
  const memorial::MemorialSection section = memorial::MemberSection(name, input, *answer_);
  const auto problem = memorial::WriteMemorial(
      path.toStdString(), {section},
      memorial::TodaysHeader(details->title.isEmpty() ? std::string(memorial::kDefaultTitle)
                                                      : details->title.toStdString(),
                             details->author.toStdString(), format_));
  if (problem) presenter_({FromUtf8(*problem), MessageIcon::Critical});
}

void MemberDialog::openChosen() {
  // The open dialog starts in the current file's folder, or in its own default when there is none.
  const QString folder =
      currentFile_.isEmpty() ? QString() : QFileInfo(currentFile_).absolutePath();
  const QString path = askOpen_(this, folder);
  if (!path.isEmpty()) openFile(path);
}

bool MemberDialog::openFile(const QString& path) {
  // The read stops at kLargestColumnFile bytes and refuses larger files instead of loading them.
  const auto bytes = modPrint::ReadBoundedFile(path.toStdString(), modPrint::kLargestColumnFile);
  if (const auto* problem = std::get_if<modPrint::ReadRefusal>(&bytes)) {
    presenter_({FromUtf8(problem->reason), MessageIcon::Critical});
    // A path is dropped from the recent list only when it no longer exists or is not a regular
    // file. Other read failures keep it listed.
    if (!QFileInfo::exists(path) || NotRegularFile(path.toStdString())) forget(path);
    return false;
  }
  const auto read = modPrint::ParseColumnFile(std::get<std::string>(bytes), path.toStdString());
  if (const auto* problem = std::get_if<std::string>(&read)) {
    presenter_({FromUtf8(*problem), MessageIcon::Critical});
    return false;
  }
  const modPrint::ColumnFileData& data = std::get<modPrint::ColumnFileData>(read);
  // A file holding something this dialog can't show is refused, since opening it here would change
  // it without notice.
  if (const auto why = UnshowableIn(data, format_)) {
    presenter_({QStringLiteral("O arquivo \u201c%1\u201d não foi aberto: %2. Abri-lo aqui o "
                               "mudaria sem aviso; use talpex24-cli --column.")
                    .arg(QDir::toNativeSeparators(path), FromUtf8(*why)),
                MessageIcon::Critical});
    return false;
  }
  // The file's texts replace every field, and recompute then runs once on them.
  setTexts(TextsOf(data, format_));
  currentFile_ = path;
  setWindowTitle(kTitle + QStringLiteral(" — ") + QFileInfo(path).fileName());
  remember(path);
  recompute();
  std::vector<QString> notes;
  // The notes are shown after the texts are in place, joined into one information message.
  if (!data.member) {
    notes.push_back(
        QStringLiteral("O arquivo descreve uma seção sem comprimentos de flambagem: "
                       "informe le,x e le,y. Os seus momentos ficaram no topo e na "
                       "base."));
  }
  if (data.bars && !data.bars->diameterMm) {
    notes.push_back(
        QStringLiteral("As barras do arquivo são dadas pela área de uma barra "
                       "(as1), que este diálogo não tem: ele as dimensiona."));
  }
  if (!notes.empty()) {
    QString text;
    for (const QString& note : notes)
      text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + note;
    presenter_({text, MessageIcon::Information});
  }
  return true;
}

void MemberDialog::save() {
  // With no file yet, saving behaves as Save as and asks for a path.
  if (currentFile_.isEmpty()) {
    saveAs();
  } else {
    saveTo(currentFile_);
  }
}

void MemberDialog::saveAs() {
  // Nothing can be saved without a valid request, matching the disabled action.
  if (!request_) return;
  const std::string name = txtName_->text().trimmed().toStdString();
  QString suggested =
      (name.empty() ? QStringLiteral("pilar") : FromUtf8(name)) + QStringLiteral(".json");
  // Once a file is open or saved, its own path is suggested instead of a name built from the
  // column.
  if (!currentFile_.isEmpty()) suggested = currentFile_;
  const QString path = askSave_(this, suggested);
  if (!path.isEmpty()) saveTo(path);
}

bool MemberDialog::saveTo(const QString& path) {
  // Reached only through save() with a current file. The message repeats the problem line's text.
  if (!request_) {
    presenter_({QStringLiteral("Corrija os dados antes de salvar: ") + lblProblem_->text(),
                MessageIcon::Critical});
    return false;
  }
  // A column file is opened again later: a FIFO or a device in its place would block the
  // window on a reader that may never come, and then be taken for the column's file.
  if (const auto kind = NotRegularFile(path.toStdString())) {
    presenter_({QStringLiteral("Não foi possível salvar: ") + FromUtf8(*kind) +
                    QStringLiteral("; escolha outro nome."),
                MessageIcon::Critical});
    return false;
  }
  // texts() carries kept_, so values that came from an opened file go back into the file.
  const auto problem =
      modPrint::WriteColumnFile(path.toStdString(), FileDataOf(*request_, texts()));
  if (problem) {
    presenter_({FromUtf8(*problem), MessageIcon::Critical});
    return false;
  }
  // The file becomes current and goes to the recent list only after a successful write.
  currentFile_ = path;
  setWindowTitle(kTitle + QStringLiteral(" — ") + QFileInfo(path).fileName());
  remember(path);
  return true;
}

void MemberDialog::remember(const QString& path) {
  // Paths are kept absolute, so one file reached by different relative paths takes one entry. A
  // ninth path pushes the oldest off the end.
  const QString absolute = QFileInfo(path).absoluteFilePath();
  recent_.removeAll(absolute);
  recent_.prepend(absolute);
  while (recent_.size() > kRecentFiles) recent_.removeLast();
  // The list is written to the settings at once, not on close.
  settings_->setValue(kGroup + QStringLiteral("/recent"), recent_);
  fillRecentMenu();
}

void MemberDialog::forget(const QString& path) {
  // Compares by absolute path, the same form remember() stores.
  recent_.removeAll(QFileInfo(path).absoluteFilePath());
  settings_->setValue(kGroup + QStringLiteral("/recent"), recent_);
  fillRecentMenu();
}

void MemberDialog::fillRecentMenu() {
  // Returns when called before createButtons has made the menu.
  if (!mnuRecent_) return;
  mnuRecent_->clear();
  for (int i = 0; i < recent_.size(); ++i) {
    const QString path = recent_[i];
    QAction* action = mnuRecent_->addAction(
        QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
    action->setObjectName(QStringLiteral("actRecent%1").arg(i + 1));
    // The path is captured by value, so the entry opens that path even after recent_ changes.
    connect(action, &QAction::triggered, this, [this, path] { openFile(path); });
  }
  btnRecent_->setEnabled(!recent_.isEmpty());
}

// The texts as typed, with the decimal separator they were typed with, and the choices.
void MemberDialog::storeSettings() const {
  // Skips calls before the name field exists and while setTexts fills the widgets.
  if (!txtName_ || loading_) return;
  const MemberTexts t = texts();
  QSettings& s = *settings_;
  s.beginGroup(kGroup);
  // The decimal separator is stored with the texts, so storedTexts can rewrite the numbers if the
  // format differs later.
  s.setValue(QStringLiteral("decimal"), FromUtf8(format_.decimal));
  s.setValue(QStringLiteral("name"), FromUtf8(t.name));
  for (const MemberField field : kMemberFields) {
    s.setValue(QStringLiteral("fields/") + FromUtf8(std::string(KeyOf(field))),
               FromUtf8(t.of(field)));
  }
  s.setValue(QStringLiteral("placement"), static_cast<int>(t.placement));
  s.setValue(SettingsKey(nbr::FieldId::Caa), t.environmentalClass);
  s.setValue(SettingsKey(nbr::FieldId::SupportX), static_cast<int>(t.supportX));
  s.setValue(SettingsKey(nbr::FieldId::SupportY), static_cast<int>(t.supportY));
  s.setValue(SettingsKey(nbr::FieldId::SecondOrder), static_cast<int>(t.method));
  s.setValue(SettingsKey(nbr::FieldId::MomentUnit), static_cast<int>(t.momentUnit));
  s.setValue(SettingsKey(nbr::FieldId::Fck), t.fckMPa);
  s.setValue(SettingsKey(nbr::FieldId::Steel), FromUtf8(t.steel));
  s.setValue(SettingsKey(nbr::FieldId::Diagram), FromUtf8(t.diagram));
  s.setValue(QStringLiteral("bars-given"), t.bars.given);
  s.setValue(QStringLiteral("nx"), t.bars.layout.nx);
  s.setValue(QStringLiteral("ny"), t.bars.layout.ny);
  s.setValue(SettingsKey(nbr::FieldId::Phi), t.bars.diameterMm);
  // Never a number that would not read back (nan, inf).
  const auto finite = [&s](const QString& key, double value) {
    if (std::isfinite(value)) {
      s.setValue(key, value);
    } else {
      s.remove(key);
    }
  };
  finite(SettingsKey(nbr::FieldId::Stirrup), t.stirrupMm);
  finite(SettingsKey(nbr::FieldId::Aggregate), t.aggregateMm);
  s.setValue(SettingsKey(nbr::FieldId::Interaction), static_cast<int>(t.interaction));
  // A request with no bar cost stores NaN here, which removes the key.
  finite(SettingsKey(nbr::FieldId::BarCost), t.barCost.value_or(std::nan("")));
  s.endGroup();
}

// The texts of the last run, their numbers rewritten when the decimal separator has
// changed since; none on a first run.
std::optional<MemberTexts> MemberDialog::storedTexts() const {
  QSettings& s = *settings_;
  s.beginGroup(kGroup);
  // The scope guard ends the group on every return, the early one included.
  const auto done = qScopeGuard([&s] { s.endGroup(); });
  // Without a stored hx field the settings count as never written, and the caller uses its initial
  // texts.
  if (!s.contains(QStringLiteral("fields/hx"))) return std::nullopt;
  const std::string decimal = s.value(QStringLiteral("decimal")).toString().toStdString();
  modRun::NumberFormat typedWith = format_;
  // For example, texts stored with "," while the format now uses "." are read with the comma
  // format, so "2,5" becomes 2.5 and is shown as "2.5".
  if (!decimal.empty() && decimal != format_.decimal) {
    typedWith = decimal == "," ? modRun::NumberFormat{",", "."} : modRun::NumberFormat{".", ","};
  }
  MemberTexts t;
  // The stored name is cut to kLongestName characters.
  t.name = s.value(QStringLiteral("name"))
               .toString()
               .left(static_cast<qsizetype>(kLongestName))
               .toStdString();
  for (const MemberField field : kMemberFields) {
    std::string text = s.value(QStringLiteral("fields/") + FromUtf8(std::string(KeyOf(field))))
                           .toString()
                           .toStdString();
    // Numbers are rewritten only when the separators differ. A text that does not read as a number
    // is kept as typed, so ReadMember reports it.
    if (typedWith.decimal != format_.decimal) {
      const auto value = modRun::ReadDouble(text, typedWith);
      if (const double* number = std::get_if<double>(&value)) {
        text = modRun::FormatShortest(*number, format_);
      }
    }
    t.of(field) = text;
  }
  const auto integer = [&](const QString& key, int fallback) {
    return s.value(key, fallback).toInt();
  };
  // Stored enum numbers are clamped into their ranges. For example, a placement of 7 becomes 2 and
  // a negative one becomes 0.
  t.placement = static_cast<Placement>(std::clamp(integer(QStringLiteral("placement"), 0), 0, 2));
  // The class defaults to 2 and is clamped to 1 through 4.
  t.environmentalClass = std::clamp(integer(SettingsKey(nbr::FieldId::Caa), 2), 1, 4);
  t.supportX =
      static_cast<nbr::Support>(std::clamp(integer(SettingsKey(nbr::FieldId::SupportX), 0), 0, 2));
  t.supportY =
      static_cast<nbr::Support>(std::clamp(integer(SettingsKey(nbr::FieldId::SupportY), 0), 0, 2));
  t.method = static_cast<nbr::SecondOrderMethod>(
      std::clamp(integer(SettingsKey(nbr::FieldId::SecondOrder), 0), 0, 1));
  t.momentUnit =
      static_cast<MomentUnit>(std::clamp(integer(SettingsKey(nbr::FieldId::MomentUnit), 0), 0, 1));
  // What the settings hold is taken only where the dialog can show it; anything else (an
  // edited or damaged file) falls back to the default, never to a number the core or a
  // column file would refuse.
  const auto listed = [&](nbr::FieldId field) {
    const std::string value = s.value(SettingsKey(field)).toString().toStdString();
    // A value the dialog does not offer falls back to the schema's default.
    return IsOffered(field, value) ? value : std::string(nbr::FieldOf(field).byDefault);
  };
  t.fckMPa = FromUtf8(listed(nbr::FieldId::Fck)).toInt();
  t.steel = listed(nbr::FieldId::Steel);
  t.diagram = listed(nbr::FieldId::Diagram);
  t.bars.given = s.value(QStringLiteral("bars-given"), false).toBool();
  // Bar counts default to 2 and are clamped to kFewestBarsPerFace through kMostBarsPerFace.
  t.bars.layout = {
      std::clamp(integer(QStringLiteral("nx"), 2), kFewestBarsPerFace, kMostBarsPerFace),
      std::clamp(integer(QStringLiteral("ny"), 2), kFewestBarsPerFace, kMostBarsPerFace)};
  const double phi = s.value(SettingsKey(nbr::FieldId::Phi), 16.0).toDouble();
  // φ must equal one of the commercial diameters exactly; any other stored value becomes 16 mm.
  t.bars.diameterMm = std::find(nbr::kCommercialDiameters.begin(), nbr::kCommercialDiameters.end(),
                                phi) != nbr::kCommercialDiameters.end()
                          ? phi
                          : 16.0;
  const auto length = [&](const QString& key, double fallback) {
    const double value = s.value(key, fallback).toDouble();
    // A stored length is accepted only when it is finite, above zero and at most kLongestDetailMm.
    // For example, 150 takes the default.
    return std::isfinite(value) && value > 0 && value <= kLongestDetailMm ? value : fallback;
  };
  t.stirrupMm = length(SettingsKey(nbr::FieldId::Stirrup), nbr::kDefaultStirrup);
  t.aggregateMm = length(SettingsKey(nbr::FieldId::Aggregate), nbr::kDefaultAggregate);
  t.interaction = static_cast<nbr::Interaction>(
      std::clamp(integer(SettingsKey(nbr::FieldId::Interaction), 0), 0, 1));
  // The bar cost is set only when it is stored, finite and positive; otherwise it stays as
  // MemberTexts leaves it.
  if (s.contains(SettingsKey(nbr::FieldId::BarCost))) {
    const double cost = s.value(SettingsKey(nbr::FieldId::BarCost)).toDouble();
    if (std::isfinite(cost) && cost > 0) t.barCost = cost;
  }
  return t;
}

}  // namespace ui
