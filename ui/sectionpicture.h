#pragma once

#include <QImage>
#include <QWidget>

namespace ui {

// The cross-section drawing that explains the symbols: outline, centre lines, stirrup,
// corner bars, dimensions b, d, d' and the moment MRdx. 281 x 263 pixels.
QImage SectionDrawing();

// Picture1: shows the drawing unscaled from its top-left corner; whatever falls outside
// the widget is cut off. It takes focus by Tab like the fields.
class SectionPicture : public QWidget {
 public:
  explicit SectionPicture(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage drawing_;
};

}  // namespace ui
