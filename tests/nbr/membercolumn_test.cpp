// The column as a member on its section: the bars of a check are read as a section's check
// reads them, and the bars a design chooses give, checked, the answer the design gave.
#include "nbr/member/membercolumn.h"

#include <gtest/gtest.h>

#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "nbr/code/texts.h"

namespace {

using nbr::BarSize;
using nbr::MemberColumnInput;
using nbr::Refusal;
using nbr::RefusalReason;
using nbr::Support;

// C25, CA-50, class I cover, le 280 both ways, pinned: an ordinary storey column.
MemberColumnInput Member(double hx, double hy, double Nd) {
  MemberColumnInput in;
  in.column.hx = hx;
  in.column.hy = hy;
  in.column.environmentalClass = 1;
  in.column.Nd = Nd;
  in.column.materials.fckMPa = 25;
  in.column.materials.steel = "CA-50";
  in.x.le = 280;
  in.y.le = 280;
  return in;
}

struct BarRefusalRow {
  std::string name;
  MemberColumnInput input;
  BarSize bars;
  RefusalReason reason;
};

void PrintTo(const BarRefusalRow& row, std::ostream* os) { *os << row.name; }

class MemberBars : public testing::TestWithParam<BarRefusalRow> {};

TEST_P(MemberBars, AreRefusedAsTheSectionsCheckRefusesThem) {
  const BarRefusalRow& row = GetParam();
  const auto member = nbr::CheckMemberColumn(row.input, row.bars);
  const auto* refusals = std::get_if<nbr::MemberRefusals>(&member);
  ASSERT_NE(refusals, nullptr);
  const auto* refusal = std::get_if<Refusal>(refusals);
  ASSERT_NE(refusal, nullptr);
  EXPECT_EQ(refusal->reason, row.reason);
  nbr::ColumnInput section = row.input.column;
  section.My = 0.0;
  const auto checked = nbr::Check(section, row.bars);
  const auto* same = std::get_if<Refusal>(&checked);
  ASSERT_NE(same, nullptr);
  EXPECT_EQ(same->reason, refusal->reason);
  EXPECT_EQ(same->field, refusal->field);
}

MemberColumnInput WithLayout(MemberColumnInput in, nbr::Layout layout) {
  in.column.layout = layout;
  return in;
}

MemberColumnInput WithCover(MemberColumnInput in, double cover) {
  in.column.environmentalClass.reset();
  in.column.cover = cover;
  return in;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, MemberBars,
    testing::Values(BarRefusalRow{"NoCommercialDiameter", Member(50, 20, 1000),
                                  BarSize{std::nullopt, 15.0}, RefusalReason::NoCommercialBar},
                    BarRefusalRow{"NegativeBarArea", Member(50, 20, 1000),
                                  BarSize{-1.0, std::nullopt}, RefusalReason::Negative},
                    BarRefusalRow{"BarAreaNotANumber", Member(50, 20, 1000),
                                  BarSize{std::numeric_limits<double>::quiet_NaN(), std::nullopt},
                                  RefusalReason::NotFinite},
                    // d' = 6 + 0,5 + 0,8 = 7,3 cm for φ 16 past half of the 14 cm side.
                    BarRefusalRow{"DlFromTheCoverPastHalf", WithCover(Member(30, 14, 300), 6),
                                  BarSize{std::nullopt, 16.0}, RefusalReason::DepthNotBelowCover},
                    // The command line takes at most 999 bars a face; so does the core, for
                    // a layout that came any other way.
                    BarRefusalRow{"ThousandBarsAFace", WithLayout(Member(50, 20, 1000), {2, 1000}),
                                  BarSize{std::nullopt, 16.0}, RefusalReason::TooManyBars},
                    BarRefusalRow{
                        "BarsPastInt",
                        WithLayout(Member(50, 20, 1000), {std::numeric_limits<int>::max(), 2}),
                        BarSize{std::nullopt, 16.0}, RefusalReason::TooManyBars}),
    [](const testing::TestParamInfo<BarRefusalRow>& info) { return info.param.name; });

// The slowest design found: 1000 × 200, slender both ways, every candidate failing. It
// used to check all 19 487 of them (25 s); it stops at the budget and says so.
TEST(DesignBudget, TheWorstCaseStopsAtTheBudgetAndSaysSo) {
  MemberColumnInput in = Member(1000, 200, 212500);
  in.column.environmentalClass.reset();
  in.column.dl = 4;
  in.column.materials.diagram = "parabola";
  in.x = {12000, 6.375e7, -6.375e7, std::nullopt, Support::Pinned};
  in.y = {2400, 8.925e6, 8.925e6, std::nullopt, Support::Pinned};
  in.method = nbr::SecondOrderMethod::Stiffness;
  // The processor time of this process: a busy machine stretches the wall clock, not this.
  const std::clock_t start = std::clock();
  const auto designed = nbr::DesignMemberColumn(in);
  const double took = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  const auto* design = std::get_if<nbr::MemberDesignResult>(&designed);
  ASSERT_NE(design, nullptr);
  EXPECT_FALSE(design->ok);
  EXPECT_EQ(design->candidatesChecked, nbr::kCandidateBudget);
  ASSERT_TRUE(design->shortfall);
  EXPECT_EQ(design->shortfall->reason, nbr::ShortfallReason::SearchTooLong);
  const nbr::NumberFormatter number{[](double value, int) { return std::to_string(value); }};
  EXPECT_EQ(nbr::ShortfallText(*design->shortfall, number),
            "a busca passou de " + std::to_string(nbr::kCandidateBudget) +
                " candidatos: informe o arranjo ou a bitola");
  // The count above is the bound; the time only guards against a runaway walk. 0,6 s in a
  // release build, about 15 s unoptimised under the sanitizers.
  EXPECT_LT(took, 60.0);
}

struct ColumnRow {
  std::string name;
  MemberColumnInput input;
};

void PrintTo(const ColumnRow& row, std::ostream* os) { *os << row.name; }

class DesignedMember : public testing::TestWithParam<ColumnRow> {};

// The same bars reach the same situations and rules whichever way they came.
TEST_P(DesignedMember, ChecksAsTheDesignFoundIt) {
  const MemberColumnInput& in = GetParam().input;
  const auto designed = nbr::DesignMemberColumn(in);
  const auto* design = std::get_if<nbr::MemberDesignResult>(&designed);
  ASSERT_NE(design, nullptr);
  ASSERT_TRUE(design->ok);
  MemberColumnInput again = in;
  again.column.layout = design->bars->layout;
  const auto checked =
      nbr::CheckMemberColumn(again, BarSize{std::nullopt, design->bars->diameterMm});
  const auto* check = std::get_if<nbr::MemberCheckResult>(&checked);
  ASSERT_NE(check, nullptr);
  EXPECT_TRUE(check->ok);
  const nbr::MemberCheckResult& answer = *design->answer;
  EXPECT_EQ(check->member.utilisation, answer.member.utilisation);
  EXPECT_EQ(check->member.governing, answer.member.governing);
  ASSERT_EQ(check->section.outcomes.size(), answer.section.outcomes.size());
  for (std::size_t i = 0; i < answer.section.outcomes.size(); ++i) {
    EXPECT_EQ(check->section.outcomes[i].rule, answer.section.outcomes[i].rule) << i;
    EXPECT_EQ(check->section.outcomes[i].value, answer.section.outcomes[i].value) << i;
    EXPECT_EQ(check->section.outcomes[i].holds, answer.section.outcomes[i].holds) << i;
  }
  EXPECT_EQ(check->section.As, answer.section.As);
  EXPECT_EQ(check->section.column.section.dl, answer.section.column.section.dl);
}

MemberColumnInput WithMoments(MemberColumnInput in, double mxTop, double mxBase, double myTop,
                              double myBase) {
  in.x.top = mxTop;
  in.x.base = mxBase;
  in.y.top = myTop;
  in.y.base = myBase;
  return in;
}

MemberColumnInput Cantilever(MemberColumnInput in, double base, double mid) {
  in.x.le *= 2;
  in.x.support = Support::Cantilever;
  in.x.base = base;
  in.x.mid = mid;
  return in;
}

MemberColumnInput Parabola(MemberColumnInput in) {
  in.column.materials.diagram = "parábola-retângulo";
  return in;
}

INSTANTIATE_TEST_SUITE_P(
    Columns, DesignedMember,
    testing::Values(ColumnRow{"Intermediate", Member(50, 20, 1000)},
                    ColumnRow{"Edge", WithMoments(Member(40, 20, 800), 3000, -1500, 0, 0)},
                    ColumnRow{"Corner", WithMoments(Member(25, 25, 600), 2500, -1200, 2000, -1000)},
                    ColumnRow{"CornerParabola",
                              Parabola(WithMoments(Member(25, 25, 600), 2500, -1200, 2000, -1000))},
                    ColumnRow{"HeavyEdge",
                              WithMoments(Member(60, 20, 1800), 15000, -7500, 1500, 1500)},
                    ColumnRow{"Cantilever", Cantilever(Member(40, 25, 500), 5000, 2500)}),
    [](const testing::TestParamInfo<ColumnRow>& info) { return info.param.name; });

}  // namespace
