#include "cli/diagramcommand.h"

#include <cmath>
#include <optional>
#include <variant>

#include "calc/buildable.h"
#include "calc/calculate.h"
#include "calc/failuretext.h"
#include "calc/formatshortest.h"
#include "calc/formatsignificant.h"
#include "calc/solvesection.h"
#include "cli/commandstart.h"
#include "cli/options.h"
#include "cli/outputfile.h"
#include "cli/sectiontexts.h"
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

}  // namespace

int RunDiagram(const std::vector<std::string>& args, const CommandIo& io) {
  const CommandShape kShape{
      "diagram",
      DiagramHelp,
      {{"b", "d", "as1", "nd", "fcd", "fyd", "dl", "csv", "svg", "sep", "locale"}, {"help"}},
      {"b", "d", "as1"}};
  const auto started = StartCommand(args, kShape, io);
  if (const int* exitCode = std::get_if<int>(&started)) return *exitCode;
  const CommandStart& start = std::get<CommandStart>(started);
  const ParsedOptions& options = start.options;
  const modRun::NumberFormat& format = start.format;
  const auto usage = [&](const std::string& problem) {
    return UsageError(io, kShape.name, problem);
  };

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
  const modRun::SectionInputs& inputs = std::get<modRun::SectionInputs>(parsed);
  // Everything is checked before anything is written: a failure leaves no header behind.
  const modRun::Solution checked = modRun::TraceScans(inputs, {});
  if (checked.outcome == modRun::Outcome::CalculationFailure) {
    const auto problem = modRun::FirstBuildProblem(inputs);
    const modRun::Problem why =
        problem ? modRun::Problem{*problem} : modRun::Problem{modRun::ArithmeticFailure{}};
    io.err << modRun::DescribeFailure({modRun::Message::FillAllFields, why}, format) << '\n';
    return kExitBadInput;
  }

  const std::optional<std::string> svgPath = options.value("svg");
  if (svgPath == "-" && options.value("csv") == "-") {
    return usage("--csv e --svg não podem ir ambos para a saída padrão");
  }
  const std::optional<std::string> csvPath =
      options.value("csv") ? options.value("csv") : (svgPath ? std::nullopt : std::optional("-"));
  std::optional<OutputFile> table;
  if (csvPath) {
    auto opened = OutputFile::Open(*csvPath, io.out);
    if (const auto* problem = std::get_if<std::string>(&opened)) return usage(*problem);
    table = std::move(std::get<OutputFile>(opened));
  }
  const char sep = start.separator;
  if (table) table->stream() << "x" << sep << "NRd" << sep << "MRd" << sep << "domain\n";

  // Thins the plotted points of enormous sections (12.5 steps per cm of h).
  const double expectedSteps = (double{inputs.d} + inputs.dl) * 12.5;
  const long long stride =
      std::max(1LL, static_cast<long long>(std::ceil(expectedSteps / kMaxPlotPoints)));
  std::vector<plot::ScanPoint> curve;
  long long step = 0;
  std::optional<modRun::Domain> lastDomain;
  const modRun::Solution traced =
      modRun::TraceScans(inputs, [&](const modRun::SectionState& s, modRun::Domain domain) {
        if (table) {
          table->stream() << modRun::FormatShortest(s.x, format) << sep
                          << modRun::FormatShortest(s.NRd, format) << sep
                          << modRun::FormatShortest(s.MRd, format) << sep
                          << modRun::DomainName(domain) << '\n';
        }
        if (svgPath && (step % stride == 0 || domain != lastDomain)) {
          curve.push_back({s.NRd, s.MRd, domain});
        }
        lastDomain = domain;
        ++step;
      });
  if (table) {
    if (const auto problem = table->commit()) return usage(*problem);
  }

  std::optional<plot::ScanAnswer> design;
  if (options.value("nd")) {
    const modRun::Solution solved = modRun::SolveSection(inputs);
    if (solved.outcome == modRun::Outcome::Solved) {
      design = plot::ScanAnswer{inputs.Nd, solved.state.MRd};
    } else {
      io.err << "Nd = " << modRun::FormatSignificant(inputs.Nd, format)
             << " kN: " << modRun::MessageText(modRun::Message::NoSolution)
             << "; o gráfico sai sem o ponto de cálculo\n";
    }
  }
  if (svgPath) {
    const plot::Chart chart = plot::ScanChart(curve, design, inputs, traced.state.Ro, format);
    const std::string svg = plot::SvgDocument(plot::LayOut(chart, format, kSvgPage));
    auto opened = OutputFile::Open(*svgPath, io.out);
    if (const auto* problem = std::get_if<std::string>(&opened)) return usage(*problem);
    OutputFile& file = std::get<OutputFile>(opened);
    file.stream() << svg;
    if (const auto problem = file.commit()) return usage(*problem);
  }
  return kExitDone;
}

}  // namespace cli
