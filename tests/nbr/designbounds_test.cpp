// What the user fixes of a design is kept, and As,calc is the least area that holds.
#include <gtest/gtest.h>

#include <variant>

#include "nbr/code/calculatedarea.h"
#include "nbr/code/design.h"
#include "nbr/code/rules.h"

namespace {

nbr::ColumnInput C25(double hx, double hy, double Nd, double Mx) {
  nbr::ColumnInput in;
  in.hx = hx;
  in.hy = hy;
  in.dl = 5;
  in.Nd = Nd;
  in.Mx = Mx;
  in.materials.fckMPa = 25;
  in.materials.steel = "CA-50";
  return in;
}

nbr::DesignResult Designed(const nbr::ColumnInput& in) {
  const auto result = nbr::Design(in);
  EXPECT_TRUE(std::holds_alternative<nbr::DesignResult>(result));
  return std::get<nbr::DesignResult>(result);
}

TEST(DesignBounds, KeepTheLayoutOrTheDiameterGiven) {
  nbr::ColumnInput in = C25(60, 20, 900, 15000);
  in.bounds.layout = nbr::Layout{3, 2};
  const nbr::DesignResult byLayout = Designed(in);
  ASSERT_TRUE(byLayout.bars);
  EXPECT_EQ(byLayout.bars->layout.nx, 3);
  EXPECT_EQ(byLayout.bars->layout.ny, 2);

  in.bounds = {};
  in.bounds.diameterMm = 20;
  const nbr::DesignResult byDiameter = Designed(in);
  ASSERT_TRUE(byDiameter.bars);
  EXPECT_EQ(byDiameter.bars->diameterMm, 20);

  in.bounds = {};
  in.bounds.leastDiameterMm = 16;
  in.bounds.largestDiameterMm = 20;
  for (const nbr::Candidate& c : nbr::CandidatesOf(
           std::get<nbr::PreparedColumn>(nbr::PrepareColumn(in)), nbr::kDefaultBarCost)) {
    EXPECT_GE(c.diameterMm, 16);
    EXPECT_LE(c.diameterMm, 20);
  }
}

// Four corner bars on a 100 cm face are 90 cm apart, past min(2·bmin, 40 cm) (18.4.2.2):
// kept as given, no layout fits, and no other layout is put in its place.
TEST(DesignBounds, ALayoutThatBreaksTheSpacingHasNoSolution) {
  nbr::ColumnInput in = C25(100, 60, 3000, 10000);
  in.bounds.layout = nbr::Layout{2, 2};
  const nbr::DesignResult result = Designed(in);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.bars);
}

// Bisection on a strength that holds from a bar area of 0,5 cm²: four bars give 2 cm²,
// unless As,min is larger; a column that holds with no bars takes As,min.
TEST(CalculatedArea, TheLeastAreaThatHoldsAtLeastAsMin) {
  const auto fromHalf = [](double barArea) { return barArea >= 0.5; };
  EXPECT_NEAR(nbr::CalculatedArea(4, 1.227, 0, fromHalf), 2.0, 1e-4);
  EXPECT_DOUBLE_EQ(nbr::CalculatedArea(4, 1.227, 3, fromHalf), 3);
  EXPECT_DOUBLE_EQ(nbr::CalculatedArea(6, 0.785, 1.5, [](double) { return true; }), 1.5);
}

// Once the area left above is at most As,min, As,min is the answer and no further area is
// asked: with As,min 5 cm² above 4 × 1,227 = 4,908 cm² none is; with As,min 3 cm², 0 fails
// and 1,227 / 2 = 0,6135 holds, whose 4 × 0,6135 = 2,454 cm² is under 3.
TEST(CalculatedArea, AsksNoAreaOnceAsMinIsTheAnswer) {
  struct Row {
    double AsMin;
    int asked;
  };
  for (const Row& row : {Row{5, 0}, Row{3, 2}}) {
    int asked = 0;
    const double area = nbr::CalculatedArea(4, 1.227, row.AsMin, [&](double barArea) {
      ++asked;
      return barArea >= 0.5;
    });
    EXPECT_DOUBLE_EQ(area, row.AsMin);
    EXPECT_EQ(asked, row.asked) << row.AsMin;
  }
}

// The design's As,calc lies between As,min and the bars' As, and the rules of strength
// hold at it: the section of the README, 50 × 20, Nd 700, Mx 12000 kN·cm.
TEST(CalculatedArea, OfADesignLiesBetweenAsMinAndAs) {
  const nbr::DesignResult result = Designed(C25(50, 20, 700, 12000));
  ASSERT_TRUE(result.bars);
  const nbr::DesignedBars& bars = *result.bars;
  EXPECT_GE(bars.AsCalc, result.column.AsMin - 1e-12);
  EXPECT_LE(bars.AsCalc, bars.As + 1e-12);
  nbr::PreparedColumn trial = result.column;
  trial.section.layout = bars.layout;
  const double barArea = bars.AsCalc / bars.count;
  EXPECT_TRUE(nbr::StrengthHolds(
      nbr::CheckPrepared(trial, bars.diameterMm, barArea * (1 + 1e-4)).outcomes));
  if (bars.AsCalc > result.column.AsMin * 1.01) {
    EXPECT_FALSE(
        nbr::StrengthHolds(nbr::CheckPrepared(trial, bars.diameterMm, barArea * 0.99).outcomes));
  }
}

}  // namespace
