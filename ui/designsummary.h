#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/numberformat.h"
#include "nbr/code/design.h"
#include "nbr/input/refusal.h"

namespace ui {

// How a line of the check reads: a rule met, a rule failed (or no four-bar answer), or
// a warning that decides nothing.
enum class Mark { Met, Failed, Warning };

struct MarkedLine {
  Mark mark = Mark::Met;
  std::string text;
};

// What the design dialog shows of a design, every number written for the user ("—"
// where the design has none).
struct DesignSummary {
  std::string AsRequired;  // "7,123 cm²"
  std::string bars;        // "4 φ 16 mm = 8,042 cm²"
  std::string rho;         // "0,8042 %"
  std::string MRd;         // "9668 kN·cm"
  std::optional<double> utilisation;
  std::string utilisationText;  // "0,2172"
  std::string M1dMin;           // "2100 kN·cm"
  std::string gammaN;           // "1"
  std::string domain;           // "3"
  bool ok = false;
  std::string verdict;  // one line on the whole answer
  // Each rule of the check in turn, met or failed; then the shortfall; then the warnings.
  std::vector<MarkedLine> lines;
};

DesignSummary SummaryOf(const nbr::DesignResult& design, const modRun::NumberFormat& format);

using DesignAnswer = std::variant<nbr::DesignResult, nbr::Refusal>;

// The text `talpex24-cli design` prints for the same inputs: its name: value lines and
// notes, or the refusal's one line.
std::string AnswerTextOf(const DesignAnswer& answer, const modRun::NumberFormat& format);

}  // namespace ui
