#include "nbr/design.h"

#include <algorithm>

#include "nbr/capacity.h"
#include "nbr/rootfinder.h"
#include "nbr/rules.h"

namespace nbr {
namespace {

// MRd(Nd; As). A force beyond NRd,max counts as no moment at all, which is also the
// limit of MRd as NRd,max comes down to Nd.
double MomentWith(const PreparedColumn& column, double As) {
  Section section = column.section;
  section.As1 = As / 4;
  const auto capacity = CapacityAt(section, column.materials, column.Nd);
  const auto* plane = std::get_if<PlaneResistance>(&capacity);
  return plane ? plane->MRd : 0;
}

double Margin(const PreparedColumn& column, double As) {
  return MomentWith(column, As) - column.MdDesign;
}

double MaximumForce(const PreparedColumn& column, double As) {
  Section section = column.section;
  section.As1 = As / 4;
  return RangeOf(section, column.materials).NRdMax;
}

// The smallest As that holds, or why none up to As,max does.
std::variant<double, DesignShortfall> RequiredSteel(const PreparedColumn& column) {
  const double gammaN = column.gammaN;
  if (column.AsMin > column.AsMax) {
    return DesignShortfall{
        ShortfallReason::MinimumAboveMaximum, column.AsMin, column.AsMax, 0, 0, gammaN};
  }
  const double forceAtMax = MaximumForce(column, column.AsMax);
  if (column.Nd > forceAtMax) {
    return DesignShortfall{
        ShortfallReason::ForceAboveMaximum, column.Nd, forceAtMax, column.AsMax, 0, gammaN};
  }
  // NRd,max grows linearly with As (the bars all at εc2), so the least As that reaches
  // Nd at all follows in closed form; below it there is no plane.
  const double forceWithout = MaximumForce(column, 0);
  const double barStress =
      SteelStress(column.materials.steel, column.materials.concrete.params.ec2);
  const double reachesNd = (column.Nd - forceWithout) / barStress;
  const double low = std::clamp(reachesNd, column.AsMin, column.AsMax);

  const double marginLow = Margin(column, low);
  if (marginLow >= 0) return low;
  const double momentAtMax = MomentWith(column, column.AsMax);
  const double marginHigh = momentAtMax - column.MdDesign;
  if (marginHigh < 0) {
    return DesignShortfall{
        ShortfallReason::MomentAboveMaximum, column.MdDesign, momentAtMax, column.AsMax, 0, gammaN};
  }
  RootTolerance tolerance;
  tolerance.width = 1e-12 * low;
  const RootBracket root = FindRoot([&](double As) { return Margin(column, As); }, low, marginLow,
                                    column.AsMax, marginHigh, tolerance);
  // The end that holds, never the one just short of Md,design.
  return root.above;
}

// The smallest commercial diameter whose bar gives As1, if it fits the 1/8 rule.
std::variant<double, DesignShortfall> ChosenDiameter(const PreparedColumn& column, double As1) {
  const double largest = MaximumBarDiameter(SmallestDimensionOf(column.section));
  for (const double diameter : kCommercialDiameters) {
    if (BarArea(diameter) < As1) continue;
    if (diameter > largest) {
      return DesignShortfall{
          ShortfallReason::BarTooThick, diameter, largest, As1, diameter, column.gammaN};
    }
    return diameter;
  }
  return DesignShortfall{ShortfallReason::NoBarLargeEnough,    As1,
                         BarArea(kCommercialDiameters.back()), 0,
                         kCommercialDiameters.back(),          column.gammaN};
}

DesignResult DesignPrepared(const PreparedColumn& column) {
  DesignResult result;
  result.column = column;
  const std::variant<double, DesignShortfall> required = RequiredSteel(column);
  if (const auto* shortfall = std::get_if<DesignShortfall>(&required)) {
    result.shortfall = *shortfall;
    return result;
  }
  result.AsRequired = std::get<double>(required);
  result.As1Required = *result.AsRequired / 4;

  const std::variant<double, DesignShortfall> diameter =
      ChosenDiameter(column, *result.As1Required);
  if (const auto* shortfall = std::get_if<DesignShortfall>(&diameter)) {
    result.shortfall = *shortfall;
    return result;
  }
  DesignedBars bars;
  bars.diameterMm = std::get<double>(diameter);
  bars.As1 = BarArea(bars.diameterMm);
  bars.rho = 100 * 4 * bars.As1 / AreaOf(column.section);
  bars.check = CheckPrepared(column, bars.As1);
  if (bars.check.As > column.AsMax) {
    result.shortfall = DesignShortfall{ShortfallReason::BarsAboveMaximum,
                                       bars.check.As,
                                       column.AsMax,
                                       0,
                                       bars.diameterMm,
                                       column.gammaN};
  }
  result.ok = bars.check.ok && !result.shortfall;
  result.bars = std::move(bars);
  return result;
}

}  // namespace

std::variant<DesignResult, Refusal> Design(const ColumnInput& input) {
  const std::variant<PreparedColumn, Refusal> prepared = PrepareColumn(input);
  if (const auto* refusal = std::get_if<Refusal>(&prepared)) return *refusal;
  return DesignPrepared(std::get<PreparedColumn>(prepared));
}

}  // namespace nbr
