/*
 * Checks a column with bars of area As1 against its rules and collects everything behind the
 * verdict. Check refuses bad input first, then CheckPrepared writes As1 into a copy of the
 * section. It computes the steel area, the force range and the capacity at Nd, and records a
 * failed rule for each limit broken. Warnings from preparation are kept, and bar-diameter warnings
 * are appended after them. Zero bars are accepted, and in that case the diameter warnings are
 * skipped.
 */
#include "nbr/check.h"

#include <cmath>

#include "nbr/inputguard.h"
#include "nbr/rules.h"

namespace nbr {
namespace {

void AddBarWarnings(const PreparedColumn& column, double As1, std::vector<Warning>& warnings) {
  if (As1 <= 0) return;  // no bars, nothing to size
  const double diameter = DiameterOfArea(As1);
  const double largest = MaximumBarDiameter(SmallestDimensionOf(column.section));
  if (diameter < kMinimumBarDiameter) {
    warnings.push_back({WarningKind::BarBelowMinimumDiameter, diameter, kMinimumBarDiameter});
  }
  if (diameter > largest) {
    warnings.push_back({WarningKind::BarAboveMaximumDiameter, diameter, largest});
  }
}

}  // namespace

CheckResult CheckPrepared(const PreparedColumn& column, double As1) {
  CheckResult result;
  result.column = column;
  // Only the copy stored in the result gets As1, so the prepared column passed in stays unchanged.
  result.column.section.As1 = As1;
  const Section& section = result.column.section;
  result.As = SteelAreaOf(section);
  result.range = RangeOf(section, column.materials);

  const auto capacity = CapacityAt(section, column.materials, column.Nd);
  if (const auto* plane = std::get_if<PlaneResistance>(&capacity)) {
    result.capacity = *plane;
    // A utilisation is kept only when MRd is positive and the ratio is finite: Md 50 over MRd 100
    // gives 0.5.
    const double utilisation = column.MdDesign / plane->MRd;
    if (plane->MRd > 0 && std::isfinite(utilisation)) result.utilisation = utilisation;
  }

  const double gammaN = column.gammaN;
  // The moment rule is tested only when a capacity exists, and a missing utilisation counts as a
  // failure. The steel limits below are tested independently, so several rules can fail at once.
  if (!result.capacity) {
    result.failed.push_back({Rule::ForceCapacity, column.Nd, result.range.NRdMax, gammaN});
  } else if (!(result.utilisation && *result.utilisation <= 1)) {
    result.failed.push_back({Rule::MomentCapacity, column.MdDesign, result.capacity->MRd, gammaN});
  }
  if (result.As < column.AsMin) {
    result.failed.push_back({Rule::MinimumSteel, result.As, column.AsMin, gammaN});
  }
  if (result.As > column.AsMax) {
    result.failed.push_back({Rule::MaximumSteel, result.As, column.AsMax, gammaN});
  }
  result.ok = result.failed.empty();

  // The preparation's warnings come first, and the bar's own warnings are appended after them.
  result.warnings = column.warnings;
  AddBarWarnings(column, As1, result.warnings);
  return result;
}

std::variant<CheckResult, Refusal> Check(const ColumnInput& input, double As1) {
  const std::variant<PreparedColumn, Refusal> prepared = PrepareColumn(input);
  if (const auto* refusal = std::get_if<Refusal>(&prepared)) return *refusal;
  // Refusals come in a fixed order: preparation, then As1 that is not a number, then a negative
  // As1. An As1 of exactly 0 passes.
  if (auto refusal = GuardNumber(Field::As1, As1)) return *refusal;
  if (As1 < 0) return Refusal{RefusalReason::Negative, Field::As1, As1, 0, {}};
  return CheckPrepared(std::get<PreparedColumn>(prepared), As1);
}

}  // namespace nbr
