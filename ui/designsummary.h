#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/numberformat.h"
#include "nbr/code/check.h"
#include "nbr/code/design.h"
#include "nbr/code/texts.h"

namespace ui {

// How a line of the check reads: a rule met, a rule failed (or no answer), or a note that
// decides nothing.
enum class Mark { Met, Failed, Warning };

struct MarkedLine {
  Mark mark = Mark::Met;
  std::string text;
};

// What the design dialog shows of an answer, every number written for the user ("—"
// where the answer has none).
struct DesignSummary {
  std::string bars;     // "6 φ 16 mm (3×2) = 12,06 cm²"
  std::string rho;      // "0,8042 %"
  std::string dl;       // "4,3 cm"
  std::string MRd;      // toward the demand: "9668 kN·cm"
  std::string MRdAxes;  // "MRd,xx = 16268; MRd,yy = 5120 kN·cm"
  std::optional<double> utilisation;
  std::string utilisationText;  // "0,2172"
  std::string M1dMin;           // "2100 kN·cm", or "x 2100; y 1260 kN·cm"
  std::string gammaN;           // "1"
  std::string domain;           // "3"
  std::string stirrups;         // "φt 5 c/ 19"
  bool ok = false;
  std::string verdict;  // one line on the whole answer
  // Each rule of the check in turn, met or failed; then the shortfall; the ties; then the
  // warnings.
  std::vector<MarkedLine> lines;
};

DesignSummary SummaryOf(const nbr::DesignResult& design, const modRun::NumberFormat& format);
// Bars given by the user: their check.
DesignSummary SummaryOf(const nbr::CheckResult& check, const modRun::NumberFormat& format);

// Every outcome of a check as a line: the failed ones in the core's words, the met ones
// with their value, limit and clause.
std::vector<MarkedLine> RuleLines(const nbr::CheckResult& check,
                                  const nbr::NumberFormatter& number);

// The bars that need a supplementary tie, when some do.
std::optional<MarkedLine> TiesLine(const nbr::CheckResult& check);

}  // namespace ui
