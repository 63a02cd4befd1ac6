#include "cli/diagramcommand.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <variant>

#include "calc/calculate.h"
#include "calc/failuretext.h"
#include "calc/formatsignificant.h"
#include "calc/solvesection.h"
#include "cli/commandstart.h"
#include "cli/options.h"
#include "cli/sectiontexts.h"
#include "cli/shortestnumber.h"
#include "cli/usage.h"
#include "plot/layout.h"
#include "plot/scanchart.h"
#include "plot/svgwriter.h"

namespace cli {
namespace {

// A plot needs no more points than this to look smooth; enormous sections are thinned.
constexpr double kMaxPlotPoints = 20000;

// The page of the SVG plot, in user units.
constexpr plot::Size kSvgPage{960, 700};

int UsageError(const CommandIo& io, const std::string& problem) {
  return cli::UsageError(io, "diagram", problem);
}

bool WriteFile(const std::string& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << content;
  file.close();
  return static_cast<bool>(file);
}

}  // namespace

int RunDiagram(const std::vector<std::string>& args, const CommandIo& io) {
  const CommandShape kShape{
      "diagram",
      kDiagramHelp,
      {{"b", "d", "as1", "nd", "fcd", "fyd", "dl", "csv", "svg", "sep", "locale"}, {"help"}},
      {"b", "d", "as1"}};
  const auto started = StartCommand(args, kShape, io);
  if (const int* exitCode = std::get_if<int>(&started)) return *exitCode;
  const ParsedOptions& options = std::get<CommandStart>(started).options;
  const modRun::NumberFormat& format = std::get<CommandStart>(started).format;
  const std::string separator = options.value("sep").value_or(";");
  if (separator.empty() || separator == format.decimal) {
    return UsageError(io, "the separator must be non-empty and differ from the decimal one");
  }

  // The curve does not depend on Nd; it only places the design point.
  const modRun::InputTexts texts =
      InputTextsOf({*options.value("b"), *options.value("d"), *options.value("as1"),
                    options.value("nd").value_or("1"), options.value("fcd"), options.value("fyd"),
                    options.value("dl")},
                   format);
  const auto parsed = modRun::ParseInputs(texts, format);
  if (const auto* unreadable = std::get_if<modRun::Unreadable>(&parsed)) {
    io.err << modRun::DescribeFailure({modRun::Message::FillAllFields, *unreadable}, format)
           << '\n';
    return kExitBadInput;
  }
  const modRun::SectionInputs* inputs = &std::get<modRun::SectionInputs>(parsed);

  const std::optional<std::string> csvPath = options.value("csv");
  const std::optional<std::string> svgPath = options.value("svg");
  std::ofstream csvFile;
  if (csvPath) {
    csvFile.open(*csvPath, std::ios::binary | std::ios::trunc);
    if (!csvFile) return UsageError(io, "cannot write \"" + *csvPath + "\"");
  }
  std::ostream* table = csvPath ? &csvFile : (svgPath ? nullptr : &io.out);
  if (table) *table << "x" << separator << "NRd" << separator << "MRd" << separator << "domain\n";

  // Thins the plotted points of enormous sections (12.5 steps per cm of h).
  const double expectedSteps = (double{inputs->d} + inputs->dl) * 12.5;
  const long long stride =
      std::max(1LL, static_cast<long long>(std::ceil(expectedSteps / kMaxPlotPoints)));
  std::vector<plot::ScanPoint> curve;
  long long step = 0;
  std::optional<modRun::Domain> lastDomain;
  const modRun::Solution traced =
      modRun::TraceScans(*inputs, [&](const modRun::SectionState& s, modRun::Domain domain) {
        if (table) {
          *table << FormatShortest(s.x, format) << separator << FormatShortest(s.NRd, format)
                 << separator << FormatShortest(s.MRd, format) << separator
                 << modRun::DomainName(domain) << '\n';
        }
        if (svgPath && (step % stride == 0 || domain != lastDomain)) {
          curve.push_back({s.NRd, s.MRd, domain});
        }
        lastDomain = domain;
        ++step;
      });
  if (traced.outcome == modRun::Outcome::CalculationFailure) {
    io.err << modRun::MessageText(modRun::Message::FillAllFields) << '\n';
    if (csvPath) {
      csvFile.close();
      std::filesystem::remove(*csvPath);
    }
    return kExitBadInput;
  }
  if (csvPath) {
    csvFile.close();
    if (!csvFile) return UsageError(io, "writing \"" + *csvPath + "\" failed");
  }

  std::optional<plot::ScanAnswer> design;
  if (options.value("nd")) {
    const modRun::Solution solved = modRun::SolveSection(*inputs);
    if (solved.outcome == modRun::Outcome::Solved) {
      design = plot::ScanAnswer{inputs->Nd, solved.state.MRd};
    } else {
      io.err << "Nd = " << modRun::FormatSignificant(inputs->Nd, format) << ": "
             << modRun::MessageText(modRun::Message::NoSolution) << '\n';
    }
  }
  if (svgPath) {
    const plot::Chart chart = plot::ScanChart(curve, design, *inputs, traced.state.Ro, format);
    const std::string svg = plot::SvgDocument(plot::LayOut(chart, format, kSvgPage));
    if (!WriteFile(*svgPath, svg)) return UsageError(io, "cannot write \"" + *svgPath + "\"");
  }
  return kExitDone;
}

}  // namespace cli
