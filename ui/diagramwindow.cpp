/*
 * A separate window that stacks a hint label and a PlotView, showing the hint until the first
 * showResults. From then on the plot page stays current and the save action is enabled. saveAs
 * asks for a path through the file-name provider, writes the current chart with SavePlotFile and
 * hands any error text to the message presenter. Both default to real dialogs and can be swapped
 * for tests.
 */
#include "ui/diagramwindow.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "ui/diagramchart.h"
#include "ui/plotfiles.h"
#include "ui/plotview.h"

namespace ui {

// Qt::Window makes it a top-level window of its own although it has a parent, whose lifetime still
// ends it.
DiagramWindow::DiagramWindow(modRun::NumberFormat format, QWidget* parent)
    : QWidget(parent, Qt::Window),
      format_(std::move(format)),
      askFileName_(AskPlotFileName),
      presenter_([this](const MessageRequest& request) { ShowMessageBox(request, this); }) {
  setWindowTitle(QStringLiteral("Diagrama N–M"));
  setAccessibleName(windowTitle());
  // The action must exist before the tool button below, which takes actSaveAs_ as its default
  // action.
  createActions();

  lblHint_ = new QLabel(
      QStringLiteral("Calcule uma seção (Ctrl+C) na janela principal para ver o diagrama."), this);
  lblHint_->setObjectName(QStringLiteral("lblHint"));
  lblHint_->setAlignment(Qt::AlignCenter);
  lblHint_->setWordWrap(true);
  lblHint_->setToolTip(QStringLiteral("O diagrama mostra a última seção calculada"));
  lblHint_->setAccessibleName(lblHint_->text());

  plot_ = new PlotView(this);
  plot_->setObjectName(QStringLiteral("plotDiagram"));
  plot_->setAccessibleName(windowTitle());  // the chart's title once there is one
  plot_->setToolTip(
      QStringLiteral("Curva de interação da seção: os passos de 0,1 cm da janela principal e o "
                     "modelo completo da NBR 6118, com o ponto de cálculo"));

  // The hint is added first, so it is the page shown until setCurrentWidget picks the plot.
  pages_ = new QStackedLayout;
  pages_->addWidget(lblHint_);
  pages_->addWidget(plot_);

  auto* buttons = new QHBoxLayout;
  auto* save = new QToolButton(this);
  save->setDefaultAction(actSaveAs_);
  save->setToolButtonStyle(Qt::ToolButtonTextOnly);
  save->setAccessibleName(actSaveAs_->text());
  buttons->addWidget(save);
  buttons->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(pages_, 1);
  layout->addLayout(buttons);

  // The plot's own size, or less on a small screen.
  resize(QSize(900, 660).boundedTo(screen()->availableGeometry().size() * 0.9));
}

void DiagramWindow::createActions() {
  actSaveAs_ = new QAction(QStringLiteral("Salvar como…"), this);
  actSaveAs_->setObjectName(QStringLiteral("actSaveAs"));
  actSaveAs_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  actSaveAs_->setToolTip(QStringLiteral("Salva o diagrama como imagem SVG ou PNG, ou em PDF (") +
                         actSaveAs_->shortcut().toString(QKeySequence::NativeText) +
                         QStringLiteral(")"));
  actSaveAs_->setEnabled(false);  // nothing to save before a calculation
  connect(actSaveAs_, &QAction::triggered, this, &DiagramWindow::saveAs);
  addAction(actSaveAs_);
}

// Each call replaces the chart with one built from the new solution. Nothing turns the page back
// to the hint.
void DiagramWindow::showResults(const modRun::Results& results) {
  plot_->setChart(DiagramChart(results.solution, format_), format_);
  pages_->setCurrentWidget(plot_);
  actSaveAs_->setEnabled(true);
}

void DiagramWindow::setFileNameProvider(FileNameProvider provider) {
  askFileName_ = std::move(provider);
}

void DiagramWindow::setMessagePresenter(MessagePresenter presenter) {
  presenter_ = std::move(presenter);
}

void DiagramWindow::saveAs() {
  const QString path = askFileName_(this, QStringLiteral("diagrama-nm.svg"));
  // An empty path stands for a cancelled question: nothing is written and no message is shown.
  if (path.isEmpty()) return;
  // SavePlotFile answers with an error text on failure and nothing on success, so only failures
  // reach the presenter.
  if (const std::optional<QString> problem = SavePlotFile(path, plot_->chart(), format_)) {
    presenter_({*problem, MessageIcon::Critical});
  }
}

}  // namespace ui
