#include "nbr/code/check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "tests/common/nbrcolumns.h"

namespace {

using nbr::Check;
using nbr::CheckResult;
using nbr::ColumnInput;
using nbr::Field;
using nbr::Refusal;
using nbr::RefusalReason;
using nbr::Rule;
using nbr::WarningKind;

ColumnInput Column(double b, double d, double Nd, double Md) {
  return testdata::WindowColumn(b, d, Nd, Md);
}

ColumnInput C25(ColumnInput in) {
  in.materials = {};
  in.materials.fckMPa = 25;
  in.materials.steel = "CA-50";
  return in;
}

CheckResult Checked(const ColumnInput& in, double As1) {
  const auto result = Check(in, As1);
  EXPECT_TRUE(std::holds_alternative<CheckResult>(result));
  return std::holds_alternative<CheckResult>(result) ? std::get<CheckResult>(result)
                                                     : CheckResult{};
}

// ---- design forces: γn, M1d,min, Md,design -------------------------------------------

struct ForcesRow {
  std::string name;
  ColumnInput input;
  double gammaN, Nd, M1dMin, MdDesign;
};

void PrintTo(const ForcesRow& row, std::ostream* os) { *os << row.name; }

class DesignForces : public testing::TestWithParam<ForcesRow> {};

TEST_P(DesignForces, FollowTheRules) {
  const ForcesRow& row = GetParam();
  const CheckResult r = Checked(row.input, 2);
  EXPECT_NEAR(r.column.gammaN, row.gammaN, 1e-12);
  EXPECT_NEAR(r.column.Nd, row.Nd, 1e-9);
  EXPECT_NEAR(r.column.M1dMin, row.M1dMin, 1e-9);
  EXPECT_NEAR(r.column.MdDesign, row.MdDesign, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, DesignForces,
    testing::Values(
        // h = 50: M1d,min = 700·(1.5 + 0.03·50) = 2100
        ForcesRow{"MinimumMomentGoverns", Column(20, 45, 700, 1000), 1, 700, 2100, 2100},
        ForcesRow{"MomentAboveTheMinimum", Column(20, 45, 700, 5000), 1, 700, 2100, 5000},
        ForcesRow{"NegativeMomentByItsSize", Column(20, 45, 700, -5000), 1, 700, 2100, 5000},
        ForcesRow{"Width19HasNoGammaN", Column(19, 45, 700, 5000), 1, 700, 2100, 5000},
        // γn = 1.95 − 0.05·18 = 1.05: Nd 735, M1d,min = 735·3 = 2205, γn·Md = 5250
        ForcesRow{"Width18", Column(18, 45, 700, 5000), 1.05, 735, 2205, 5250},
        // γn = 1.95 − 0.05·15 = 1.2: Nd 840, M1d,min = 2520 above γn·Md = 1200
        ForcesRow{"Width15", Column(15, 45, 700, 1000), 1.2, 840, 2520, 2520},
        // γn = 1.95 − 0.7 = 1.25: Nd 875, M1d,min = 875·3 = 2625
        ForcesRow{"Width14", Column(14, 45, 700, 1000), 1.25, 875, 2625, 2625},
        // h = 10 + 5 = 15 is the smaller side: γn 1.2; M1d,min = 840·(1.5 + 0.45) = 1638
        ForcesRow{"HeightIsTheSmallerSide", Column(40, 10, 700, 1000), 1.2, 840, 1638, 1638}),
    [](const auto& info) { return info.param.name; });

TEST(SteelLimits, MinimumFromForceOrArea) {
  // Ac = 1000: 0.004·Ac = 4; 0.15·700/43.48 = 2.415 → 4
  EXPECT_NEAR(Checked(Column(20, 45, 700, 0), 2).column.AsMin, 4, 1e-12);
  // 0.15·2000/43.48 = 6.8997
  EXPECT_NEAR(Checked(Column(20, 45, 2000, 0), 2).column.AsMin, 0.15 * 2000 / 43.48, 1e-12);
  // γn counts: b = 15, Ac = 750, 0.15·1.2·700/43.48 = 2.898 < 3
  EXPECT_NEAR(Checked(Column(15, 45, 700, 0), 2).column.AsMin, 3, 1e-12);
  EXPECT_NEAR(Checked(Column(15, 45, 1000, 0), 2).column.AsMin, 0.15 * 1200 / 43.48, 1e-12);
}

TEST(SteelLimits, MaximumIsFourPercent) {
  EXPECT_NEAR(Checked(Column(20, 45, 700, 0), 2).column.AsMax, 40, 1e-12);
}

// ---- the verdict ---------------------------------------------------------------------

struct ExpectedFailure {
  Rule rule;
  double value;
  double limit;  // NaN: the MRd found
};

struct VerdictRow {
  std::string name;
  ColumnInput input;
  double As1;
  std::vector<ExpectedFailure> failures;
};

void PrintTo(const VerdictRow& row, std::ostream* os) { *os << row.name; }

class Verdict : public testing::TestWithParam<VerdictRow> {};

TEST_P(Verdict, ListsEveryFailedRule) {
  const VerdictRow& row = GetParam();
  const CheckResult r = Checked(row.input, row.As1);
  EXPECT_EQ(r.ok, row.failures.empty());
  ASSERT_EQ(r.failed.size(), row.failures.size());
  for (std::size_t i = 0; i < r.failed.size(); ++i) {
    const ExpectedFailure& expected = row.failures[i];
    EXPECT_EQ(r.failed[i].rule, expected.rule) << i;
    EXPECT_NEAR(r.failed[i].value, expected.value, 1e-9 * expected.value) << i;
    const double limit = std::isnan(expected.limit) ? r.capacity->MRd : expected.limit;
    EXPECT_NEAR(r.failed[i].limit, limit, 1e-9 * std::fabs(limit)) << i;
  }
}

const double kMRd = std::numeric_limits<double>::quiet_NaN();

// b × h = 20 × 50. NRd,max = 0.85·1.07·20·50 + 4·As1·(21000·0.002) = 909.5 + 168·As1.
INSTANTIATE_TEST_SUITE_P(
    Section20x50, Verdict,
    testing::Values(
        VerdictRow{"AllRulesHold", Column(20, 45, 700, 5000), 2, {}},
        VerdictRow{
            "SteelBelowMinimum", Column(20, 45, 700, 1000), 0.5, {{Rule::MinimumSteel, 2, 4}}},
        VerdictRow{
            "SteelAboveMaximum", Column(20, 45, 700, 1000), 11, {{Rule::MaximumSteel, 44, 40}}},
        VerdictRow{
            "MomentAboveMRd", Column(20, 45, 700, 20000), 2, {{Rule::MomentCapacity, 20000, kMRd}}},
        VerdictRow{"ForceAboveNRdMax",
                   Column(20, 45, 1300, 1000),
                   2,
                   {{Rule::ForceCapacity, 1300, 1245.5}}},
        // As,min = 0.15·1300/43.48 = 4.4848; NRd,max = 909.5 + 84 = 993.5
        VerdictRow{
            "ForceAndSteelTogether",
            Column(20, 45, 1300, 1000),
            0.5,
            {{Rule::ForceCapacity, 1300, 993.5}, {Rule::MinimumSteel, 2, 0.15 * 1300 / 43.48}}},
        // γn = 1.2 scales the force: 1.2·1100 = 1320 against 0.85·1.07·15·50 + 336 = 1018.125
        VerdictRow{"GammaNScalesTheForce",
                   Column(15, 45, 1100, 1000),
                   2,
                   {{Rule::ForceCapacity, 1320, 1018.125}}}),
    [](const auto& info) { return info.param.name; });

TEST(Verdict, UtilisationIsTheDesignMomentOverMRd) {
  const CheckResult r = Checked(Column(20, 45, 700, 5000), 2);
  ASSERT_TRUE(r.capacity && r.utilisation);
  EXPECT_DOUBLE_EQ(*r.utilisation, 5000 / r.capacity->MRd);
  EXPECT_DOUBLE_EQ(r.As, 8);
}

TEST(Verdict, NoPlaneNoMomentNoUtilisation) {
  const CheckResult r = Checked(Column(20, 45, 1300, 1000), 2);
  EXPECT_FALSE(r.capacity.has_value());
  EXPECT_FALSE(r.utilisation.has_value());
  EXPECT_FALSE(r.ok);
  EXPECT_NEAR(r.range.NRdMax, 1245.5, 1e-9);
  EXPECT_NEAR(r.range.NRdMin, -4 * 2 * 43.48, 1e-9);
}

// ---- warnings ------------------------------------------------------------------------

bool Has(const CheckResult& r, WarningKind kind, double value, double limit) {
  return std::any_of(r.warnings.begin(), r.warnings.end(), [&](const nbr::Warning& w) {
    return w.kind == kind && std::fabs(w.value - value) < 1e-9 && std::fabs(w.limit - limit) < 1e-9;
  });
}

bool Has(const CheckResult& r, WarningKind kind) {
  return std::any_of(r.warnings.begin(), r.warnings.end(),
                     [&](const nbr::Warning& w) { return w.kind == kind; });
}

TEST(Warnings, ConcreteBelowC20) {
  EXPECT_TRUE(Has(Checked(Column(20, 45, 700, 0), 2), WarningKind::ConcreteBelowC20, 14.98, 20));
  EXPECT_FALSE(Has(Checked(C25(Column(20, 45, 700, 0)), 2), WarningKind::ConcreteBelowC20));
}

TEST(Warnings, BarSpacingOnEachFace) {
  // b = 60: bars 60 − 2·5 = 50 cm apart on the wide face, limit min(2·50, 40) = 40
  EXPECT_TRUE(Has(Checked(C25(Column(60, 45, 700, 0)), 3), WarningKind::BarSpacingOnWidth, 50, 40));
  // d − d' = 50 on the side faces, limit min(2·20, 40) = 40
  EXPECT_TRUE(Has(Checked(C25(Column(20, 55, 700, 0)), 3), WarningKind::BarSpacingOnDepth, 50, 40));
  // b = 15: limit 2·15 = 30 against d − d' = 35
  EXPECT_TRUE(Has(Checked(C25(Column(15, 40, 300, 0)), 1), WarningKind::BarSpacingOnDepth, 35, 30));
  // 20 × 50: 10 and 40 cm, both within 40
  const CheckResult inside = Checked(C25(Column(20, 45, 700, 0)), 2);
  EXPECT_FALSE(Has(inside, WarningKind::BarSpacingOnWidth));
  EXPECT_FALSE(Has(inside, WarningKind::BarSpacingOnDepth));
}

TEST(Warnings, DiameterImpliedByAs1) {
  // As1 = 0.5: φ = 10·√(4·0.5/π) = 7.98 mm
  EXPECT_TRUE(Has(Checked(C25(Column(20, 45, 700, 0)), 0.5), WarningKind::BarBelowMinimumDiameter,
                  10 * std::sqrt(2 / std::numbers::pi), 10));
  // As1 = π·3.2²/4 (φ 32) in a 20 cm column: bmin/8 = 25 mm
  EXPECT_TRUE(Has(Checked(C25(Column(20, 45, 700, 0)), std::numbers::pi * 3.2 * 3.2 / 4),
                  WarningKind::BarAboveMaximumDiameter, 32, 25));
  const CheckResult phi20 = Checked(C25(Column(20, 45, 700, 0)), std::numbers::pi * 2 * 2 / 4);
  EXPECT_FALSE(Has(phi20, WarningKind::BarBelowMinimumDiameter));
  EXPECT_FALSE(Has(phi20, WarningKind::BarAboveMaximumDiameter));
  const CheckResult plain = Checked(C25(Column(20, 45, 700, 0)), 0);
  EXPECT_FALSE(Has(plain, WarningKind::BarBelowMinimumDiameter));
}

TEST(Warnings, TheMaximumSteelConventionIsAlwaysNoted) {
  EXPECT_TRUE(
      Has(Checked(C25(Column(20, 45, 700, 0)), 2), WarningKind::MaximumSteelConvention, 4, 8));
}

// ---- refusals ------------------------------------------------------------------------

struct RefusalRow {
  std::string name;
  ColumnInput input;
  double As1;
  RefusalReason reason;
  Field field;
  double value;
};

void PrintTo(const RefusalRow& row, std::ostream* os) { *os << row.name; }

class Refusals : public testing::TestWithParam<RefusalRow> {};

TEST_P(Refusals, NameTheFieldAndTheValue) {
  const RefusalRow& row = GetParam();
  const auto result = Check(row.input, row.As1);
  ASSERT_TRUE(std::holds_alternative<Refusal>(result));
  const Refusal& refusal = std::get<Refusal>(result);
  EXPECT_EQ(refusal.reason, row.reason);
  EXPECT_EQ(refusal.field, row.field);
  if (!std::isnan(row.value)) {
    EXPECT_DOUBLE_EQ(refusal.value, row.value);
  }
}

ColumnInput WithDl(ColumnInput in, double dl) {
  in.dl = dl;
  return in;
}

ColumnInput WithFck(ColumnInput in, double fck) {
  in.materials.fcdMPa.reset();
  in.materials.fckMPa = fck;
  return in;
}

ColumnInput WithSteel(ColumnInput in, const char* steel) {
  in.materials.fydMPa.reset();
  in.materials.steel = steel;
  return in;
}

ColumnInput WithDiagram(ColumnInput in, const char* diagram) {
  in.materials.diagram = diagram;
  return in;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Inputs, Refusals,
    testing::Values(
        RefusalRow{"WidthZero", Column(0, 45, 700, 0), 2, RefusalReason::NotPositive, Field::B, 0},
        RefusalRow{"WidthNegative", Column(-20, 45, 700, 0), 2, RefusalReason::NotPositive,
                   Field::B, -20},
        RefusalRow{"DepthZero", Column(20, 0, 700, 0), 2, RefusalReason::NotPositive, Field::D, 0},
        RefusalRow{"CoverZero", WithDl(Column(20, 45, 700, 0), 0), 2, RefusalReason::NotPositive,
                   Field::Dl, 0},
        RefusalRow{"CoverNegative", WithDl(Column(20, 45, 700, 0), -2), 2,
                   RefusalReason::NotPositive, Field::Dl, -2},
        RefusalRow{"DepthNotBelowCover", Column(20, 5, 700, 0), 2,
                   RefusalReason::DepthNotBelowCover, Field::D, 5},
        RefusalRow{"NegativeBarArea", Column(20, 45, 700, 0), -1, RefusalReason::Negative,
                   Field::As1, -1},
        RefusalRow{"NdZero", Column(20, 45, 0, 0), 2, RefusalReason::CompressionOnly, Field::Nd, 0},
        RefusalRow{"NdTension", Column(20, 45, -100, 0), 2, RefusalReason::CompressionOnly,
                   Field::Nd, -100},
        RefusalRow{"ConcreteAboveC90", WithFck(Column(20, 45, 700, 0), 95), 2,
                   RefusalReason::ConcreteAboveC90, Field::Fck, 95},
        RefusalRow{"FckZero", WithFck(Column(20, 45, 700, 0), 0), 2, RefusalReason::NotPositive,
                   Field::Fck, 0},
        RefusalRow{"UnknownSteel", WithSteel(Column(20, 45, 700, 0), "CA-70"), 2,
                   RefusalReason::UnknownName, Field::Steel, kNaN},
        RefusalRow{"UnknownDiagram", WithDiagram(Column(20, 45, 700, 0), "linear"), 2,
                   RefusalReason::UnknownName, Field::Diagram, kNaN},
        RefusalRow{"WidthUnder14", Column(13, 40, 300, 0), 2, RefusalReason::TooThin, Field::B, 13},
        // h = 8 + 5 = 13
        RefusalRow{"HeightUnder14", Column(40, 8, 300, 0), 2, RefusalReason::TooThin, Field::D, 13},
        // 14 × 25 = 350 cm²
        RefusalRow{"AreaUnder360", Column(14, 20, 300, 0), 2, RefusalReason::TooSmallArea, Field::B,
                   350},
        RefusalRow{"WidthNaN", Column(kNaN, 45, 700, 0), 2, RefusalReason::NotFinite, Field::B,
                   kNaN},
        RefusalRow{"MomentInfinite", Column(20, 45, 700, kInf), 2, RefusalReason::NotFinite,
                   Field::Md, kNaN},
        RefusalRow{"BarAreaNaN", Column(20, 45, 700, 0), kNaN, RefusalReason::NotFinite, Field::As1,
                   kNaN},
        RefusalRow{"NdAbsurd", Column(20, 45, 1e13, 0), 2, RefusalReason::OutOfScale, Field::Nd,
                   1e13},
        RefusalRow{"CoverAbsurdlySmall", WithDl(Column(20, 45, 700, 0), 1e-9), 2,
                   RefusalReason::OutOfScale, Field::Dl, 1e-9},
        RefusalRow{"FckSubnormal", WithFck(Column(20, 45, 700, 0), 1e-310), 2,
                   RefusalReason::OutOfScale, Field::Fck, 1e-310}),
    [](const auto& info) { return info.param.name; });

TEST(Refusals, SmallestAcceptedSection) {
  // 14 × 26 = 364 cm²
  EXPECT_TRUE(std::holds_alternative<CheckResult>(Check(Column(14, 21, 300, 0), 1)));
}

}  // namespace
