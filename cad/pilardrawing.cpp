#include "cad/pilardrawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cad/bounds.h"
#include "cad/checksection.h"
#include "cad/columnsection.h"
#include "cad/dimension.h"
#include "cad/labels.h"
#include "cad/layers.h"
#include "detailing/detailingtexts.h"
#include "detailing/layoutcontainment.h"
#include "detailing/steelgrade.h"
#include "nbr/code/rules.h"
#include "nbr/section/section.h"

namespace cad {
namespace {

using detailing::BarKind;
using detailing::BarMark;
using detailing::LanceDetail;
using detailing::LanceDetailInput;
using detailing::Piece;

const BarMark* MarkOf(const detailing::PilarDetail& detail, int number) {
  // Numbered N1, N2, … in order, mark n is mostly the n-th: found without a search.
  if (number >= 1 && static_cast<std::size_t>(number) <= detail.marks.size() &&
      detail.marks[static_cast<std::size_t>(number) - 1].number == number) {
    return &detail.marks[static_cast<std::size_t>(number) - 1];
  }
  for (const BarMark& m : detail.marks) {
    if (m.number == number) return &m;
  }
  return nullptr;
}

std::vector<const Piece*> PiecesOf(const LanceDetail& lance, BarKind kind) {
  std::vector<const Piece*> found;
  for (const Piece& p : lance.pieces) {
    if (p.kind == kind) found.push_back(&p);
  }
  return found;
}

// A lance's height as drawn: one that is no number takes no room.
double HeightOf(const LanceDetail& lance) {
  return std::isfinite(lance.L) && lance.L > 0 ? lance.L : 0;
}

std::string LevelText(double cm) {
  const double m = cm / 100;
  const std::string text = FixedText(m, 2);
  return text.front() == '-' ? text : "+" + text;
}

// Lance i's part of the elevation at 1:50, its base at the level `z`, the column from
// x = 0 to its hy: its outline, the slab at its base with its level and floor, its
// stirrups and ties, its bars and laps. `width`: the widest lance's hy, which the slabs pass.
Drawing LanceElevation(const detailing::PilarDetailInput& input,
                       const detailing::PilarDetail& detail, std::size_t i, double z,
                       double width) {
  Drawing d;
  const double th = TextHeight(kElevationScale);
  // Between two bars' lines: a bar's label on its left, its lap's dimension on its right.
  const double slot = 4.4 * th;
  // The slab reaches past the labels of the stirrups and ties on the left, whose floor and
  // level are further left; on the right it stops short of the first bar's label.
  const double slabLeft = 3 * th;
  const double slabRight = th;
  const double levelsAt = -slabLeft - th / 2;
  const LanceDetail& lance = detail.lances[i];
  const LanceDetailInput& in = input.lances[i];
  const double height = HeightOf(lance);
  const double top = z + height;
  // The lance's outline and the slab at its base, its level and floor on the left.
  d.primitives.emplace_back(
      Polyline{{{0, z}, {lance.hy, z}, {lance.hy, top}, {0, top}}, true, Layer::Forma});
  d.primitives.emplace_back(Line{{-slabLeft, z}, {width + slabRight, z}, Layer::Forma});
  d.primitives.emplace_back(Text{
      {levelsAt, z + th / 2}, lance.floor, th, HAlign::Right, VAlign::Bottom, 0, Layer::Texto});
  d.primitives.emplace_back(
      Text{{levelsAt, z - th / 2}, LevelText(z), th, HAlign::Right, VAlign::Top, 0, Layer::Cotas});

  if (lance.detailed) {
    // The stirrups across the lance, evenly over its height, labelled on the left.
    for (const Piece* p : PiecesOf(lance, BarKind::Stirrup)) {
      const int n = std::max(lance.stirrups, 1);
      for (int k = 0; k < n; ++k) {
        const double y = z + (k + 0.5) * height / n;
        d.primitives.emplace_back(Line{{0, y}, {lance.hy, y}, Layer::Estribos});
      }
      const BarMark* m = MarkOf(detail, p->mark);
      d.primitives.emplace_back(
          Text{{-th / 2, z + height / 2},
               StirrupLabel(lance.stirrups, detailing::MarkName(p->mark), in.stirrupPhi,
                            in.stirrupSpacing, m ? std::optional(m->unitLength) : std::nullopt),
               th,
               HAlign::Centre,
               VAlign::Bottom,
               90,
               Layer::Texto});
    }
    for (const Piece* p : PiecesOf(lance, BarKind::Tie)) {
      const BarMark* m = MarkOf(detail, p->mark);
      d.primitives.emplace_back(Text{{-2 * th, z + height / 2},
                                     std::to_string(p->quantity) + " " +
                                         detailing::MarkName(p->mark) + " " +
                                         DiameterText(in.stirrupPhi) + " (grampos)" +
                                         (m ? " C=" + NumberText(m->unitLength, 0) : ""),
                                     th,
                                     HAlign::Centre,
                                     VAlign::Bottom,
                                     90,
                                     Layer::Texto});
    }
    // Each mark's bars beside the column, lances side by side in turn so the laps show:
    // a line from the bar's start to its end, its label along it.
    const double lap = lance.lap ? lance.lap->length : 0;
    int k = 0;
    for (const Piece& p : lance.pieces) {
      if (p.kind != BarKind::Longitudinal && p.kind != BarKind::Starter) continue;
      const BarMark* m = MarkOf(detail, p.mark);
      if (!m) continue;
      const double x = width + 3 * th + slot * (static_cast<double>(i % 2) + 2.0 * k);
      const double from = p.kind == BarKind::Starter ? z + lap - m->unitLength : z;
      const double to = from + m->unitLength;
      d.primitives.emplace_back(Line{{x, from}, {x, to}, Layer::Armadura});
      d.primitives.emplace_back(
          Text{{x - th / 3, (from + to) / 2},
               BarLabel(p.quantity, detailing::MarkName(p.mark), m->phi, m->unitLength) +
                   (p.kind == BarKind::Starter ? " (espera)" : ""),
               th,
               HAlign::Centre,
               VAlign::Bottom,
               90,
               Layer::Texto});
      // The lap at the lance's base, on the bar's right.
      if (lap > 0 && p.kind == BarKind::Longitudinal) {
        AddDimension(d, {x + 2 * th, z}, {x + 2 * th, z + lap}, {x, z}, {x, z + lap},
                     NumberText(lap), th);
      }
      ++k;
    }
  }
  return d;
}

// What closes the elevation of lances [first, last) of `lances`, its base at `base` and
// its top at `top`, whose lances' parts span `drawn`: the slab and level at the top, the
// notes where the pilar is cut, the title under everything.
Drawing EndsOf(const std::string& name, double width, std::size_t first, std::size_t last,
               std::size_t lances, double base, double top, const std::optional<Box>& drawn) {
  Drawing d;
  const double th = TextHeight(kElevationScale);
  const double slabLeft = 3 * th;
  const double slabRight = th;
  const double levelsAt = -slabLeft - th / 2;
  const double z = top;
  d.primitives.emplace_back(Line{{-slabLeft, z}, {width + slabRight, z}, Layer::Forma});
  d.primitives.emplace_back(
      Text{{levelsAt, z - th / 2}, LevelText(z), th, HAlign::Right, VAlign::Top, 0, Layer::Cotas});
  // Where the pilar is cut, its level is on both parts, with the way to the other.
  if (last < lances) {
    d.primitives.emplace_back(Text{{levelsAt, z + th / 2},
                                   "continua na folha seguinte",
                                   th,
                                   HAlign::Right,
                                   VAlign::Bottom,
                                   0,
                                   Layer::Texto});
  }
  if (first > 0) {
    d.primitives.emplace_back(Text{{levelsAt, base - 2.2 * th},
                                   "continuação da folha anterior",
                                   th,
                                   HAlign::Right,
                                   VAlign::Top,
                                   0,
                                   Layer::Texto});
  }
  // The title under everything, the starters below the base included.
  const auto box = Enclosing(drawn, BoundsOf(d));
  const double below = (box ? box->min.y : 0) - th;
  d.primitives.emplace_back(Text{
      {width / 2, below}, name + " – elevação", th, HAlign::Centre, VAlign::Top, 0, Layer::Texto});
  d.primitives.emplace_back(Text{{width / 2, below - 1.7 * th},
                                 "escala 1:50",
                                 th,
                                 HAlign::Centre,
                                 VAlign::Top,
                                 0,
                                 Layer::Texto});
  return d;
}

// The bar list, its top-left corner at the origin, texts as at 1:50.
Drawing DrawBarList(const detailing::PilarDetail& detail) {
  Drawing d;
  const double th = TextHeight(kElevationScale);
  const double row = 2 * th;
  std::vector<std::vector<std::string>> rows = {
      {"N", "tipo", "aço", "φ (mm)", "quant.", "C unit. (cm)", "C total (m)", "massa (kg)"}};
  double mass = 0;
  for (const BarMark& m : detail.marks) {
    rows.push_back({detailing::MarkName(m.number),
                    std::string(detailing::KindName(m.kind)) + (m.foundation ? " (fundação)" : ""),
                    std::string(detailing::GradeName(m.steel)), NumberText(m.phi),
                    std::to_string(m.quantity), NumberText(m.unitLength, 0),
                    FixedText(m.totalLength, 2), FixedText(m.mass, 2)});
    mass += m.mass;
  }
  rows.push_back({"total", "", "", "", "", "", "", FixedText(mass, 2)});
  std::vector<double> widths(rows.front().size(), 0);
  for (const auto& r : rows) {
    for (std::size_t c = 0; c < r.size(); ++c) {
      widths[c] = std::max(widths[c], TextWidthOf(r[c], th) + 1.5 * th);
    }
  }
  double tableWidth = 0;
  for (const double w : widths) tableWidth += w;
  d.primitives.emplace_back(Text{{0, 1.5 * th},
                                 "Relação de barras – " + detail.name,
                                 th,
                                 HAlign::Left,
                                 VAlign::Bottom,
                                 0,
                                 Layer::Tabela});
  double y = 0;
  for (std::size_t r = 0; r <= rows.size(); ++r) {
    d.primitives.emplace_back(Line{{0, y - r * row}, {tableWidth, y - r * row}, Layer::Tabela});
  }
  const double bottom = -static_cast<double>(rows.size()) * row;
  double x = 0;
  for (std::size_t c = 0; c <= widths.size(); ++c) {
    d.primitives.emplace_back(Line{{x, 0}, {x, bottom}, Layer::Tabela});
    if (c == widths.size()) break;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      // Words on the left, numbers on the right.
      const bool words = c <= 2 || r == 0;
      const double at = words ? x + 0.75 * th : x + widths[c] - 0.75 * th;
      d.primitives.emplace_back(Text{{at, -(r + 0.5) * row},
                                     rows[r][c],
                                     th,
                                     words ? HAlign::Left : HAlign::Right,
                                     VAlign::Middle,
                                     0,
                                     Layer::Tabela});
    }
    x += widths[c];
  }
  return d;
}

}  // namespace

PilarPieces PilarPiecesOf(const detailing::PilarDetail& detail) {
  const detailing::PilarDetailInput& input = detail.input;
  PilarPieces pieces;
  pieces.name = detail.name;
  for (const LanceDetail& lance : detail.lances) pieces.width = std::max(pieces.width, lance.hy);
  // Lances beyond the input's have nothing to draw them from.
  const std::size_t lances = std::min(input.lances.size(), detail.lances.size());
  double z = 0;
  for (std::size_t i = 0; i < lances; ++i) {
    pieces.levels.push_back(z);
    pieces.elevations.push_back(LanceElevation(input, detail, i, z, pieces.width));
    pieces.sections.push_back(DrawLanceSection(input, detail, i));
    z += HeightOf(detail.lances[i]);
  }
  pieces.levels.push_back(z);
  pieces.barList = DrawBarList(detail);
  return pieces;
}

Drawing ElevationEnds(const PilarPieces& pieces, std::size_t first, std::size_t last,
                      const std::optional<Box>& drawn) {
  const std::size_t lances = pieces.elevations.size();
  last = std::min(last, lances);
  first = std::min(first, last);
  return EndsOf(pieces.name, pieces.width, first, last, lances, pieces.levels[first],
                pieces.levels[last], drawn);
}

PilarParts PartsOf(const PilarPieces& pieces, std::size_t first, std::size_t last,
                   bool withBarList) {
  last = std::min(last, pieces.elevations.size());
  first = std::min(first, last);
  PilarParts parts;
  for (std::size_t i = first; i < last; ++i) {
    const auto& primitives = pieces.elevations[i].primitives;
    parts.elevation.primitives.insert(parts.elevation.primitives.end(), primitives.begin(),
                                      primitives.end());
    parts.sections.push_back(pieces.sections[i]);
  }
  const Drawing ends = ElevationEnds(pieces, first, last, BoundsOf(parts.elevation));
  parts.elevation.primitives.insert(parts.elevation.primitives.end(), ends.primitives.begin(),
                                    ends.primitives.end());
  if (withBarList) parts.barList = pieces.barList;
  return parts;
}

PilarParts PilarPartsOf(const detailing::PilarDetail& detail) {
  const PilarPieces pieces = PilarPiecesOf(detail);
  return PartsOf(pieces, 0, pieces.elevations.size(), true);
}

Drawing DrawPilar(const detailing::PilarDetail& detail, double sectionsEnlarged) {
  PilarParts parts = PilarPartsOf(detail);
  if (sectionsEnlarged != 1) {
    for (Drawing& section : parts.sections) section = Scaled(section, sectionsEnlarged);
  }
  Drawing d = parts.elevation;
  const auto elevation = BoundsOf(d);
  const double right = elevation ? elevation->max.x : 0;
  const double top = elevation ? elevation->max.y : 0;
  // Each section level with its lance.
  double sectionsRight = right;
  double z = 0;
  for (std::size_t i = 0; i < parts.sections.size(); ++i) {
    if (const auto box = BoundsOf(parts.sections[i])) {
      const double x = right + 100 - box->min.x;
      const double y = z + (HeightOf(detail.lances[i]) - box->height()) / 2 - box->min.y;
      Place(d, parts.sections[i], {x, y});
      sectionsRight = std::max(sectionsRight, x + box->max.x);
    }
    z += HeightOf(detail.lances[i]);
  }
  Place(d, parts.barList, {sectionsRight + 100, top});
  return d;
}

Drawing DrawLanceSection(const detailing::PilarDetailInput& input,
                         const detailing::PilarDetail& detail, std::size_t i) {
  const LanceDetailInput& in = input.lances[i];
  const LanceDetail& lance = detail.lances[i];
  ColumnSection s;
  s.hx = in.hx;
  s.hy = in.hy;
  s.title = in.floor + " – " + NumberText(in.hy) + " × " + NumberText(in.hx);
  if (!lance.detailed) {
    s.groupLabels.push_back(lance.refusal ? detailing::RefusalText(*lance.refusal)
                                          : "lance sem armadura");
    return DrawColumnSection(s, kSectionScale);
  }
  const double dl = in.cover + in.stirrupPhi / 10 + in.phi / 20;
  const nbr::Section section{in.hx, in.hy, dl, in.layout, nbr::BarArea(in.phi)};
  const std::vector<nbr::Bar> bars = nbr::BarsOf(section);

  // The bars going on above and those stopping under the slab carry marks of their own.
  std::vector<bool> going(bars.size(), false);
  if (i + 1 < detail.lances.size() && i + 1 < input.lances.size()) {
    const LanceDetail& above = detail.lances[i + 1];
    if (above.detailed && above.hx == lance.hx && above.hy == lance.hy) {
      going = detailing::BarsWithBarAbove(in.layout, input.lances[i + 1].layout);
      going.resize(bars.size(), false);
    }
  }
  const std::vector<const Piece*> longitudinal = PiecesOf(lance, BarKind::Longitudinal);
  std::map<int, std::size_t> groupOfMark;
  const auto groupFor = [&](bool goesOn) -> std::size_t {
    int mark = longitudinal.empty() ? 0 : longitudinal.front()->mark;
    for (const Piece* p : longitudinal) {
      const BarMark* m = MarkOf(detail, p->mark);
      const double length = goesOn ? lance.lengthGoingOn : lance.lengthStopping;
      if (m && m->unitLength == length) mark = p->mark;
    }
    const auto [it, added] = groupOfMark.emplace(mark, groupOfMark.size());
    return it->second;
  };
  std::vector<std::size_t> group(bars.size());
  std::map<std::size_t, int> count;
  for (std::size_t k = 0; k < bars.size(); ++k) {
    group[k] = groupFor(going[k]);
    ++count[group[k]];
    s.bars.push_back({bars[k].x, bars[k].y, in.phi, group[k]});
  }
  s.groupLabels.resize(groupOfMark.size());
  for (const auto& [mark, g] : groupOfMark) {
    s.groupLabels[g] = BarLabel(count[g], detailing::MarkName(mark), in.phi);
  }

  s.stirrupMm = in.stirrupPhi;
  s.stirrupCover = in.cover;
  for (const Piece* p : PiecesOf(lance, BarKind::Stirrup)) {
    s.stirrupLabel =
        StirrupLabel(std::nullopt, detailing::MarkName(p->mark), in.stirrupPhi, in.stirrupSpacing);
  }
  for (const int r : TiedRows(in.layout.nx, in.ties.alongX)) {
    s.ties.push_back({true, in.hx / 2 - nbr::RowDepth(in.hx, dl, in.layout.nx, r), in.phi});
  }
  for (const int r : TiedRows(in.layout.ny, in.ties.alongY)) {
    s.ties.push_back({false, in.hy / 2 - nbr::RowDepth(in.hy, dl, in.layout.ny, r), in.phi});
  }
  for (const Piece* p : PiecesOf(lance, BarKind::Tie)) {
    s.tieLabel = "grampos " + StirrupLabel(std::nullopt, detailing::MarkName(p->mark),
                                           in.stirrupPhi, in.stirrupSpacing);
  }
  return DrawColumnSection(s, kSectionScale);
}

}  // namespace cad
