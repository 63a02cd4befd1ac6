/*
 * Reads one row's fields through its TableHeader, whose positions map each known column to a field
 * index and whose readings say how to convert it. text converts a concrete class to its number,
 * then the table's number notation to the command line's, then scales by the header unit's power
 * of ten. given and problem build on that conversion. The header, fields and format are held by
 * reference, so they must outlive the RowCells.
 */
#include "tables/rowcells.h"

#include "calc/blanks.h"
#include "tables/headernames.h"
#include "tables/headerunits.h"
#include "tables/tablenumbers.h"

namespace tables {

std::optional<std::string> RowCells::text(std::size_t column) const {
  const auto at = header_.at(column);
  if (!at) return std::nullopt;
  const std::string& cell = fields_[*at];
  const CellReading& reading = header_.readings[column];
  std::string written =
      reading.form == CellForm::ConcreteClass ? ClassNumber(cell) : std::string(cell);
  if (header_.cellFormat) {
    auto notation = CellInCommandNotation(written, *header_.cellFormat, format_);
    // A cell the notation conversion refuses stays as written here; problem() is where that
    // refusal is reported.
    if (auto* inCommand = std::get_if<std::string>(&notation)) written = std::move(*inCommand);
  }
  return ScaledNumber(written, reading.powerOfTen, format_);
}

std::optional<std::string> RowCells::problem() const {
  if (!header_.cellFormat) return std::nullopt;
  for (std::size_t column = 0; column < header_.positions.size(); ++column) {
    const auto at = header_.at(column);
    if (!at) continue;
    const auto notation = CellInCommandNotation(fields_[*at], *header_.cellFormat, format_);
    if (const auto* problem = std::get_if<CellProblem>(&notation)) {
      return "coluna " + std::string(modRun::TrimBlanks(header_.names[*at])) + ": " + problem->text;
    }
  }
  return std::nullopt;
}

std::optional<std::string> RowCells::given(std::size_t column) const {
  auto cell = text(column);
  if (cell && modRun::IsBlank(*cell)) return std::nullopt;
  return cell;
}

std::optional<std::pair<std::string, std::string>> RowCells::identification() const {
  // An idAt past the end of a short row counts as no identification.
  if (!header_.idAt || *header_.idAt >= fields_.size()) return std::nullopt;
  const std::string_view id = modRun::TrimBlanks(fields_[*header_.idAt]);
  if (id.empty()) return std::nullopt;
  return std::pair{std::string(modRun::TrimBlanks(header_.names[*header_.idAt])), std::string(id)};
}

std::string RowCells::name() const {
  if (const auto id = identification()) return id->first + " " + id->second;
  return "linha " + std::to_string(line_);
}

std::string RowCells::floor() const {
  // The loop stops at the shorter of header and row. The first column whose bare name folds equal
  // to a kFloorNames entry wins, so "Pav (nº)" matches "Pav".
  for (std::size_t i = 0; i < header_.names.size() && i < fields_.size(); ++i) {
    const std::string folded = FoldedName(BareName(header_.names[i]));
    for (const std::string_view name : kFloorNames) {
      if (folded == FoldedName(name)) return std::string(modRun::TrimBlanks(fields_[i]));
    }
  }
  return {};
}

}  // namespace tables
