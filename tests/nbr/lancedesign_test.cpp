// A lance designed over its combinations: one combination is the member's own design, several
// give bars that pass each of them, and the base's failure plane tells a tension lap.
#include "nbr/member/lancedesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "nbr/code/calculatedarea.h"

namespace {

using nbr::Combination;
using nbr::LanceInput;

// C25, CA-50, class I cover, L 280 both ways, pinned: an ordinary storey.
LanceInput Lance(double hx, double hy, std::vector<Combination> combinations) {
  LanceInput lance;
  lance.column.hx = hx;
  lance.column.hy = hy;
  lance.column.environmentalClass = 1;
  lance.column.materials.fckMPa = 25;
  lance.column.materials.steel = "CA-50";
  lance.lex = 280;
  lance.ley = 280;
  lance.combinations = std::move(combinations);
  return lance;
}

Combination Forces(std::string name, double Nd, double mxTop, double mxBase, double myTop,
                   double myBase) {
  return {std::move(name), Nd, mxTop, mxBase, std::nullopt, myTop, myBase, std::nullopt};
}

struct LanceRow {
  std::string name;
  LanceInput lance;
};

void PrintTo(const LanceRow& row, std::ostream* os) { *os << row.name; }

const nbr::LanceDesignResult& Designed(
    const std::variant<nbr::LanceDesignResult, nbr::LanceRefusal>& d) {
  return std::get<nbr::LanceDesignResult>(d);
}

class OneCombination : public testing::TestWithParam<LanceRow> {};

// The same walk with the same single check: the same candidate, the same answer, the same
// number of candidates tried.
TEST_P(OneCombination, IsTheMembersOwnDesign) {
  const LanceInput& lance = GetParam().lance;
  ASSERT_EQ(lance.combinations.size(), 1u);
  const auto member = nbr::DesignMemberColumn(nbr::MemberOf(lance, lance.combinations[0]));
  const auto& single = std::get<nbr::MemberDesignResult>(member);
  const auto designed = nbr::DesignLance(lance);
  ASSERT_TRUE(std::holds_alternative<nbr::LanceDesignResult>(designed));
  const nbr::LanceDesignResult& result = Designed(designed);
  ASSERT_EQ(result.ok, single.ok);
  EXPECT_EQ(result.candidatesChecked, single.candidatesChecked);
  if (!single.ok) {
    EXPECT_EQ(result.shortfall->reason, single.shortfall->reason);
    EXPECT_EQ(result.shortfall->value, single.shortfall->value);
    return;
  }
  EXPECT_EQ(result.bars->layout.nx, single.bars->layout.nx);
  EXPECT_EQ(result.bars->layout.ny, single.bars->layout.ny);
  EXPECT_EQ(result.bars->diameterMm, single.bars->diameterMm);
  EXPECT_EQ(result.bars->As, single.bars->As);
  EXPECT_EQ(result.bars->cost, single.bars->cost);
  EXPECT_EQ(result.answers[0].member.utilisation, single.answer->member.utilisation);
  EXPECT_EQ(result.situation, single.answer->member.governing);
  EXPECT_EQ(result.governing, 0u);
  EXPECT_DOUBLE_EQ(result.bars->AsCalc, single.bars->AsCalc);
}

INSTANTIATE_TEST_SUITE_P(
    Lances, OneCombination,
    testing::Values(LanceRow{"Intermediate", Lance(50, 20, {Forces("G", 1000, 0, 0, 0, 0)})},
                    LanceRow{"Edge", Lance(40, 20, {Forces("G", 800, 3000, -1500, 0, 0)})},
                    LanceRow{"Corner", Lance(25, 25, {Forces("G", 600, 2500, -1200, 2000, -1000)})},
                    LanceRow{"HeavyEdge",
                             Lance(60, 20, {Forces("G", 1800, 15000, -7500, 1500, 1500)})},
                    // No bars hold this on a 20 × 20: the shortfall is the member's.
                    LanceRow{"Overloaded", Lance(20, 20, {Forces("G", 1500, 9000, 9000, 0, 0)})}),
    [](const testing::TestParamInfo<LanceRow>& info) { return info.param.name; });

class SeveralCombinations : public testing::TestWithParam<LanceRow> {};

// The bars pass every combination checked on its own, cost no less than the dearest single
// design (each is the least for its combination), and the governing combination is the one
// of the largest utilisation.
TEST_P(SeveralCombinations, PassEachAndCostAtLeastTheDearest) {
  const LanceInput& lance = GetParam().lance;
  const auto designed = nbr::DesignLance(lance);
  const nbr::LanceDesignResult& result = Designed(designed);
  ASSERT_TRUE(result.ok);
  double dearest = 0;
  double largest = 0;
  for (std::size_t i = 0; i < lance.combinations.size(); ++i) {
    nbr::MemberColumnInput in = nbr::MemberOf(lance, lance.combinations[i]);
    const auto single = nbr::DesignMemberColumn(in);
    dearest = std::max(dearest, std::get<nbr::MemberDesignResult>(single).bars->cost);
    in.column.layout = result.bars->layout;
    const auto checked =
        nbr::CheckMemberColumn(in, nbr::BarSize{std::nullopt, result.bars->diameterMm});
    const auto& check = std::get<nbr::MemberCheckResult>(checked);
    EXPECT_TRUE(check.ok) << lance.combinations[i].name;
    EXPECT_EQ(check.member.utilisation, result.answers[i].member.utilisation);
    const nbr::SituationResult& envelope = check.member.situations[3];
    const nbr::SituationResult& shared = result.answers[i].member.situations[3];
    EXPECT_EQ(envelope.utilisation, shared.utilisation) << lance.combinations[i].name;
    EXPECT_EQ(envelope.demand.Mx, shared.demand.Mx) << lance.combinations[i].name;
    EXPECT_EQ(envelope.demand.My, shared.demand.My) << lance.combinations[i].name;
    largest = std::max(largest, *check.member.utilisation);
  }
  EXPECT_GE(result.bars->cost, dearest - 1e-9);
  EXPECT_EQ(*result.answers[result.governing].member.utilisation, largest);
  // As,calc: every combination's strength holds just above it, in the chosen layout and φ,
  // and some combination's fails a little below it, unless As,min sets it.
  const nbr::DesignedBars& bars = *result.bars;
  const auto allHold = [&](double area) {
    for (const nbr::PreparedMemberColumn& prepared : result.prepared) {
      nbr::PreparedColumn trial = prepared.column;
      trial.section.layout = bars.layout;
      const auto answer = nbr::CheckOnSection(
          prepared.member, nbr::CheckWithoutMoments(trial, bars.diameterMm, area / bars.count));
      if (!nbr::StrengthHolds(answer.section.outcomes)) return false;
    }
    return true;
  };
  EXPECT_LE(bars.AsCalc, bars.As + 1e-12);
  EXPECT_TRUE(allHold(bars.AsCalc * (1 + 1e-4)));
  double AsMin = 0;
  for (const auto& prepared : result.prepared) AsMin = std::max(AsMin, prepared.column.AsMin);
  EXPECT_GE(bars.AsCalc, AsMin - 1e-12);
  if (bars.AsCalc > AsMin * 1.01) {
    EXPECT_FALSE(allHold(bars.AsCalc * 0.99));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lances, SeveralCombinations,
    testing::Values(
        LanceRow{"GravityAndWind", Lance(40, 20,
                                         {Forces("ELU1", 900, 1000, -500, 0, 0),
                                          Forces("ELU2 vento +x", 700, 6000, -6000, 0, 0),
                                          Forces("ELU3 vento +y", 700, 1000, -500, 1500, -1500)})},
        // The wind both ways at one Nd: the combinations share the envelope's
        // search, and each answer is still the one its own check gives.
        LanceRow{"WindBothWays", Lance(40, 20,
                                       {Forces("ELU1", 900, 1000, -500, 0, 0),
                                        Forces("vento +x", 700, 6000, -6000, 0, 0),
                                        Forces("vento -x", 700, -6000, 6000, 0, 0),
                                        Forces("vento +y", 700, 1000, -500, 1500, -1500),
                                        Forces("vento -y", 700, 1000, -500, -1500, 1500)})},
        LanceRow{"Corner", Lance(30, 30,
                                 {Forces("A", 600, 3000, -1500, 500, 0),
                                  Forces("B", 400, 500, 0, 3500, -2000)})}),
    [](const testing::TestParamInfo<LanceRow>& info) { return info.param.name; });

// A column designed for its gravity combination, then the same with a wind combination added:
// the bars cannot get cheaper.
TEST(LanceDesign, AddingACombinationNeverLowersTheCost) {
  LanceInput lance = Lance(40, 20, {Forces("G", 900, 1000, -500, 0, 0)});
  const double alone = Designed(nbr::DesignLance(lance)).bars->cost;
  lance.combinations.push_back(Forces("W", 600, 8000, -8000, 0, 0));
  EXPECT_GE(Designed(nbr::DesignLance(lance)).bars->cost, alone);
}

// The refusal names the combination it came from.
TEST(LanceDesign, RefusedCombinationIsNamed) {
  const LanceInput lance =
      Lance(40, 20, {Forces("G", 900, 0, 0, 0, 0), Forces("tração", -100, 0, 0, 0, 0)});
  const auto designed = nbr::DesignLance(lance);
  const auto* refusal = std::get_if<nbr::LanceRefusal>(&designed);
  ASSERT_NE(refusal, nullptr);
  EXPECT_EQ(refusal->combination, 1u);
}

// Which side of the base's failure plane the bars lie on, along x (a small Mx). A 30 × 30
// (class I, λ = 32) under 1700 kN with a 2 × 2 layout of φ: a plane that stretches a bar has
// the far row below the neutral axis, x < d, so it resists at most the block
// 0,85·fcd·30·0,8·d plus the near row's two bars yielding, 2·As1·43,5: with φ 25,
// d = 30 − (2,5 + 0,5 + 1,25) = 25,75 and 938 + 427 = 1365 kN < 1700: every bar is
// compressed. A 50 × 20 under 150 kN (ν = 0,08) and a base moment of 9000 kN·cm fails with
// its far bars stretched.
struct TensionRow {
  std::string name;
  LanceInput lance;
  bool tension;
};
void PrintTo(const TensionRow& row, std::ostream* os) { *os << row.name; }
class BaseTension : public testing::TestWithParam<TensionRow> {};

TEST_P(BaseTension, FollowsTheFailurePlane) {
  const auto designed = nbr::DesignLance(GetParam().lance);
  const nbr::LanceDesignResult& result = Designed(designed);
  ASSERT_TRUE(result.ok);
  if (!GetParam().tension) {
    // The bound above, from the bars chosen.
    ASSERT_EQ(result.bars->layout.nx, 2);
    ASSERT_EQ(result.bars->layout.ny, 2);
    const double d = 30 - result.bars->check.column.section.dl;
    ASSERT_LT(0.85 * (2.5 / 1.4) * 30 * 0.8 * d + 2 * result.bars->As1 * (50 / 1.15), 1700);
  }
  bool any = false;
  for (const auto& answer : result.answers) any = any || nbr::BaseLeavesTension(answer);
  EXPECT_EQ(any, GetParam().tension);
}

INSTANTIATE_TEST_SUITE_P(
    Lances, BaseTension,
    testing::Values(
        TensionRow{"Squashed", Lance(30, 30, {Forces("G", 1700, 100, 100, 0, 0)}), false},
        TensionRow{"Bent", Lance(50, 20, {Forces("W", 150, 9000, -9000, 0, 0)}), true},
        // One bending combination beside a gravity one is enough.
        TensionRow{
            "OneBent",
            Lance(50, 20, {Forces("G", 300, 0, 0, 0, 0), Forces("W", 150, 9000, -9000, 0, 0)}),
            true}),
    [](const testing::TestParamInfo<TensionRow>& info) { return info.param.name; });

}  // namespace
