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
#include <utility>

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

// Millimetres on paper for a centimetre of the model at 1:scale, shrunk.
double MmPerCm(double scale, double shrink) { return 10 / scale * shrink; }

// A part on paper: model cm → mm at 1:scale, shrunk, from `topLeft` (mm).
struct Placement {
  cad::Box box;
  double scale = 50;
  double shrink = 1;
  QPointF topLeft;  // mm
  double mmPerCm() const { return MmPerCm(scale, shrink); }
  QPointF at(cad::Point p, double px) const {
    return {(topLeft.x() + (p.x - box.min.x) * mmPerCm()) * px,
            (topLeft.y() + (box.max.y - p.y) * mmPerCm()) * px};
  }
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
};

// The model's sizes of a sheet's parts (cm), all its arrangement's size depends on: a run of
// lances is measured by them as it grows, without being put together.
struct PartSizes {
  std::optional<cad::Box> elevation;
  double sectionsHeight = 0;  // of the sections drawn, added bottom lance first
  int sections = 0;
  double widestSection = 0;
  std::optional<cad::Box> barList;

  void addSection(const std::optional<cad::Box>& box) {
    if (!box) return;
    sectionsHeight += box->height();
    ++sections;
    widestSection = std::max(widestSection, box->width());
  }
};

PartSizes SizesOf(const cad::PilarParts& parts) {
  PartSizes sizes;
  sizes.elevation = cad::BoundsOf(parts.elevation);
  for (const cad::Drawing& section : parts.sections) sizes.addSection(cad::BoundsOf(section));
  sizes.barList = cad::BoundsOf(parts.barList);
  return sizes;
}

// Where the columns of an arrangement start (mm): the elevation at the margin, the
// sections beside it, the bar list beside them.
struct ColumnStarts {
  double sections = kMargin;
  double barList = kMargin;
};

ColumnStarts StartsOf(const PartSizes& p, double shrink) {
  double x = kMargin;
  if (p.elevation) x += p.elevation->width() * MmPerCm(cad::kElevationScale, shrink) + kGap;
  return {x, x + p.widestSection * MmPerCm(cad::kSectionScale, shrink) + kGap};
}

// The arrangement's width and height (mm), as Arrange lays the parts out.
std::pair<double, double> SizeOf(const PartSizes& p, double shrink) {
  const auto mm = [shrink](double cm, double scale) { return cm * MmPerCm(scale, shrink); };
  const double x = StartsOf(p, shrink).barList;
  double tallest = 0;
  if (p.elevation) tallest = mm(p.elevation->height(), cad::kElevationScale);
  tallest = std::max(tallest, mm(p.sectionsHeight, cad::kSectionScale) + p.sections * kGap / 2);
  double right = x + kTitleWidth;
  double listHeight = 0;
  if (p.barList) {
    right = std::max(right, x + mm(p.barList->width(), cad::kElevationScale));
    listHeight = mm(p.barList->height(), cad::kElevationScale);
  }
  return {right + kMargin, std::max(tallest, listHeight + kGap + kTitleHeight) + 2 * kMargin};
}

// Where the parts go; their size on paper is SizeOf's.
Arrangement Arrange(const cad::PilarParts& parts, double shrink) {
  const PartSizes sizes = SizesOf(parts);
  const ColumnStarts x = StartsOf(sizes, shrink);
  Arrangement a;
  if (sizes.elevation) {
    a.elevation = Placement{*sizes.elevation, cad::kElevationScale, shrink, {kMargin, kMargin}};
  }
  // The top lance's section first, each below the one above.
  double y = kMargin;
  a.sections.resize(parts.sections.size());
  for (std::size_t k = parts.sections.size(); k-- > 0;) {
    const auto box = cad::BoundsOf(parts.sections[k]);
    if (!box) continue;
    a.sections[k] = Placement{*box, cad::kSectionScale, shrink, {x.sections, y}};
    y += a.sections[k].heightMm() + kGap / 2;
  }
  if (sizes.barList) {
    a.barList = Placement{*sizes.barList, cad::kElevationScale, shrink, {x.barList, kMargin}};
  }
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

namespace {

SheetLayout LayoutFor(const PartSizes& sizes) {
  const auto [width, height] = SizeOf(sizes, 1);
  if (width <= 420 && height <= 297) return {SheetSize::A3, 420, 297, 1};
  if (width <= 841 && height <= 594) return {SheetSize::A1, 841, 594, 1};
  return {SheetSize::A1, 841, 594, std::min(841 / width, 594 / height)};
}

}  // namespace

SheetLayout LayoutOf(const cad::PilarParts& parts) { return LayoutFor(SizesOf(parts)); }

std::vector<PilarSheet> SheetsOf(const detailing::PilarDetail& detail) {
  // Each lance drawn once: a run of lances is measured from its pieces' boxes as it grows,
  // and only the runs chosen are put together.
  const cad::PilarPieces pieces = cad::PilarPiecesOf(detail);
  const std::size_t lances = pieces.elevations.size();
  cad::PilarParts whole = cad::PartsOf(pieces, 0, lances, true);
  if (LayoutOf(whole).shrink == 1 || lances == 0) return {{detail.name, std::move(whole)}};
  std::vector<std::optional<cad::Box>> elevations, sections;
  for (std::size_t i = 0; i < lances; ++i) {
    elevations.push_back(cad::BoundsOf(pieces.elevations[i]));
    sections.push_back(cad::BoundsOf(pieces.sections[i]));
  }
  const std::optional<cad::Box> barList = cad::BoundsOf(pieces.barList);
  std::vector<PilarSheet> sheets;
  std::size_t first = 0;
  while (first < lances) {
    // The most lances that fit; the sheet with the bar list may hold fewer than the one
    // before it would.
    std::size_t last = first + 1;
    std::optional<cad::Box> drawn = elevations[first];
    PartSizes run;
    run.addSection(sections[first]);
    for (std::size_t next = last + 1; next <= lances; ++next) {
      drawn = cad::Enclosing(drawn, elevations[next - 1]);
      run.addSection(sections[next - 1]);
      run.elevation =
          cad::Enclosing(drawn, cad::BoundsOf(cad::ElevationEnds(pieces, first, next, drawn)));
      run.barList = next == lances ? barList : std::nullopt;
      if (LayoutFor(run).shrink < 1) break;
      last = next;
    }
    sheets.push_back({detail.name, cad::PartsOf(pieces, first, last, last == lances)});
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
