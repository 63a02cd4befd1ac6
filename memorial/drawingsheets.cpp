#include "memorial/drawingsheets.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPen>
#include <QString>
#include <algorithm>
#include <string>

#include "cad/bounds.h"
#include "cad/labels.h"
#include "cad/layers.h"
#include "memorial/drawingpainter.h"
#include "memorial/streamdevice.h"
#include "report/savefile.h"

namespace memorial {
namespace {

constexpr double kMargin = 10;  // mm
constexpr double kGap = 12;     // mm between parts
constexpr double kTitleWidth = 170;
constexpr double kTitleHeight = 42;
constexpr double kTitleText = 3;  // mm, capitals

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A part on paper: model cm → mm at 1:scale, shrunk, from `topLeft` (mm).
struct Placement {
  cad::Box box;
  double scale = 50;
  double shrink = 1;
  QPointF topLeft;  // mm
  double mmPerCm() const { return 10 / scale * shrink; }
  QPointF at(cad::Point p, double px) const {
    return {(topLeft.x() + (p.x - box.min.x) * mmPerCm()) * px,
            (topLeft.y() + (box.max.y - p.y) * mmPerCm()) * px};
  }
  double widthMm() const { return box.width() * mmPerCm(); }
  double heightMm() const { return box.height() * mmPerCm(); }
};

void PaintPart(QPainter& painter, const cad::Drawing& drawing, const Placement& place, double px) {
  PaintDrawing(painter, drawing,
               {[&place, px](cad::Point p) { return place.at(p, px); }, place.mmPerCm(), px});
}

// Where each part goes: the elevation on the left, the sections in a column beside it
// (top lance first), the bar list on the right above the title block.
struct Arrangement {
  std::optional<Placement> elevation;
  std::vector<Placement> sections;  // bottom lance first, as the parts
  std::optional<Placement> barList;
  double width = 0;   // mm, at the parts' own scales
  double height = 0;  // mm
};

Arrangement Arrange(const cad::PilarParts& parts, double shrink) {
  Arrangement a;
  double x = kMargin;
  double tallest = 0;
  if (const auto box = cad::BoundsOf(parts.elevation)) {
    a.elevation = Placement{*box, cad::kElevationScale, shrink, {x, kMargin}};
    x += a.elevation->widthMm() + kGap;
    tallest = a.elevation->heightMm();
  }
  double y = kMargin;
  double widest = 0;
  a.sections.resize(parts.sections.size());
  for (std::size_t k = parts.sections.size(); k-- > 0;) {
    const auto box = cad::BoundsOf(parts.sections[k]);
    if (!box) continue;
    a.sections[k] = Placement{*box, cad::kSectionScale, shrink, {x, y}};
    y += a.sections[k].heightMm() + kGap / 2;
    widest = std::max(widest, a.sections[k].widthMm());
  }
  tallest = std::max(tallest, y - kMargin);
  x += widest + kGap;
  double right = x + kTitleWidth;
  double listHeight = 0;
  if (const auto box = cad::BoundsOf(parts.barList)) {
    a.barList = Placement{*box, cad::kElevationScale, shrink, {x, kMargin}};
    right = std::max(right, x + a.barList->widthMm());
    listHeight = a.barList->heightMm();
  }
  a.width = right + kMargin;
  a.height = std::max(tallest, listHeight + kGap + kTitleHeight) + 2 * kMargin;
  return a;
}

void PaintTitleBlock(QPainter& painter, double px, const SheetLayout& layout,
                     const std::string& pilar, const SheetTitle& title) {
  const QRectF box((layout.widthMm - kMargin - kTitleWidth) * px,
                   (layout.heightMm - kMargin - kTitleHeight) * px, kTitleWidth * px,
                   kTitleHeight * px);
  painter.setPen(QPen(Qt::black, 0.35 * px));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box);
  const std::string scales =
      layout.shrink < 1 ? "reduzido para caber na folha A1"
                        : "elevação e relação 1:" + cad::NumberText(cad::kElevationScale, 0) +
                              "; seções 1:" + cad::NumberText(cad::kSectionScale, 0);
  const std::vector<std::pair<std::string, std::string>> rows = {{"Edifício", title.building},
                                                                 {"Pilar", pilar},
                                                                 {"Escalas", scales},
                                                                 {"Data", title.date},
                                                                 {"Responsável", title.engineer},
                                                                 {"Programa", title.program}};
  const double rowHeight = kTitleHeight / static_cast<double>(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const double top = box.top() + r * rowHeight * px;
    if (r > 0) painter.drawLine(QPointF(box.left(), top), QPointF(box.right(), top));
    const double baseline = (top / px + rowHeight / 2 + kTitleText / 2) * px;
    cad::Text label{{0, 0}, rows[r].first, 0};
    label.valign = cad::VAlign::Baseline;
    PaintText(painter, label, QPointF(box.left() + 2 * px, baseline), kTitleText * px, Qt::black);
    cad::Text value{{0, 0}, rows[r].second, 0};
    PaintText(painter, value, QPointF(box.left() + 32 * px, baseline), kTitleText * px, Qt::black);
  }
  painter.drawLine(QPointF(box.left() + 30 * px, box.top()),
                   QPointF(box.left() + 30 * px, box.bottom()));
}

}  // namespace

SheetLayout LayoutOf(const cad::PilarParts& parts) {
  const Arrangement a = Arrange(parts, 1);
  if (a.width <= 420 && a.height <= 297) return {SheetSize::A3, 420, 297, 1};
  if (a.width <= 841 && a.height <= 594) return {SheetSize::A1, 841, 594, 1};
  return {SheetSize::A1, 841, 594, std::min(841 / a.width, 594 / a.height)};
}

std::vector<PilarSheet> SheetsOf(const detailing::PilarDetailInput& input,
                                 const detailing::PilarDetail& detail) {
  cad::PilarParts whole = cad::PilarPartsOf(input, detail);
  const std::size_t lances = std::min(input.lances.size(), detail.lances.size());
  if (LayoutOf(whole).shrink == 1 || lances == 0) return {{detail.name, std::move(whole)}};
  const auto partsOf = [&](std::size_t first, std::size_t last) {
    cad::PilarParts parts = cad::PilarPartsOf(input, detail, first, last);
    if (last == lances) parts.barList = whole.barList;
    return parts;
  };
  std::vector<PilarSheet> sheets;
  std::size_t first = 0;
  while (first < lances) {
    // The most lances that fit; the sheet with the bar list may hold fewer than the one
    // before it would.
    std::size_t last = first + 1;
    for (std::size_t next = last + 1; next <= lances; ++next) {
      if (LayoutOf(partsOf(first, next)).shrink < 1) break;
      last = next;
    }
    sheets.push_back({detail.name, partsOf(first, last)});
    first = last;
  }
  // A bar list too tall to share the last lances' sheet has one of its own.
  if (LayoutOf(sheets.back().parts).shrink < 1) {
    cad::PilarParts list;
    list.barList = std::move(sheets.back().parts.barList);
    sheets.back().parts.barList = {};
    sheets.push_back({detail.name, std::move(list)});
  }
  const int count = static_cast<int>(sheets.size());
  for (int k = 0; k < count; ++k) {
    sheets[static_cast<std::size_t>(k)].sheet = k + 1;
    sheets[static_cast<std::size_t>(k)].sheets = count;
  }
  return sheets;
}

void PaintSheet(QPainter& painter, double px, const PilarSheet& sheet, const SheetLayout& layout,
                const SheetTitle& title) {
  const Arrangement a = Arrange(sheet.parts, layout.shrink);
  if (a.elevation) PaintPart(painter, sheet.parts.elevation, *a.elevation, px);
  for (std::size_t k = 0; k < sheet.parts.sections.size(); ++k) {
    if (cad::BoundsOf(sheet.parts.sections[k])) {
      PaintPart(painter, sheet.parts.sections[k], a.sections[k], px);
    }
  }
  if (a.barList) PaintPart(painter, sheet.parts.barList, *a.barList, px);
  const std::string pilar = sheet.sheets > 1
                                ? sheet.pilar + " – folha " + std::to_string(sheet.sheet) + " de " +
                                      std::to_string(sheet.sheets)
                                : sheet.pilar;
  PaintTitleBlock(painter, px, layout, pilar, title);
}

std::optional<std::string> WriteDrawingSheets(const std::string& path,
                                              const std::vector<PilarSheet>& sheets,
                                              const SheetTitle& title) {
  if (sheets.empty()) return "Não foi possível escrever o arquivo " + path + ": não há pilar";
  modPrint::SaveFile file(path);
  if (auto problem = file.open()) return problem;
  {
    StreamDevice device(file.stream());
    QPdfWriter writer(&device);
    constexpr int kDotsPerInch = 1270;  // 50 to the mm
    const double px = kDotsPerInch / 25.4;
    writer.setResolution(kDotsPerInch);
    writer.setTitle(Q(title.building));
    writer.setCreator(Q(title.program));
    QPainter painter;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
      const SheetLayout layout = LayoutOf(sheets[i].parts);
      const QPageLayout page(
          QPageSize(layout.size == SheetSize::A3 ? QPageSize::A3 : QPageSize::A1),
          QPageLayout::Landscape, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
      if (i == 0) {
        writer.setPageLayout(page);
        painter.begin(&writer);
      } else {
        writer.setPageLayout(page);
        writer.newPage();
      }
      painter.setRenderHint(QPainter::Antialiasing);
      PaintSheet(painter, px, sheets[i], layout, title);
    }
    painter.end();
  }
  return file.commit();
}

}  // namespace memorial
