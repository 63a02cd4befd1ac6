#pragma once

#include <QWidget>

#include "calc/calculate.h"
#include "calc/numberformat.h"
#include "ui/messagebox.h"
#include "ui/savefiledialog.h"

class QAction;
class QLabel;
class QStackedLayout;

namespace ui {

class PlotView;

// The N–M diagram of the section last calculated in the main window (DiagramChart),
// drawn at the window's size; before any calculation, one line saying how to get one.
// "Salvar como…" writes the plot as SVG, PNG or PDF.
class DiagramWindow : public QWidget {
  Q_OBJECT

 public:
  DiagramWindow(modRun::NumberFormat format, QWidget* parent = nullptr);

  // Draws the section of a successful calculation.
  void showResults(const modRun::Results& results);

  // Replace how the file name is asked and how a failure is shown (tests answer both).
  void setFileNameProvider(FileNameProvider provider);
  void setMessagePresenter(MessagePresenter presenter);

 private:
  void createActions();
  void saveAs();

  modRun::NumberFormat format_;
  FileNameProvider askFileName_;
  MessagePresenter presenter_;

  QAction* actSaveAs_ = nullptr;
  QStackedLayout* pages_ = nullptr;
  QLabel* lblHint_ = nullptr;
  PlotView* plot_ = nullptr;
};

}  // namespace ui
