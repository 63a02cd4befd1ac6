#pragma once

#include <QWidget>
#include <optional>

namespace ui {

// The utilisation Md,cálc / MRd as a bar: filled in proportion and green up to 1, full and
// red beyond; empty when there is none.
class UtilisationBar : public QWidget {
  Q_OBJECT

 public:
  enum class Level { None, Within, Beyond };

  explicit UtilisationBar(QWidget* parent = nullptr);

  void setUtilisation(std::optional<double> utilisation);
  Level level() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<double> utilisation_;
};

}  // namespace ui
