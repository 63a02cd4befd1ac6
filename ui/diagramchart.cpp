/*
 * Builds the diagram in two layers. First comes the scan curve from the main window's section
 * state, with the design point only when the solve succeeded. Then comes the NBR curve, drawn from
 * materials built with the rectangular diagram. When the materials are refused, the chart keeps
 * the scan curve alone, and a caption line gives the refusal's text.
 */
#include "ui/diagramchart.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/formatshortest.h"
#include "nbr/material/materials.h"
#include "nbr/code/texts.h"
#include "plot/nbrcurve.h"
#include "plot/scanchart.h"
#include "report/answerlines.h"

namespace ui {
namespace {}  // namespace

plot::Chart DiagramChart(const modRun::Solution& solution, const modRun::NumberFormat& format) {
  const modRun::SectionState& s = solution.state;
  const modRun::SectionInputs inputs{s.fcdMPa, s.fydMPa, s.b, s.d, s.dl, s.Nd, s.As1};
  std::optional<plot::ScanAnswer> answer;
  // Any outcome other than Solved leaves the answer empty, so a failed run draws the scan curve
  // with no design point.
  if (solution.outcome == modRun::Outcome::Solved) answer = plot::ScanAnswer{s.Nd, s.MRd};
  plot::Chart chart = plot::ScanChart(plot::ScanPoints(inputs), answer, inputs, s.Ro, format);

  nbr::MaterialChoices choices;
  choices.fcdMPa = modRun::DecimalOf(s.fcdMPa);
  choices.fydMPa = modRun::DecimalOf(s.fydMPa);
  choices.diagram = "retangular";
  const auto materials = nbr::BuildMaterials(choices);
  // Returning here means the std::get below only runs when the variant holds Materials.
  if (const auto* refusal = std::get_if<nbr::Refusal>(&materials)) {
    chart.caption.push_back("Sem a curva do modelo completo: " +
                            nbr::RefusalText(*refusal, modPrint::ReadableNumbers(format)));
    return chart;
  }
  // The first value adds dl to d, so d = 36 and dl = 4 give 40.
  const nbr::Section section{modRun::DecimalOf(s.d) + modRun::DecimalOf(s.dl),
                             modRun::DecimalOf(s.b),
                             modRun::DecimalOf(s.dl),
                             {2, 2},
                             modRun::DecimalOf(s.As1)};
  chart.curves.push_back(plot::NbrCurve(section, std::get<nbr::Materials>(materials)));
  return chart;
}

}  // namespace ui
