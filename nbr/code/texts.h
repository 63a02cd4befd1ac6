#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "nbr/analysis/capacity.h"
#include "nbr/code/design.h"
#include "nbr/code/findings.h"
#include "nbr/input/refusal.h"

namespace nbr {

// Writes a number the way the reader expects it (the window's or the tool's locale, or a
// PDF memorial's) with a given count of significant digits; the texts below never format
// numbers themselves.
struct NumberFormatter {
  std::function<std::string(double value, int digits)> write;
  // The digits a sentence shows.
  int digits = 4;
  // A utilisation as the tables show it (three decimals, rounded up, so 1,0275 never reads
  // 1,027 in one place and 1,028 in another); empty: as any number.
  std::function<std::string(double value)> utilisation = {};

  std::string operator()(double value) const { return write(value, digits); }
  std::string util(double value) const {
    return utilisation ? utilisation(value) : write(value, digits);
  }
};

// A value and the limit it is compared with, with as many digits as it takes for them to
// read differently when they differ: "13,999999 cm é menor que 14 cm", never "14 cm é
// menor que 14 cm".
// The sentence's formatter with as many digits as write `value` and `limit` apart.
NumberFormatter ApartFormatter(double value, double limit, const NumberFormatter& number);
std::pair<std::string, std::string> Apart(double value, double limit,
                                          const NumberFormatter& number);

// Portuguese texts for the user, each naming the field or rule, the value and the limit.
std::string RefusalText(const Refusal& refusal, const NumberFormatter& number);
std::string FailedRuleText(const FailedRule& failed, const NumberFormatter& number);
// What a rule asks, for lists with ✓/✗.
std::string RuleName(Rule rule);
// The unit its value and limit are read in: "kN·cm", "cm²", "mm", "MPa", "cm", or empty
// for a utilisation.
std::string_view RuleUnit(Rule rule);

// Whether a rule's value is a utilisation (a demand over a capacity, limit 1): shown as
// every utilisation is, to 0,001 rounded up.
bool IsUtilisationRule(Rule rule);
// "φt 5 c/ 15"
std::string StirrupText(double diameterMm, double spacing, const NumberFormatter& number);
std::string WarningText(const Warning& warning, const NumberFormatter& number);
std::string ShortfallText(const DesignShortfall& shortfall, const NumberFormatter& number);
std::string OutsideRangeText(const ForceOutsideRange& outside, const NumberFormatter& number);

}  // namespace nbr
