/*
 * Draws the resisting Mx–My contour of the general section at one Nd. RunContour shares the
 * diagram command's start, reads the section the way a check reads a column, and lets nbr::Check
 * refuse it or fix its materials and Nd. The contour then goes to a CSV of angle and moments, an
 * SVG drawn through ContourChart, or both. Nothing is written until the contour exists, and an
 * empty contour ends with the no-solution code.
 */
#include "cli/contourcommand.h"

#include <cmath>
#include <numbers>
#include <variant>

#include "calc/formatreadable.h"
#include "calc/formatshortest.h"
#include "cli/commandstart.h"
#include "cli/optiontexts.h"
#include "cli/outputfile.h"
#include "cli/usage.h"
#include "nbr/analysis/oblique.h"
#include "nbr/code/texts.h"
#include "plot/layout.h"
#include "plot/svgwriter.h"
#include "report/answerlines.h"

namespace cli {

using tables::ColumnTexts;
using tables::ParseColumn;
using tables::ParsedColumn;

namespace {

// How many neutral-axis directions InteractionContour is asked for; the caption quotes the same
// count.
constexpr int kDirections = 72;

// The contour on the plot's two axes: MRx across, MRy up, one closed curve.
plot::Chart ContourChart(const std::vector<nbr::Moments>& contour, const nbr::Section& section,
                         double Nd, const modRun::NumberFormat& format) {
  // Every number in the title and caption goes out in the user's readable format.
  const auto number = [&](double v) { return modRun::FormatReadable(v, format); };
  plot::Chart chart;
  chart.title = "Envoltória resistente Mx–My em Nd = " + number(Nd) + " kN";
  // The plot puts N across and M up: MRx across, MRy up.
  chart.nTitle = "MRx (kN·cm)";
  chart.mTitle = "MRy (kN·cm)";
  plot::Segment segment;
  segment.domain = "contorno";
  for (const nbr::Moments& m : contour) segment.points.push_back({m.x, m.y});
  // The first point is repeated at the end so the drawn curve closes. An empty contour adds
  // nothing, but RunContour stops before drawing one.
  if (!contour.empty()) segment.points.push_back({contour.front().x, contour.front().y});
  chart.curves.push_back({"", {segment}});
  chart.caption.push_back("Seção " + number(section.hx) + " × " + number(section.hy) +
                          " cm, barras " + std::to_string(section.layout.nx) + "×" +
                          std::to_string(section.layout.ny) + ", " + std::to_string(kDirections) +
                          " direções da linha neutra");
  chart.caption.push_back(
      "Nos eixos, αc·fcd; nos planos inclinados o bloco retangular usa 0,9·αc·fcd "
      "(17.2.2 e): daí os bicos nos eixos");
  return chart;
}

}  // namespace

int RunContour(const std::vector<std::string>& args, const CommandIo& io) {
  // "contour" has to be an accepted flag because RunDiagram passes on the whole argument list,
  // --contour included.
  OptionSpec accepted{
      {"b",   "d",       "h",       "hx",      "hy",  "dl",  "cover", "caa",   "bars",
       "phi", "as1",     "stirrup", "agg",     "nd",  "fck", "fcd",   "steel", "fyk",
       "fyd", "gamma-c", "gamma-s", "diagram", "csv", "svg", "sep",   "locale"},
      {"help", "contour"}};
  // The name "diagram" makes usage hints point at the diagram command's help. Only --nd is
  // required, and no positional argument is allowed.
  const CommandShape shape{"diagram", DiagramHelp, accepted, {"nd"}, 0};
  const auto started = StartCommand(args, shape, io);
  // StartCommand has already answered --help or printed the usage problem; its code is passed
  // straight on.
  if (const int* exitCode = std::get_if<int>(&started)) return *exitCode;
  const CommandStart& start = std::get<CommandStart>(started);
  const modRun::NumberFormat& format = start.format;
  ColumnTexts texts = OptionTexts(start.options);
  // The contour needs no moment, so a fixed "0" fills the moment text that ParseColumn reads.
  texts.Mx = "0";
  const auto parsed = ParseColumn(texts, format, true);
  if (const auto* problem = std::get_if<std::string>(&parsed)) {
    return UsageError(io, shape.name, *problem);
  }
  const ParsedColumn& column = std::get<ParsedColumn>(parsed);
  // The section as a check reads it: the same refusals, d' from the cover, γn on Nd.
  const auto checked = nbr::Check(column.input, column.bars);
  if (const auto* refusal = std::get_if<nbr::Refusal>(&checked)) {
    io.err << nbr::RefusalText(*refusal, modPrint::ReadableNumbers(format)) << '\n';
    return kExitBadInput;
  }
  const nbr::CheckResult& check = std::get<nbr::CheckResult>(checked);
  const nbr::Section& section = check.column.section;
  const double Nd = check.column.Nd;
  const std::vector<nbr::Moments> contour =
      nbr::InteractionContour(section, check.column.materials, Nd, kDirections);
  // An empty contour means no plane of the section resists Nd. This ends with kExitNoSolution, and
  // nothing has been written yet.
  if (contour.empty()) {
    io.err << "Nd = " << modRun::FormatReadable(Nd, format)
           << " kN: nenhum plano da seção resiste a esta força\n";
    return kExitNoSolution;
  }
  const auto svgPath = start.options.value("svg");
  // With neither --csv nor --svg, the CSV goes to standard output ("-"). With only --svg there is
  // no CSV at all.
  const auto csvPath = start.options.value("csv")
                           ? start.options.value("csv")
                           : (svgPath ? std::nullopt : std::optional<std::string>("-"));
  // Both outputs on standard output would mix the table with the SVG text, so this is refused
  // before either is opened.
  if (svgPath == "-" && csvPath == "-") {
    return UsageError(io, shape.name, "--csv e --svg não podem ir ambos para a saída padrão");
  }
  if (csvPath) {
    auto opened = OutputFile::Open(*csvPath, io.out);
    if (const auto* problem = std::get_if<std::string>(&opened)) {
      return UsageError(io, shape.name, *problem);
    }
    OutputFile& file = std::get<OutputFile>(opened);
    const char sep = start.separator;
    file.startTable(sep);
    file.stream() << "beta" << sep << "MRx" << sep << "MRy\n";
    for (const nbr::Moments& m : contour) {
      // The angle of the moment vector in degrees, from atan2, in (−180, 180]. For example, MRx =
      // 0 and MRy = 100 give 90.
      const double beta = std::atan2(m.y, m.x) * 180 / std::numbers::pi;
      file.stream() << modRun::FormatShortest(beta, format) << sep
                    << modRun::FormatShortest(m.x, format) << sep
                    << modRun::FormatShortest(m.y, format) << '\n';
    }
    // The CSV is committed before the SVG is opened, so a later SVG failure still leaves the CSV
    // written.
    if (const auto problem = file.commit()) return UsageError(io, shape.name, *problem);
  }
  if (svgPath) {
    // The whole SVG text is built before its file is opened.
    const std::string svg = plot::SvgDocument(
        plot::LayOut(ContourChart(contour, section, Nd, format), format, plot::kFilePage));
    auto opened = OutputFile::Open(*svgPath, io.out);
    if (const auto* problem = std::get_if<std::string>(&opened)) {
      return UsageError(io, shape.name, *problem);
    }
    OutputFile& file = std::get<OutputFile>(opened);
    file.stream() << svg;
    if (const auto problem = file.commit()) return UsageError(io, shape.name, *problem);
  }
  return kExitDone;
}

}  // namespace cli
