/*
 * Turns a solved section into the --trace lines: a header, one "name: value unit" line per
 * quantity of the solving step, then the solving scan's domain and the step count of every scan. A
 * row the scan fixes prints the fixed value with a note, and a row the scan does not use prints
 * only a note.
 */
#include "cli/tracereport.h"

#include <optional>

#include "calc/formatshortest.h"

namespace cli {

std::vector<std::string> TraceLines(const modRun::Solution& solved,
                                    const modRun::NumberFormat& format) {
  using modRun::Domain;
  const modRun::SectionState& s = solved.state;
  const Domain scan = solved.domain;
  // Kind picks each line's tail: Evaluated prints value and unit, Fixed adds the
  // fixed-in-this-scan note, and Unused prints the note in place of value and unit.
  enum class Kind { Evaluated, Fixed, Unused };
  struct Row {
    const char* name;
    float value;
    const char* unit;
    Kind kind;
  };
  // What the step uses: scan 1 holds the bottom pair at 1 % (so at fyd) and needs no top
  // strain; scan 2 holds the top fibre at 0.35 %.
  const bool two = scan == Domain::Two;
  // Example: a Domain::Two solve prints ec as unused, es as 1 % and ss as fyd, both marked fixed;
  // a ThreeFour solve prints ec as 0.35 % fixed and takes every other row from the state.
  const Row rows[] = {
      // The record's x has already moved on by 0.1; the step's own depth is stepX.
      {"x", solved.stepX, "cm", Kind::Evaluated},
      {"ec", scan == Domain::ThreeFour ? 0.35f : s.ec, "%",
       two                         ? Kind::Unused
       : scan == Domain::ThreeFour ? Kind::Fixed
                                   : Kind::Evaluated},
      {"es", two ? 1.0f : s.es, "%", two ? Kind::Fixed : Kind::Evaluated},
      {"esl", s.esl, "%", Kind::Evaluated},
      {"ss", two ? s.fyd : s.ss, "kN/cm²", two ? Kind::Fixed : Kind::Evaluated},
      {"ssl", s.ssl, "kN/cm²", Kind::Evaluated},
      {"y", s.y, "cm", Kind::Evaluated},
      {"Rcc", s.Rcc, "kN", Kind::Evaluated},
      {"Rsc", s.Rsc, "kN", Kind::Evaluated},
      {"Rst", s.Rst, "kN", Kind::Evaluated},
      {"MRd", s.MRd, "kN·cm", Kind::Evaluated},
      {"NRd", s.NRd, "kN", Kind::Evaluated},
  };
  std::vector<std::string> lines;
  lines.push_back("passo que resolveu:");
  for (const Row& row : rows) {
    std::string line = std::string("  ") + row.name + ": ";
    if (row.kind == Kind::Unused) {
      line += "não usado nesta varredura";
    } else {
      line += modRun::FormatShortest(row.value, format) + " " + row.unit;
      if (row.kind == Kind::Fixed) line += " (fixo nesta varredura)";
    }
    lines.push_back(line);
  }
  lines.push_back("  domain: " + std::string(modRun::DomainName(scan)));
  // steps is indexed by each domain's underlying int, so it needs one count per entry of
  // kAllDomains, placed at that enum value.
  for (const Domain domain : modRun::kAllDomains) {
    lines.push_back("  passos " + std::string(modRun::DomainName(domain)) + ": " +
                    std::to_string(solved.steps[static_cast<int>(domain)]));
  }
  return lines;
}

}  // namespace cli
