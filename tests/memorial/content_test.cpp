// What the memorial says, through its text lines: the same content the PDF shows,
// without layout.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/formatreadable.h"
#include "memorial/memorial.h"
#include "memorial/sectioncontent.h"
#include "nbr/nbr.h"
#include "tests/memorial/samplesections.h"

namespace {

using memorialtest::kComma;
using memorialtest::kPoint;

using memorialtest::HasLine;
using memorialtest::HasText;
using memorialtest::Lines;

// The index of the first line that is `line`; lines.size() when none is.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  // Subtracting begin() turns the iterator from std::find into a position, so a missing line
  // yields lines.size(); callers test for that with ASSERT_LT before trusting the index, and only
  // the first of repeated lines is ever found.
  return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

// A utilisation as the memorial rounds it, with a decimal comma.
// A utilisation as the tool's table writes it: rounded up to 0,001, so a failing one never
// reads 1,000.
std::string ThreeDecimalsUp(double value) {
  // Zero-initialised, so the buffer holds a terminated string even before snprintf writes; 32
  // chars is ample for a utilisation near 1.
  std::array<char, 32> text{};
  // Rounding up to thousandths first leaves printf nothing to round, so a failing value cannot
  // print as 1.000: 1.0002 → ceil(1000.2) = 1001 → "1.001", and 0.72341 → 724 → "0.724".
  std::snprintf(text.data(), text.size(), "%.3f", std::ceil(value * 1000) / 1000);
  std::string result(text.data());
  // The comma is put in by hand, independent of the process locale, so the expected text matches
  // the pt_BR notation the memorial uses.
  std::replace(result.begin(), result.end(), '.', ',');
  return result;
}

// std::get throws std::bad_variant_access unless the section holds a column answer that is a
// check, so this is called only on check sections; the reference points into the section, which
// must stay alive while it is used.
const nbr::CheckResult& CheckOf(const memorial::MemorialSection& section) {
  return std::get<nbr::CheckResult>(std::get<nbr::ColumnAnswer>(section.result));
}

// Rendering the same list twice, a refused section included, must give identical lines: the
// memorial text depends on its inputs alone.
TEST(MemorialLines, SameInputsGiveSameLines) {
  const std::vector sections{memorialtest::C25Check(), memorialtest::C25Design(),
                             memorialtest::C70ParabolaCheck(), memorialtest::RefusedSection()};
  EXPECT_EQ(Lines(sections), Lines(sections));
}

TEST(MemorialLines, HeaderNamesTheSectionTheAuthorTheDateAndTheProgram) {
  const std::vector<std::string> lines = Lines({memorialtest::C25Check()});
  // Guards the four indexed reads below, which would otherwise run past the end of a short result.
  ASSERT_GE(lines.size(), 4u);
  // The document's title beside the section's.
  EXPECT_EQ(lines[0], "Pilares do edifício Aurora – Pilar P1 – térreo");
  EXPECT_EQ(lines[1], "talpex24 1.0.0");
  EXPECT_EQ(lines[2], "Responsável: Eng. Joana Silva");
  EXPECT_EQ(lines[3], "13/12/2026");
}

// The section is a factory pointer, so each parameterised run builds its own section; headings
// lists the item titles in the order they must appear.
struct OrderCase {
  const char* name;
  memorial::MemorialSection (*section)();
  std::vector<std::string> headings;
};

class ContentOrder : public testing::TestWithParam<OrderCase> {};

// The items of a section's memorial come in the order an engineer reads them.
TEST_P(ContentOrder, HeadingsInOrder) {
  const std::vector<std::string> lines = Lines({GetParam().section()});
  std::size_t previous = 0;
  for (const std::string& heading : GetParam().headings) {
    const std::size_t at = IndexOf(lines, heading);
    // A missing heading comes back as lines.size(); stopping here keeps that sentinel from being
    // compared as a position.
    ASSERT_LT(at, lines.size()) << heading;
    // Strictly greater: two headings on the same line, or one out of order, both fail.
    EXPECT_GT(at, previous) << heading;
    previous = at;
  }
}

// Design adds "Dimensionamento da armadura" after the method, shifting every later number by one;
// refusals carry only the data and the conclusion; the member memorial adds one second-order item
// per direction and the design situations.
const OrderCase kOrderCases[] = {
    {"Check",
     memorialtest::C25Check,
     {"Memorial de cálculo – verificação", "1 Seção transversal", "2 Materiais",
      "3 Esforços de cálculo e limites da armadura", "4 Método", "5 Plano de deformação na ruína",
      "6 Verificações", "7 Avisos", "8 Curva de interação N–M", "9 Contorno Mx–My",
      "10 Conclusão"}},
    {"Design",
     memorialtest::C25Design,
     {"Memorial de cálculo – dimensionamento", "1 Seção transversal", "2 Materiais",
      "3 Esforços de cálculo e limites da armadura", "4 Método", "5 Dimensionamento da armadura",
      "6 Plano de deformação na ruína", "7 Verificações", "8 Avisos", "9 Curva de interação N–M",
      "10 Contorno Mx–My", "11 Conclusão"}},
    {"Refusal",
     memorialtest::RefusedSection,
     {"Memorial de cálculo – seção não calculada", "1 Dados informados", "2 Conclusão"}},
    {"MemberDesign",
     memorialtest::AnchorDesign,
     {"Memorial de cálculo – dimensionamento do pilar", "1 Seção transversal", "2 Materiais",
      "3 Esforços de cálculo e comprimentos", "4 Método", "5 Dimensionamento da armadura",
      "6 Efeitos de segunda ordem – direção x", "7 Efeitos de segunda ordem – direção y",
      "8 Situações de cálculo", "9 Contorno Mx–My", "10 Verificações", "11 Avisos e detalhes",
      "12 Conclusão"}},
    {"MemberRefusal",
     memorialtest::RefusedMember,
     {"Memorial de cálculo – pilar não calculado", "1 Dados informados", "2 Conclusão"}},
};

// The param name becomes the test name, so each name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Sections, ContentOrder, testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Expected renderings of the same four material values in one notation; only the decimal separator
// differs between cases.
struct FormatCase {
  const char* name;
  modRun::NumberFormat format;
  const char* fcd;     // 25 / 1.4 = 17.857… MPa
  const char* fyd;     // 500 / 1.15 = 434.78… MPa
  const char* eyd;     // 43.478 / 21000 = 2.0704… ‰
  const char* gammaC;  // 1.4
};

class NumberFormats : public testing::TestWithParam<FormatCase> {};

// Numbers in the user's notation: a comma under pt_BR, a point under C.
TEST_P(NumberFormats, NumbersAreWrittenInTheUsersNotation) {
  const FormatCase& c = GetParam();
  // Kept as a local so that the reference CheckOf returns below stays valid.
  const memorial::MemorialSection section = memorialtest::C25Check();
  const std::vector<std::string> lines = Lines({section}, c.format);
  EXPECT_TRUE(HasLine(lines, std::string("fcd = fck/γc | ") + c.fcd + " MPa | calculado"));
  EXPECT_TRUE(HasLine(lines, std::string("fyd = fyk/γs | ") + c.fyd + " MPa | calculado"));
  EXPECT_TRUE(HasLine(lines, std::string("εyd = fyd/Es | ") + c.eyd + " ‰ | início do escoamento"));
  EXPECT_TRUE(HasLine(lines, std::string("γc | ") + c.gammaC + " | padrão (12.4.1)"));
  // hy, hx, Nd and Mx as typed.
  EXPECT_TRUE(HasLine(lines, "hy = 20 cm"));
  EXPECT_TRUE(HasLine(lines, "hx = 50 cm"));
  EXPECT_TRUE(HasLine(lines, "Nd | 700 kN | força normal de cálculo, compressão"));
  EXPECT_TRUE(HasLine(lines, "Mx | 9000 kN·cm | momento de cálculo informado"));
  // Floored and converted through long long, the capacity prints with std::to_string, which uses
  // no separator, so one expected string serves both notations.
  const double MRd = CheckOf(section).capacity->MRd;
  // Whole kN·cm rounded down, in any notation.
  EXPECT_TRUE(HasText(
      lines, "MRd = " + std::to_string(static_cast<long long>(std::floor(MRd))) + " kN·cm"));
}

// fcd 17.857 shows two decimals as 17,86 and fyd 434.78 one decimal as 434,8; the C case expects
// the same digits with a point.
const FormatCase kFormatCases[] = {
    {"ptBR", kComma, "17,86", "434,8", "2,07", "1,4"},
    {"C", kPoint, "17.86", "434.8", "2.07", "1.4"},
};

INSTANTIATE_TEST_SUITE_P(Formats, NumberFormats, testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MemorialLines, CheckShowsTheStrainPlaneAndItsForces) {
  const memorial::MemorialSection section = memorialtest::C25Check();
  const nbr::PlaneResistance& r = *CheckOf(section).capacity;
  const std::vector<std::string> lines = Lines({section});
  // Every expected number is formatted by the same helper as the memorial, so the test pins the
  // layout of each row rather than the rounding.
  const auto readable = [](double v) { return modRun::FormatReadable(v, kComma); };
  // Domains 3 and 4 turn about pivot B: the top fibre at εcu = 3.5 ‰ for fck ≤ 50.
  ASSERT_TRUE(r.domain == nbr::Domain::Three || r.domain == nbr::Domain::Four);
  EXPECT_TRUE(HasText(lines, "Domínio " + std::string(nbr::DomainCode(r.domain)) + " (17.2.2)"));
  EXPECT_TRUE(HasLine(lines, "3,5 ‰ (borda mais comprimida)"));
  // The bars' rows: depth, strain in ‰, stress in MPa, force, lever and moment.
  const nbr::RowState& top = r.rows.front();
  const nbr::RowState& bottom = r.rows.back();
  // 1000·strain gives ‰ and 10·stress turns kN/cm² into MPa, since 1 kN/cm² = 10 MPa.
  EXPECT_TRUE(HasLine(lines, "2 barras | 5 | " + readable(1000 * top.strain) + " | " +
                                 readable(10 * top.stress) + " | " + readable(top.force) +
                                 " | 20 | " + readable(top.force * 20)));
  EXPECT_TRUE(HasLine(lines, "2 barras | 45 | " + readable(1000 * bottom.strain) + " | " +
                                 readable(10 * bottom.stress) + " | " + readable(bottom.force) +
                                 " | -20 | " + readable(bottom.force * -20)));
  // A capacity reads in whole kN·cm rounded down, as in the tool's table.
  const std::string capacity = std::to_string(static_cast<long long>(std::floor(r.MRd)));
  // NRd equals Nd = 700: the failure plane is the one whose axial resistance balances the applied
  // force.
  EXPECT_TRUE(HasLine(lines, "total |  |  |  | NRd = 700 |  | MRd = " + capacity));
  // The utilisation is rounded up with ThreeDecimalsUp, while the capacity beside it is floored,
  // so neither rounding makes the section look stronger than it is.
  EXPECT_TRUE(HasLine(lines, "Utilização: Md,cálc/MRd = 9000/" + capacity + " = " +
                                 ThreeDecimalsUp(9000 / r.MRd) + "."));
}

TEST(MemorialLines, ForcesWithTheMinimumMomentAndTheSteelLimits) {
  const std::vector<std::string> lines = Lines({memorialtest::C25Check()});
  // M1d,min = 700·(1.5 + 0.03·50) = 2100 kN·cm, below |Md| = 9000.
  EXPECT_TRUE(HasText(lines, "M1d,min,x | 2100 kN·cm"));
  EXPECT_TRUE(HasText(lines, "Md,cálc | 9000 kN·cm"));
  // hy = 20 cm is at or above 19 cm, so no enlargement factor applies and γn reads 1.
  EXPECT_TRUE(HasText(lines, "γn | 1 | bmin ≥ 19 cm (13.2.3)"));
  // As,min = max(0.15·700/43.48 = 2.415, 0.004·1000 = 4); As,max = 0.04·1000 = 40.
  EXPECT_TRUE(HasText(lines, "As,min | 4 cm²"));
  EXPECT_TRUE(HasText(lines, "As,max | 40 cm² | 4 % de Ac fora das emendas (17.3.5.3.2)"));
}

TEST(MemorialLines, SmallSectionsMultiplyTheForcesByGammaN) {
  nbr::ColumnInput input = memorialtest::Column();
  input.hy = 15;  // γn = 1.95 − 0.05·15 = 1.2
  const std::vector<std::string> lines =
      Lines({memorialtest::CheckSection("Pilar estreito", input, 2)});
  EXPECT_TRUE(HasText(lines, "γn | 1,2 | 1,95 − 0,05·bmin, bmin < 19 cm (13.2.3)"));
  EXPECT_TRUE(HasText(lines, "γn·Nd | 840 kN"));       // 1.2 · 700
  EXPECT_TRUE(HasText(lines, "γn·Mx | 10800 kN·cm"));  // 1.2 · 9000
  // The resistance limit is checked against the enlarged force, 840 kN, not the typed 700 kN.
  EXPECT_TRUE(HasText(lines, "γn·Nd ≤ NRd,max (17.2) | 840 kN"));
}

TEST(MemorialLines, MethodNamesTheItemsOfTheStandard) {
  const std::vector<std::string> lines = Lines({memorialtest::C25Check()});
  for (const char* item :
       {"8.2.10.1", "17.2.2", "11.3.3.4.3", "13.2.3", "17.3.5.3", "18.4.2.1", "18.4.2.2"}) {
    // Streaming the item names the one missing when the loop fails.
    EXPECT_TRUE(HasText(lines, item)) << item;
  }
  EXPECT_TRUE(HasText(lines,
                      "As,max = 4 % de Ac. A norma admite 8 % de Ac contando as regiões de "
                      "emenda"));
}

TEST(MemorialLines, ParabolaRectangleIsNamedWithItsClassParameters) {
  const std::vector<std::string> lines = Lines({memorialtest::C70ParabolaCheck()});
  // C70 (8.2.10.1): εcu = 2.6 + 35·(0.2)^4 = 2.656 ‰; n = 1.4 + 23.4·0.2^4 = 1.43744;
  // λ = 0.8 − 20/400 = 0.75; αc = 0.85·(1 − 20/200) = 0.765;
  // εc2 = 2 + 0.085·20^0.53 = 2 + 0.085·4.8928 = 2.4159 ‰.
  EXPECT_TRUE(HasLine(lines, "concreto | C70 | classe de resistência"));
  EXPECT_TRUE(HasLine(lines, "εcu | 2,656 ‰ | deformação última (8.2.10.1)"));
  // 1.43744 shows as 1,437 and 2.4159 ‰ as 2,416: three decimals, rounded to nearest.
  EXPECT_TRUE(HasLine(lines, "n | 1,437 | expoente da parábola (8.2.10.1)"));
  EXPECT_TRUE(HasLine(lines, "λ | 0,75 | altura do bloco λ·x (17.2.2)"));
  EXPECT_TRUE(HasLine(lines, "αc | 0,765 | tensão do bloco αc·fcd (17.2.2)"));
  EXPECT_TRUE(HasLine(lines, "εc2 | 2,416 ‰ | início do patamar (8.2.10.1)"));
  EXPECT_TRUE(HasLine(lines, "diagrama | parábola-retângulo | escolhido"));
}

struct RulesCase {
  const char* name;
  memorial::MemorialSection (*section)();
  std::vector<std::string> rows;
};

// Each row is a full line with four fields separated by "|": the rule with its item, the value,
// the limit and whether it is met.
class Rules : public testing::TestWithParam<RulesCase> {};

TEST_P(Rules, EveryRuleWithValueLimitAndSituation) {
  const memorial::MemorialSection section = GetParam().section();
  const std::vector<std::string> lines = Lines({section});
  for (const std::string& row : GetParam().rows) EXPECT_TRUE(HasLine(lines, row)) << row;
}

// As = 4·0.5 = 2 cm² against As,min = 4 cm²; φ = √(4·0.5/π) = 7.979 mm against 10 mm.
const RulesCase kRulesCases[] = {
    {"Holds",
     memorialtest::C25Check,
     {"As ≥ As,min (17.3.5.3.1) | 8 cm² | 4 cm² | atendida",
      "As ≤ As,max (17.3.5.3.2) | 8 cm² | 40 cm² | atendida",
      "φ ≥ 10 mm (18.4.2.1) | 15,96 mm | 10 mm | atendida",
      "φ ≤ bmin/8 (18.4.2.1) | 15,96 mm | 25 mm | atendida",
      // Axis spacings hx − 2·d' = 40 cm and hy − 2·d' = 10 cm against min(2·20; 40) = 40 cm;
      // clear spacing 40 − 1,596 = 38,4 cm against max(2; 1,596; 1,2·1,9 = 2,28) cm.
      "espaçamento entre eixos ao longo de hx ≤ mín(2·bmin; 40 cm) (18.4.2.2) | 40 cm | 40 cm | "
      "atendida",
      "espaçamento entre eixos ao longo de hy ≤ mín(2·bmin; 40 cm) (18.4.2.2) | 10 cm | 40 cm | "
      "atendida",
      "espaçamento livre ao longo de hx ≥ máx(2 cm; φ; 1,2·dmax) (18.4.2.2) | 38,4 cm | 2,28 cm | "
      "atendida"}},
    {"Fails",
     memorialtest::FailingCheck,
     {"As ≥ As,min (17.3.5.3.1) | 2 cm² | 4 cm² | não atendida",
      "φ ≥ 10 mm (18.4.2.1) | 7,979 mm | 10 mm | não atendida"}},
};

// Names the two cases Holds and Fails in the test output.
INSTANTIATE_TEST_SUITE_P(Checks, Rules, testing::ValuesIn(kRulesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MemorialLines, MomentRuleComparesWithTheCoresMRd) {
  for (const auto& section : {memorialtest::C25Check(), memorialtest::FailingCheck()}) {
    const nbr::CheckResult& check = CheckOf(section);
    // Held only when a utilisation exists and is at most 1; a check with no utilisation counts as
    // not met.
    const bool holds = check.utilisation && *check.utilisation <= 1;
    // Unlike the capacity row, this row writes MRd with FormatReadable rather than floored, and Mx
    // as typed.
    EXPECT_TRUE(HasLine(Lines({section}), "Md,cálc ≤ MRd (17.2) | " +
                                              modRun::FormatReadable(section.input.Mx, kComma) +
                                              " kN·cm | " +
                                              modRun::FormatReadable(check.capacity->MRd, kComma) +
                                              " kN·cm | " + (holds ? "atendida" : "não atendida")))
        << section.title;
  }
}

struct VerdictCase {
  const char* name;
  memorial::MemorialSection (*section)();
  const char* verdict;             // how the conclusion starts
  std::vector<std::string> names;  // what it must name
};

class Verdicts : public testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, ConclusionIsOneSentenceNamingWhatFails) {
  const VerdictCase& c = GetParam();
  const std::vector<std::string> lines = Lines({c.section()});
  // The first line ending in "Conclusão" is the numbered heading; the verdict is the single line
  // after it.
  const std::size_t conclusion = static_cast<std::size_t>(
      std::find_if(lines.begin(), lines.end(),
                   [](const std::string& l) { return l.ends_with("Conclusão"); }) -
      lines.begin());
  // With no heading, conclusion equals lines.size(), so this also fails rather than reading past
  // the end.
  ASSERT_LT(conclusion + 1, lines.size());
  const std::string& verdict = lines[conclusion + 1];
  EXPECT_TRUE(verdict.starts_with(c.verdict)) << verdict;
  // The verdict must be one sentence closed by a period, even when it lists several failures.
  EXPECT_TRUE(verdict.ends_with(".")) << verdict;
  for (const std::string& name : c.names) EXPECT_NE(verdict.find(name), std::string::npos) << name;
}

// A passing check names nothing, so its names list is empty and only the sentence's start is
// compared.
const VerdictCase kVerdictCases[] = {
    {"CheckHolds",
     memorialtest::C25Check,
     "A seção atende a todas as verificações da NBR 6118:2014.",
     {}},
    {"CheckFails",
     memorialtest::FailingCheck,
     "A seção NÃO atende: ",
     {"Md,cálc = 20000 kN·cm excede MRd", "As = 2 cm² abaixo de As,min = 4 cm²"}},
    // As,min = 0,004·1000 = 4 cm² governs; 4 φ 10 give 3,14 cm², too little; 4 φ 12,5 give
    // 4,909 cm² at a cost of 4,909 + 0,5·4 = 6,909, less than 6 φ 10 (4,712 + 0,5·6 = 7,712).
    // The concrete alone carries Nd = 700 kN at Md = 9000: a block 700/(0,85·1,786·20) =
    // 23,06 cm deep resists 700·(25 − 11,53) = 9429 kN·cm; so As,calc is As,min = 4,00 cm².
    {"Design",
     memorialtest::C25Design,
     "Armadura adotada: 4 φ 12,5 mm (As,ef = 4,909 cm²; As,calc = 4,00 cm²)",
     {"com ela a seção atende a todas as verificações da NBR 6118:2014."}},
    {"Refusal",
     memorialtest::RefusedSection,
     "A seção não pôde ser calculada: ",
     {"d' = 45 cm deve ser menor que a metade do menor lado, 10 cm"}},
};

INSTANTIATE_TEST_SUITE_P(Sections, Verdicts, testing::ValuesIn(kVerdictCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MemorialLines, DesignShowsTheRequiredAreaAndTheChosenBars) {
  const memorial::MemorialSection section = memorialtest::C25Design();
  const nbr::DesignResult& design =
      std::get<nbr::DesignResult>(std::get<nbr::ColumnAnswer>(section.result));
  // bars is optional; dereferencing it below needs this check to stop the test first.
  ASSERT_TRUE(design.bars);
  const std::vector<std::string> lines = Lines({section});
  const auto readable = [](double v) { return modRun::FormatReadable(v, kComma); };
  const int n = design.bars->count;
  const std::string bars = std::to_string(n) + " φ " + readable(design.bars->diameterMm) + " mm";
  const std::string layout =
      std::to_string(design.bars->layout.nx) + "×" + std::to_string(design.bars->layout.ny);
  // As,ef is bar count times single-bar area; As,calc is written out fixed as 4,00 because As,min
  // governs this design.
  EXPECT_TRUE(HasLine(
      lines, "Armadura adotada: " + bars + " (arranjo " + layout + "); As1 = " +
                 readable(design.bars->As1) + " cm²; As,ef = " + readable(n * design.bars->As1) +
                 " cm²; As,calc = 4,00 cm²; ρ = " + readable(design.bars->rho) + " %."));
  EXPECT_TRUE(HasLine(lines, "barras: " + bars));
}

TEST(MemorialLines, ChartMarksTheDemandAndTheCapacityBesideIt) {
  const memorial::MemorialSection section = memorialtest::C25Check();
  const nbr::CheckResult& check = CheckOf(section);
  const memorial::Part part = memorial::SectionPart(section, memorialtest::Header(), 0, 1);
  const memorial::ChartFigure* chart = nullptr;
  // The loop keeps the last chart block found; the assertion below needs at least one.
  for (const memorial::Block& block : part.blocks) {
    if (const auto* figure = std::get_if<memorial::ChartFigure>(&block)) chart = figure;
  }
  ASSERT_NE(chart, nullptr);
  ASSERT_TRUE(chart->chart.design);
  // The demand: Nd and Md,cálc, as the design dialog marks it.
  EXPECT_EQ(chart->chart.design->Nd, 700);
  // The demand point keeps its moment in the field named MRd, filled with Md,cálc; the values are
  // compared exactly, so the chart must carry them unrounded.
  EXPECT_EQ(chart->chart.design->MRd, check.column.MdDesign);
  EXPECT_EQ(
      chart->chart.design->label,
      "Nd = 700 kN; Md,cálc = " + modRun::FormatReadable(check.column.MdDesign, kComma) + " kN·cm");
  // The capacity beside it, at the same force.
  ASSERT_TRUE(chart->chart.capacity);
  EXPECT_EQ(chart->chart.capacity->Nd, 700);
  // The capacity marker sits at the same force, 700 kN, with the core's own MRd.
  EXPECT_EQ(chart->chart.capacity->MRd, check.capacity->MRd);
  EXPECT_EQ(chart->chart.capacity->label,
            "MRd = " + modRun::FormatReadable(check.capacity->MRd, kComma) + " kN·cm");
  // A single N–M curve is expected, and it must have something to draw.
  ASSERT_EQ(chart->chart.curves.size(), 1u);
  EXPECT_FALSE(chart->chart.curves.front().segments.empty());
}

// A rule a hair short never reads as met in its own row: As,min = 0,4 % of 20 × 50 cm =
// 4 cm² (0,15·700/43,48 = 2,42 cm² is less), and four bars of 0,99999999 cm² give
// 3,99999996 cm².
TEST(MemorialLines, RuleRowsWriteTheValueApartFromTheLimit) {
  const std::vector<std::string> lines =
      Lines({memorialtest::CheckSection("Pilar P9", memorialtest::Column(), 0.99999999)});
  // The value is written with all its digits, 3,99999996, not rounded to 4, so a row that fails
  // never reads as equal to its limit.
  EXPECT_TRUE(HasLine(lines, "As ≥ As,min (17.3.5.3.1) | 3,99999996 cm² | 4 cm² | não atendida"));
}

TEST(MemorialLines, SeveralSectionsStartWithTheirListing) {
  const std::vector<std::string> lines =
      Lines({memorialtest::C25Check(), memorialtest::C25Design(), memorialtest::RefusedSection()});
  ASSERT_FALSE(lines.empty());
  // With several sections the first line is the document title alone, without any section's name.
  EXPECT_EQ(lines.front(), "Pilares do edifício Aurora");
  const std::size_t listing = IndexOf(lines, "Memorial de cálculo – lista das seções");
  EXPECT_LT(listing, IndexOf(lines, "Seção 1 de 3: Pilar P1 – térreo"));
  // The tally counts the refused section apart from those that fail, giving 2, 0 and 1 for these
  // three inputs.
  EXPECT_TRUE(HasLine(lines, "Atendem: 2; não atendem: 0; recusadas: 1."));
  EXPECT_TRUE(HasLine(lines, "nº | seção | hy × hx | Nd | Mx | My | util. | resultado"));
  // A refused section shows "—" for its utilisation and in the My column, and "recusada" as its
  // result.
  EXPECT_TRUE(
      HasLine(lines, "3 | Pilar P5 – dados errados | 20 × 50 | 700 | 9000 | — | — | recusada"));
  // The section headings follow the order the sections were given in.
  EXPECT_LT(IndexOf(lines, "Seção 1 de 3: Pilar P1 – térreo"),
            IndexOf(lines, "Seção 2 de 3: Pilar P2 – térreo"));
  EXPECT_LT(IndexOf(lines, "Seção 2 de 3: Pilar P2 – térreo"),
            IndexOf(lines, "Seção 3 de 3: Pilar P5 – dados errados"));
}

}  // namespace
