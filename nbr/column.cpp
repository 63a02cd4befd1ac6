/*
 * Turns a user's column input into a prepared column, or into the first refusal met, checked in
 * this order: bad numbers and geometry, materials, a non-compressive Nd, then section size. An
 * accepted column gets its forces scaled by γn, a design moment at least the minimum moment, the
 * limits on total bar area and the warnings that do not depend on the bars.
 */
#include "nbr/column.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "nbr/inputguard.h"
#include "nbr/rules.h"

namespace nbr {
namespace {

// Every number passes GuardNumber before any comparison, so a non-finite value is refused on its
// own account. Md gets no sign check, since either sign is valid.
std::optional<Refusal> RefuseGeometry(const ColumnInput& in) {
  for (const auto& [field, value] :
       {std::pair{Field::B, in.b}, std::pair{Field::D, in.d}, std::pair{Field::Dl, in.dl},
        std::pair{Field::Nd, in.Nd}, std::pair{Field::Md, in.Md}}) {
    if (auto refusal = GuardNumber(field, value)) return refusal;
  }
  for (const auto& [field, value] :
       {std::pair{Field::B, in.b}, std::pair{Field::D, in.d}, std::pair{Field::Dl, in.dl}}) {
    if (value <= 0) return Refusal{RefusalReason::NotPositive, field, value, 0, {}};
  }
  // A tie is refused too: d = 40 with d' = 40 fails.
  if (in.d <= in.dl) return Refusal{RefusalReason::DepthNotBelowCover, Field::D, in.d, in.dl, {}};
  return std::nullopt;
}

std::optional<Refusal> RefuseSize(const Section& section) {
  const double h = HeightOf(section);
  const double smallest = SmallestDimensionOf(section);
  if (smallest < kMinimumDimension) {
    // The field named is the smaller side, and B on a tie.
    const Field field = section.b <= h ? Field::B : Field::D;
    return Refusal{RefusalReason::TooThin, field, smallest, kMinimumDimension, {}};
  }
  if (AreaOf(section) < kMinimumArea) {
    return Refusal{RefusalReason::TooSmallArea, Field::B, AreaOf(section), kMinimumArea, {}};
  }
  return std::nullopt;
}

std::vector<Warning> WarningsOf(const Section& section, const Materials& materials) {
  std::vector<Warning> warnings;
  if (materials.concrete.fckMPa < kMinimumConcreteClass) {
    warnings.push_back(
        {WarningKind::ConcreteBelowC20, materials.concrete.fckMPa, kMinimumConcreteClass});
  }
  // Only corner bars: a longer face would need bars in between.
  const double spacingLimit = BarSpacingLimit(SmallestDimensionOf(section));
  const double onWidth = section.b - 2 * section.dl;
  const double onDepth = section.d - section.dl;
  if (onWidth > spacingLimit)
    warnings.push_back({WarningKind::BarSpacingOnWidth, onWidth, spacingLimit});
  if (onDepth > spacingLimit)
    warnings.push_back({WarningKind::BarSpacingOnDepth, onDepth, spacingLimit});
  // Added every time, as a note whose value and limit are fixed.
  warnings.push_back({WarningKind::MaximumSteelConvention, 4, 8});
  return warnings;
}

}  // namespace

std::variant<PreparedColumn, Refusal> PrepareColumn(const ColumnInput& in) {
  if (auto refusal = RefuseGeometry(in)) return *refusal;
  const std::variant<Materials, Refusal> materials = BuildMaterials(in.materials);
  if (const auto* refusal = std::get_if<Refusal>(&materials)) return *refusal;
  // Only compression is designed here.
  if (in.Nd <= 0) return Refusal{RefusalReason::CompressionOnly, Field::Nd, in.Nd, 0, {}};

  PreparedColumn column;
  // As1 stays 0 because no bars have been chosen yet.
  column.section = {in.b, in.d, in.dl, 0};
  if (auto refusal = RefuseSize(column.section)) return *refusal;
  column.materials = std::get<Materials>(materials);

  const double h = HeightOf(column.section);
  const double Ac = AreaOf(column.section);
  column.gammaN = GammaN(SmallestDimensionOf(column.section));
  column.Nd = column.gammaN * in.Nd;
  column.Md = column.gammaN * in.Md;
  column.M1dMin = MinimumMoment(column.Nd, h);
  // Md = −500 with M1d,min = 800 gives 800; Md = −1200 gives 1200.
  column.MdDesign = std::max(std::fabs(column.Md), column.M1dMin);
  column.AsMin = MinimumSteel(column.Nd, column.materials.steel.fyd, Ac);
  column.AsMax = MaximumSteel(Ac);
  column.warnings = WarningsOf(column.section, column.materials);
  return column;
}

}  // namespace nbr
