/*
 * Writes one direction's local second-order calculation as memorial paragraphs, each formula
 * followed by the numbers from the core's DirectionResult. SecondOrderBlocks fixes the order:
 * slenderness, then first-order moments by support kind, e1 and M1d,min, αb and λ1. Next comes
 * either the statement that second order is absent, or ν and AddSecondOrder's method steps, and
 * last the minimum envelope. Only Ac and fcd are read here from the column, to show ν's inputs;
 * every result shown is read from the core, not recomputed. SituationsTable separately lists the
 * member's situations with their moments, utilisation and outcome.
 */
#include "memorial/secondorderblocks.h"

#include <cmath>
#include <string>

#include "memorial/formulas.h"
#include "memorial/quantities.h"
#include "nbr/code/coefficients.h"
#include "nbr/member/situations.h"
#include "nbr/member/slenderness.h"
#include "nbr/section/section.h"

namespace memorial {
namespace {

// Each step is a Body paragraph with the flag true; the λ comparison and the Md,tot result use
// Strong with false instead.
Paragraph Line(std::string text) { return {std::move(text), TextStyle::Body, true}; }

// A number as it stands inside a formula: in parentheses when negative.
std::string Term(double value, const modRun::NumberFormat& format) {
  // Only negative values are parenthesised, so a negative M1d,B of 100 inside 0,4·M1d,B reads
  // 0,4·(-100), not 0,4·-100.
  const std::string text = Number(value, format);
  return value < 0 ? "(" + text + ")" : text;
}

std::string FirstOrderText(const nbr::DirectionResult& d, const std::string& axis,
                           const modRun::NumberFormat& format) {
  const auto N = [&](double v) { return Number(v, format); };
  // A support outside the three cases reaches the empty return below, and Line still adds a
  // paragraph with no text.
  switch (d.support) {
    case nbr::Support::Pinned:
      return "Biapoiado: M1d,A = " + N(d.M1dA) + " kN·cm, o maior em valor absoluto de M" + axis +
             ",topo = " + N(d.top) + " e M" + axis + ",base = " + N(d.base) +
             " kN·cm; M1d,B = " + N(d.M1dOther) +
             " kN·cm, positivo quando do mesmo sinal de M1d,A (curvatura simples) (15.8.2).";
    case nbr::Support::Cantilever:
      return "Balanço engastado na base: M1d,A = " + N(d.M1dA) +
             " kN·cm, o momento no engaste; M1d,C = " + N(d.M1dOther) +
             " kN·cm, o de meia altura, com o sinal relativo a M1d,A (15.8.2 c).";
    case nbr::Support::TransverseLoads:
      return "Biapoiado com cargas transversais: M1d,A = " + N(d.M1dA) +
             " kN·cm, o maior momento de 1ª ordem ao longo da altura (topo " + N(d.top) +
             ", base " + N(d.base) + ", meio " + N(d.mid) + " kN·cm) (15.8.2).";
  }
  return {};
}

std::string AlphaBText(const nbr::DirectionResult& d, const modRun::NumberFormat& format) {
  const auto N = [&](double v) { return Number(v, format); };
  const std::string result = Quantity("αb", d.alphaB, "", format);
  // Transverse loads are tested first, so their paragraph never shows the M1d,min comparison or
  // the ratio formula, whatever the moments are.
  if (d.support == nbr::Support::TransverseLoads) {
    return "Com cargas transversais " + result + " (15.8.2).";
  }
  // For the other supports, an M1d,A below M1d,min replaces the ratio formula with that comparison
  // and the core's αb.
  if (d.M1dA < d.M1dMin) {
    return "M1d,A = " + N(d.M1dA) + " < M1d,min = " + N(d.M1dMin) + " kN·cm: " + result +
           " (15.8.2).";
  }
  // Writes the symbolic form, the same form with numbers, the bounds low and 1, then the core's
  // αb. For example, a pinned column with M1d,A = 200 and M1d,B = -100 reads 0,6 + 0,4·(-100)/200,
  // which works out to 0,4, at the lower bound.
  const auto formula = [&](double a, double b, const char* other, double low) {
    return "αb = " + N(a) + " + " + N(b) + "·" + other + "/M1d,A = " + N(a) + " + " + N(b) + "·" +
           Term(d.M1dOther, format) + "/" + N(d.M1dA) + ", entre " + N(low) + " e " + N(1) + ": " +
           result + " (15.8.2).";
  };
  // A cantilever uses 0.8 + 0.2·M1d,C/M1d,A with a lower bound of 0.85. Every other support that
  // reaches here uses 0.6 + 0.4·M1d,B/M1d,A with a lower bound of 0.4.
  if (d.support == nbr::Support::Cantilever) return formula(0.8, 0.2, "M1d,C", 0.85);
  return formula(0.6, 0.4, "M1d,B", 0.4);
}

// The second order by the method, λ > λ1.
void AddSecondOrder(std::vector<Block>& blocks, const nbr::DirectionResult& d,
                    nbr::SecondOrderMethod method, const std::string& axis, double Nd,
                    const modRun::NumberFormat& format) {
  const auto N = [&](double v) { return Number(v, format); };
  // This line opens both methods, since each works from M1d,A*.
  blocks.push_back(Line("M1d,A* = max(M1d,A; M1d,min) = max(" + N(d.M1dA) + "; " + N(d.M1dMin) +
                        ") = " + N(d.M1dAStar) + " kN·cm."));
  // A method's lines appear only when the core filled its optional. If they are missing, the text
  // goes straight to Md,tot, and M2d prints as 0 through value_or.
  if (method == nbr::SecondOrderMethod::Curvature && d.curvature) {
    // The constants are printed through Number, so the formula's digits follow the user's notation
    // like the measured values.
    const std::string k = N(nbr::kCurvatureStrain), half = N(nbr::kCurvatureNuOffset);
    blocks.push_back(Line("Curvatura aproximada (15.8.3.3.2): 1/r = " + k + "/(h·(ν + " + half +
                          ")) = " + k + "/(" + N(d.h) + "·(" + N(d.nu) + " + " + half +
                          ")) = " + N(*d.curvature) + " 1/cm, no máximo " + k + "/h = " + k + "/" +
                          N(d.h) + "."));
    blocks.push_back(Line("M2d = Nd·le²/10·(1/r) = " + N(Nd) + "·" + N(d.le) + "²/10·" +
                          N(*d.curvature) + " = " + N(d.M2d.value_or(0)) + " kN·cm."));
  }
  if (method == nbr::SecondOrderMethod::Stiffness && d.kappa) {
    // κ depends on Md,tot, so the text spells out the quadratic whose positive root gives Md,tot.
    // It shows that quadratic's inputs and the κ the core found.
    blocks.push_back(
        Line("Rigidez κ aproximada (15.8.3.3.3): Md,tot = αb·M1d,A*/(1 − λ²/(120·κ/ν)), com "
             "κ = 32·(1 + 5·Md,tot/(h·Nd))·ν; Md,tot é a raiz positiva de 19200·M² + (3840·h·Nd − "
             "λ²·h·Nd − 19200·αb·M1d,A*)·M − 3840·αb·h·Nd·M1d,A* = 0, com h = " +
             N(d.h) + " cm, Nd = " + N(Nd) + " kN, λ = " + N(d.lambda) + ", αb = " + N(d.alphaB) +
             " e M1d,A* = " + N(d.M1dAStar) + " kN·cm; κ = " + N(*d.kappa) + "."));
    blocks.push_back(Line("M2d = Md,tot − αb·M1d,A* = " + N(d.M2d.value_or(0)) + " kN·cm."));
  }
  // The Md,tot line closes either method in Strong. A missing M2d or Md,tot prints as 0, not a
  // dash.
  blocks.push_back(Paragraph{"Md,tot," + axis + " = max(αb·M1d,A* + M2d; M1d,A*) = max(" +
                                 N(d.alphaB) + "·" + N(d.M1dAStar) + " + " + N(d.M2d.value_or(0)) +
                                 "; " + N(d.M1dAStar) + ") = " + N(d.MdTot.value_or(0)) + " kN·cm.",
                             TextStyle::Strong, false});
}

}  // namespace

std::vector<Block> SecondOrderBlocks(nbr::Axis axis, const nbr::DirectionResult& d,
                                     nbr::SecondOrderMethod method,
                                     const nbr::PreparedColumn& column, double Nd,
                                     const modRun::NumberFormat& format) {
  // a names the moments (Mx, My) and side names the dimension h stands for in the slenderness
  // formula.
  const std::string a = axis == nbr::Axis::X ? "x" : "y";
  const std::string side = axis == nbr::Axis::X ? "hx" : "hy";
  const auto N = [&](double v) { return Number(v, format); };
  std::vector<Block> blocks;
  blocks.push_back(Line("Esbeltez (15.8.2): λ = le·√12/h = " + N(d.le) + "·√12/" + N(d.h) + " = " +
                        N(d.lambda) + ", com h = " + side + "."));
  blocks.push_back(Line(FirstOrderText(d, a, format)));
  blocks.push_back(Line("e1 = M1d,A/Nd = " + N(d.M1dA) + "/" + N(Nd) + " = " +
                        Amount(d.e1, "cm", format) +
                        "; M1d,min = " + MinimumMomentFormula("Nd", "h", format) + " = " +
                        MinimumMomentFormula(N(Nd), N(d.h), format) + " = " +
                        Amount(d.M1dMin, "kN·cm", format) + " (11.3.3.4.3)."));
  blocks.push_back(Line(AlphaBText(d, format)));
  blocks.push_back(Line("λ1 = (" + Lambda1Numerator("e1", "h", format) + ")/αb = (" +
                        Lambda1Numerator(N(d.e1), N(d.h), format) + ")/" + N(d.alphaB) +
                        ", entre " + N(nbr::kLambda1Lowest) + " e " + N(nbr::kLambda1Highest) +
                        ": " + Quantity("λ1", d.lambda1, "", format) + " (15.8.2)."));
  // The core's secondOrder flag picks the branch; ν and the method's steps are written only when
  // second order enters.
  if (!d.secondOrder) {
    blocks.push_back(Paragraph{"λ = " + N(d.lambda) + " ≤ λ1 = " + N(d.lambda1) +
                                   ": sem efeitos locais de 2ª ordem na direção " + a + ".",
                               TextStyle::Strong, false});
  } else {
    blocks.push_back(Paragraph{"λ = " + N(d.lambda) + " > λ1 = " + N(d.lambda1) +
                                   ": os efeitos locais de 2ª ordem entram na direção " + a + ".",
                               TextStyle::Strong, false});
    // Nd is in kN and Ac in cm², so fcd is shown in kN/cm² to keep ν dimensionless.
    const double Ac = nbr::AreaOf(column.section);
    const double fcd = column.materials.concrete.fcd;
    blocks.push_back(Line("ν = Nd/(Ac·fcd) = " + N(Nd) + "/(" + N(Ac) + "·" + N(fcd) +
                          ") = " + N(d.nu) + " (fcd em kN/cm²)."));
    AddSecondOrder(blocks, d, method, a, Nd, format);
  }
  // The minimum envelope's semi-axis.
  std::string envelope = "Envoltória mínima (11.3.3.4.3, 15.3.2): M" + a + ",mín,tot = M1d,min";
  // With the core's minSecondOrder, the envelope reads M1d,min plus that M2d; otherwise M1d,min
  // alone. Either way, the total printed is the core's minTotal.
  if (d.minSecondOrder) {
    envelope += " + M2d com M1d,A = M1d,min e αb = 1 (λ = " + N(d.lambda) + " > " +
                N(nbr::kLambda1Lowest) + ") = " + N(d.M1dMin) + " + " + N(*d.minSecondOrder) +
                " = ";
  } else {
    envelope += " (λ = " + N(d.lambda) + " ≤ " + N(nbr::kLambda1Lowest) + ") = ";
  }
  blocks.push_back(Line(envelope + Amount(d.minTotal, "kN·cm", format) + "."));
  return blocks;
}

Table SituationsTable(const nbr::MemberResult& result, const modRun::NumberFormat& format) {
  Table table{{"situação", "Mx (kN·cm)", "My (kN·cm)", "utilização", "resultado"},
              {Align::Left, Align::Right, Align::Right, Align::Right, Align::Left},
              {}};
  // Rows follow the order of result.situations.
  for (const nbr::SituationResult& s : result.situations) {
    std::string name(nbr::SituationName(s.kind));
    if (s.kind == nbr::SituationKind::MinimumEnvelope) name += " (ponto que governa)";
    // An unchecked situation shows dashes and the reason in Normal style, so it is not marked as a
    // failure.
    if (!s.checked) {
      table.rows.push_back(
          {{name, "—", "—", "—", "não verificada: sem 2ª ordem nem cargas transversais"},
           RowStyle::Normal});
      continue;
    }
    // Holding needs a utilisation of at most 1; a checked situation without one reads "não
    // atendida". A utilisation of 1.0004 fails, and its rounded-up reading is 1,001.
    const bool holds = s.utilisation && *s.utilisation <= 1;
    // Failure styling outranks Strong, so a governing situation that fails is shown in red, not
    // bold.
    const bool governs = result.utilisation && result.governing == s.kind;
    table.rows.push_back(
        {{name + (governs ? " — governa" : ""), Number(s.demand.Mx, format),
          Number(s.demand.My, format), s.utilisation ? Utilisation(*s.utilisation, format) : "—",
          holds ? "atendida" : "não atendida"},
         !holds    ? RowStyle::Failure
         : governs ? RowStyle::Strong
                   : RowStyle::Normal});
  }
  return table;
}

}  // namespace memorial
