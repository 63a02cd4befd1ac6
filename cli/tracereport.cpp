#include "cli/tracereport.h"

#include "cli/shortestnumber.h"

namespace cli {

std::vector<std::string> TraceLines(const modRun::Solution& solved,
                                    const modRun::NumberFormat& format) {
  using modRun::Domain;
  const modRun::SectionState& s = solved.state;
  const Domain scan = solved.domain;
  struct Row {
    const char* name;
    float value;
    const char* unit;
    bool evaluated;
  };
  // The record's x has already moved on by 0.1; the step's own depth is stepX.
  const Row rows[] = {
      {"x", solved.stepX, "cm", true},
      {"ec", s.ec, "%", scan == Domain::FourAFive},
      {"es", s.es, "%", scan != Domain::Two},
      {"esl", s.esl, "%", true},
      {"ss", s.ss, "kN/cm²", scan != Domain::Two},
      {"ssl", s.ssl, "kN/cm²", true},
      {"y", s.y, "cm", true},
      {"Rcc", s.Rcc, "kN", true},
      {"Rsc", s.Rsc, "kN", true},
      {"Rst", s.Rst, "kN", true},
      {"MRd", s.MRd, "kN·cm", true},
      {"NRd", s.NRd, "kN", true},
  };
  std::vector<std::string> lines;
  lines.push_back("solving step:");
  for (const Row& row : rows) {
    std::string line =
        std::string("  ") + row.name + ": " + FormatShortest(row.value, format) + " " + row.unit;
    if (!row.evaluated) line += " (not evaluated in this scan)";
    lines.push_back(line);
  }
  lines.push_back("  domain: " + std::string(modRun::DomainName(scan)));
  for (const Domain domain : modRun::kAllDomains) {
    lines.push_back("  steps " + std::string(modRun::DomainName(domain)) + ": " +
                    std::to_string(solved.steps[static_cast<int>(domain)]));
  }
  return lines;
}

}  // namespace cli
