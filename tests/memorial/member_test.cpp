// A column as a member in the memorial: the chapters per direction with their formulas and
// numbers, the situations, the contour, and a conclusion read from every outcome; and the
// conclusions of sections and members that fail one rule only.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "memorial/memorial.h"
#include "memorial/sectioncontent.h"
#include "nbr/nbr.h"
#include "tests/memorial/pdftools.h"
#include "tests/memorial/samplesections.h"

namespace {

using memorialtest::kComma;
using memorialtest::kPoint;

using memorialtest::HasLine;
using memorialtest::HasText;
using memorialtest::Lines;

// The line after "N Conclusão".
std::string Conclusion(const std::vector<std::string>& lines) {
  const auto at = std::find_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.ends_with(" Conclusão"); });
  if (at == lines.end() || at + 1 == lines.end()) return {};
  return *(at + 1);
}

struct AnchorCase {
  const char* name;
  nbr::SecondOrderMethod method;
  modRun::NumberFormat format;
  std::vector<std::string> lines;  // whole lines, each a formula with its numbers
};

class WorkedAnchor : public testing::TestWithParam<AnchorCase> {};

// The reference's worked anchor, written into the formulas: λx = 280·√12/50 = 19,40,
// λy = 280·√12/20 = 48,50; no moments, so M1d,A = 0 < M1d,min and αb = 1, λ1 = 35;
// ν = 1000/(1000·1,786) = 0,56; by curvature 1/r = 0,005/(20·1,06) = 2,358·10⁻⁴ 1/cm,
// M2d,y = 1000·280²/10·2,358·10⁻⁴ = 1849 kN·cm and My,min,tot = 2100 + 1849 = 3949 kN·cm;
// by stiffness My,min,tot = 3186 kN·cm; Mx,min,tot = 1000·(1,5 + 0,03·50) = 3000 kN·cm.
TEST_P(WorkedAnchor, SecondOrderWithItsNumbers) {
  const AnchorCase& c = GetParam();
  nbr::MemberColumnInput input = memorialtest::AnchorMember();
  input.method = c.method;
  const std::vector<std::string> lines =
      Lines({memorialtest::MemberDesignSection("P6", input)}, c.format);
  for (const std::string& line : c.lines) EXPECT_TRUE(HasLine(lines, line)) << line;
}

const AnchorCase kAnchors[] = {
    {"Curvature",
     nbr::SecondOrderMethod::Curvature,
     kComma,
     {"• Esbeltez (15.8.2): λ = le·√12/h = 280·√12/50 = 19,4, com h = hx.",
      "• Esbeltez (15.8.2): λ = le·√12/h = 280·√12/20 = 48,5, com h = hy.",
      "• M1d,A = 0 < M1d,min = 2100 kN·cm: αb = 1 (15.8.2).",
      "• λ1 = (25 + 12,5·e1/h)/αb = (25 + 12,5·0/20)/1, entre 35 e 90: λ1 = 35 (15.8.2).",
      "λ = 19,4 ≤ λ1 = 35: sem efeitos locais de 2ª ordem na direção x.",
      "λ = 48,5 > λ1 = 35: os efeitos locais de 2ª ordem entram na direção y.",
      "• ν = Nd/(Ac·fcd) = 1000/(1000·1,786) = 0,56 (fcd em kN/cm²).",
      "• Curvatura aproximada (15.8.3.3.2): 1/r = 0,005/(h·(ν + 0,5)) = 0,005/(20·(0,56 + 0,5)) "
      "= 0,0002358 1/cm, no máximo 0,005/h = 0,005/20.",
      "• M2d = Nd·le²/10·(1/r) = 1000·280²/10·0,0002358 = 1849 kN·cm.",
      "Md,tot,y = max(αb·M1d,A* + M2d; M1d,A*) = max(1·2100 + 1849; 2100) = 3949 kN·cm.",
      "• Envoltória mínima (11.3.3.4.3, 15.3.2): Mx,mín,tot = M1d,min (λ = 19,4 ≤ 35) = "
      "3000 kN·cm.",
      "• Envoltória mínima (11.3.3.4.3, 15.3.2): My,mín,tot = M1d,min + M2d com M1d,A = M1d,min "
      "e αb = 1 (λ = 48,5 > 35) = 2100 + 1849 = 3949 kN·cm."}},
    {"StiffnessPointLocale",
     nbr::SecondOrderMethod::Stiffness,
     kPoint,
     {"• Esbeltez (15.8.2): λ = le·√12/h = 280·√12/20 = 48.5, com h = hy.",
      "• ν = Nd/(Ac·fcd) = 1000/(1000·1.786) = 0.56 (fcd em kN/cm²).",
      "Md,tot,y = max(αb·M1d,A* + M2d; M1d,A*) = max(1·2100 + 1086; 2100) = 3186 kN·cm."}},
};

INSTANTIATE_TEST_SUITE_P(Methods, WorkedAnchor, testing::ValuesIn(kAnchors),
                         [](const auto& info) { return std::string(info.param.name); });

// The situations table: topo and base carry the nil first-order moments; the intermediate
// one is checked (direction y has second order) at (0; Md,tot,y); the envelope governs.
TEST(MemberMemorial, SituationsAndTheGoverningOne) {
  const memorial::MemorialSection section = memorialtest::AnchorDesign();
  const auto& design =
      std::get<nbr::MemberDesignResult>(std::get<nbr::ColumnAnswer>(section.result));
  ASSERT_TRUE(design.answer);
  const nbr::MemberResult& result = design.answer->member;
  EXPECT_EQ(result.governing, nbr::SituationKind::MinimumEnvelope);
  const std::vector<std::string> lines = Lines({section});
  EXPECT_TRUE(HasLine(lines, "situação | Mx (kN·cm) | My (kN·cm) | utilização | resultado"));
  EXPECT_TRUE(HasText(lines, "topo | 0 | 0 | 0,000 | atendida"));
  EXPECT_TRUE(HasText(lines, "intermediária | 0 | 3949 | "));
  EXPECT_TRUE(HasText(lines, "envoltória mínima (ponto que governa) — governa | "));
  EXPECT_TRUE(HasText(lines, "Governa a situação envoltória mínima, com utilização "));
  // The contour figure lists the situations and the envelope's semi-axes.
  EXPECT_TRUE(HasLine(lines, "envoltória mínima: Mx,mín,tot = 3000, My,mín,tot = 3949 kN·cm"));
  EXPECT_TRUE(HasText(lines, "Figura 2 – Momentos resistentes Mx–My a Nd = 1000 kN"));
  EXPECT_EQ(Conclusion(lines).rfind("Armadura adotada: ", 0), 0u) << Conclusion(lines);
}

// A 20 × 55 section with corner bars only fails the axis spacing along hx, 55 − 2·4 = 47 cm
// against min(2·20; 40) = 40 cm, and nothing else: the conclusion still says it fails.
TEST(MemorialConclusion, SectionThatFailsOnlyADetailingRule) {
  nbr::ColumnInput input = memorialtest::Column();
  input.hx = 55;
  input.dl = 4;
  input.Mx = 5000;
  input.layout = {2, 2};
  const auto checked = nbr::Check(input, nbr::BarSize{std::nullopt, 16.0});
  const auto& check = std::get<nbr::CheckResult>(checked);
  ASSERT_EQ(check.failed.size(), 1u);
  ASSERT_EQ(check.failed.front().rule, nbr::Rule::AxisSpacingX);
  const std::vector<std::string> lines =
      Lines({memorial::MemorialSection{"P8", input, nbr::AnswerOf(checked)}});
  const std::string conclusion = Conclusion(lines);
  EXPECT_EQ(conclusion.rfind("A seção NÃO atende: ", 0), 0u) << conclusion;
  EXPECT_NE(conclusion.find("espaçamento entre eixos das barras ao longo de hx, 47 cm"),
            std::string::npos)
      << conclusion;
  EXPECT_TRUE(HasText(lines, "(18.4.2.2) | 47 cm | 40 cm | não atendida"));
}

// The anchor column with six bars (3×2) given by the area of one bar: between the area
// that carries the intermediate situation on the y axis (with αc·fcd) and the one the
// envelope needs (every point inclined, 0,9·αc·fcd), only the envelope fails. The area is
// found by walking up in steps; the conclusion must say the column fails, by that rule.
TEST(MemorialConclusion, MemberThatFailsOnlyTheMinimumEnvelope) {
  nbr::MemberColumnInput input = memorialtest::AnchorMember();
  input.column.layout = {3, 2};
  std::optional<nbr::MemberCheckResult> found;
  for (double As1 = 0.7; As1 < 4 && !found; As1 += 0.02) {
    const auto checked = nbr::CheckMemberColumn(input, nbr::BarSize{As1, std::nullopt});
    const auto* answer = std::get_if<nbr::MemberCheckResult>(&checked);
    if (answer && answer->section.failed.size() == 1 &&
        answer->section.failed.front().rule == nbr::Rule::EnvelopeSituation) {
      found = *answer;
    }
  }
  ASSERT_TRUE(found) << "no area between the two";
  EXPECT_FALSE(found->ok);
  const nbr::SituationResult& middle = found->member.situations[2];
  ASSERT_TRUE(middle.checked && middle.utilisation);
  EXPECT_LE(*middle.utilisation, 1);
  const memorial::MemorialSection section{"P9", input.column, *found,
                                          memorial::MemberData{input.x, input.y, input.method}};
  const std::vector<std::string> lines = Lines({section});
  const std::string conclusion = Conclusion(lines);
  EXPECT_EQ(conclusion.rfind("O pilar NÃO atende: ", 0), 0u) << conclusion;
  EXPECT_NE(conclusion.find("envoltória"), std::string::npos) << conclusion;
  EXPECT_TRUE(HasText(lines, "envoltória mínima (ponto que governa) — governa | "));
  EXPECT_TRUE(HasText(lines, "| não atendida"));
}

// In the listing a member shows its Mx at the top, as the note under the table says.
TEST(MemberMemorial, ListingShowsTheMembersTopMoment) {
  nbr::MemberColumnInput input = memorialtest::AnchorMember();
  input.x.top = 1500;
  input.x.base = -1000;
  const std::vector<std::string> lines =
      Lines({memorialtest::MemberDesignSection("P11", input), memorialtest::RefusedMember()});
  EXPECT_TRUE(HasText(lines, "1 | P11 | 20 × 50 | 1000 | 1500 | "));
}

TEST(MemberMemorial, RefusalSaysWhy) {
  const std::vector<std::string> lines = Lines({memorialtest::RefusedMember()});
  const std::string conclusion = Conclusion(lines);
  EXPECT_EQ(conclusion.rfind("O pilar não pôde ser calculado: ", 0), 0u) << conclusion;
  EXPECT_TRUE(HasLine(lines, "y | 600 | 0 | 0 | — | biapoiado"));
}

// A section with both moments draws its contour with the demand and the ellipse.
TEST(SectionMemorial, ContourWithTheDemandAndTheEllipse) {
  nbr::ColumnInput input = memorialtest::Column();
  input.hx = 40;
  input.dl = 4;
  input.Nd = 600;
  input.Mx = 4000;
  input.My = 3000;
  input.layout = {2, 2};
  const std::vector<std::string> lines = Lines({memorial::MemorialSection{
      "P10", input, nbr::AnswerOf(nbr::Check(input, nbr::BarSize{{}, 16.0}))}});
  // M1d,min = 600·(1,5 + 0,03·40) = 1620 and 600·(1,5 + 0,03·20) = 1260 kN·cm.
  EXPECT_TRUE(HasLine(lines, "envoltória mínima: M1d,min,x = 1620, M1d,min,y = 1260 kN·cm"));
  EXPECT_TRUE(HasLine(lines, "Sd = (Mx; My) = (4000; 3000) kN·cm"));
  EXPECT_TRUE(HasText(lines,
                      "Pilar de seção retangular de concreto armado sob flexo-compressão "
                      "oblíqua"));
}

class MemberPdf : public testing::Test {
 protected:
  void SetUp() override {
    if (!memorialtest::HavePdfTools()) GTEST_SKIP() << memorialtest::kNoPdfTools;
  }
  QTemporaryDir folder_;
};

std::string Squeezed(const std::string& text) {
  std::string out;
  bool blank = false;
  for (const char c : text) {
    const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\f';
    if (space) {
      if (!blank && !out.empty()) out += ' ';
    } else {
      out += c;
    }
    blank = space;
  }
  return out;
}

// Through pdftotext: the second-order numbers, the situations and the conclusion.
TEST_F(MemberPdf, SaysTheSecondOrderTheSituationsAndTheConclusion) {
  const std::string path = folder_.filePath(QStringLiteral("pilar.pdf")).toStdString();
  memorialtest::WriteBytes(
      path, memorial::MemorialPdf({memorialtest::AnchorDesign()}, memorialtest::Header()));
  const auto pages = memorialtest::PdfPages(path);
  ASSERT_TRUE(pages);
  std::string all;
  for (const std::string& page : *pages) all += Squeezed(page) + " ";
  for (const char* expected :
       {"Efeitos de segunda ordem – direção y", "= 1000·280²/10·0,0002358 = 1849 kN·cm",
        "max(1·2100 + 1849; 2100) = 3949 kN·cm", "λ = 19,4 ≤ λ1 = 35", "Situações de cálculo",
        "Governa a situação envoltória mínima",
        "Armadura adotada:", "com ela o pilar atende a todas as verificações da NBR 6118:2014."}) {
    EXPECT_NE(all.find(expected), std::string::npos) << expected;
  }
}

// A design that found no bars draws the section alone: d' as given (and d = hx − d'), or,
// not given, neither, since each bar tried had its own. 20 × 50 cm in C25 carries at most
// 0,85·(2,5/1,4)·1000 + 0,04·1000·(50/1,15) = 1518 + 1739 = 3257 kN: under 5000 kN no bars.
struct NoBarsCase {
  const char* name;
  std::optional<double> dl;
  std::vector<std::string> shown;   // lines the figure's list holds
  std::vector<std::string> absent;  // starts of lines it must not hold
};

class NoBarsFigure : public testing::TestWithParam<NoBarsCase> {};

TEST_P(NoBarsFigure, ShowsTheGivenDlOrNone) {
  const NoBarsCase& c = GetParam();
  nbr::MemberColumnInput input = memorialtest::AnchorMember();
  input.column.Nd = 5000;
  input.column.dl = c.dl;
  input.column.environmentalClass = 2;
  const auto design = nbr::DesignMemberColumn(input);
  const auto* result = std::get_if<nbr::MemberDesignResult>(&design);
  ASSERT_NE(result, nullptr);
  ASSERT_FALSE(result->bars.has_value());
  const std::vector<std::string> lines =
      Lines({memorial::MemberSection("Pilar P8 – sem armadura", input, nbr::AnswerOf(design))});
  for (const std::string& line : c.shown) EXPECT_TRUE(HasLine(lines, line)) << line;
  for (const std::string& start : c.absent) {
    for (const std::string& line : lines) EXPECT_NE(line.rfind(start, 0), 0u) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dl, NoBarsFigure,
    testing::Values(NoBarsCase{"Given", 4, {"d' = 4 cm", "d = hx − d' = 46 cm"}, {}},
                    NoBarsCase{"NotGiven", std::nullopt, {"hx = 50 cm"}, {"d' =", "d = hx"}}),
    [](const testing::TestParamInfo<NoBarsCase>& info) { return std::string(info.param.name); });

}  // namespace
