/*
 * Turns detailed pilares and the take-off into rows of text for the bar list and the take-off
 * tables; each header names its rows' cells in the same order. BarsListRows makes one row per bar
 * mark, pilar by pilar. TakeOffRows makes one row per take-off line, then six summary rows that
 * fill only the first and last cells. Totals and masses go through Up, while concrete, forms and
 * the rate go through Nearest. φ, unit lengths and the loss percentage go through FormatShortest.
 */
#include "tables/buildingbars.h"

#include "calc/formatshortest.h"
#include "calc/roundednumber.h"
#include "detailing/detailingtexts.h"
#include "detailing/steelgrade.h"

namespace tables {
namespace {

using modRun::RoundedNumber;
using modRun::Rounding;

// Rounds with the Rounding::AwayFromZero rule to `decimals` places. When RoundedNumber gives no
// text, the cell is left empty instead of failing.
std::string Up(double value, int decimals, const modRun::NumberFormat& format) {
  return RoundedNumber(value, decimals, Rounding::AwayFromZero, format).value_or("");
}

std::string Nearest(double value, int decimals, const modRun::NumberFormat& format) {
  return RoundedNumber(value, decimals, Rounding::Nearest, format).value_or("");
}

// Joins the floor names with ", ": {"Térreo", "1"} gives "Térreo, 1", and an empty list gives an
// empty cell.
std::string Floors(const std::vector<std::string>& floors) {
  std::string text;
  for (const std::string& floor : floors) {
    if (!text.empty()) text += ", ";
    text += floor;
  }
  return text;
}

}  // namespace

std::vector<std::string> BarsListHeader() {
  return {
      "Pilar",     "marca",      "tipo",      "aço", "phi (mm)", "quantidade", "comprimento (cm)",
      "total (m)", "massa (kg)", "pavimentos"};
}

std::vector<std::vector<std::string>> BarsListRows(
    const std::vector<detailing::PilarDetail>& pilares, const modRun::NumberFormat& format) {
  std::vector<std::vector<std::string>> rows;
  for (const detailing::PilarDetail& pilar : pilares) {
    for (const detailing::BarMark& mark : pilar.marks) {
      rows.push_back(
          {pilar.name, detailing::MarkName(mark.number),
           std::string(detailing::KindName(mark.kind)),
           std::string(detailing::GradeName(mark.steel)), modRun::FormatShortest(mark.phi, format),
           std::to_string(mark.quantity), modRun::FormatShortest(mark.unitLength, format),
           Up(mark.totalLength, 2, format), Up(mark.mass, 2, format), Floors(mark.floors)});
    }
  }
  return rows;
}

std::vector<std::string> TakeOffHeader() {
  return {"aço", "phi (mm)", "comprimento (m)", "massa (kg)"};
}

std::vector<std::vector<std::string>> TakeOffRows(const detailing::TakeOff& takeOff,
                                                  const modRun::NumberFormat& format) {
  std::vector<std::vector<std::string>> rows;
  for (const detailing::TakeOffLine& line : takeOff.lines) {
    rows.push_back({std::string(detailing::GradeName(line.steel)),
                    modRun::FormatShortest(line.phi, format), Up(line.length, 2, format),
                    Up(line.mass, 2, format)});
  }
  // The loss fraction is shown as a percentage: 0.1 reads "10", making the label "perdas (10 %)".
  // That row's mass is massWithLosses − mass, e.g. 110 − 100 = 10.
  const std::string percent = modRun::FormatShortest(100 * takeOff.losses, format);
  rows.push_back({"total", "", "", Up(takeOff.mass, 2, format)});
  rows.push_back(
      {"perdas (" + percent + " %)", "", "", Up(takeOff.massWithLosses - takeOff.mass, 2, format)});
  rows.push_back({"total com perdas", "", "", Up(takeOff.massWithLosses, 2, format)});
  rows.push_back({"concreto (m³)", "", "", Nearest(takeOff.concreteVolume, 3, format)});
  rows.push_back({"formas (m²)", "", "", Nearest(takeOff.formsArea, 2, format)});
  rows.push_back({"taxa (kg/m³)", "", "", Nearest(takeOff.rate, 1, format)});
  return rows;
}

}  // namespace tables
