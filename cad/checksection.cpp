/*
 * Turns a section check into the ColumnSection the detail draws: bars at the positions nbr::BarsOf
 * gives, listed under one label, then the stirrup and ties only when both a stirrup diameter and a
 * positive cover are known.
 */
#include "cad/checksection.h"

#include "cad/labels.h"
#include "nbr/code/rules.h"
#include "nbr/section/section.h"

namespace cad {

// For example, count 6 and tied 4 give inner 4, 2 unprotected on each face and nearCorner 1, so
// rows 2 and 3 are tied and rows 1 and 4, beside the corners, are not.
std::vector<int> TiedRows(int count, int tied) {
  const int inner = count - 2;
  const int unprotected = tied / 2;
  // No inner rows, nothing to tie, or more unprotected bars than inner rows all give no rows.
  if (inner <= 0 || unprotected <= 0 || unprotected > inner) return {};
  const int nearCorner = (inner - unprotected) / 2;
  std::vector<int> rows;
  for (int i = 1 + nearCorner; i <= count - 2 - nearCorner; ++i) rows.push_back(i);
  return rows;
}

ColumnSection SectionOfCheck(const nbr::CheckResult& check) {
  const nbr::Section& s = check.column.section;
  ColumnSection drawn;
  drawn.hx = s.hx;
  drawn.hy = s.hy;
  drawn.title = SectionTitle(s.hy, s.hx);
  if (!(s.barArea > 0)) return drawn;
  const double diameter = check.barMm > 0 ? check.barMm : nbr::DiameterOfArea(s.barArea);
  for (const nbr::Bar& bar : nbr::BarsOf(s)) drawn.bars.push_back({bar.x, bar.y, diameter, 0});
  drawn.groupLabels.push_back(BarLabel(nbr::BarCount(s.layout), "", diameter));

  const double stirrup = check.stirrups.diameterMm;
  // Cover in cm: d' less half the bar (mm / 20) and the whole stirrup (mm / 10).
  const double cover = check.column.cover.value_or(s.dl - diameter / 20 - stirrup / 10);
  if (!(stirrup > 0 && cover > 0)) return drawn;
  drawn.stirrupMm = stirrup;
  drawn.stirrupCover = cover;
  drawn.stirrupLabel = "estribo " + StirrupLabel(std::nullopt, "", stirrup, check.stirrups.spacing);
  for (const int i : TiedRows(s.layout.nx, check.ties.alongX)) {
    drawn.ties.push_back({true, s.hx / 2 - nbr::RowDepth(s.hx, s.dl, s.layout.nx, i), diameter});
  }
  for (const int j : TiedRows(s.layout.ny, check.ties.alongY)) {
    drawn.ties.push_back({false, s.hy / 2 - nbr::RowDepth(s.hy, s.dl, s.layout.ny, j), diameter});
  }
  if (!drawn.ties.empty()) {
    drawn.tieLabel = "grampos " + StirrupLabel(std::nullopt, "", stirrup, check.stirrups.spacing);
  }
  return drawn;
}

}  // namespace cad
