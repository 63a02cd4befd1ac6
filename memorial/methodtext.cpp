/*
 * Writes the memorial's method chapter as paragraphs of fixed Portuguese text citing NBR 6118
 * clauses. Numbers inside the text are passed through the document's number format.
 * MemberMethodBlocks serves a column treated as a member, with slenderness, situations and the
 * chosen second-order method. MethodBlocks serves a section alone and says second-order effects
 * must already be in the moments. Both take the section, failure-plane, detailing and search texts
 * from shared helpers, add the search text only for a design, and close with a Note paragraph on
 * what the calculation leaves out.
 */
#include "memorial/methodtext.h"

#include <string>

#include "memorial/formulas.h"
#include "memorial/quantities.h"

namespace memorial {

namespace {

// Fixed text shared by both lists: how the bars are laid out and which height resists each moment.
std::string SectionText() {
  return "Seção retangular hx × hy com barras iguais de uma bitola: nx em cada face de "
         "comprimento hx e ny em cada face de comprimento hy, cantos incluídos, com os eixos a d' "
         "das faces. O momento Mx = Nd·ex comprime uma face de comprimento hy e é resistido na "
         "altura hx; My, o da direção y, na altura hy (flexão oblíqua quando há os dois).";
}

// Shared by both lists. MemberMethodBlocks appends it to the limit-state item, while MethodBlocks
// gives it an item of its own.
std::string PlaneText() {
  return "O plano de ruína é aquele em que a força resistente NRd iguala a força de cálculo, "
         "achado pela raiz exata de NRd, que nunca diminui ao longo do caminho dos polos; em "
         "flexão oblíqua (17.2.5), o plano cuja direção dá o momento resistente (MRx, MRy) na "
         "direção do momento de cálculo, e a utilização é |M|/|MR|; a interação aproximada de "
         "17.2.5.2, quando pedida, usa os momentos resistentes de cada direção sozinha. O "
         "concreto comprimido é integrado na seção bruta: a área que as barras comprimidas "
         "ocupam não é descontada, o que, com ρ perto de 2 %, dá MRd cerca de 2 % maior do que "
         "descontando-a.";
}

std::string DetailingText(const modRun::NumberFormat& format) {
  const auto N = [&](double value) { return Number(value, format); };
  // Only the 1.2 factor on dmax goes through Number, so it follows the document's number format;
  // the other factors are literal text.
  return "Detalhamento, cada regra decide o veredito: φ ≥ 10 mm e φ ≤ bmin/8 (18.4.2.1); em "
         "cada face, espaçamento livre ≥ máx(2 cm; φ; " +
         N(1.2) +
         "·dmax) e entre eixos ≤ "
         "mín(2·bmin; 40 cm) (18.4.2.2); as barras dentro do concreto e os cobrimentos (7.4.7); "
         "estribos φt ≥ máx(5 mm; φ/4) espaçados de no máximo mín(20 cm; bmin; 12·φ) (18.4.3); "
         "grampos nas barras que o estribo não protege contra a flambagem (18.2.4).";
}

// Both lists add this text only for a design.
std::string SearchText() {
  return "Dimensionamento: entre todos os arranjos nx×ny e bitolas comerciais (NBR 7480) que "
         "atendem ao detalhamento, com As,min ≤ As ≤ As,max, do menor custo As + k·n ao maior, "
         "o primeiro que passa em todas as verificações.";
}

}  // namespace

std::vector<Block> MemberMethodBlocks(Task task, nbr::StressBlock block,
                                      nbr::SecondOrderMethod method,
                                      const modRun::NumberFormat& format) {
  const auto N = [&](double value) { return Number(value, format); };
  // Every item is a Body paragraph with the flag set true; only the closing note is built
  // differently.
  const auto item = [](std::string text) {
    return Paragraph{std::move(text), TextStyle::Body, true};
  };
  std::vector<Block> blocks;
  blocks.push_back(item(SectionText()));
  // The stress-block choice picks the concrete wording: the rectangular block carries the 0.9
  // reduction on inclined planes, while the parabola-rectangle cites only its clause.
  blocks.push_back(item(
      "Estado-limite último com os domínios de deformação de 17.2.2, concreto com o diagrama " +
      std::string(block == nbr::StressBlock::Rectangular
                      ? "retangular (" + N(0.9) + "·αc·fcd nos planos inclinados, 17.2.2 e)"
                      : "parábola-retângulo (8.2.10.1)") +
      ", aço elastoplástico perfeito (8.3.6). " + PlaneText()));
  blocks.push_back(
      item("Esbeltez em cada direção λ = le·√12/h (15.8.2); acima de 90 os "
           "métodos aproximados não valem e o pilar é recusado (15.8.3.3)."));
  blocks.push_back(item("Esbeltez limite λ1 = (" + Lambda1Numerator("e1", "h", format) +
                        ")/αb, entre 35 e 90, com αb dos momentos de 1ª ordem nas pontas "
                        "(15.8.2); sem efeitos locais de 2ª ordem quando λ ≤ λ1."));
  // The method picks the formula. Curvature gets the approximate-curvature text with the curvature
  // formula; any other value gets the κ stiffness text.
  blocks.push_back(item(
      method == nbr::SecondOrderMethod::Curvature
          ? "Efeitos locais de 2ª ordem pelo método da curvatura aproximada (15.8.3.3.2): "
            "Md,tot = αb·M1d,A* + Nd·le²/10·(1/r) ≥ M1d,A*, com 1/r = " +
                CurvatureFormula(format) + "."
          : "Efeitos locais de 2ª ordem pelo método da rigidez κ aproximada (15.8.3.3.3): "
            "Md,tot = αb·M1d,A*/(1 − λ²/(120·κ/ν)) ≥ M1d,A*, com κ = 32·(1 + 5·Md,tot/(h·Nd))·ν, "
            "resolvido exatamente (raiz positiva de uma equação do 2º grau)."));
  blocks.push_back(
      item("Situações verificadas, cada uma em flexão oblíqua à força de cálculo: topo, base, "
           "intermediária (quando há 2ª ordem ou cargas transversais) e a envoltória mínima "
           "(Mx/Mx,mín,tot)² + (My/My,mín,tot)² = 1 (11.3.3.4.3, 15.3.2), com M1d,min = " +
           MinimumMomentFormula("Nd", "h", format) +
           " acrescido da 2ª ordem da direção quando λ > 35."));
  blocks.push_back(
      item("Menor dimensão (13.2.3): abaixo de 19 cm os esforços são multiplicados "
           "por γn = " +
           GammaNFormula(format) + "."));
  blocks.push_back(
      item("Armadura longitudinal (17.3.5.3): As,min = " + MinimumSteelFormula("Nd", format) +
           "; As,max = 4 % de Ac, a metade dos 8 % "
           "da norma, que incluem as regiões de emenda."));
  blocks.push_back(item(DetailingText(format)));
  if (task == Task::Design) blocks.push_back(item(SearchText()));
  // A Note paragraph, outside the list, stating that global second-order effects must already be
  // in the first-order moments given.
  blocks.push_back(
      Paragraph{"Não fazem parte deste cálculo os efeitos globais de 2ª ordem da "
                "estrutura, que devem estar nos momentos de 1ª ordem informados, "
                "nem as verificações em serviço.",
                TextStyle::Note, false});
  return blocks;
}

// The list for a section checked without member data. It names the poles and writes the diagram's
// stress formula in full, and it has no slenderness or second-order items. Its note says
// second-order effects must already be in the moments.
std::vector<Block> MethodBlocks(Task task, nbr::StressBlock block,
                                const modRun::NumberFormat& format) {
  const auto N = [&](double value) { return Number(value, format); };
  const auto item = [](std::string text) {
    return Paragraph{std::move(text), TextStyle::Body, true};
  };
  std::vector<Block> blocks;
  blocks.push_back(item(SectionText()));
  // For the parabola-rectangle, 0.85 goes through Number twice: once in the stress formula and
  // once in the plateau.
  blocks.push_back(item(
      "Estado-limite último com os domínios de deformação e os polos A, B e C de 17.2.2; "
      "concreto sem resistência à tração, com o diagrama " +
      std::string(block == nbr::StressBlock::Rectangular
                      ? "retangular simplificado: αc·fcd na altura λ·x (17.2.2)"
                      : "parábola-retângulo: " + N(0.85) + "·fcd·[1 − (1 − εc/εc2)^n] até εc2 e " +
                            N(0.85) + "·fcd até εcu (8.2.10.1)") +
      "; aço elastoplástico perfeito, igual na tração e na compressão (8.3.6). Com o diagrama "
      "retangular, nos planos de deformação inclinados a tensão é " +
      N(0.9) +
      "·αc·fcd "
      "(17.2.2 e)."));
  blocks.push_back(item(PlaneText()));
  blocks.push_back(
      item("Menor dimensão (13.2.3): abaixo de 19 cm os esforços são multiplicados por γn = " +
           GammaNFormula(format) +
           "; seções com menor dimensão abaixo de 14 cm ou área "
           "abaixo de 360 cm² não são admitidas."));
  // Unlike the member list, this states that a section without My is checked in x only, with
  // Md,cálc = max(|Mx|; M1d,min).
  blocks.push_back(item("Momento mínimo de primeira ordem (11.3.3.4.3): M1d,min = " +
                        MinimumMomentFormula("Nd", "h", format) +
                        ", h em cm, em cada direção. Sem My só a direção "
                        "x é verificada, com Md,cálc = max(|Mx|; M1d,min); com My, a envoltória "
                        "(Mx/M1d,min,x)² + (My/M1d,min,y)² = 1 deve caber no contorno "
                        "resistente."));
  blocks.push_back(
      item("Armadura longitudinal (17.3.5.3): As,min = " + MinimumSteelFormula("Nd", format) +
           "; As,max = 4 % de Ac. A norma admite 8 % de Ac contando as regiões de emenda; "
           "adota-se a metade fora delas, para que a seção com as emendas ainda atenda."));
  blocks.push_back(item(DetailingText(format)));
  // As in the member list, the search text is added only for a design.
  if (task == Task::Design) blocks.push_back(item(SearchText()));
  blocks.push_back(Paragraph{
      "Não fazem parte deste cálculo os efeitos de segunda ordem (seção 15 da norma), que "
      "devem estar incluídos nos momentos quando necessários (o cálculo do pilar os inclui), "
      "nem as verificações em serviço.",
      TextStyle::Note, false});
  return blocks;
}

}  // namespace memorial
