/*
 * Shows a list of marked lines as a two-column grid, with a coloured symbol on the left and
 * wrapped, selectable plain text on the right. setLines stores the lines and rebuild deletes every
 * label, then makes the labels again from lines_. A palette change runs the same rebuild, so each
 * mark takes the colour MarkColour gives for the current palette. A stretch row below the last
 * line holds the lines at the top.
 */
#include "ui/checklist.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

#include "ui/statuscolours.h"

namespace ui {
namespace {

// A Mark value outside the three cases gives an empty string, so such a line shows no symbol.
QString Symbol(Mark mark) {
  switch (mark) {
    case Mark::Met:
      return QStringLiteral("✓");
    case Mark::Failed:
      return QStringLiteral("✗");
    case Mark::Warning:
      return QStringLiteral("⚠");
  }
  return {};
}

// The spoken word names the symbol label for accessibility and prefixes the text label's
// accessible name.
QString Spoken(Mark mark) {
  switch (mark) {
    case Mark::Met:
      return QStringLiteral("atendida");
    case Mark::Failed:
      return QStringLiteral("não atendida");
    case Mark::Warning:
      return QStringLiteral("aviso");
  }
  return {};
}

}  // namespace

CheckList::CheckList(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
  grid_->setContentsMargins(0, 0, 0, 0);
  // Column 1, the text, takes all spare width, so the mark column stays as narrow as its symbol.
  grid_->setColumnStretch(1, 1);
  setAccessibleName(QStringLiteral("Verificações e avisos"));
  setToolTip(
      QStringLiteral("As regras da NBR 6118 verificadas com as barras escolhidas "
                     "(✓ atendida, ✗ não atendida) e os avisos (⚠)"));
}

void CheckList::setLines(std::vector<MarkedLine> lines) {
  lines_ = std::move(lines);
  rebuild();
}

void CheckList::changeEvent(QEvent* event) {
  // The marks' colours follow the palette.
  if (event->type() == QEvent::PaletteChange) rebuild();
  QWidget::changeEvent(event);
}

void CheckList::rebuild() {
  // takeAt(0) removes items from the front until the layout is empty; each label is deleted along
  // with its layout item.
  while (QLayoutItem* item = grid_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  // rowCount does not shrink when items are removed, so the stretch left on the old last row is
  // cleared here; otherwise one of the new lines' rows would take the spare height.
  for (int row = 0; row < grid_->rowCount(); ++row) grid_->setRowStretch(row, 0);
  int row = 0;
  for (const MarkedLine& line : lines_) {
    auto* mark = new QLabel(Symbol(line.mark), this);
    // A copy of the widget's palette with only WindowText changed, so only the symbol is coloured.
    QPalette coloured = palette();
    coloured.setColor(QPalette::WindowText, MarkColour(line.mark, palette()));
    mark->setPalette(coloured);
    mark->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mark->setAccessibleName(Spoken(line.mark));
    auto* text = new QLabel(QString::fromStdString(line.text), this);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setAccessibleName(Spoken(line.mark) + QStringLiteral(": ") + text->text());
    grid_->addWidget(mark, row, 0);
    grid_->addWidget(text, row, 1);
    ++row;
  }
  // The lines keep to the top; the room left over stays below them.
  grid_->setRowStretch(row, 1);
}

}  // namespace ui
