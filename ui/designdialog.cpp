/*
 * Runs the column design dialog: every line edit, combo and spin box calls recompute on change,
 * and recompute reads them into either field problems or a design request. Problems frame the
 * fields and clear the results at once. A request goes to the background job, whose work computes
 * the answer and both charts and returns a closure that calls showAnswer. enableActions keeps copy
 * and export off while a job is busy or no answer is stored. exportMemorial writes the PDF from
 * the stored column and answer, after asking for details and a file name through providers that
 * the setters can replace.
 */
#include "ui/designdialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "memorial/formulas.h"
#include "memorial/memorial.h"
#include "memorial/sectionfigure.h"
#include "nbr/code/check.h"
#include "nbr/code/design.h"
#include "nbr/code/detailing.h"
#include "nbr/code/texts.h"
#include "plot/momentcontour.h"
#include "report/answerlines.h"
#include "ui/checklist.h"
#include "ui/contourview.h"
#include "ui/designchart.h"
#include "ui/fieldbehaviour.h"
#include "ui/plotview.h"
#include "ui/regularfile.h"
#include "ui/sectionview.h"
#include "ui/statuscolours.h"
#include "ui/utilisationbar.h"
#include "ui/wheelguard.h"

namespace ui {
namespace {

// The plot's chart has no title of its own (its box names it), so the name is set here.
const QString kPlotName = QStringLiteral("Curva N–M das barras escolhidas");

// The contour view's base tooltip; showPictures appends the chart's caption lines to it.
const QString kContourTip = QStringLiteral(
    "Contorno dos momentos resistentes à força de cálculo, o momento de cálculo "
    "e, com My, a envoltória mínima");

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// When no item carries the data, findData gives -1 and the selection stays as it was.
void Select(QComboBox& combo, const QVariant& data) {
  const int index = combo.findData(data);
  if (index >= 0) combo.setCurrentIndex(index);
}

}  // namespace

// With bars given, the input is checked with them; otherwise bars are designed. recompute calls
// this inside the background job's work.
nbr::ColumnAnswer AnswerOf(const DesignRequest& request) {
  if (request.bars) return nbr::AnswerOf(nbr::Check(request.input, *request.bars));
  return nbr::AnswerOf(nbr::Design(request.input));
}

// The providers start as the interactive dialogs and a message box, and the setters below replace
// them. recompute runs once here, after every widget exists.
DesignDialog::DesignDialog(modRun::NumberFormat format, const DesignTexts& initial, QWidget* parent)
    : QDialog(parent),
      format_(std::move(format)),
      askDetails_(AskMemorialDetails),
      askFileName_(AskMemorialFileName),
      presenter_([this](const MessageRequest& request) { ShowMessageBox(request, this); }) {
  setWindowTitle(QStringLiteral("Dimensionamento NBR 6118"));
  setAccessibleName(windowTitle());
  setModal(false);
  // The job exists before any widget whose changes call recompute or enableActions.
  job_ = new BackgroundJob(kDesignDelayMs, this);

  // Actions come first: createInputs hands actions() to ShortcutsFirst, and createActionButtons
  // makes a button for each action.
  createActions();
  auto* left = new QVBoxLayout;
  left->addWidget(createInputs(initial));
  lblProblem_ = new QLabel(this);
  lblProblem_->setObjectName(QStringLiteral("lblProblem"));
  lblProblem_->setTextFormat(Qt::PlainText);
  lblProblem_->setWordWrap(true);
  // The reason wraps to the dialog's width instead of widening it: a long one made the
  // dialog as wide as itself, and it stayed so after the field was mended.
  lblProblem_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // Keeps one line of height even when empty, so a problem appearing does not push the results
  // down.
  lblProblem_->setMinimumHeight(lblProblem_->fontMetrics().height());
  lblProblem_->setToolTip(QStringLiteral("Por que não há resultado"));
  lblProblem_->setAccessibleName(QStringLiteral("Problema nos dados"));
  left->addWidget(lblProblem_);
  left->addWidget(createResults(), 1);
  left->addWidget(createActionButtons());

  auto* columns = new QHBoxLayout(this);
  columns->addLayout(left, 1);
  columns->addWidget(createPictures(), 1);

  // Both the busy indicator and the enabled state of the actions depend on whether a job runs.
  connect(job_, &BackgroundJob::busyChanged, this, [this](bool busy) {
    ShowBusy(*lblBusy_, busy);
    enableActions();
  });
  applyFieldStyle();
  enableChoices();
  // The first computation, for the initial texts.
  recompute();
  // Room for the pictures beside the fields, within a small or scaled screen; the checks
  // scroll.
  adjustSize();
  // The screen's available area scaled by 0.95; for example, 1920×1080 gives 1824×1026. The size
  // asked is at least 1100×720 but bounded by that room, and expandedTo makes the minimum size
  // hint win over the room.
  const QSize room = screen()->availableGeometry().size() * 0.95;
  resize(QSize(std::max(width(), 1100), std::max(height(), 720))
             .boundedTo(room)
             .expandedTo(minimumSizeHint()));
  // Whatever a text asks for, the dialog stays on the screen.
  setMaximumSize(screen()->availableGeometry().size());
}

// Every action of the dialog, with its shortcut; each one gets a button under the results.
void DesignDialog::createActions() {
  // make builds one action, shows its shortcut in the tooltip, connects it to the slot and adds it
  // to the dialog, so the shortcut works anywhere in the dialog and actions() lists it.
  const auto make = [this](const char* name, const QString& text, const QString& tip,
                           const QKeySequence& keys, void (DesignDialog::*slot)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    action->setToolTip(tip + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) +
                       QStringLiteral(")"));
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
    return action;
  };
  actCopy_ = make("actCopy", QStringLiteral("Copiar resultados"),
                  QStringLiteral("Copia os resultados como texto, os mesmos de talpex24-cli design "
                                 "(ou check, com as barras dadas)"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &DesignDialog::copyResults);
  actExport_ = make("actExport", QStringLiteral("Exportar memorial (PDF)…"),
                    QStringLiteral("Escreve o memorial de cálculo destes dados em PDF, o mesmo de "
                                   "talpex24-cli design --pdf (ou check --pdf)"),
                    QKeySequence(Qt::CTRL | Qt::Key_E), &DesignDialog::exportMemorial);
}

bool DesignDialog::busy() const { return job_->busy(); }

void DesignDialog::setMemorialDetailsProvider(MemorialDetailsProvider provider) {
  askDetails_ = std::move(provider);
}

void DesignDialog::setFileNameProvider(FileNameProvider provider) {
  askFileName_ = std::move(provider);
}

void DesignDialog::setMessagePresenter(MessagePresenter presenter) {
  presenter_ = std::move(presenter);
}

QWidget* DesignDialog::createInputs(const DesignTexts& initial) {
  auto* box = new QGroupBox(QStringLiteral("Dados"), this);
  auto* grid = new QGridLayout(box);
  // The dialog's shortcuts win inside the fields too.
  auto* shortcutsFirst = new ShortcutsFirst(actions(), this);
  // previous chains the tab order in the order place is called, which follows the tables below,
  // not the grid position.
  QWidget* previous = nullptr;
  const auto place = [&](QWidget* widget, const QString& caption, const QString& tip, int row,
                         int column) {
    // Each logical column takes two grid columns, caption then widget; for example, column 2 goes
    // to grid columns 4 and 5.
    grid->addWidget(Caption(caption, widget, tip, box), row, 2 * column);
    grid->addWidget(widget, row, 2 * column + 1);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) LetShrink(*combo);
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  };

  // A pointer to member lets one loop create each line edit and store it in its own field.
  struct FieldEntry {
    QLineEdit* DesignDialog::*member;
    DesignField field;
    const char* name;
    int row, column;
  };
  // Row and column are logical places in the grid; the placement and unit combos fill column 2 of
  // rows 0 and 2.
  const FieldEntry fields[] = {
      {&DesignDialog::txthx_, DesignField::Hx, "txthx", 0, 0},
      {&DesignDialog::txthy_, DesignField::Hy, "txthy", 0, 1},
      {&DesignDialog::txtdl_, DesignField::Dl, "txtdl", 1, 0},
      {&DesignDialog::txtCover_, DesignField::Cover, "txtCover", 1, 1},
      {&DesignDialog::txtNd_, DesignField::Nd, "txtNd", 1, 2},
      {&DesignDialog::txtMx_, DesignField::Mx, "txtMx", 2, 0},
      {&DesignDialog::txtMy_, DesignField::My, "txtMy", 2, 1},
      {&DesignDialog::txtGammaF_, DesignField::GammaF, "txtGammaF", 3, 0},
  };
  for (const FieldEntry& entry : fields) {
    auto* edit = new QLineEdit(FromUtf8(initial.of(entry.field)), box);
    // The member is set before anything below reads it through editOf or enableChoices.
    this->*entry.member = edit;
    edit->setObjectName(QLatin1String(entry.name));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    shortcutsFirst->attach(*edit);
    connect(edit, &QLineEdit::textChanged, this, &DesignDialog::recompute);
    if (entry.field == DesignField::Dl) {
      // Where the bars lie comes first in the row of d' and c.
      cboPlacement_ = PlacementCombo(format_, box);
      cboPlacement_->setObjectName(QStringLiteral("cboPlacement"));
      SelectPlacement(*cboPlacement_, initial.placement, initial.environmentalClass);
      connect(cboPlacement_, &QComboBox::currentIndexChanged, this, [this] {
        enableChoices();
        recompute();
      });
      place(cboPlacement_, QStringLiteral("Posição"), cboPlacement_->toolTip(), 0, 2);
    }
    // The caption, the tooltip and what an empty field takes are the schema's.
    place(edit, FromUtf8(CaptionOf(entry.field)), TipOf(entry.field), entry.row, entry.column);
    edit->setPlaceholderText(FromUtf8(DefaultText(entry.field, format_)));
    if (entry.field == DesignField::My) {
      // The moments' unit closes their row.
      cboMomentUnit_ = MomentUnitCombo(box);
      // The unit combo's items carry the unit as an int, so the enum is cast before the lookup.
      Select(*cboMomentUnit_, static_cast<int>(initial.momentUnit));
      connect(cboMomentUnit_, &QComboBox::currentIndexChanged, this, [this] {
        enableChoices();
        recompute();
      });
      place(cboMomentUnit_, QStringLiteral("Momentos em"), cboMomentUnit_->toolTip(), 2, 2);
    }
  }

  struct ComboEntry {
    QComboBox* DesignDialog::*member;
    const char* name;
    const char* caption;
    nbr::FieldId field;
    QVariant chosen;
  };
  const ComboEntry combos[] = {
      {&DesignDialog::cboConcrete_, "cboConcrete", "Concreto", nbr::FieldId::Fck, initial.fckMPa},
      {&DesignDialog::cboSteel_, "cboSteel", "Aço", nbr::FieldId::Steel, FromUtf8(initial.steel)},
      {&DesignDialog::cboDiagram_, "cboDiagram", "Diagrama", nbr::FieldId::Diagram,
       FromUtf8(initial.diagram)},
  };
  // Read left to right, top to bottom: the materials after the moments, then the bars.
  const std::pair<int, int> comboPlaces[] = {{3, 1}, {3, 2}, {4, 0}};
  // comboPlaces is in the same order as combos; next walks both together, so Concreto lands at
  // (3,1), Aço at (3,2) and Diagrama at (4,0).
  int next = 0;
  for (const ComboEntry& entry : combos) {
    // The list is the schema's; the concrete is kept as its fck in MPa.
    auto* combo = SchemaCombo(entry.field, entry.name, box);
    this->*entry.member = combo;
    // An initial value missing from the list falls back to the first item, since findData gives -1
    // and max lifts it to 0.
    combo->setCurrentIndex(std::max(0, combo->findData(entry.chosen)));
    const auto [row, column] = comboPlaces[next++];
    place(combo, QString::fromUtf8(entry.caption), TipOf(entry.field), row, column);
    connect(combo, &QComboBox::currentIndexChanged, this, &DesignDialog::recompute);
  }

  bars_ = MakeBarsWidgets(format_, box);
  SetBars(bars_, initial.bars);
  place(bars_.mode, QStringLiteral("Barras"), TipOf(nbr::FieldId::Bars), 4, 1);
  place(bars_.nx, QStringLiteral("nx"), BarCountTipOf(nbr::FieldId::Hx), 5, 0);
  place(bars_.ny, QStringLiteral("ny"), BarCountTipOf(nbr::FieldId::Hy), 5, 1);
  place(bars_.diameter, QStringLiteral("φ (mm)"), TipOf(nbr::FieldId::Phi), 5, 2);
  lblLoads_ = LoadsLabel(box);
  // The loads line spans all six grid columns under the fields.
  grid->addWidget(lblLoads_, 6, 0, 1, 6);
  // Changing the bar mode first enables or disables the count and diameter widgets, then
  // recomputes.
  connect(bars_.mode, &QComboBox::currentIndexChanged, this, [this] {
    EnableBars(bars_);
    recompute();
  });
  // The counts connect through valueChanged and the diameter through currentIndexChanged, so any
  // change in the bars recomputes.
  for (QSpinBox* spin : {bars_.nx, bars_.ny}) {
    connect(spin, &QSpinBox::valueChanged, this, &DesignDialog::recompute);
  }
  auto* wheel = new WheelGuard(this);
  for (QWidget* w : std::initializer_list<QWidget*>{cboPlacement_, cboMomentUnit_, cboConcrete_,
                                                    cboSteel_, cboDiagram_, bars_.mode, bars_.nx,
                                                    bars_.ny, bars_.diameter}) {
    wheel->attach(*w);
  }
  connect(bars_.diameter, &QComboBox::currentIndexChanged, this, &DesignDialog::recompute);
  // Stretch goes only to the widget columns 1, 3 and 5, so the captions keep their natural width.
  for (const int stretched : {1, 3, 5}) grid->setColumnStretch(stretched, 1);
  return box;
}

QWidget* DesignDialog::createResults() {
  auto* box = new QGroupBox(QStringLiteral("Resultado"), this);
  auto* layout = new QVBoxLayout(box);
  lblVerdict_ = ValueLabel("lblVerdict", box);
  lblVerdict_->setToolTip(QStringLiteral("Se as barras atendem a todas as regras"));
  lblVerdict_->setAccessibleName(QStringLiteral("Veredito"));
  lblBusy_ = BusyLabel(box);
  auto* verdict = new QHBoxLayout;
  verdict->addWidget(lblVerdict_, 1);
  verdict->addWidget(lblBusy_);
  layout->addLayout(verdict);

  auto* grid = new QGridLayout;
  // Same pointer-to-member pattern as the fields: one loop makes every value label with its
  // caption and tooltip.
  struct ValueEntry {
    QLabel* DesignDialog::*member;
    const char* name;
    const char* caption;
    std::string tip;
  };
  const ValueEntry values[] = {
      {&DesignDialog::lblBars_, "lblBars", "Barras",
       "As barras escolhidas ou dadas, o arranjo nx × ny e a área total"},
      {&DesignDialog::lblRho_, "lblRho", "ρ", "Taxa de armadura, As/Ac"},
      {&DesignDialog::lblDl_, "lblDl", "d'", "Distância da face ao eixo das barras usada"},
      {&DesignDialog::lblStirrups_, "lblStirrups", "Estribos",
       "Bitola e espaçamento máximo dos estribos (NBR 6118:2014, 18.4.3)"},
      {&DesignDialog::lblMRd_, "lblMRd", "MRd",
       "Momento resistente na direção do momento de cálculo, para a força de cálculo"},
      {&DesignDialog::lblMRdAxes_, "lblMRdAxes", "MRd,xx; MRd,yy",
       "Momentos resistentes em cada direção sozinha, para a força de cálculo"},
      {&DesignDialog::lblM1dMin_, "lblM1dMin", "M1d,min",
       "Momento mínimo de primeira ordem, " + memorial::MinimumMomentFormula("Nd", "h", format_) +
           " (NBR 6118:2014, 11.3.3.4.3)"},
      {&DesignDialog::lblGammaN_, "lblGammaN", "γn",
       "Coeficiente adicional para a menor dimensão abaixo de 19 cm (NBR 6118:2014, 13.2.3)"},
      {&DesignDialog::lblDomain_, "lblDomain", "Domínio",
       "Domínio de deformação do plano que resiste à força de cálculo"},
  };
  int index = 0;
  for (const ValueEntry& entry : values) {
    QLabel* value = ValueLabel(entry.name, box);
    this->*entry.member = value;
    // Values fill two per row: index 0 goes to row 0 grid column 0, index 1 to row 0 grid column
    // 2, index 2 to row 1 grid column 0, and each value sits one grid column to the right of its
    // caption.
    const int row = index / 2;
    const int column = 2 * (index % 2);
    grid->addWidget(
        Caption(QString::fromUtf8(entry.caption), value, QString::fromStdString(entry.tip), box),
        row, column);
    grid->addWidget(value, row, column + 1);
    ++index;
  }
  // The utilisation takes the last place, its number beside the bar.
  lblUtilisation_ = ValueLabel("lblUtilisation", box);
  barUtilisation_ = new UtilisationBar(box);
  barUtilisation_->setObjectName(QStringLiteral("barUtilisation"));
  const QString utilisationTip = QStringLiteral(
      "Utilização que governa (momento de cálculo sobre o resistente, ou a "
      "envoltória mínima): verde até 1, vermelha acima");
  barUtilisation_->setToolTip(utilisationTip);
  barUtilisation_->setAccessibleName(QStringLiteral("Barra da utilização"));
  auto* utilisation = new QHBoxLayout;
  utilisation->addWidget(lblUtilisation_);
  utilisation->addWidget(barUtilisation_, 1);
  // The nine values take indices 0 to 8, so the utilisation is index 9: row 4, caption at grid
  // column 2 and bar at 3, beside the domain.
  const int row = index / 2;
  const int column = 2 * (index % 2);
  grid->addWidget(Caption(QStringLiteral("Utilização"), lblUtilisation_, utilisationTip, box), row,
                  column);
  grid->addLayout(utilisation, row, column + 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  layout->addLayout(grid);

  // Created without a parent; setWidget hands ownership to the scroll area.
  checks_ = new CheckList;
  checks_->setObjectName(QStringLiteral("checks"));
  auto* scroll = new QScrollArea(box);
  scroll->setWidget(checks_);
  // Resizable, so the list takes the viewport's width and its labels wrap instead of scrolling
  // sideways.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // The lines read as part of the box around them, not as a panel of their own.
  scroll->viewport()->setAutoFillBackground(false);
  checks_->setAutoFillBackground(false);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Room for about four lines of checks even when the dialog is short.
  scroll->setMinimumHeight(4 * fontMetrics().lineSpacing());
  scroll->setToolTip(checks_->toolTip());
  scroll->setAccessibleName(checks_->accessibleName());
  layout->addWidget(scroll, 1);
  return box;
}

QWidget* DesignDialog::createActionButtons() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  // One button per action, in the order createActions added them.
  for (QAction* action : actions()) {
    auto* button = new QToolButton(row);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAccessibleName(action->text());
    layout->addWidget(button);
  }
  layout->addStretch(1);
  return row;
}

// The section and its contour side by side over the N–M curve.
QWidget* DesignDialog::createPictures() {
  auto* pictures = new QWidget(this);
  auto* grid = new QGridLayout(pictures);
  grid->setContentsMargins(0, 0, 0, 0);

  auto* sectionBox = new QGroupBox(QStringLiteral("Seção"), pictures);
  section_ = new SectionView(sectionBox);
  section_->setObjectName(QStringLiteral("viewSection"));
  section_->setToolTip(QStringLiteral("A seção em escala com todas as barras e o estribo"));
  section_->setAccessibleName(QStringLiteral("Desenho da seção"));
  (new QVBoxLayout(sectionBox))->addWidget(section_);

  auto* contourBox = new QGroupBox(QStringLiteral("Mx–My"), pictures);
  contour_ = new ContourView(contourBox);
  contour_->setObjectName(QStringLiteral("viewContour"));
  contour_->setToolTip(kContourTip);
  contour_->setAccessibleName(QStringLiteral("Contorno Mx–My"));
  (new QVBoxLayout(contourBox))->addWidget(contour_);

  auto* plotBox = new QGroupBox(QStringLiteral("Curva N–M das barras"), pictures);
  plot_ = new PlotView(plotBox);
  plot_->setObjectName(QStringLiteral("plotDesign"));
  plot_->setMinimumSize(180, 110);
  plot_->setToolTip(
      QStringLiteral("Curva de interação da seção com as barras, pelo modelo completo da "
                     "NBR 6118, e o ponto de cálculo"));
  plot_->setAccessibleName(kPlotName);
  // Without an answer there is nothing to draw: a line says so instead of empty axes.
  lblNoPlot_ = new QLabel(
      QStringLiteral("A curva aparece quando os dados permitem o dimensionamento."), plotBox);
  lblNoPlot_->setObjectName(QStringLiteral("lblNoPlot"));
  lblNoPlot_->setAlignment(Qt::AlignCenter);
  lblNoPlot_->setWordWrap(true);
  lblNoPlot_->setToolTip(plot_->toolTip());
  lblNoPlot_->setAccessibleName(lblNoPlot_->text());
  // The stack shows either the plot or the no-plot label; clearResults and showPictures switch
  // between them.
  plotPages_ = new QStackedLayout(plotBox);
  plotPages_->addWidget(plot_);
  plotPages_->addWidget(lblNoPlot_);

  grid->addWidget(sectionBox, 0, 0);
  grid->addWidget(contourBox, 0, 1);
  grid->addWidget(plotBox, 1, 0, 1, 2);
  // Section and contour share the top row in a 2:3 width ratio, and the N–M plot spans both
  // columns below, with row heights 3:2.
  grid->setColumnStretch(0, 2);
  grid->setColumnStretch(1, 3);
  grid->setRowStretch(0, 3);
  grid->setRowStretch(1, 2);
  return pictures;
}

void DesignDialog::changeEvent(QEvent* event) {
  // The colours of the marks, the verdict and the frames follow the palette.
  if (event->type() == QEvent::PaletteChange && txthx_) {
    applyFieldStyle();
    recompute();
  }
  QDialog::changeEvent(event);
}

void DesignDialog::applyFieldStyle() {
  // Every field gets the same sheet, and it is set only when it differs, so unchanged fields are
  // not restyled on each call.
  const QString sheet = InvalidFieldSheet(palette());
  for (const DesignField field : kDesignFields) {
    QLineEdit* edit = editOf(field);
    if (edit->styleSheet() != sheet) edit->setStyleSheet(sheet);
  }
}

// d' is typed with "d' informado", c with "cobrimento c"; a class brings its own cover.
void DesignDialog::enableChoices() {
  // The placement decides which of d' and c can be typed; with an environmental class, the cover
  // field shows that class's nominal cover as its placeholder.
  const Placement placement = PlacementOf(*cboPlacement_);
  txtdl_->setEnabled(placement == Placement::Dl);
  txtCover_->setEnabled(placement == Placement::Cover);
  if (placement == Placement::Caa) {
    const int caa = EnvironmentalClassOf(*cboPlacement_);
    txtCover_->setPlaceholderText(
        QString::fromStdString(modPrint::ReadableNumbers(format_)(nbr::NominalCover(caa))));
  } else {
    txtCover_->setPlaceholderText({});
  }
  EnableBars(bars_);
  // Returns before the moment captions while the unit combo does not exist yet.
  if (!cboMomentUnit_) return;
  const QString unit = MomentUnitText(MomentUnitOf(*cboMomentUnit_));
  for (QLineEdit* edit : {txtMx_, txtMy_}) {
    // The caption label and the accessible name both carry the chosen unit; the label is found as
    // the edit's buddy.
    const QString caption = (edit == txtMx_ ? QStringLiteral("Mx (") : QStringLiteral("My (")) +
                            unit + QStringLiteral(")");
    edit->setAccessibleName(caption);
    if (auto* label = captionOf(edit)) label->setText(caption);
  }
}

// A linear search over all child labels; gives null when no label has the field as its buddy.
QLabel* DesignDialog::captionOf(const QWidget* field) const {
  for (auto* label : findChildren<QLabel*>()) {
    if (label->buddy() == field) return label;
  }
  return nullptr;
}

// A DesignField without a case gives txtMy_ rather than null.
QLineEdit* DesignDialog::editOf(DesignField field) const {
  switch (field) {
    default:
      break;
    case DesignField::Hx:
      return txthx_;
    case DesignField::Hy:
      return txthy_;
    case DesignField::Dl:
      return txtdl_;
    case DesignField::Cover:
      return txtCover_;
    case DesignField::Nd:
      return txtNd_;
    case DesignField::Mx:
      return txtMx_;
    case DesignField::My:
      return txtMy_;
    case DesignField::GammaF:
      return txtGammaF_;
  }
  return txtMy_;
}

DesignTexts DesignDialog::texts() const {
  DesignTexts texts;
  for (const DesignField field : kDesignFields) {
    texts.of(field) = editOf(field)->text().toStdString();
  }
  texts.momentUnit = MomentUnitOf(*cboMomentUnit_);
  texts.placement = PlacementOf(*cboPlacement_);
  // The class is stored as at least 1 even when the placement is not a class; for example, 0 is
  // saved as 1.
  texts.environmentalClass = std::max(1, EnvironmentalClassOf(*cboPlacement_));
  texts.fckMPa = cboConcrete_->currentData().toInt();
  texts.steel = cboSteel_->currentData().toString().toStdString();
  texts.diagram = cboDiagram_->currentData().toString().toStdString();
  texts.bars = BarsOf(bars_);
  return texts;
}

// Copies only the two sizes, d' and Nd, and only the non-empty ones; every other field keeps what
// was typed.
void DesignDialog::takeSection(const DesignTexts& texts) {
  for (const DesignField field :
       {DesignField::Hx, DesignField::Hy, DesignField::Dl, DesignField::Nd}) {
    if (!texts.of(field).empty()) editOf(field)->setText(FromUtf8(texts.of(field)));
  }
}

void DesignDialog::recompute() {
  // Combos connected in createInputs can fire before the last widgets exist; the diagram combo and
  // the diameter are among the last made.
  if (!cboDiagram_ || !bars_.diameter) return;  // still being built
  const auto read = ReadColumn(texts(), format_);
  // ReadColumn yields either the field problems or a request; with problems, no loads line and no
  // answer are shown.
  const auto* problems = std::get_if<std::vector<FieldProblem>>(&read);
  showProblems(problems ? *problems : std::vector<FieldProblem>{});
  ShowLoads(*lblLoads_,
            problems ? std::string() : DesignLoadsLine(std::get<DesignRequest>(read), format_));
  // With problems, any pending job is cancelled and the stored column and answer are dropped,
  // which turns copy and export off.
  if (problems) {
    job_->cancel();
    column_.reset();
    answer_.reset();
    clearResults();
  } else {
    // The request and the format are captured by value, so the work reads no widget; it returns a
    // closure that carries the input and the results for showAnswer.
    job_->schedule([this, request = std::get<DesignRequest>(read),
                    format = format_]() -> BackgroundJob::Apply {
      // The charts cost as much as a small design: they are drawn up here too.
      Shown shown{AnswerOf(request), std::nullopt, std::nullopt};
      if (const auto* check = std::get_if<nbr::CheckResult>(&shown.answer)) {
        shown.plot = CheckChart(*check, format);
        // A contour is built only with bars: a check always has them, a design only when it found
        // some.
        shown.contour = plot::SectionContourChart(*check, format);
      } else if (const auto* design = std::get_if<nbr::DesignResult>(&shown.answer)) {
        shown.plot = DesignChart(*design, format);
        if (design->bars) shown.contour = plot::SectionContourChart(design->bars->check, format);
      }
      return
          [this, column = request.input, shown = std::move(shown)] { showAnswer(column, shown); };
    });
  }
  // Refreshes the actions after the answer was dropped or a job was scheduled.
  enableActions();
}

void DesignDialog::enableActions() {
  // While a design runs, the answer shown is of the inputs before: nothing takes it away.
  const bool current = answer_.has_value() && !job_->busy();
  actCopy_->setEnabled(current);
  // As the tool, no memorial for a section refused before any calculation.
  actExport_->setEnabled(current && !nbr::IsRefusal(*answer_));
}

void DesignDialog::showAnswer(const nbr::ColumnInput& column, const Shown& shown) {
  // The input and answer are stored first, so copy and export use exactly what is on screen.
  column_ = column;
  answer_ = shown.answer;
  // A refusal shows its reason under the fields and empties the results.
  if (const auto* refusal = std::get_if<nbr::Refusal>(&*answer_)) {
    showRefusal(*refusal);
    clearResults();
  } else if (const auto* check = std::get_if<nbr::CheckResult>(&*answer_)) {
    showSummary(SummaryOf(*check, format_));
    plot_->setChart(shown.plot.value_or(plot::Chart{}), format_);
    showPictures(check, check->column, shown.contour);
  } else {
    const auto& design = std::get<nbr::DesignResult>(*answer_);
    showSummary(SummaryOf(design, format_));
    plot_->setChart(shown.plot.value_or(plot::Chart{}), format_);
    // A design without bars shows the section outline alone, and showPictures empties the contour.
    showPictures(design.bars ? &design.bars->check : nullptr, design.column, shown.contour);
  }
}

// Frames every field that is not a number and names the first one under the fields.
void DesignDialog::showProblems(const std::vector<FieldProblem>& problems) {
  for (const DesignField field : kDesignFields) {
    // Each field is matched with its first problem, if any; a field without one has its frame
    // cleared.
    const auto problem = std::find_if(problems.begin(), problems.end(),
                                      [field](const FieldProblem& p) { return p.field == field; });
    MarkField(*editOf(field), problem != problems.end()
                                  ? std::optional(FromUtf8(ProblemText(*problem)))
                                  : std::nullopt);
  }
  // Only the first problem is named under the fields; the others show on their own fields.
  lblProblem_->setText(problems.empty() ? QString() : FromUtf8(ProblemText(problems.front())));
  SetColour(*lblProblem_, MarkColour(Mark::Failed, palette()));
}

void DesignDialog::showRefusal(const nbr::Refusal& refusal) {
  lblProblem_->setText(QStringLiteral("✗ ") +
                       FromUtf8(nbr::RefusalText(refusal, modPrint::ReadableNumbers(format_))));
}

void DesignDialog::showSummary(const DesignSummary& summary) {
  lblVerdict_->setText((summary.ok ? QStringLiteral("✓ ") : QStringLiteral("✗ ")) +
                       FromUtf8(summary.verdict));
  SetColour(*lblVerdict_, MarkColour(summary.ok ? Mark::Met : Mark::Failed, palette()));
  lblBars_->setText(FromUtf8(summary.bars));
  lblRho_->setText(FromUtf8(summary.rho));
  lblDl_->setText(FromUtf8(summary.dl));
  lblStirrups_->setText(FromUtf8(summary.stirrups));
  lblMRd_->setText(FromUtf8(summary.MRd));
  lblMRdAxes_->setText(FromUtf8(summary.MRdAxes));
  lblUtilisation_->setText(FromUtf8(summary.utilisationText));
  barUtilisation_->setUtilisation(summary.utilisation);
  lblM1dMin_->setText(FromUtf8(summary.M1dMin));
  lblGammaN_->setText(FromUtf8(summary.gammaN));
  lblDomain_->setText(FromUtf8(summary.domain));
  checks_->setLines(summary.lines);
}

// The section with the bars of `check` (its outline alone without), the contour with the
// demand, and the N–M page.
void DesignDialog::showPictures(const nbr::CheckResult* check, const nbr::PreparedColumn& column,
                                std::optional<plot::ContourChart> contour) {
  section_->setFigure(
      check ? memorial::SectionFigureOf(*check, memorial::BarsGiven::ByDiameter, false, format_)
            : memorial::OutlineFigureOf(column, format_));
  // The contour is drawn only when both bars and a chart exist; otherwise it is emptied.
  if (check && contour) {
    // The notes under the chart go to its tooltip: the window's plot is small.
    plot::ContourChart chart = std::move(*contour);
    QString tip = kContourTip;
    for (const std::string& line : chart.caption) tip += QStringLiteral("\n") + FromUtf8(line);
    chart.caption.clear();
    contour_->setToolTip(tip);
    contour_->setChart(std::move(chart), format_);
  } else {
    contour_->setChart({}, format_);
  }
  plot_->setAccessibleName(kPlotName);
  // The N–M page shows for every answer that is not a refusal, even when no chart was made and the
  // plot is empty.
  plotPages_->setCurrentWidget(plot_);
}

void DesignDialog::clearResults() {
  for (QLabel* label : {lblVerdict_, lblBars_, lblRho_, lblDl_, lblStirrups_, lblMRd_, lblMRdAxes_,
                        lblUtilisation_, lblM1dMin_, lblGammaN_, lblDomain_}) {
    // A dash marks each value as empty.
    label->setText(QStringLiteral("—"));
  }
  // The verdict goes back to the plain text colour after having been marked green or red.
  SetColour(*lblVerdict_, palette().color(QPalette::WindowText));
  barUtilisation_->setUtilisation(std::nullopt);
  checks_->setLines({});
  section_->setFigure(std::nullopt);
  contour_->setChart({}, format_);
  plotPages_->setCurrentWidget(lblNoPlot_);
}

void DesignDialog::copyResults() {
  // Nothing is copied without an answer, even if the shortcut fires.
  if (!answer_) return;
  QApplication::clipboard()->setText(FromUtf8(AnswerTextOf(*answer_, format_)));
}

// The same PDF as talpex24-cli design --pdf (check --pdf for bars given) --title …
// --author … for these inputs, written whole or not at all. The title, the engineer and
// the column are asked for first, as they were given last time.
void DesignDialog::exportMemorial() {
  // The same conditions as the export action's enabled state, so a shortcut cannot export a
  // refusal or an answer to older inputs while a job runs.
  if (!column_ || !answer_ || job_->busy() || nbr::IsRefusal(*answer_)) {
    return;
  }
  // Cancelling the details stops here; given details are remembered before the file name is asked,
  // so they are kept even if the file dialog is cancelled.
  const std::optional<MemorialDetails> details = askDetails_(this, RememberedMemorialDetails());
  if (!details) return;
  RememberMemorialDetails(*details);
  QString suggested = QStringLiteral("memorial.pdf");
  if (!details->column.isEmpty()) {
    QString name = details->column;
    // A slash would make the suggested name a folder path, so it becomes a dash; for example,
    // column P1/P2 suggests "memorial P1-P2.pdf".
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    suggested = QStringLiteral("memorial %1.pdf").arg(name);
  }
  const QString path = askFileName_(this, suggested);
  // An empty path means the file dialog was cancelled.
  if (path.isEmpty()) return;
  // A FIFO or a device in the PDF's place would block the window on a reader that may
  // never come.
  if (const auto kind = NotRegularFile(path.toStdString())) {
    presenter_({QStringLiteral("Não foi possível escrever o memorial: ") + FromUtf8(*kind) +
                    QStringLiteral("; escolha outro nome."),
                MessageIcon::Critical});
    return;
  }
  // The column names its pages after the document's title, as a table's rows do.
  QString title = details->column;
  // For example, title "Tower" and column "P1" give "Tower – P1"; with no title the column stands
  // alone, and with no column the section title stays empty.
  if (!title.isEmpty() && !details->title.isEmpty()) {
    title = details->title + QStringLiteral(" – ") + title;
  }
  const memorial::MemorialSection section{title.toStdString(), *column_, *answer_};
  // An empty title falls back to the memorial's default title.
  const std::string documentTitle = details->title.isEmpty() ? std::string(memorial::kDefaultTitle)
                                                             : details->title.toStdString();
  const auto problem = memorial::WriteMemorial(
      path.toStdString(), {section},
      memorial::TodaysHeader(documentTitle, details->author.toStdString(), format_));
  // WriteMemorial gives a message only on failure, shown as a critical error; success shows
  // nothing.
  if (problem) presenter_({FromUtf8(*problem), MessageIcon::Critical});
}

}  // namespace ui
