/*
 * Builds the Mx–My contour charts for a section check and for a member check. Both charts first go
 * through AddResistance. It adds the resisting contour at the design force, or a caption line when
 * no plane resists that force. For the rectangular block it also adds the axis capacities with a
 * note, and it adds the approximate interaction curve when the column uses that interaction. The
 * section chart then adds the minimum ellipse when both directions are checked, plus marks for the
 * demand and the governing envelope point. The member chart adds its envelope ellipse and one mark
 * per checked situation, with the governing one emphasised.
 */
#include "plot/momentcontour.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "calc/formatreadable.h"
#include "nbr/member/situations.h"

namespace plot {
namespace {

constexpr Rgb kContourBlue{0x1F, 0x4E, 0x8C};
constexpr Rgb kApproximateBlue{0x5A, 0x7F, 0xB5};
constexpr Rgb kAxisCapacityGreen{0x2E, 0x7D, 0x32};
constexpr Rgb kEllipseOrange{0xC0, 0x60, 0x00};
constexpr Rgb kDemandRed{0xC0, 0x00, 0x00};
constexpr Rgb kBaseViolet{0x70, 0x30, 0xA0};
constexpr Rgb kMiddleTeal{0x00, 0x70, 0x70};

// The force label carries γn only when γn exceeds 1, so γn = 1 is written as plain Nd.
std::string ForceName(double gammaN) { return gammaN > 1 ? "γn·Nd" : "Nd"; }

// Both moments are written in the readable notation: x = 120 and y = -35 give "(120; -35) kN·cm".
std::string Pair(double x, double y, const modRun::NumberFormat& format) {
  return "(" + modRun::FormatReadable(x, format) + "; " + modRun::FormatReadable(y, format) +
         ") kN·cm";
}

// ((Mx/MRd,xx)^α + (My/MRd,yy)^α)^(1/α) = 1, walked by the angle of (cos, sin)^(2/α).
ContourCurve ApproximateCurve(const nbr::UniaxialCapacities& capacities, int points = 96) {
  ContourCurve curve{
      "interação aproximada (17.2.5.2, α = 1,2)", kApproximateBlue, ContourLine::Dashed, 1.6, {}};
  // Without both axis capacities the curve keeps its legend but has no points, and it is still
  // appended by AddResistance.
  if (!capacities.xx || !capacities.yy) return curve;
  // With α = 1,2, as the legend says, this exponent is 5/3. A point (a·|c|^(2/α), b·|s|^(2/α))
  // then gives (x/a)^α + (y/b)^α = c² + s² = 1, so every point lies on the interaction curve.
  const double exponent = 2 / nbr::kInteractionExponent;
  for (int i = 0; i < points; ++i) {
    const double t = 2 * std::numbers::pi * i / points;
    const double c = std::cos(t), s = std::sin(t);
    // pow takes the magnitude, and copysign puts back the sign of cos or sin so that the curve
    // reaches all four quadrants.
    curve.points.push_back({*capacities.xx * std::copysign(std::pow(std::fabs(c), exponent), c),
                            *capacities.yy * std::copysign(std::pow(std::fabs(s), exponent), s)});
  }
  return curve;
}

// The contour and what goes with it: the axis capacities with αc (rectangular block), the
// approximate interaction's curve, and a note on the block.
void AddResistance(ContourChart& chart, const nbr::PreparedColumn& column,
                   const nbr::UniaxialCapacities& uniaxial, double Nd,
                   const modRun::NumberFormat& format) {
  const nbr::Section& section = column.section;
  ContourCurve contour = ResistingContour(section, column.materials, Nd);
  contour.legend = "contorno resistente a " + ForceName(column.gammaN) + " = " +
                   modRun::FormatReadable(Nd, format) + " kN";
  // The block decides below whether the axis capacities and the note on the inclined planes'
  // 0,9·αc·fcd are shown.
  const bool rectangular = column.materials.block == nbr::StressBlock::Rectangular;
  // An empty contour is reported in the caption instead of being drawn as a curve with no points.
  if (contour.points.empty()) {
    chart.caption.push_back("Nenhum plano de deformação resiste a " + ForceName(column.gammaN) +
                            " = " + modRun::FormatReadable(Nd, format) + " kN: não há contorno.");
  } else {
    chart.curves.push_back(std::move(contour));
  }
  // Axis capacities are marked only for the rectangular block, and only when both directions have
  // one.
  if (rectangular && uniaxial.xx && uniaxial.yy) {
    chart.axisCapacities.push_back({*uniaxial.xx, *uniaxial.yy,
                                    "MRd,xx e MRd,yy: planos paralelos aos lados, com αc·fcd",
                                    kAxisCapacityGreen});
    chart.caption.push_back(
        "Diagrama retangular: nos planos inclinados a tensão é 0,9·αc·fcd (17.2.2 e), e o "
        "contorno recua logo que o plano sai dos eixos; o diagrama parábola-retângulo não tem "
        "esse salto.");
  }
  if (column.interaction == nbr::Interaction::Approximate) {
    chart.curves.push_back(ApproximateCurve(uniaxial));
  }
}

}  // namespace

// Copies the moments of InteractionContour into plot points. The legend is left empty for callers
// to fill.
ContourCurve ResistingContour(const nbr::Section& section, const nbr::Materials& materials,
                              double Nd, int directions) {
  ContourCurve curve{"", kContourBlue, ContourLine::Solid, 2.2, {}};
  for (const nbr::Moments& m : nbr::InteractionContour(section, materials, Nd, directions, true)) {
    curve.points.push_back({m.x, m.y});
  }
  return curve;
}

// x = a·cos t and y = b·sin t satisfy (x/a)² + (y/b)² = 1. t steps by 2π/points, so the first
// point is not repeated at the end.
ContourCurve EllipseCurve(double a, double b, int points) {
  ContourCurve curve{"", kEllipseOrange, ContourLine::Dashed, 1.8, {}};
  for (int i = 0; i < points; ++i) {
    const double t = 2 * std::numbers::pi * i / points;
    curve.points.push_back({a * std::cos(t), b * std::sin(t)});
  }
  return curve;
}

ContourChart SectionContourChart(const nbr::CheckResult& check,
                                 const modRun::NumberFormat& format) {
  const nbr::PreparedColumn& column = check.column;
  ContourChart chart;
  // The section chart uses the column's own Nd, whereas the member chart passes the member's Nd.
  AddResistance(chart, column, nbr::UniaxialOf(check), column.Nd, format);
  if (nbr::BothDirections(column)) {
    ContourCurve ellipse = EllipseCurve(column.M1dMin, column.M1dMinY);
    ellipse.legend =
        "envoltória mínima: M1d,min,x = " + modRun::FormatReadable(column.M1dMin, format) +
        ", M1d,min,y = " + modRun::FormatReadable(column.M1dMinY, format) + " kN·cm";
    chart.curves.push_back(std::move(ellipse));
  }
  // A missing My counts as zero, so a uniaxial demand sits on the Mx axis.
  const double My = column.My.value_or(0);
  const std::string moments = column.gammaN > 1 ? "(γn·Mx; γn·My)" : "(Mx; My)";
  // The last field is true for the demand and false for the envelope point, the same flag the
  // member chart sets only for the governing situation.
  chart.marks.push_back({{column.Mx, My},
                         "Sd",
                         "Sd = " + moments + " = " + Pair(column.Mx, My, format),
                         kDemandRed,
                         true});
  if (check.envelope) {
    chart.marks.push_back({{check.envelope->point.x, check.envelope->point.y},
                           "mín.",
                           "ponto da envoltória que governa: " +
                               Pair(check.envelope->point.x, check.envelope->point.y, format),
                           kEllipseOrange,
                           false});
  }
  return chart;
}

ContourChart MemberContourChart(const nbr::MemberCheckResult& answer,
                                const modRun::NumberFormat& format) {
  const nbr::CheckResult& check = answer.section;
  const nbr::MemberResult& result = answer.member;
  const nbr::PreparedMember& member = result.member;
  ContourChart chart;
  AddResistance(chart, check.column, nbr::UniaxialOf(check), member.Nd, format);
  // The member chart always draws its envelope ellipse, whereas the section chart draws one only
  // when both directions are checked.
  const nbr::Demand axes = member.demands.envelopeAxes;
  ContourCurve ellipse = EllipseCurve(axes.Mx, axes.My);
  ellipse.legend = "envoltória mínima: Mx,mín,tot = " + modRun::FormatReadable(axes.Mx, format) +
                   ", My,mín,tot = " + modRun::FormatReadable(axes.My, format) + " kN·cm";
  chart.curves.push_back(std::move(ellipse));

  // Fixes the order of the situation marks and each one's tag and colour.
  const struct {
    nbr::SituationKind kind;
    const char* tag;
    Rgb colour;
  } kinds[] = {{nbr::SituationKind::Top, "topo", kDemandRed},
               {nbr::SituationKind::Base, "base", kBaseViolet},
               {nbr::SituationKind::Intermediate, "int.", kMiddleTeal},
               {nbr::SituationKind::MinimumEnvelope, "env.", kEllipseOrange}};
  for (const auto& k : kinds) {
    // Situations are looked up by the enum's value, so result.situations must be ordered like
    // SituationKind.
    const nbr::SituationResult& s = result.situations[static_cast<std::size_t>(k.kind)];
    // Situations that were not checked get no mark.
    if (!s.checked) continue;
    std::string legend = std::string(nbr::SituationName(k.kind));
    if (k.kind == nbr::SituationKind::MinimumEnvelope)
      legend = "envoltória mínima, ponto que governa";
    chart.marks.push_back({{s.demand.Mx, s.demand.My},
                           k.tag,
                           legend + ": " + Pair(s.demand.Mx, s.demand.My, format),
                           k.colour,
                           result.governing == k.kind});
  }
  return chart;
}

}  // namespace plot
