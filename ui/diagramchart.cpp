#include "ui/diagramchart.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/formatshortest.h"
#include "nbr/materials.h"
#include "nbr/texts.h"
#include "plot/nbrcurve.h"
#include "plot/scanchart.h"
#include "report/answerlines.h"

namespace ui {
namespace {

// A plot needs no more points than this to look smooth; enormous sections are thinned,
// as the tool's diagram thins them.
constexpr double kMaxPlotPoints = 20000;

// The decimal the user typed for a stored float: 10.7f is 10.7, not 10.699999809.
double DecimalOf(float value) {
  const std::string text = modRun::FormatShortest(value, modRun::NumberFormat{".", ","});
  double decimal = value;
  std::from_chars(text.data(), text.data() + text.size(), decimal);
  return decimal;
}

std::vector<plot::ScanPoint> ScanPoints(const modRun::SectionInputs& inputs) {
  // About 12.5 steps per cm of h in the three scans.
  const double expectedSteps = (double{inputs.d} + inputs.dl) * 12.5;
  const long long stride =
      std::max(1LL, static_cast<long long>(std::ceil(expectedSteps / kMaxPlotPoints)));
  std::vector<plot::ScanPoint> points;
  long long step = 0;
  std::optional<modRun::Domain> lastDomain;
  modRun::TraceScans(inputs, [&](const modRun::SectionState& s, modRun::Domain domain) {
    if (step % stride == 0 || domain != lastDomain) points.push_back({s.NRd, s.MRd, domain});
    lastDomain = domain;
    ++step;
  });
  return points;
}

}  // namespace

plot::Chart DiagramChart(const modRun::Solution& solution, const modRun::NumberFormat& format) {
  const modRun::SectionState& s = solution.state;
  const modRun::SectionInputs inputs{s.fcdMPa, s.fydMPa, s.b, s.d, s.dl, s.Nd, s.As1};
  std::optional<plot::ScanAnswer> answer;
  if (solution.outcome == modRun::Outcome::Solved) answer = plot::ScanAnswer{s.Nd, s.MRd};
  plot::Chart chart = plot::ScanChart(ScanPoints(inputs), answer, inputs, s.Ro, format);

  nbr::MaterialChoices choices;
  choices.fcdMPa = DecimalOf(s.fcdMPa);
  choices.fydMPa = DecimalOf(s.fydMPa);
  choices.diagram = "retangular";
  const auto materials = nbr::BuildMaterials(choices);
  if (const auto* refusal = std::get_if<nbr::Refusal>(&materials)) {
    chart.caption.push_back("Sem a curva do modelo completo: " +
                            nbr::RefusalText(*refusal, modPrint::ReadableNumbers(format)));
    return chart;
  }
  const nbr::Section section{DecimalOf(s.b), DecimalOf(s.d), DecimalOf(s.dl), DecimalOf(s.As1)};
  chart.curves.push_back(plot::NbrCurve(section, std::get<nbr::Materials>(materials)));
  return chart;
}

}  // namespace ui
