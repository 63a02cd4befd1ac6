#pragma once

#include <QString>

#include "building/buildingdesign.h"
#include "calc/numberformat.h"
#include "detailing/pilardetail.h"

namespace ui {

// How a lance's cell is coloured in the building's table.
enum class CellState {
  NotDesigned,
  Good,     // utilisation ≤ 0,9
  Near,     // 0,9 < utilisation ≤ 1
  Failing,  // fails, or refused by the design or by its bars
};

struct LanceCell {
  QString text;     // the bars, "6 φ 16", or what kept the lance from having them
  QString tooltip;  // the governing combination and utilisation, or the reason
  CellState state = CellState::NotDesigned;
};

// A lance not designed yet: its section.
LanceCell UndesignedCell(const building::Lance& lance, const modRun::NumberFormat& format);

// A designed lance: its bars and utilisation, or why it has none. `detail` is its bars along
// the pilar (null when they were not made).
LanceCell DesignedCell(const building::Lance& lance, const building::LanceResult& result,
                       const detailing::LanceDetail* detail, const modRun::NumberFormat& format);

}  // namespace ui
