#include "nbr/code/design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

#include "nbr/analysis/capacity.h"
#include "nbr/code/rules.h"
#include "tests/common/nbrcolumns.h"

namespace {

using nbr::ColumnInput;
using nbr::Design;
using nbr::DesignResult;
using nbr::ShortfallReason;

using testdata::MomentWith;

ColumnInput Column(double b, double d, double Nd, double Md) {
  return testdata::WindowColumn(b, d, Nd, Md);
}

ColumnInput Materials(ColumnInput in, double fck, const char* steel, const char* diagram) {
  in.materials = {};
  in.materials.fckMPa = fck;
  in.materials.steel = steel;
  in.materials.diagram = diagram;
  return in;
}

DesignResult Designed(const ColumnInput& in) {
  const auto result = Design(in);
  EXPECT_TRUE(std::holds_alternative<DesignResult>(result));
  return std::holds_alternative<DesignResult>(result) ? std::get<DesignResult>(result)
                                                      : DesignResult{};
}

struct RoundTripRow {
  std::string name;
  ColumnInput input;
};

void PrintTo(const RoundTripRow& row, std::ostream* os) { *os << row.name; }

class RoundTrip : public testing::TestWithParam<RoundTripRow> {};

TEST_P(RoundTrip, TheDesignedAreaHoldsAndNoLessDoes) {
  const DesignResult r = Designed(GetParam().input);
  ASSERT_TRUE(r.AsRequired.has_value());
  const nbr::PreparedColumn& column = r.column;
  const double As = *r.AsRequired;
  EXPECT_GT(As, column.AsMin);  // these columns need more than the minimum
  EXPECT_LE(As, column.AsMax);
  EXPECT_DOUBLE_EQ(*r.As1Required, As / 4);

  const std::optional<double> MRd = MomentWith(column, As);
  ASSERT_TRUE(MRd.has_value());
  EXPECT_GE(*MRd, column.MdDesign * (1 - 1e-9));
  const std::optional<double> less = MomentWith(column, std::max(0.999 * As, column.AsMin));
  EXPECT_TRUE(!less || *less < column.MdDesign);
}

TEST_P(RoundTrip, TheBarIsTheSmallestThatGivesAs1AndFits) {
  const DesignResult r = Designed(GetParam().input);
  ASSERT_TRUE(r.bars.has_value());
  EXPECT_FALSE(r.shortfall.has_value());
  const double diameter = r.bars->diameterMm;
  const auto at =
      std::find(nbr::kCommercialDiameters.begin(), nbr::kCommercialDiameters.end(), diameter);
  ASSERT_NE(at, nbr::kCommercialDiameters.end());
  // φ in cm: π·φ²/4
  const double As1 = 3.141592653589793 * (diameter / 10) * (diameter / 10) / 4;
  EXPECT_NEAR(r.bars->As1, As1, 1e-12);
  EXPECT_GE(As1, *r.As1Required);
  if (at != nbr::kCommercialDiameters.begin()) {
    const double smaller = *(at - 1) / 10;
    EXPECT_LT(3.141592653589793 * smaller * smaller / 4, *r.As1Required);
  }
  const nbr::Section& s = r.column.section;
  EXPECT_LE(diameter, std::min(s.b, s.d + s.dl) * 10 / 8);
  EXPECT_NEAR(r.bars->rho, 100 * 4 * As1 / (s.b * (s.d + s.dl)), 1e-12);
  EXPECT_TRUE(r.bars->check.ok);
  EXPECT_TRUE(r.ok);
  ASSERT_TRUE(r.bars->check.utilisation.has_value());
  EXPECT_LE(*r.bars->check.utilisation, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, RoundTrip,
    testing::Values(RoundTripRow{"WindowMaterials20x50", Column(20, 45, 700, 12000)},
                    RoundTripRow{"WindowMaterialsSmallForce", Column(20, 45, 100, 9000)},
                    RoundTripRow{"WindowMaterialsWithGammaN", Column(15, 45, 500, 6000)},
                    RoundTripRow{"C25Parabola25x60", Materials(Column(25, 55, 1500, 30000), 25,
                                                               "CA-50", "parábola-retângulo")},
                    RoundTripRow{"C40CA25Rectangular",
                                 Materials(Column(20, 45, 800, 20000), 40, "CA-25", "retangular")},
                    RoundTripRow{"C70CA60Rectangular",
                                 Materials(Column(30, 55, 3500, 80000), 70, "CA-60", "retangular")},
                    RoundTripRow{"C90Parabola40x40", Materials(Column(40, 35, 4000, 50000), 90,
                                                               "CA-50", "parábola-retângulo")}),
    [](const auto& info) { return info.param.name; });

TEST(Design, TheMinimumWhenItIsEnough) {
  // As,min = 0.004·1000 = 4 holds M1d,min = 2100 easily; As1 = 1 takes φ 12.5 (1.23 cm²),
  // φ 10 gives only 0.79.
  const DesignResult r = Designed(Column(20, 45, 700, 1000));
  ASSERT_TRUE(r.AsRequired.has_value());
  EXPECT_DOUBLE_EQ(*r.AsRequired, 4);
  ASSERT_TRUE(r.bars.has_value());
  EXPECT_EQ(r.bars->diameterMm, 12.5);
  EXPECT_TRUE(r.ok);
}

TEST(Design, MinimumSteelAboveTheMaximum) {
  // 20 × 24: As,max = 0.04·480 = 19.2, and Nd = 6000 asks As,min = 0.15·6000/43.48 = 20.70.
  const DesignResult r = Designed(Column(20, 19, 6000, 1000));
  ASSERT_TRUE(r.shortfall.has_value());
  EXPECT_EQ(r.shortfall->reason, ShortfallReason::MinimumAboveMaximum);
  EXPECT_NEAR(r.shortfall->value, 0.15 * 6000 / 43.48, 1e-12);
  EXPECT_DOUBLE_EQ(r.shortfall->limit, 19.2);
  EXPECT_FALSE(r.AsRequired.has_value());
}

TEST(Design, ForceBeyondEvenTheMaximumSteel) {
  // NRd,max with As,max = 40: 0.85·1.07·20·50 + 40·(21000·0.002) = 909.5 + 1680 = 2589.5
  const DesignResult r = Designed(Column(20, 45, 2700, 1000));
  ASSERT_TRUE(r.shortfall.has_value());
  EXPECT_EQ(r.shortfall->reason, ShortfallReason::ForceAboveMaximum);
  EXPECT_DOUBLE_EQ(r.shortfall->value, 2700);
  EXPECT_NEAR(r.shortfall->limit, 2589.5, 1e-9);
  EXPECT_DOUBLE_EQ(r.shortfall->area, 40);
  EXPECT_FALSE(r.AsRequired.has_value());
  EXPECT_FALSE(r.ok);
}

TEST(Design, MomentBeyondEvenTheMaximumSteel) {
  const DesignResult r = Designed(Column(20, 45, 700, 1e6));
  ASSERT_TRUE(r.shortfall.has_value());
  EXPECT_EQ(r.shortfall->reason, ShortfallReason::MomentAboveMaximum);
  EXPECT_DOUBLE_EQ(r.shortfall->value, 1e6);
  EXPECT_EQ(r.shortfall->limit, MomentWith(r.column, 40));
  EXPECT_FALSE(r.ok);
}

TEST(Design, NoDiameterFitsAThinColumn) {
  // b = 14: bars up to 14/8 = 17.5 mm, so φ 16 at most (2.01 cm²).
  const DesignResult r = Designed(Column(14, 40, 300, 8000));
  ASSERT_TRUE(r.As1Required.has_value());
  EXPECT_GT(*r.As1Required, 2.02);
  ASSERT_TRUE(r.shortfall.has_value());
  EXPECT_EQ(r.shortfall->reason, ShortfallReason::BarTooThick);
  EXPECT_GT(r.shortfall->value, 17.5);
  EXPECT_DOUBLE_EQ(r.shortfall->limit, 17.5);
  EXPECT_FALSE(r.bars.has_value());
  EXPECT_FALSE(r.ok);
}

TEST(Design, NoCommercialBarIsLargeEnough) {
  // 40 × 100 takes bars up to 50 mm, but As1 beyond π·4²/4 = 12.57 cm² has no bar.
  const DesignResult r = Designed(Column(40, 95, 3000, 200000));
  ASSERT_TRUE(r.As1Required.has_value());
  EXPECT_GT(*r.As1Required, 12.57);
  ASSERT_TRUE(r.shortfall.has_value());
  EXPECT_EQ(r.shortfall->reason, ShortfallReason::NoBarLargeEnough);
  EXPECT_DOUBLE_EQ(r.shortfall->value, *r.As1Required);
}

TEST(Design, TheBarThatFitsGivesMoreThanTheMaximum) {
  // 20 × 24: As,max = 19.2; four φ 22 give 15.2, four φ 25 give 19.6.
  const DesignResult r = Designed(Column(20, 19, 300, 6000));
  ASSERT_TRUE(r.AsRequired.has_value());
  ASSERT_GT(*r.AsRequired, 15.21);
  ASSERT_TRUE(r.bars.has_value());
  EXPECT_EQ(r.bars->diameterMm, 25);
  ASSERT_TRUE(r.shortfall.has_value());
  EXPECT_EQ(r.shortfall->reason, ShortfallReason::BarsAboveMaximum);
  EXPECT_DOUBLE_EQ(r.shortfall->limit, 19.2);
  EXPECT_FALSE(r.bars->check.ok);
  EXPECT_FALSE(r.ok);
}

TEST(Design, RefusalsComeThrough) {
  EXPECT_TRUE(std::holds_alternative<nbr::Refusal>(Design(Column(20, 45, -10, 1000))));
  EXPECT_TRUE(std::holds_alternative<nbr::Refusal>(Design(Column(12, 45, 100, 1000))));
}

}  // namespace
