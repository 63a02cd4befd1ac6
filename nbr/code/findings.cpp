/*
 * Maps each verified rule to the NBR 6118:2014 item that OutcomeOf stores in every RuleOutcome;
 * several rules share one item.
 */
#include "nbr/code/findings.h"

namespace nbr {

std::string_view ClauseOf(Rule rule) {
  switch (rule) {
    case Rule::MomentCapacity:
    case Rule::DemandCapacity:
    case Rule::ForceCapacity:
      return "17.2";
    case Rule::MinimumEnvelope:
      return "11.3.3.4.3";
    case Rule::MinimumSteel:
      return "17.3.5.3.1";
    case Rule::MaximumSteel:
      return "17.3.5.3.2";
    case Rule::MinimumDiameter:
    case Rule::MaximumDiameter:
      return "18.4.2.1";
    case Rule::ClearSpacingX:
    case Rule::ClearSpacingY:
    case Rule::AxisSpacingX:
    case Rule::AxisSpacingY:
      return "18.4.2.2";
    case Rule::BarInsideConcrete:
    case Rule::BarCover:
    case Rule::StirrupCover:
      return "7.4.7.5";
    case Rule::AggregateSize:
      return "7.4.7.6";
    case Rule::ConcreteClassForCaa:
      return "7.4.2";
    case Rule::TopSituation:
    case Rule::BaseSituation:
    case Rule::IntermediateSituation:
      return "15.8.3.3";
    case Rule::EnvelopeSituation:
      return "15.3.2";
  }
  // Reached only by a value that matches no enumerator, which gets an empty item.
  return "";
}

}  // namespace nbr
