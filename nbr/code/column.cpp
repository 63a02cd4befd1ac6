/*
 * Validates a column's raw input and turns it into a PreparedColumn holding design forces and
 * steel limits. PrepareColumn runs its tests in a fixed order: numbers and bar counts, materials,
 * compression-only Nd, section size, then a given d'. The first refusal stops it. It then copies
 * the detailing choices, scales the forces by γn, and derives the minimum moments, the design
 * moment and the steel limits. Warnings come last because they read the finished column. DlFor and
 * DetailingChoiceFor later derive per-bar values from it.
 */
#include "nbr/code/column.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "nbr/code/rules.h"
#include "nbr/input/inputguard.h"

namespace nbr {
namespace {

std::optional<Refusal> RefuseNumbers(const ColumnInput& in) {
  // Absent optionals are tested as 0, so only a value actually given can be refused for not being
  // a number.
  const std::pair<Field, double> values[] = {{Field::Hx, in.hx},
                                             {Field::Hy, in.hy},
                                             {Field::Dl, in.dl.value_or(0)},
                                             {Field::Nd, in.Nd},
                                             {Field::Md, in.Mx},
                                             {Field::My, in.My.value_or(0)},
                                             {Field::Cover, in.cover.value_or(0)},
                                             {Field::Stirrup, in.stirrupMm},
                                             {Field::Aggregate, in.aggregateMm}};
  for (const auto& [field, value] : values) {
    if (auto refusal = GuardNumber(field, value)) return refusal;
  }
  // d' and cover are optional, so they are tested for being positive below, and only when given.
  const std::pair<Field, double> positive[] = {{Field::Hx, in.hx},
                                               {Field::Hy, in.hy},
                                               {Field::Stirrup, in.stirrupMm},
                                               {Field::Aggregate, in.aggregateMm}};
  for (const auto& [field, value] : positive) {
    if (value <= 0) return Refusal{RefusalReason::NotPositive, field, value, 0, {}};
  }
  // d' must be reachable somehow: given directly, or from a cover, or from an environmental class.
  if (!in.dl && !in.cover && !in.environmentalClass) {
    return Refusal{RefusalReason::NotGiven, Field::Dl, 0, 0, {}};
  }
  if (in.dl && *in.dl <= 0) return Refusal{RefusalReason::NotPositive, Field::Dl, *in.dl, 0, {}};
  if (in.cover && *in.cover <= 0) {
    return Refusal{RefusalReason::NotPositive, Field::Cover, *in.cover, 0, {}};
  }
  // Classes run from 1 to kEnvironmentalClasses; a refusal carries the class as text.
  if (in.environmentalClass &&
      (*in.environmentalClass < 1 || *in.environmentalClass > kEnvironmentalClasses)) {
    return Refusal{RefusalReason::UnknownName, Field::Caa, 0, 0,
                   std::to_string(*in.environmentalClass)};
  }
  // Each face needs at least two bars, and the refusal reports the smaller count.
  if (in.layout.nx < 2 || in.layout.ny < 2) {
    return Refusal{RefusalReason::BelowTwoBars,
                   Field::Bars,
                   double(std::min(in.layout.nx, in.layout.ny)),
                   2,
                   {}};
  }
  if (in.layout.nx > kMostBarsPerFace || in.layout.ny > kMostBarsPerFace) {
    return Refusal{RefusalReason::TooManyBars,
                   Field::Bars,
                   double(std::max(in.layout.nx, in.layout.ny)),
                   double(kMostBarsPerFace),
                   {}};
  }
  return std::nullopt;
}

std::optional<Refusal> RefuseSize(const Section& section) {
  const double smallest = SmallestDimensionOf(section);
  // When the two sides are equal, the refusal names Hy.
  const Field thinner = section.hy <= section.hx ? Field::Hy : Field::Hx;
  if (smallest < kMinimumDimension) {
    return Refusal{RefusalReason::TooThin, thinner, smallest, kMinimumDimension, {}};
  }
  if (AreaOf(section) < kMinimumArea) {
    return Refusal{RefusalReason::TooSmallArea, Field::Hy, AreaOf(section), kMinimumArea, {}};
  }
  // A 20 × 100 section gives a ratio of 5.
  const double ratio = LargestDimensionOf(section) / smallest;
  if (ratio > kWallRatio) {
    return Refusal{RefusalReason::WallLike, thinner, ratio, kWallRatio, {}};
  }
  return std::nullopt;
}

std::vector<Warning> WarningsOf(const PreparedColumn& column) {
  std::vector<Warning> warnings;
  warnings.reserve(5);
  const Materials& materials = column.materials;
  if (materials.concrete.fckMPa < kMinimumConcreteClass) {
    warnings.push_back(
        {WarningKind::ConcreteBelowC20, materials.concrete.fckMPa, kMinimumConcreteClass});
  }
  // Warns when BothDirections is false, so only direction x is checked.
  if (!BothDirections(column)) warnings.push_back({WarningKind::DirectionYNotChecked, 0, 0});
  if (BothDirections(column) && materials.block == StressBlock::Rectangular) {
    warnings.push_back({WarningKind::InclinedBlock, kInclinedFactorPercent, 100});
  }
  // Stirrups get a warning when the steel's fyk is above 500 MPa.
  if (materials.steel.fykMPa > 500) warnings.push_back({WarningKind::CA60Stirrups, 12, 0});
  // This warning is added for every column.
  warnings.push_back({WarningKind::MaximumSteelConvention, 4, 8});
  return warnings;
}

}  // namespace

MaterialChoices WithDefaultMaterials(MaterialChoices c) {
  // A default applies only when neither the characteristic nor the design strength was given.
  if (!c.fckMPa && !c.fcdMPa) c.fckMPa = 25;
  if (c.steel.empty() && !c.fykMPa && !c.fydMPa) c.steel = "CA-50";
  return c;
}

DetailingChoice DetailingChoiceFor(const PreparedColumn& column, double barMm) {
  DetailingChoice choice;
  choice.barMm = barMm;
  choice.stirrupMm = StirrupFor(barMm, column.stirrupMm);
  choice.cover = column.cover;
  choice.aggregateMm = column.aggregateMm;
  choice.environmentalClass = column.environmentalClass;
  choice.fckMPa = column.materials.concrete.fckMPa;
  return choice;
}

double DlFor(const PreparedColumn& column, double barMm) {
  // A given d' always wins. Otherwise d' comes from the cover (0 if none) through the stirrup
  // chosen for this bar.
  if (column.dlGiven) return *column.dlGiven;
  return CoverToAxis(column.cover.value_or(0), StirrupFor(barMm, column.stirrupMm), barMm);
}

std::variant<PreparedColumn, Refusal> PrepareColumn(const ColumnInput& in) {
  if (auto refusal = RefuseNumbers(in)) return *refusal;
  const std::variant<Materials, Refusal> materials = BuildMaterials(in.materials);
  if (const auto* refusal = std::get_if<Refusal>(&materials)) return *refusal;
  // Only compression is designed here.
  if (in.Nd <= 0) return Refusal{RefusalReason::CompressionOnly, Field::Nd, in.Nd, 0, {}};

  PreparedColumn column;
  // With no d' given, the section starts at 0; each check sets d' and the bar area for its own
  // bar.
  column.section = {in.hx, in.hy, in.dl.value_or(0), in.layout, 0};
  if (auto refusal = RefuseSize(column.section)) return *refusal;
  // Only a given d' is tested here; a d' derived from the cover depends on the bar and is tested
  // in SizeBar.
  if (in.dl && 2 * *in.dl >= SmallestDimensionOf(column.section)) {
    return Refusal{RefusalReason::DepthNotBelowCover,
                   Field::Dl,
                   *in.dl,
                   SmallestDimensionOf(column.section) / 2,
                   {}};
  }
  column.materials = std::get<Materials>(materials);
  column.dlGiven = in.dl;
  column.environmentalClass = in.environmentalClass;
  column.cover = in.cover;
  // The nominal cover of the class is used only when no cover was given.
  if (!column.cover && in.environmentalClass) column.cover = NominalCover(*in.environmentalClass);
  column.stirrupMm = in.stirrupMm;
  column.aggregateMm = in.aggregateMm;
  column.interaction = in.interaction;
  column.bounds = in.bounds;

  const double Ac = AreaOf(column.section);
  column.gammaN = GammaN(SmallestDimensionOf(column.section));
  // Nd, Mx and My are scaled by γn here, so the minimum moments and As,min below read the scaled
  // Nd.
  column.Nd = column.gammaN * in.Nd;
  column.Mx = column.gammaN * in.Mx;
  if (in.My) column.My = column.gammaN * *in.My;
  column.M1dMin = MinimumMoment(column.Nd, in.hx);
  column.M1dMinY = MinimumMoment(column.Nd, in.hy);
  // The sign of Mx is ignored: Mx = −1800 with M1d,min = 2400 gives a design moment of 2400.
  column.MdDesign = std::max(std::fabs(column.Mx), column.M1dMin);
  column.AsMin = MinimumSteel(column.Nd, column.materials.steel.fyd, Ac);
  column.AsMax = MaximumSteel(Ac);
  column.warnings = WarningsOf(column);
  return column;
}

}  // namespace nbr
