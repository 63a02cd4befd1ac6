/*
 * Writes the section's N–M interaction curve as CSV rows and/or an SVG, from the window's scan
 * model, the full NBR model, or both. RunDiagram hands --contour runs to RunContour at once.
 * Otherwise it parses the inputs and runs a silent TraceScans, and builds the full curve through
 * NbrSection when needed. Only then does it open the table, write the header and trace the scan
 * again, writing each state as a row and keeping a thinned copy for the plot. Full-model rows
 * follow, the table is committed, the design point is solved when --nd is given, and the SVG is
 * drawn last.
 */
#include "cli/diagramcommand.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

#include "calc/buildable.h"
#include "calc/calculate.h"
#include "calc/failuretext.h"
#include "calc/fields.h"
#include "calc/formatreadable.h"
#include "calc/formatshortest.h"
#include "calc/formatsignificant.h"
#include "calc/parsesingle.h"
#include "calc/solvesection.h"
#include "cli/commandstart.h"
#include "cli/contourcommand.h"
#include "cli/options.h"
#include "cli/optiontexts.h"
#include "cli/outputfile.h"
#include "cli/sectiontexts.h"
#include "cli/usage.h"
#include "nbr/analysis/capacity.h"
#include "nbr/analysis/domain.h"
#include "nbr/analysis/interactioncurve.h"
#include "nbr/code/texts.h"
#include "plot/layout.h"
#include "plot/nbrcurve.h"
#include "plot/scanchart.h"
#include "plot/svgwriter.h"
#include "report/answerlines.h"

namespace cli {

using tables::ColumnTexts;
using tables::ParseColumn;
using tables::ParsedColumn;

namespace {

enum class Model { Scan, Nbr, Both };

// The match is exact and case-sensitive; any other text gives nullopt, which RunDiagram refuses.
std::optional<Model> ModelNamed(const std::string& name) {
  if (name == "scan") return Model::Scan;
  if (name == "nbr") return Model::Nbr;
  if (name == "both") return Model::Both;
  return std::nullopt;
}

// The section and its materials for the full model: the same texts in double, the
// diagram chosen with --diagram.
std::variant<std::pair<nbr::Section, nbr::Materials>, std::string> NbrSection(
    const ParsedOptions& options, const modRun::NumberFormat& format) {
  // The curve needs no forces, so fixed texts fill Nd and Mx, which ParseColumn reads.
  ColumnTexts texts = OptionTexts(options);
  // The curve needs no forces.
  texts.Nd = "1";
  texts.Mx = "0";
  // Whether the user gave any concrete or steel option is noted from the raw texts, before parsing
  // fills defaults.
  const bool concreteGiven = texts.fck || texts.fcd;
  const bool steelGiven = texts.steel || texts.fyk || texts.fyd;
  const auto parsed = ParseColumn(texts, format, true);
  if (const auto* problem = std::get_if<std::string>(&parsed)) return *problem;
  const ParsedColumn& column = std::get<ParsedColumn>(parsed);
  // The curve beside the window's scan: the window's materials unless others are given.
  nbr::MaterialChoices choices = column.input.materials;
  // Without a concrete option, fck is dropped and fcd is set to the fixed value of the window's
  // fcdMPa field, so the full curve uses the scan's concrete. Steel below follows the same rule.
  if (!concreteGiven) {
    choices.fckMPa.reset();
    choices.fcdMPa = modRun::DecimalOf(*modRun::InfoOf(modRun::Field::fcdMPa).fixed);
  }
  if (!steelGiven) {
    choices.steel.clear();
    choices.fydMPa = modRun::DecimalOf(*modRun::InfoOf(modRun::Field::fydMPa).fixed);
  }
  const auto materials = nbr::BuildMaterials(choices);
  if (const auto* refusal = std::get_if<nbr::Refusal>(&materials)) {
    return nbr::RefusalText(*refusal, modPrint::ReadableNumbers(format));
  }
  const nbr::ColumnInput& in = column.input;
  // A missing d' or bar area becomes 0 in the section.
  return std::pair{
      nbr::Section{in.hx, in.hy, in.dl.value_or(0), in.layout, column.bars.area.value_or(0)},
      std::get<nbr::Materials>(materials)};
}

// The caption's materials line for the full model.
std::string NbrCaption(const nbr::Materials& m, const modRun::NumberFormat& format) {
  const auto num = [&](double value) { return modRun::FormatReadable(value, format); };
  // fck is shown as stored in MPa, while fcd and fyd are multiplied by 10 to be labelled in MPa.
  return "Materiais: fck = " + num(m.concrete.fckMPa) + " MPa, fcd = " + num(m.concrete.fcd * 10) +
         " MPa, fyd = " + num(m.steel.fyd * 10) + " MPa; diagrama " +
         (m.block == nbr::StressBlock::Rectangular ? "retangular" : "parábola-retângulo") +
         "; NBR 6118:2014, modelo completo";
}

// A missing value gives an empty cell, not a number.
std::string MaybeShortest(std::optional<double> value, const modRun::NumberFormat& format) {
  return value ? modRun::FormatShortest(*value, format) : std::string();
}

}  // namespace

int RunDiagram(const std::vector<std::string>& args, const CommandIo& io) {
  // The Mx–My contour of the general section is a diagram of its own options.
  if (std::find(args.begin(), args.end(), "--contour") != args.end()) return RunContour(args, io);
  // b, d and as1 are required; maxPositional keeps its default of 0.
  const CommandShape kShape{"diagram",
                            DiagramHelp,
                            {{"b", "d", "as1", "nd", "fcd", "fyd", "dl", "csv", "svg", "sep",
                              "locale", "model", "diagram"},
                             {"help"}},
                            {"b", "d", "as1"}};
  const auto started = StartCommand(args, kShape, io);
  if (const int* exitCode = std::get_if<int>(&started)) return *exitCode;
  const CommandStart& start = std::get<CommandStart>(started);
  const ParsedOptions& options = start.options;
  const modRun::NumberFormat& format = start.format;
  const auto usage = [&](const std::string& problem) {
    return UsageError(io, kShape.name, problem);
  };
  // Without --model the scan model is used.
  const std::optional<Model> model = ModelNamed(options.value("model").value_or("scan"));
  if (!model) {
    // The dereference holds here: only a given but unknown --model can reach this line, because a
    // missing one defaults to "scan".
    return usage("--model precisa de scan, nbr ou both, não \"" + *options.value("model") + "\"");
  }
  // --diagram picks the stress block of the full model only, so it is refused with the scan model
  // alone.
  if (options.value("diagram") && model == Model::Scan) {
    return usage("--diagram vale para o modelo completo: use --model nbr ou both");
  }
  const bool withScan = model != Model::Nbr;
  const bool withNbr = model != Model::Scan;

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
    const modRun::Failure failure =
        problem ? modRun::Failure{modRun::Message::FillAllFields, *problem}
                : modRun::Failure{modRun::Message::FillAllFields, modRun::ArithmeticFailure{}};
    io.err << modRun::DescribeFailure(failure, format) << '\n';
    return kExitBadInput;
  }
  std::vector<nbr::PlaneResistance> nbrCurve;
  std::optional<std::pair<nbr::Section, nbr::Materials>> nbrSection;
  if (withNbr) {
    auto built = NbrSection(options, format);
    if (const auto* problem = std::get_if<std::string>(&built)) {
      io.err << *problem << '\n';
      return kExitBadInput;
    }
    nbrSection = std::get<std::pair<nbr::Section, nbr::Materials>>(built);
    // The full curve is built before any file is opened, so its refusal also leaves nothing
    // written.
    nbrCurve = nbr::InteractionCurve(nbrSection->first, nbrSection->second);
  }

  const std::optional<std::string> svgPath = options.value("svg");
  // This check uses the raw --csv value, before the standard-output default applies.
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
  if (table) table->startTable(sep);
  // With both curves, a first column says which one a row belongs to.
  const std::string lead = model == Model::Both ? "scan" + std::string(1, sep) : "";
  if (table) {
    table->stream() << (model == Model::Both ? "model" + std::string(1, sep) : "") << "x" << sep
                    << "NRd" << sep << "MRd" << sep << "domain\n";
  }

  // The plot keeps every stride-th state and each state where the domain changes, so domain
  // boundaries appear. With stride 10 it keeps steps 0, 10, 20 and so on, plus each switch.
  // lastDomain starts empty, so step 0 is kept anyway.
  const long long stride = plot::ScanPlotStride(inputs);
  std::vector<plot::ScanPoint> curve;
  long long step = 0;
  std::optional<modRun::Domain> lastDomain;
  // traced starts as the silent check's result, so traced.state.Ro is still there for the chart
  // when the scan is not traced again.
  modRun::Solution traced = checked;
  if (withScan) {
    // The callback runs once for each scanned state; rows go to the table as they come, not
    // stored.
    traced = modRun::TraceScans(inputs, [&](const modRun::SectionState& s, modRun::Domain domain) {
      if (table) {
        table->stream() << lead << modRun::FormatShortest(s.x, format) << sep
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
  }
  if (table) {
    const std::string nbrLead = model == Model::Both ? "nbr" + std::string(1, sep) : "";
    for (const nbr::PlaneResistance& r : nbrCurve) {
      // Full-model rows come after every scan row, with an empty x cell where a plane has none.
      table->stream() << nbrLead << MaybeShortest(r.x, format) << sep
                      << modRun::FormatShortest(r.NRd, format) << sep
                      << modRun::FormatShortest(r.MRd, format) << sep << nbr::DomainCode(r.domain)
                      << '\n';
    }
    // The table is committed before the design point and the SVG are worked out.
    if (const auto problem = table->commit()) return usage(*problem);
  }

  std::optional<plot::ScanAnswer> design;
  std::optional<plot::DesignPoint> nbrDesign;
  // Without --nd there is no design point; the curve itself never depends on Nd.
  if (options.value("nd")) {
    if (withScan) {
      // With the scan (both or scan), the point comes from SolveSection. A failure only warns and
      // the chart is drawn without it.
      const modRun::Solution solved = modRun::SolveSection(inputs);
      if (solved.outcome == modRun::Outcome::Solved) {
        design = plot::ScanAnswer{inputs.Nd, solved.state.MRd};
      } else {
        io.err << "Nd = " << modRun::FormatSignificant(inputs.Nd, format)
               << " kN: " << modRun::MessageText(modRun::Message::NoSolution)
               << "; o gráfico sai sem o ponto de cálculo\n";
      }
    } else {
      // Read again in double, as the full model reads every input.
      const auto read = modRun::ReadDouble(*options.value("nd"), format);
      // With the full model alone, Nd is read again in double. If that read fails it falls back to
      // the scan's parsed Nd.
      const double Nd = std::holds_alternative<double>(read) ? std::get<double>(read) : inputs.Nd;
      const auto capacity = nbr::CapacityAt(nbrSection->first, nbrSection->second, Nd);
      // CapacityAt gives either the resisting plane at Nd or a ForceOutsideRange, which is
      // reported as a warning only.
      if (const auto* plane = std::get_if<nbr::PlaneResistance>(&capacity)) {
        nbrDesign = plot::DesignPoint{Nd, plane->MRd,
                                      "Nd = " + modRun::FormatReadable(Nd, format) + " kN; MRd = " +
                                          modRun::FormatReadable(plane->MRd, format) + " kN·cm"};
      } else {
        io.err << nbr::OutsideRangeText(std::get<nbr::ForceOutsideRange>(capacity),
                                        modPrint::ReadableNumbers(format))
               << "; o gráfico sai sem o ponto de cálculo\n";
      }
    }
  }
  if (svgPath) {
    // The chart is first built from the scan's curve and caption, even for the full model alone.
    plot::Chart chart = plot::ScanChart(curve, design, inputs, traced.state.Ro, format);
    if (withNbr) {
      const plot::Curve full = plot::NbrCurve(nbrSection->first, nbrSection->second);
      // With the full model alone, its curve, design point and final caption line replace the
      // scan's; with both, its curve is added beside the scan's.
      if (model == Model::Nbr) {
        chart.curves = {full};
        chart.design = nbrDesign;
        chart.caption.back() = NbrCaption(nbrSection->second, format);
      } else {
        chart.curves.push_back(full);
      }
    }
    const std::string svg = plot::SvgDocument(plot::LayOut(chart, format, plot::kFilePage));
    auto opened = OutputFile::Open(*svgPath, io.out);
    if (const auto* problem = std::get_if<std::string>(&opened)) return usage(*problem);
    OutputFile& file = std::get<OutputFile>(opened);
    file.stream() << svg;
    if (const auto problem = file.commit()) return usage(*problem);
  }
  return kExitDone;
}

}  // namespace cli
