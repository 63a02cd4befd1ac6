#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cad/pilardrawing.h"

class QPaintDevice;
class QPainter;

namespace memorial {

// What the title block of every sheet says.
struct SheetTitle {
  std::string building;
  std::string engineer;
  std::string date;     // as it is to be printed
  std::string program;  // "talpex24 1.0.0"
};

struct PilarSheet {
  std::string pilar;
  cad::PilarParts parts;
  int sheet = 1;   // of the pilar's own, from 1
  int sheets = 1;  // the pilar's in all
};

// The paper a sheet needs: A3 landscape when its parts fit at their scales, else A1.
enum class SheetSize { A3, A1 };

// The sheet's parts at their scales on paper (mm from the top-left corner), the title
// block in the bottom-right corner; `reduced` when even A1 is too small and the parts are
// drawn smaller than their scales (the title block says so).
struct SheetLayout {
  SheetSize size = SheetSize::A3;
  double widthMm = 420;
  double heightMm = 297;
  double shrink = 1;  // 1 at the parts' own scales
};
SheetLayout LayoutOf(const cad::PilarParts& parts);

// A pilar's sheets: one when its parts fit A1 at their scales; else its lances from the
// bottom, as many on each sheet as fit A1 at their scales, the bar list on the last. A
// lance that alone does not fit has a sheet of its own, reduced.
std::vector<PilarSheet> SheetsOf(const detailing::PilarDetail& detail);

// Paints one sheet on `painter`, whose device has `pixelsPerMm`.
void PaintSheet(QPainter& painter, double pixelsPerMm, const PilarSheet& sheet,
                const SheetLayout& layout, const SheetTitle& title);

// The sheets one after another, written whole to `path` (modPrint::SaveFile); the problem, in
// Portuguese, when it could not be. Needs a QGuiApplication.
std::optional<std::string> WriteDrawingSheets(const std::string& path,
                                              const std::vector<PilarSheet>& sheets,
                                              const SheetTitle& title);

}  // namespace memorial
