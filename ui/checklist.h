#pragma once

#include <QWidget>
#include <vector>

#include "ui/designsummary.h"

class QGridLayout;

namespace ui {

// The lines of a check, one under the other: a coloured mark (✓, ✗ or ⚠) and the
// sentence beside it, wrapped to the width. Plain text, so a rule's symbols show as
// written.
class CheckList : public QWidget {
  Q_OBJECT

 public:
  explicit CheckList(QWidget* parent = nullptr);

  void setLines(std::vector<MarkedLine> lines);
  const std::vector<MarkedLine>& lines() const { return lines_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void rebuild();

  std::vector<MarkedLine> lines_;
  QGridLayout* grid_ = nullptr;
};

}  // namespace ui
