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
#include <QStackedLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "memorial/memorial.h"
#include "nbr/code/design.h"
#include "nbr/code/texts.h"
#include "plot/layout.h"
#include "report/answerlines.h"
#include "ui/checklist.h"
#include "ui/designchart.h"
#include "ui/fieldbehaviour.h"
#include "ui/plotview.h"
#include "ui/statuscolours.h"
#include "ui/utilisationbar.h"

namespace ui {
namespace {

// The property that frames a field whose text is not a number.
constexpr char kInvalid[] = "invalid";

// The plot's chart has no title of its own (its box names it), so the name is set here.
const QString kPlotName = QStringLiteral("Curva N–M das barras escolhidas");

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// A caption for a field or value, with the tooltip and accessible name of what it labels.
QLabel* Caption(const QString& text, QWidget* buddy, const QString& tip, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  label->setToolTip(tip);
  buddy->setToolTip(tip);
  buddy->setAccessibleName(text);
  buddy->setAccessibleDescription(tip);
  return label;
}

QLabel* ValueLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(QStringLiteral("—"), parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

void SetColour(QLabel& label, const QColor& colour) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, colour);
  label.setPalette(palette);
}

}  // namespace

DesignDialog::DesignDialog(modRun::NumberFormat format, const DesignTexts& initial, QWidget* parent)
    : QDialog(parent),
      format_(std::move(format)),
      askDetails_(AskMemorialDetails),
      askFileName_(AskMemorialFileName),
      presenter_([this](const MessageRequest& request) { ShowMessageBox(request, this); }) {
  setWindowTitle(QStringLiteral("Dimensionamento NBR 6118"));
  setAccessibleName(windowTitle());
  setModal(false);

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
  lblProblem_->setMinimumHeight(lblProblem_->fontMetrics().height());
  lblProblem_->setToolTip(QStringLiteral("Por que não há resultado"));
  lblProblem_->setAccessibleName(QStringLiteral("Problema nos dados"));
  left->addWidget(lblProblem_);
  left->addWidget(createResults(), 1);
  left->addWidget(createActionButtons());

  auto* plotBox = new QGroupBox(QStringLiteral("Curva N–M das barras"), this);
  plot_ = new PlotView(plotBox);
  plot_->setObjectName(QStringLiteral("plotDesign"));
  plot_->setMinimumSize(240, 200);
  plot_->setToolTip(
      QStringLiteral("Curva de interação da seção com as barras escolhidas, pelo modelo "
                     "completo da NBR 6118, e o ponto de cálculo"));
  plot_->setAccessibleName(kPlotName);
  // Without a design there is nothing to draw: a line says so instead of empty axes.
  lblNoPlot_ = new QLabel(
      QStringLiteral("A curva aparece quando os dados permitem o dimensionamento."), plotBox);
  lblNoPlot_->setObjectName(QStringLiteral("lblNoPlot"));
  lblNoPlot_->setAlignment(Qt::AlignCenter);
  lblNoPlot_->setWordWrap(true);
  lblNoPlot_->setToolTip(plot_->toolTip());
  lblNoPlot_->setAccessibleName(lblNoPlot_->text());
  plotPages_ = new QStackedLayout(plotBox);
  plotPages_->addWidget(plot_);
  plotPages_->addWidget(lblNoPlot_);

  auto* columns = new QHBoxLayout(this);
  columns->addLayout(left, 1);
  columns->addWidget(plotBox, 1);

  applyFieldStyle();
  recompute();
  // Qt's own size for it, widened until the plot has the width its texts are laid out
  // for (the left column keeps its least width), but within a small or scaled screen;
  // the checks scroll.
  adjustSize();
  const QMargins outer = columns->contentsMargins();
  const int plotBoxFrame = plotBox->minimumSizeHint().width() - plot_->minimumWidth();
  const int wide = left->minimumSize().width() + columns->spacing() + plotBoxFrame +
                   static_cast<int>(plot::kMinimumPageWidth) + outer.left() + outer.right();
  const QSize room = screen()->availableGeometry().size() * 0.95;
  resize(QSize(std::max(width(), wide), height()).boundedTo(room).expandedTo(minimumSizeHint()));
  // Whatever a text asks for, the dialog stays on the screen.
  setMaximumSize(screen()->availableGeometry().size());
}

// Every action of the dialog, with its shortcut; each one gets a button under the results.
void DesignDialog::createActions() {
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
  actCopy_ =
      make("actCopy", QStringLiteral("Copiar resultados"),
           QStringLiteral("Copia os resultados como texto, os mesmos de talpex24-cli design"),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &DesignDialog::copyResults);
  actExport_ = make("actExport", QStringLiteral("Exportar memorial (PDF)…"),
                    QStringLiteral("Escreve o memorial de cálculo destes dados em PDF, o mesmo de "
                                   "talpex24-cli design --pdf"),
                    QKeySequence(Qt::CTRL | Qt::Key_E), &DesignDialog::exportMemorial);
}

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

  struct FieldEntry {
    QLineEdit* DesignDialog::*member;
    DesignField field;
    const char* name;
    const char* caption;
    const char* tip;
    int row, column;
  };
  const FieldEntry fields[] = {
      {&DesignDialog::txtb_, DesignField::b, "txtb", "b (cm)", "Largura da seção, em cm", 0, 0},
      {&DesignDialog::txth_, DesignField::h, "txth", "h (cm)", "Altura da seção, h = d + d', em cm",
       0, 1},
      {&DesignDialog::txtdl_, DesignField::dl, "txtdl", "d' (cm)",
       "Distância da face ao eixo das barras, em cm", 0, 2},
      {&DesignDialog::txtNd_, DesignField::Nd, "txtNd", "Nd (kN)",
       "Força normal de cálculo de compressão, em kN", 1, 0},
      {&DesignDialog::txtMd_, DesignField::Md, "txtMd", "Md (kN·cm)",
       "Momento fletor de cálculo, em kN·cm; vazio vale 0 e então governa o momento mínimo", 1, 1},
  };
  QWidget* previous = nullptr;
  for (const FieldEntry& entry : fields) {
    auto* edit = new QLineEdit(FromUtf8(initial.of(entry.field)), box);
    this->*entry.member = edit;
    edit->setObjectName(QLatin1String(entry.name));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    shortcutsFirst->attach(*edit);
    grid->addWidget(
        Caption(QString::fromUtf8(entry.caption), edit, QString::fromUtf8(entry.tip), box),
        entry.row, 2 * entry.column);
    grid->addWidget(edit, entry.row, 2 * entry.column + 1);
    connect(edit, &QLineEdit::textChanged, this, &DesignDialog::recompute);
    if (previous) QWidget::setTabOrder(previous, edit);
    previous = edit;
  }

  struct ComboEntry {
    QComboBox* DesignDialog::*member;
    const char* name;
    const char* caption;
    const char* tip;
    std::vector<std::pair<QString, QVariant>> items;
    QVariant chosen;
  };
  std::vector<std::pair<QString, QVariant>> classes;
  for (const int fck : {20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80, 90}) {
    classes.emplace_back(QStringLiteral("C%1").arg(fck), fck);
  }
  const ComboEntry combos[] = {
      {&DesignDialog::cboConcrete_, "cboConcrete", "Concreto",
       "Classe do concreto: fck em MPa (NBR 6118:2014, 8.2.1)", classes, initial.fckMPa},
      {&DesignDialog::cboSteel_,
       "cboSteel",
       "Aço",
       "Categoria do aço das barras (NBR 7480)",
       {{QStringLiteral("CA-25"), QStringLiteral("CA-25")},
        {QStringLiteral("CA-50"), QStringLiteral("CA-50")},
        {QStringLiteral("CA-60"), QStringLiteral("CA-60")}},
       FromUtf8(initial.steel)},
      {&DesignDialog::cboDiagram_,
       "cboDiagram",
       "Diagrama",
       "Diagrama tensão-deformação do concreto (NBR 6118:2014, 17.2.2)",
       {{QStringLiteral("Retangular"), QStringLiteral("retangular")},
        {QStringLiteral("Parábola-retângulo"), QStringLiteral("parábola-retângulo")}},
       FromUtf8(initial.diagram)},
  };
  int column = 0;
  for (const ComboEntry& entry : combos) {
    auto* combo = new QComboBox(box);
    this->*entry.member = combo;
    combo->setObjectName(QLatin1String(entry.name));
    for (const auto& [text, data] : entry.items) combo->addItem(text, data);
    combo->setCurrentIndex(std::max(0, combo->findData(entry.chosen)));
    grid->addWidget(
        Caption(QString::fromUtf8(entry.caption), combo, QString::fromUtf8(entry.tip), box), 2,
        2 * column);
    grid->addWidget(combo, 2, 2 * column + 1);
    ++column;
    connect(combo, &QComboBox::currentIndexChanged, this, &DesignDialog::recompute);
    QWidget::setTabOrder(previous, combo);
    previous = combo;
  }
  for (const int stretched : {1, 3, 5}) grid->setColumnStretch(stretched, 1);
  return box;
}

QWidget* DesignDialog::createResults() {
  auto* box = new QGroupBox(QStringLiteral("Resultado"), this);
  auto* layout = new QVBoxLayout(box);
  lblVerdict_ = ValueLabel("lblVerdict", box);
  lblVerdict_->setToolTip(QStringLiteral("Se as barras escolhidas atendem a todas as regras"));
  lblVerdict_->setAccessibleName(QStringLiteral("Veredito"));
  layout->addWidget(lblVerdict_);

  auto* grid = new QGridLayout;
  struct ValueEntry {
    QLabel* DesignDialog::*member;
    const char* name;
    const char* caption;
    const char* tip;
  };
  const ValueEntry values[] = {
      {&DesignDialog::lblAsRequired_, "lblAsRequired", "As necessária",
       "A menor área total de aço que resiste a Md,cálc"},
      {&DesignDialog::lblBars_, "lblBars", "Barras",
       "Quatro barras da menor bitola comercial que dá a área necessária, e a área delas"},
      {&DesignDialog::lblRho_, "lblRho", "ρ", "Taxa de armadura das barras escolhidas, 4·As1/Ac"},
      {&DesignDialog::lblMRd_, "lblMRd", "MRd",
       "Momento resistente de cálculo com as barras escolhidas, para a força de cálculo"},
      {&DesignDialog::lblM1dMin_, "lblM1dMin", "M1d,min",
       "Momento mínimo de primeira ordem, Nd·(1,5 + 0,03·h) (NBR 6118:2014, 11.3.3.4.3)"},
      {&DesignDialog::lblGammaN_, "lblGammaN", "γn",
       "Coeficiente adicional para a menor dimensão abaixo de 19 cm (NBR 6118:2014, 13.2.3)"},
      {&DesignDialog::lblDomain_, "lblDomain", "Domínio",
       "Domínio de deformação do plano que resiste à força de cálculo"},
  };
  int index = 0;
  for (const ValueEntry& entry : values) {
    QLabel* value = ValueLabel(entry.name, box);
    this->*entry.member = value;
    const int row = index / 2;
    const int column = 2 * (index % 2);
    grid->addWidget(
        Caption(QString::fromUtf8(entry.caption), value, QString::fromUtf8(entry.tip), box), row,
        column);
    grid->addWidget(value, row, column + 1);
    ++index;
  }
  // The utilisation takes the last place, its number beside the bar.
  lblUtilisation_ = ValueLabel("lblUtilisation", box);
  barUtilisation_ = new UtilisationBar(box);
  barUtilisation_->setObjectName(QStringLiteral("barUtilisation"));
  const QString utilisationTip =
      QStringLiteral("Utilização Md,cálc / MRd: verde até 1, vermelha acima");
  barUtilisation_->setToolTip(utilisationTip);
  barUtilisation_->setAccessibleName(QStringLiteral("Barra da utilização"));
  auto* utilisation = new QHBoxLayout;
  utilisation->addWidget(lblUtilisation_);
  utilisation->addWidget(barUtilisation_, 1);
  const int row = index / 2;
  const int column = 2 * (index % 2);
  grid->addWidget(Caption(QStringLiteral("Utilização"), lblUtilisation_, utilisationTip, box), row,
                  column);
  grid->addLayout(utilisation, row, column + 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  layout->addLayout(grid);

  checks_ = new CheckList;
  checks_->setObjectName(QStringLiteral("checks"));
  auto* scroll = new QScrollArea(box);
  scroll->setWidget(checks_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // The lines read as part of the box around them, not as a panel of their own.
  scroll->viewport()->setAutoFillBackground(false);
  checks_->setAutoFillBackground(false);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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

void DesignDialog::changeEvent(QEvent* event) {
  // The colours of the marks, the verdict and the frames follow the palette.
  if (event->type() == QEvent::PaletteChange && txtb_) {
    applyFieldStyle();
    recompute();
  }
  QDialog::changeEvent(event);
}

// The red frame of a field that is not a number, in a red that reads on the palette.
void DesignDialog::applyFieldStyle() {
  const QString sheet =
      QStringLiteral("QLineEdit[%1=\"true\"] { border: 2px solid %2; border-radius: 3px; }")
          .arg(QLatin1String(kInvalid), MarkColour(Mark::Failed, palette()).name());
  for (QLineEdit* edit : {txtb_, txth_, txtdl_, txtNd_, txtMd_}) {
    if (edit->styleSheet() != sheet) edit->setStyleSheet(sheet);
  }
}

QLineEdit* DesignDialog::editOf(DesignField field) const {
  switch (field) {
    case DesignField::b:
      return txtb_;
    case DesignField::h:
      return txth_;
    case DesignField::dl:
      return txtdl_;
    case DesignField::Nd:
      return txtNd_;
    case DesignField::Md:
      return txtMd_;
  }
  return txtMd_;
}

DesignTexts DesignDialog::texts() const {
  DesignTexts texts;
  for (const DesignField field : kDesignFields) {
    texts.of(field) = editOf(field)->text().toStdString();
  }
  texts.fckMPa = cboConcrete_->currentData().toInt();
  texts.steel = cboSteel_->currentData().toString().toStdString();
  texts.diagram = cboDiagram_->currentData().toString().toStdString();
  return texts;
}

void DesignDialog::takeSection(const DesignTexts& texts) {
  for (const DesignField field :
       {DesignField::b, DesignField::h, DesignField::dl, DesignField::Nd}) {
    if (!texts.of(field).empty()) editOf(field)->setText(FromUtf8(texts.of(field)));
  }
}

void DesignDialog::recompute() {
  const auto read = ReadColumn(texts(), format_);
  const auto* problems = std::get_if<std::vector<FieldProblem>>(&read);
  showProblems(problems ? *problems : std::vector<FieldProblem>{});
  if (problems) {
    column_.reset();
    answer_.reset();
    clearResults();
  } else {
    column_ = std::get<nbr::ColumnInput>(read);
    answer_ = nbr::Design(*column_);
    if (const auto* refusal = std::get_if<nbr::Refusal>(&*answer_)) {
      showRefusal(*refusal);
      clearResults();
    } else {
      showDesign(std::get<nbr::DesignResult>(*answer_));
    }
  }
  actCopy_->setEnabled(answer_.has_value());
  // As the tool, no memorial for a section refused before any calculation.
  actExport_->setEnabled(answer_ && std::holds_alternative<nbr::DesignResult>(*answer_));
}

// Frames every field that is not a number and names the first one under the fields.
void DesignDialog::showProblems(const std::vector<FieldProblem>& problems) {
  for (const DesignField field : kDesignFields) {
    QLineEdit* edit = editOf(field);
    const auto problem = std::find_if(problems.begin(), problems.end(),
                                      [field](const FieldProblem& p) { return p.field == field; });
    const bool invalid = problem != problems.end();
    edit->setAccessibleDescription(invalid ? FromUtf8(ProblemText(*problem)) : edit->toolTip());
    if (edit->property(kInvalid).toBool() == invalid) continue;
    edit->setProperty(kInvalid, invalid);
    // A dynamic property changes what the style sheet matches only on a fresh polish.
    edit->style()->unpolish(edit);
    edit->style()->polish(edit);
  }
  lblProblem_->setText(problems.empty() ? QString() : FromUtf8(ProblemText(problems.front())));
  SetColour(*lblProblem_, MarkColour(Mark::Failed, palette()));
}

void DesignDialog::showRefusal(const nbr::Refusal& refusal) {
  lblProblem_->setText(QStringLiteral("✗ ") +
                       FromUtf8(nbr::RefusalText(refusal, modPrint::ReadableNumbers(format_))));
}

void DesignDialog::showDesign(const nbr::DesignResult& design) {
  const DesignSummary summary = SummaryOf(design, format_);
  lblVerdict_->setText((summary.ok ? QStringLiteral("✓ ") : QStringLiteral("✗ ")) +
                       FromUtf8(summary.verdict));
  SetColour(*lblVerdict_, MarkColour(summary.ok ? Mark::Met : Mark::Failed, palette()));
  lblAsRequired_->setText(FromUtf8(summary.AsRequired));
  lblBars_->setText(FromUtf8(summary.bars));
  lblRho_->setText(FromUtf8(summary.rho));
  lblMRd_->setText(FromUtf8(summary.MRd));
  lblUtilisation_->setText(FromUtf8(summary.utilisationText));
  barUtilisation_->setUtilisation(summary.utilisation);
  lblM1dMin_->setText(FromUtf8(summary.M1dMin));
  lblGammaN_->setText(FromUtf8(summary.gammaN));
  lblDomain_->setText(FromUtf8(summary.domain));
  checks_->setLines(summary.lines);
  plot_->setChart(DesignChart(design, format_), format_);
  plot_->setAccessibleName(kPlotName);
  plotPages_->setCurrentWidget(plot_);
}

void DesignDialog::clearResults() {
  for (QLabel* label : {lblVerdict_, lblAsRequired_, lblBars_, lblRho_, lblMRd_, lblUtilisation_,
                        lblM1dMin_, lblGammaN_, lblDomain_}) {
    label->setText(QStringLiteral("—"));
  }
  SetColour(*lblVerdict_, palette().color(QPalette::WindowText));
  barUtilisation_->setUtilisation(std::nullopt);
  checks_->setLines({});
  plotPages_->setCurrentWidget(lblNoPlot_);
}

void DesignDialog::copyResults() {
  if (!answer_) return;
  QApplication::clipboard()->setText(FromUtf8(AnswerTextOf(*answer_, format_)));
}

// The same PDF as talpex24-cli design --pdf --title … --author … for these inputs, written
// whole or not at all. The title, the engineer and the column are asked for first, as
// they were given last time.
void DesignDialog::exportMemorial() {
  if (!column_ || !answer_ || !std::holds_alternative<nbr::DesignResult>(*answer_)) return;
  const std::optional<MemorialDetails> details = askDetails_(this, RememberedMemorialDetails());
  if (!details) return;
  RememberMemorialDetails(*details);
  QString suggested = QStringLiteral("memorial.pdf");
  if (!details->column.isEmpty()) {
    QString name = details->column;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    suggested = QStringLiteral("memorial %1.pdf").arg(name);
  }
  const QString path = askFileName_(this, suggested);
  if (path.isEmpty()) return;
  // The column names its pages after the document's title, as a table's rows do.
  QString title = details->column;
  if (!title.isEmpty() && !details->title.isEmpty()) {
    title = details->title + QStringLiteral(" – ") + title;
  }
  const memorial::MemorialSection section{title.toStdString(), *column_,
                                          std::get<nbr::DesignResult>(*answer_)};
  const std::string documentTitle = details->title.isEmpty() ? std::string(memorial::kDefaultTitle)
                                                             : details->title.toStdString();
  const auto problem = memorial::WriteMemorial(
      path.toStdString(), {section},
      memorial::TodaysHeader(documentTitle, details->author.toStdString(), format_));
  if (problem) presenter_({FromUtf8(*problem), MessageIcon::Critical});
}

}  // namespace ui
