/*
 * Exercises nbr::Check, which takes a ColumnInput and a BarSize and returns either a CheckResult
 * or a Refusal naming the field and value it rejected. Small helpers build inputs by copying a
 * fixture column and changing one field at a time. Checked unwraps the result and OutcomeOf finds
 * a rule's outcome in it. The tests cover the design forces with γn and minimum moments, the steel
 * and diameter limits, the list of failed rules, bar spacing, d' from the cover, ties, checks in
 * both directions, warnings and refusals. The parameterised suites print each row by its name
 * through PrintTo.
 */
#include "nbr/code/check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tests/common/nbrcolumns.h"

namespace {

using nbr::BarSize;
using nbr::Check;
using nbr::CheckResult;
using nbr::ColumnInput;
using nbr::Field;
using nbr::Refusal;
using nbr::RefusalReason;
using nbr::Rule;
using nbr::RuleOutcome;
using nbr::WarningKind;

// The rows below treat the second argument plus 5 as the height h and d' as 5 cm: 45 gives a 20 ×
// 50 section with the corner bars 50 − 2·5 = 40 cm apart.
ColumnInput Column(double b, double d, double Nd, double Md) {
  return testdata::WindowColumn(b, d, Nd, Md);
}

// Assigning {} clears everything the fixture put in materials, including any design strength, so
// only the fck of 25 and the steel name remain for Check to work from.
ColumnInput C25(ColumnInput in) {
  in.materials = {};
  in.materials.fckMPa = 25;
  in.materials.steel = "CA-50";
  return in;
}

// A refusal records a non-fatal failure, and a default CheckResult is returned so the test carries
// on; its later expectations then fail on the default fields.
CheckResult Checked(const ColumnInput& in, const BarSize& bars) {
  const auto result = Check(in, bars);
  EXPECT_TRUE(std::holds_alternative<CheckResult>(result));
  return std::holds_alternative<CheckResult>(result) ? std::get<CheckResult>(result)
                                                     : CheckResult{};
}

// The bar is given by its area in cm² alone; Check derives the diameter from it, as DiameterOf
// does.
CheckResult Checked(const ColumnInput& in, double As1) {
  return Checked(in, BarSize{As1, std::nullopt});
}

// Linear search that returns the first outcome for the rule. nullopt means Check did not evaluate
// that rule, which tests use to show a rule is absent, such as MomentCapacity when both directions
// are checked.
std::optional<RuleOutcome> OutcomeOf(const CheckResult& r, Rule rule) {
  for (const RuleOutcome& o : r.outcomes) {
    if (o.rule == rule) return o;
  }
  return std::nullopt;
}

// φ in mm of a bar of area As1 cm²: π·φ²/4 = As1.
double DiameterOf(double As1) { return 10 * std::sqrt(4 * As1 / std::numbers::pi); }

// ---- design forces: γn, M1d,min, Md,design -------------------------------------------

struct ForcesRow {
  // name is printed by PrintTo and also names the gtest instance, so it must be a valid
  // identifier.
  std::string name;
  ColumnInput input;
  // Expected γn, then Nd, M1d,min and the design moment, each already scaled by γn.
  double gammaN, Nd, M1dMin, MdDesign;
};

// Without this overload gtest would dump the raw bytes of the row on failure; it prints the row
// name instead.
void PrintTo(const ForcesRow& row, std::ostream* os) { *os << row.name; }

class DesignForces : public testing::TestWithParam<ForcesRow> {};

// The bar area of 2 cm² only lets Check return a result; the expectations read r.column alone.
TEST_P(DesignForces, FollowTheRules) {
  const ForcesRow& row = GetParam();
  const CheckResult r = Checked(row.input, 2);
  EXPECT_NEAR(r.column.gammaN, row.gammaN, 1e-12);
  EXPECT_NEAR(r.column.Nd, row.Nd, 1e-9);
  EXPECT_NEAR(r.column.M1dMin, row.M1dMin, 1e-9);
  EXPECT_NEAR(r.column.MdDesign, row.MdDesign, 1e-9);
}

// γn is 1 from width 19 up and 1.95 − 0.05·b below it. M1d,min uses the smaller side h: 1.5 +
// 0.03·h. The design moment is the larger of |γn·Md| and M1d,min.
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

// Giving My turns on direction y, whose minimum moment uses the other side (20 instead of 50).
TEST(DesignForces, TheMinimumOfDirectionYUsesHy) {
  // 20 × 50 with My: M1d,min,y = 700·(1.5 + 0.03·20) = 1470; γn multiplies My too.
  ColumnInput in = Column(20, 45, 700, 1000);
  in.My = 500;
  EXPECT_NEAR(Checked(in, 2).column.M1dMinY, 1470, 1e-9);
  ColumnInput thin = Column(15, 45, 700, 1000);
  thin.My = 500;
  const CheckResult r = Checked(thin, 2);
  ASSERT_TRUE(r.column.My.has_value());
  // r.column.My holds the moment after γn, 1.2 · 500 = 600, not the value given.
  EXPECT_NEAR(*r.column.My, 1.2 * 500, 1e-9);
  EXPECT_NEAR(r.column.M1dMinY, 840 * (1.5 + 0.03 * 15), 1e-9);
}

// Ac = 20·50 = 1000 cm². As,min is the larger of 0.004·Ac and 0.15·γn·Nd/43.48.
TEST(SteelLimits, MinimumFromForceOrArea) {
  // Ac = 1000: 0.004·Ac = 4; 0.15·700/43.48 = 2.415 → 4
  EXPECT_NEAR(Checked(Column(20, 45, 700, 0), 2).column.AsMin, 4, 1e-12);
  // 0.15·2000/43.48 = 6.8997
  EXPECT_NEAR(Checked(Column(20, 45, 2000, 0), 2).column.AsMin, 0.15 * 2000 / 43.48, 1e-12);
  // γn counts: b = 15, Ac = 750, 0.15·1.2·700/43.48 = 2.898 < 3
  EXPECT_NEAR(Checked(Column(15, 45, 700, 0), 2).column.AsMin, 3, 1e-12);
  // Here γn·Nd = 1.2·1000 = 1200, so 0.15·1200/43.48 = 4.14 exceeds 0.004·750 = 3 and the force
  // governs.
  EXPECT_NEAR(Checked(Column(15, 45, 1000, 0), 2).column.AsMin, 0.15 * 1200 / 43.48, 1e-12);
}

TEST(SteelLimits, MaximumIsFourPercent) {
  // 0.04 · Ac = 0.04 · 1000 = 40 cm², with no dependence on Nd.
  EXPECT_NEAR(Checked(Column(20, 45, 700, 0), 2).column.AsMax, 40, 1e-12);
}

TEST(SteelLimits, AsCountsEveryBarOfTheLayout) {
  // 3×2 has 2·3 + 2·2 − 4 = 6 bars; φ 16 gives 6·π·1.6²/4.
  ColumnInput in = C25(Column(20, 45, 700, 0));
  in.layout = {3, 2};
  const CheckResult r = Checked(in, BarSize{std::nullopt, 16});
  EXPECT_NEAR(r.As, 6 * std::numbers::pi * 1.6 * 1.6 / 4, 1e-12);
  // Given a diameter, Check reports it back as barMm, and As is built from the bar count times
  // π·φ²/4.
  EXPECT_EQ(r.barMm, 16);
}

// ---- the verdict ---------------------------------------------------------------------

struct ExpectedFailure {
  // One entry expected in r.failed, in the order Check lists them. value and limit are compared
  // relative to their own size.
  Rule rule;
  double value;
  double limit;  // NaN: the MRd found
};

// An empty failures list means r.ok must be true.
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
  // ok must be exactly the absence of failed rules, in both directions.
  EXPECT_EQ(r.ok, row.failures.empty());
  // ASSERT rather than EXPECT, so the loop below never indexes past either vector.
  ASSERT_EQ(r.failed.size(), row.failures.size());
  for (std::size_t i = 0; i < r.failed.size(); ++i) {
    const ExpectedFailure& expected = row.failures[i];
    EXPECT_EQ(r.failed[i].rule, expected.rule) << i;
    // The relative tolerance is 1e-9·value, which would be zero for a zero expected value; every
    // row here expects a nonzero value.
    EXPECT_NEAR(r.failed[i].value, expected.value, 1e-9 * expected.value) << i;
    // A NaN limit stands for the MRd Check found, read from r.capacity. Only the MomentAboveMRd
    // row uses it, and there a plane of equilibrium exists, so capacity is set.
    const double limit = std::isnan(expected.limit) ? r.capacity->MRd : expected.limit;
    EXPECT_NEAR(r.failed[i].limit, limit, 1e-9 * std::fabs(limit)) << i;
    // Every entry in failed must itself be marked as not held.
    EXPECT_FALSE(r.failed[i].holds) << i;
  }
}

// NaN never compares equal to anything, so the test spots this marker with std::isnan. For the
// rows: with As1 = 2, NRd,max = 909.5 + 336 = 1245.5, the limit of ForceAboveNRdMax. The steel
// rules count four bars: 4·0.5 = 2 against 4, and 4·11 = 44 against 40.
const double kMRd = std::numeric_limits<double>::quiet_NaN();

// b × h = 20 × 50. NRd,max = 0.85·1.07·20·50 + 4·As1·(21000·0.002) = 909.5 + 168·As1.
// The corner bars lie 50 − 2·5 = 40 cm apart along h, just within min(2·20, 40) = 40.
INSTANTIATE_TEST_SUITE_P(
    Section20x50, Verdict,
    testing::Values(
        VerdictRow{"AllRulesHold", Column(20, 45, 700, 5000), 2, {}},
        // A bar of 0,5 cm² is φ 7,98 mm, below the least bar of 10 mm: a rule of its own.
        VerdictRow{"SteelBelowMinimum",
                   Column(20, 45, 700, 1000),
                   0.5,
                   {{Rule::MinimumSteel, 2, 4}, {Rule::MinimumDiameter, DiameterOf(0.5), 10}}},
        // A bar of 11 cm² is φ 37,4 mm, beyond bmin/8 = 25 mm.
        VerdictRow{"SteelAboveMaximum",
                   Column(20, 45, 700, 1000),
                   11,
                   {{Rule::MaximumSteel, 44, 40}, {Rule::MaximumDiameter, DiameterOf(11), 25}}},
        VerdictRow{
            "MomentAboveMRd", Column(20, 45, 700, 20000), 2, {{Rule::MomentCapacity, 20000, kMRd}}},
        VerdictRow{"ForceAboveNRdMax",
                   Column(20, 45, 1300, 1000),
                   2,
                   {{Rule::ForceCapacity, 1300, 1245.5}}},
        // As,min = 0.15·1300/43.48 = 4.4848; NRd,max = 909.5 + 84 = 993.5
        VerdictRow{"ForceAndSteelTogether",
                   Column(20, 45, 1300, 1000),
                   0.5,
                   {{Rule::ForceCapacity, 1300, 993.5},
                    {Rule::MinimumSteel, 2, 0.15 * 1300 / 43.48},
                    {Rule::MinimumDiameter, DiameterOf(0.5), 10}}},
        // γn = 1.2 scales the force: 1.2·1100 = 1320 against 0.85·1.07·15·50 + 336 = 1018.125.
        // A 15 cm side also brings the bars' largest spacing down to 2·15 = 30 cm, and the
        // corner bars along h are 40 cm apart: the spacing rule fails too.
        VerdictRow{"GammaNScalesTheForce",
                   Column(15, 45, 1100, 1000),
                   2,
                   {{Rule::ForceCapacity, 1320, 1018.125}, {Rule::AxisSpacingX, 40, 30}}},
        // 20 × 55: corner bars 55 − 2·5 = 45 cm apart along h, more than 40 cm, while the
        // moment holds (a deeper section than AllRulesHold with the same bars).
        VerdictRow{"CornerBarsTooFarApartOn20x55",
                   Column(20, 50, 700, 5000),
                   2,
                   {{Rule::AxisSpacingX, 45, 40}}}),
    [](const auto& info) { return info.param.name; });

// A 3×2 layout puts a middle bar on each long face and halves the 45 cm between corner axes.
TEST(Verdict, AThirdBarOnTheLongFacesMendsThe20x55) {
  // 3×2: 45/2 = 22,5 cm between axes.
  ColumnInput in = Column(20, 50, 700, 5000);
  in.layout = {3, 2};
  const CheckResult r = Checked(in, 2);
  EXPECT_TRUE(r.ok);
  // The spacing outcome is listed even though it holds, so outcomes carries every evaluated rule,
  // not only the failed ones.
  const std::optional<RuleOutcome> spacing = OutcomeOf(r, Rule::AxisSpacingX);
  ASSERT_TRUE(spacing.has_value());
  EXPECT_NEAR(spacing->value, 22.5, 1e-12);
  EXPECT_TRUE(spacing->holds);
}

// MdDesign here is 5000, above M1d,min 2100 with γn 1, so utilisation is 5000/MRd. As = 4 bars · 2
// cm² = 8.
TEST(Verdict, UtilisationIsTheDesignMomentOverMRd) {
  const CheckResult r = Checked(Column(20, 45, 700, 5000), 2);
  ASSERT_TRUE(r.capacity && r.utilisation);
  EXPECT_DOUBLE_EQ(*r.utilisation, 5000 / r.capacity->MRd);
  EXPECT_DOUBLE_EQ(r.As, 8);
}

// Nd 1300 exceeds NRd,max 1245.5, so no plane of equilibrium exists and both capacity and
// utilisation stay unset. The axial range is still reported: NRd,min = −4·2·43.48 = −347.84, all
// four bars in tension.
TEST(Verdict, NoPlaneNoMomentNoUtilisation) {
  const CheckResult r = Checked(Column(20, 45, 1300, 1000), 2);
  EXPECT_FALSE(r.capacity.has_value());
  EXPECT_FALSE(r.utilisation.has_value());
  EXPECT_FALSE(r.ok);
  EXPECT_NEAR(r.range.NRdMax, 1245.5, 1e-9);
  EXPECT_NEAR(r.range.NRdMin, -4 * 2 * 43.48, 1e-9);
}

// This input fails several rules; outcomes must still include rules that hold, such as
// MaximumSteel (2 against 40), and each outcome carries a non-empty clause.
TEST(Verdict, EveryOutcomeIsListedAndTheFailedAreThoseNotHeld) {
  const CheckResult r = Checked(Column(20, 45, 1300, 1000), 0.5);
  std::size_t notHeld = 0;
  for (const RuleOutcome& o : r.outcomes) {
    if (!o.holds) ++notHeld;
    EXPECT_FALSE(o.clause.empty());
  }
  EXPECT_EQ(notHeld, r.failed.size());
  EXPECT_TRUE(OutcomeOf(r, Rule::MaximumSteel).has_value());
  EXPECT_TRUE(OutcomeOf(r, Rule::ClearSpacingY).has_value());
}

// ---- the spacing of the bars along each face -------------------------------------------

struct SpacingRow {
  std::string name;
  ColumnInput input;
  double As1;
  // The rule of the face under test; value and limit are in cm.
  Rule rule;
  double value;  // cm between axes
  double limit;  // min(2·bmin, 40 cm)
  // Whether Check should mark that face's spacing as held.
  bool holds;
};

void PrintTo(const SpacingRow& row, std::ostream* os) { *os << row.name; }

class AxisSpacing : public testing::TestWithParam<SpacingRow> {};

TEST_P(AxisSpacing, IsARuleOnEachFace) {
  // Bars too far apart fail the check: the standard says "deve".
  const SpacingRow& row = GetParam();
  const CheckResult r = Checked(row.input, row.As1);
  const std::optional<RuleOutcome> outcome = OutcomeOf(r, row.rule);
  ASSERT_TRUE(outcome.has_value());
  EXPECT_NEAR(outcome->value, row.value, 1e-12);
  EXPECT_NEAR(outcome->limit, row.limit, 1e-12);
  EXPECT_EQ(outcome->holds, row.holds);
  // A failed spacing alone is enough to make the whole check not ok.
  if (!row.holds) {
    EXPECT_FALSE(r.ok);
  }
}

// AxisSpacingY measures along b as b − 2d', and AxisSpacingX along h as h − 2d'. For example, 60 −
// 10 = 50 for WideFace, and (55 + 5) − 10 = 50 for DeepFace.
INSTANTIATE_TEST_SUITE_P(
    Faces, AxisSpacing,
    testing::Values(
        // b = 60: 60 − 2·5 = 50 cm on the wide face, limit min(2·50, 40) = 40
        SpacingRow{"WideFace", C25(Column(60, 45, 700, 0)), 3, Rule::AxisSpacingY, 50, 40, false},
        // d − d' = 50 on the side faces, limit min(2·20, 40) = 40
        SpacingRow{"DeepFace", C25(Column(20, 55, 700, 0)), 3, Rule::AxisSpacingX, 50, 40, false},
        // b = 15: limit 2·15 = 30 against d − d' = 35
        SpacingRow{"ThinColumn", C25(Column(15, 40, 300, 0)), 1, Rule::AxisSpacingX, 35, 30, false},
        // 20 × 50: 10 and 40 cm, both within 40
        SpacingRow{"NarrowFaceHolds", C25(Column(20, 45, 700, 0)), 2, Rule::AxisSpacingY, 10, 40,
                   true},
        SpacingRow{"DeepFaceAtTheLimit", C25(Column(20, 45, 700, 0)), 2, Rule::AxisSpacingX, 40, 40,
                   true}),
    [](const auto& info) { return info.param.name; });

// ---- the diameter of the bars -----------------------------------------------------------

TEST(BarDiameter, ImpliedByAs1IsARule) {
  // As1 = 0.5: φ = 10·√(4·0.5/π) = 7.98 mm
  const CheckResult thin = Checked(C25(Column(20, 45, 700, 0)), 0.5);
  // The diameter is derived from As1 even when no diameter was given, and is checked against the
  // least bar of 10 mm.
  const std::optional<RuleOutcome> least = OutcomeOf(thin, Rule::MinimumDiameter);
  ASSERT_TRUE(least.has_value());
  EXPECT_NEAR(least->value, 10 * std::sqrt(2 / std::numbers::pi), 1e-12);
  EXPECT_EQ(least->limit, 10);
  EXPECT_FALSE(least->holds);
  // As1 = π·3.2²/4 (φ 32) in a 20 cm column: bmin/8 = 25 mm
  const CheckResult thick = Checked(C25(Column(20, 45, 700, 0)), std::numbers::pi * 3.2 * 3.2 / 4);
  // The largest allowed diameter is bmin/8 in mm: 200/8 = 25 for a 20 cm side.
  const std::optional<RuleOutcome> largest = OutcomeOf(thick, Rule::MaximumDiameter);
  ASSERT_TRUE(largest.has_value());
  // π·3.2²/4 converts back to exactly 32 mm within 1e-12.
  EXPECT_NEAR(largest->value, 32, 1e-12);
  EXPECT_NEAR(largest->limit, 25, 1e-12);
  EXPECT_FALSE(largest->holds);
  // φ 20 lies between 10 and 25 mm, so both diameter rules hold; the outcomes are dereferenced
  // without a check because they are present in the cases above.
  const CheckResult phi20 = Checked(C25(Column(20, 45, 700, 0)), std::numbers::pi * 2 * 2 / 4);
  EXPECT_TRUE(OutcomeOf(phi20, Rule::MinimumDiameter)->holds);
  EXPECT_TRUE(OutcomeOf(phi20, Rule::MaximumDiameter)->holds);
}

// An area of zero is accepted (only a negative area is refused below). As = 0 is then below As,min
// = 4, so the check fails instead of refusing.
TEST(BarDiameter, PlainConcreteFailsTheMinimumSteel) {
  const CheckResult plain = Checked(C25(Column(20, 45, 700, 0)), 0);
  EXPECT_FALSE(OutcomeOf(plain, Rule::MinimumSteel)->holds);
  EXPECT_FALSE(plain.ok);
}

// ---- d' from the cover, stirrups and ties ------------------------------------------------

TEST(Cover, DlFromTheEnvironmentalClass) {
  // CAA II: c = 3,0 cm; φ 16 calls for φt 5 (16/4 = 4 mm): d' = 3 + 0,5 + 0,8 = 4,3 cm.
  ColumnInput in = C25(Column(20, 45, 700, 3000));
  // Clearing dl makes Check derive d' from the cover of the environmental class, φt and φ/2.
  in.dl.reset();
  in.environmentalClass = 2;
  // The diameter is given directly, since d', φt and the stirrup spacing all depend on it.
  const CheckResult r = Checked(in, BarSize{std::nullopt, 16});
  EXPECT_NEAR(r.column.section.dl, 4.3, 1e-12);
  ASSERT_TRUE(r.column.cover.has_value());
  // Class II reports its cover of 3.0 cm back.
  EXPECT_EQ(*r.column.cover, 3.0);
  // Stirrups: min(20, bmin 20, 12·1,6 = 19,2) → 19 cm.
  EXPECT_EQ(r.stirrups.diameterMm, 5);
  // The minimum of 19.2 cm is reported as the whole 19.
  EXPECT_EQ(r.stirrups.spacing, 19);
  // C25 is the least class for CAA II.
  const std::optional<RuleOutcome> concrete = OutcomeOf(r, Rule::ConcreteClassForCaa);
  ASSERT_TRUE(concrete.has_value());
  EXPECT_TRUE(concrete->holds);
  EXPECT_EQ(concrete->limit, 25);
}

// An explicit cover replaces the 4 cm of class III for d', while the class still decides the least
// concrete.
TEST(Cover, TheCoverGivenWinsOverTheClass) {
  // c = 2 cm with CAA III (4 cm): c + φt + φ/2 = 2 + 0,63 + 1,25 = 3,88 for φ 25 (φt 6,3).
  ColumnInput in = C25(Column(25, 45, 700, 3000));
  in.dl.reset();
  in.cover = 2;
  in.environmentalClass = 3;
  const CheckResult r = Checked(in, BarSize{std::nullopt, 25});
  EXPECT_NEAR(r.column.section.dl, 3.88, 1e-12);
  // 25/4 = 6.25 mm gives φt 6.3, as 16/4 = 4 gave 5 above.
  EXPECT_EQ(r.stirrups.diameterMm, 6.3);
  // C25 is below the C30 of CAA III.
  const std::optional<RuleOutcome> concrete = OutcomeOf(r, Rule::ConcreteClassForCaa);
  ASSERT_TRUE(concrete.has_value());
  EXPECT_FALSE(concrete->holds);
  EXPECT_EQ(concrete->limit, 30);
}

// Ties are counted per face pair: alongX counts the inner bars of the two long faces.
TEST(Ties, ReportedFaceByFace) {
  // 20 × 60, d' 5, nx = 4: 50/3 = 16,7 cm between axes, beyond 20·φt = 10 cm of a corner:
  // both inner bars of each long face need a tie, 4 in all; the short faces have none.
  ColumnInput in = C25(Column(20, 55, 700, 0));
  // Four bars on each long face: 2 corners plus 2 inner bars, hence 2 ties per face.
  in.layout = {4, 2};
  const CheckResult r = Checked(in, 2);
  EXPECT_EQ(r.ties.alongX, 4);
  EXPECT_EQ(r.ties.alongY, 0);
}

// ---- both directions -----------------------------------------------------------------

ColumnInput BothWays(ColumnInput in, double My) {
  in.My = My;
  return in;
}

// With My given, the governing utilisation is the larger of the demand at (Mx, My) and the
// minimum-moment ellipse.
TEST(BothDirections, TheGoverningUtilisationIsTheLargerOfDemandAndEnvelope) {
  const CheckResult r = Checked(BothWays(C25(Column(20, 45, 700, 4000)), 1500), 2);
  ASSERT_TRUE(r.utilisation && r.demandUtilisation && r.envelope);
  EXPECT_EQ(*r.utilisation, std::max(*r.demandUtilisation, r.envelope->utilisation));
  // By default the demand is measured by the exact interaction, so both optionals hold the same
  // value.
  EXPECT_EQ(r.demandUtilisation, r.exactUtilisation);
  EXPECT_TRUE(OutcomeOf(r, Rule::DemandCapacity).has_value());
  EXPECT_TRUE(OutcomeOf(r, Rule::MinimumEnvelope).has_value());
  // The uniaxial rule of direction x alone is not the check of both directions.
  EXPECT_FALSE(OutcomeOf(r, Rule::MomentCapacity).has_value());
}

// Asking for Approximate makes the demand come from the power law with exponent 1.2, using the two
// uniaxial MRd values. Both moments enter unscaled here because γn is 1 at width 20.
TEST(BothDirections, ApproximateInteractionOnRequest) {
  ColumnInput in = BothWays(C25(Column(20, 45, 700, 4000)), 1500);
  in.interaction = nbr::Interaction::Approximate;
  const CheckResult r = Checked(in, 2);
  ASSERT_TRUE(r.demandUtilisation && r.approximateUtilisation && r.uniaxial.xx && r.uniaxial.yy);
  EXPECT_EQ(r.demandUtilisation, r.approximateUtilisation);
  // ((4000/MRd,xx)^1,2 + (1500/MRd,yy)^1,2)^(1/1,2)
  const double expected = std::pow(
      std::pow(4000 / *r.uniaxial.xx, 1.2) + std::pow(1500 / *r.uniaxial.yy, 1.2), 1 / 1.2);
  EXPECT_NEAR(*r.approximateUtilisation, expected, 1e-12 * expected);
}

// A check in direction x alone leaves MRd,yy to UniaxialOf, which finds it as a check with
// My = 0 does: the same root on the same section, to the bit.
TEST(BothDirections, MRdYYOfDirectionXAloneIsThatOfACheckWithMyZero) {
  // The same input serves both results; only the My of the second differs.
  const ColumnInput alongX = C25(Column(20, 45, 700, 4000));
  const CheckResult alone = Checked(alongX, 2);
  const CheckResult both = Checked(BothWays(alongX, 0), 2);
  ASSERT_TRUE(both.uniaxial.xx && both.uniaxial.yy);
  // EXPECT_EQ on doubles demands bit-identical roots, not merely close ones.
  EXPECT_EQ(alone.uniaxial.xx, both.uniaxial.xx);
  // UniaxialOf fills in MRd,yy for a result that checked direction x alone.
  EXPECT_EQ(nbr::UniaxialOf(alone).yy, both.uniaxial.yy);
  EXPECT_EQ(nbr::UniaxialOf(both).yy, both.uniaxial.yy);
}

TEST(BothDirections, MyZeroStillChecksTheEnvelope) {
  // With My = 0 given, direction y is checked through the minimum ellipse.
  const CheckResult r = Checked(BothWays(C25(Column(20, 45, 700, 4000)), 0), 2);
  EXPECT_TRUE(r.envelope.has_value());
  EXPECT_TRUE(OutcomeOf(r, Rule::MinimumEnvelope).has_value());
}

// The corner column of 20 × 40 (hy = 20, hx = 40) with Nd 600, Mx 4000 and My 3000, bars
// 2×2 φ 16, CAA I (c = 2,5; d' = 2,5 + 0,5 + 0,8 = 3,8 cm). The contour at Nd is convex and
// symmetric about both axes, so it lies within |Mx| ≤ MRd,xx, |My| ≤ MRd,yy and contains
// the chord between its points on the axes (with the inclined block's 0,9 there):
//   max(Mx/MRd,xx, My/MRd,yy) ≤ util ≤ Mx/MRd,xx(0,9) + My/MRd,yy(0,9).
TEST(BothDirections, CornerColumnWithinTheBoundsOfItsUniaxialCapacities) {
  // Both layouts are checked, since the bounds must hold whatever bars lie on the long faces.
  for (const auto& [nx, ny] : {std::pair{2, 2}, std::pair{3, 2}}) {
    ColumnInput in = BothWays(C25(Column(20, 35, 600, 4000)), 3000);
    // hx is set to 40 explicitly, the same h as 35 + 5, so the section is 20 × 40 as the comment
    // above states.
    in.hx = 40;
    in.dl.reset();
    in.environmentalClass = 1;
    in.layout = {nx, ny};
    const CheckResult r = Checked(in, BarSize{std::nullopt, 16});
    EXPECT_NEAR(r.column.section.dl, 3.8, 1e-12);
    ASSERT_TRUE(r.exactUtilisation && r.uniaxial.xx && r.uniaxial.yy);
    const nbr::Section& s = r.column.section;
    // Capacity in direction u at Nd 600 with the fourth argument true, giving the reduced MRd the
    // upper bound needs. std::get throws if CapacityAt returns no PlaneResistance at that force.
    const auto reduced = [&](nbr::Direction u) {
      return std::get<nbr::PlaneResistance>(
                 nbr::CapacityAt(nbr::ViewOf(s, u), r.column.materials, 600, true))
          .MRd;
    };
    const double lower = std::max(4000 / *r.uniaxial.xx, 3000 / *r.uniaxial.yy);
    const double upper = 4000 / reduced({1, 0}) + 3000 / reduced({0, 1});
    EXPECT_GE(*r.exactUtilisation, lower) << nx << "x" << ny;
    EXPECT_LE(*r.exactUtilisation, upper) << nx << "x" << ny;
    // M1d,min,x = 600·(1,5 + 0,03·40) = 1620; M1d,min,y = 600·(1,5 + 0,03·20) = 1260.
    EXPECT_NEAR(r.column.M1dMin, 1620, 1e-9);
    EXPECT_NEAR(r.column.M1dMinY, 1260, 1e-9);
    ASSERT_TRUE(r.envelope.has_value());
    // The factor 1 − 1e-12 allows for rounding when the envelope meets the minimum moment exactly
    // on an axis.
    EXPECT_GE(r.envelope->utilisation, 1620 / reduced({1, 0}) * (1 - 1e-12));
    EXPECT_GE(r.envelope->utilisation, 1260 / reduced({0, 1}) * (1 - 1e-12));
    // The governing utilisation again takes the larger of the demand and the envelope, here with
    // the exact demand.
    EXPECT_EQ(*r.utilisation, std::max(*r.exactUtilisation, r.envelope->utilisation));
  }
}

// ---- warnings ------------------------------------------------------------------------

bool Has(const CheckResult& r, WarningKind kind, double value, double limit) {
  // A warning matches only when its kind, value and limit all agree, the last two within 1e-9.
  return std::any_of(r.warnings.begin(), r.warnings.end(), [&](const nbr::Warning& w) {
    return w.kind == kind && std::fabs(w.value - value) < 1e-9 && std::fabs(w.limit - limit) < 1e-9;
  });
}

// This overload matches on kind alone, for warnings whose numbers the test does not care about.
bool Has(const CheckResult& r, WarningKind kind) {
  return std::any_of(r.warnings.begin(), r.warnings.end(),
                     [&](const nbr::Warning& w) { return w.kind == kind; });
}

TEST(Warnings, ConcreteBelowC20) {
  // The fixture's own concrete is reported as 14.98 against 20; C25 removes the warning.
  EXPECT_TRUE(Has(Checked(Column(20, 45, 700, 0), 2), WarningKind::ConcreteBelowC20, 14.98, 20));
  EXPECT_FALSE(Has(Checked(C25(Column(20, 45, 700, 0)), 2), WarningKind::ConcreteBelowC20));
}

TEST(Warnings, TheMaximumSteelConventionIsAlwaysNoted) {
  // The warning appears on an ordinary input with no failed steel rule, carrying value 4 and limit
  // 8.
  EXPECT_TRUE(
      Has(Checked(C25(Column(20, 45, 700, 0)), 2), WarningKind::MaximumSteelConvention, 4, 8));
}

TEST(Warnings, WithoutMyDirectionYIsNotChecked) {
  // The warning depends on whether My was given, not on its size: My = 0 silences it.
  EXPECT_TRUE(Has(Checked(C25(Column(20, 45, 700, 0)), 2), WarningKind::DirectionYNotChecked));
  EXPECT_FALSE(
      Has(Checked(BothWays(C25(Column(20, 45, 700, 0)), 0), 2), WarningKind::DirectionYNotChecked));
}

TEST(Warnings, TheInclinedBlockIsNamedOnlyWhereItApplies) {
  const ColumnInput both = BothWays(C25(Column(20, 45, 700, 0)), 500);
  // The inclined block applies only when both directions are checked; the warning carries 90
  // against 100.
  EXPECT_TRUE(Has(Checked(both, 2), WarningKind::InclinedBlock, 90, 100));
  ColumnInput parabola = both;
  // Naming the parabola-rectangle diagram removes the warning for the same input.
  parabola.materials.diagram = "parábola-retângulo";
  EXPECT_FALSE(Has(Checked(parabola, 2), WarningKind::InclinedBlock));
  EXPECT_FALSE(Has(Checked(C25(Column(20, 45, 700, 0)), 2), WarningKind::InclinedBlock));
}

TEST(Warnings, CA60StirrupsTakeTwelveDiameters) {
  ColumnInput in = C25(Column(20, 45, 700, 0));
  in.materials.steel = "CA-60";
  // Only the steel name changes between the two calls, so CA-60 alone brings the warning.
  EXPECT_TRUE(Has(Checked(in, 2), WarningKind::CA60Stirrups));
  EXPECT_FALSE(Has(Checked(C25(Column(20, 45, 700, 0)), 2), WarningKind::CA60Stirrups));
}

// ---- refusals ------------------------------------------------------------------------

struct RefusalRow {
  std::string name;
  ColumnInput input;
  BarSize bars;
  RefusalReason reason;
  Field field;
  // The value the refusal must report; NaN skips the comparison where the refused value is not a
  // number.
  double value;
};

void PrintTo(const RefusalRow& row, std::ostream* os) { *os << row.name; }

class Refusals : public testing::TestWithParam<RefusalRow> {};

TEST_P(Refusals, NameTheFieldAndTheValue) {
  const RefusalRow& row = GetParam();
  // Check is called directly, not through Checked, since a refusal is the expected outcome here.
  const auto result = Check(row.input, row.bars);
  ASSERT_TRUE(std::holds_alternative<Refusal>(result));
  const Refusal& refusal = std::get<Refusal>(result);
  EXPECT_EQ(refusal.reason, row.reason);
  EXPECT_EQ(refusal.field, row.field);
  // EXPECT_DOUBLE_EQ allows a few ULPs, so values such as 7.3 from a sum of covers still match.
  if (!std::isnan(row.value)) {
    EXPECT_DOUBLE_EQ(refusal.value, row.value);
  }
}

// Each helper below takes the input by value and returns the changed copy, so they nest inside the
// row list.
ColumnInput WithDl(ColumnInput in, double dl) {
  in.dl = dl;
  return in;
}

ColumnInput WithHx(ColumnInput in, double hx) {
  in.hx = hx;
  return in;
}

// fcdMPa is cleared so that Check has to work from the fck given, which is what the fck rows test.
ColumnInput WithFck(ColumnInput in, double fck) {
  in.materials.fcdMPa.reset();
  in.materials.fckMPa = fck;
  return in;
}

// fydMPa is cleared for the same reason, so the steel name is what Check reads.
ColumnInput WithSteel(ColumnInput in, const char* steel) {
  in.materials.fydMPa.reset();
  in.materials.steel = steel;
  return in;
}

ColumnInput WithDiagram(ColumnInput in, const char* diagram) {
  in.materials.diagram = diagram;
  return in;
}

ColumnInput WithLayout(ColumnInput in, int nx, int ny) {
  in.layout = {nx, ny};
  return in;
}

// With neither dl nor a cover or class, d' cannot be derived and Check refuses with NotGiven.
ColumnInput WithoutDl(ColumnInput in) {
  in.dl.reset();
  return in;
}

// dl is cleared too, since a given dl would otherwise bypass the cover.
ColumnInput WithCover(ColumnInput in, double cover) {
  in.dl.reset();
  in.cover = cover;
  return in;
}

// dl is cleared so that the class is what decides d'.
ColumnInput WithClass(ColumnInput in, int environmentalClass) {
  in.dl.reset();
  in.environmentalClass = environmentalClass;
  return in;
}

ColumnInput WithStirrup(ColumnInput in, double stirrupMm) {
  in.stirrupMm = stirrupMm;
  return in;
}

// kNaN serves both as a bad input and as the row marker that skips the value comparison.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Area and Phi each give one of the two ways of naming a bar, leaving the other unset.
BarSize Area(double As1) { return BarSize{As1, std::nullopt}; }
BarSize Phi(double mm) { return BarSize{std::nullopt, mm}; }

INSTANTIATE_TEST_SUITE_P(
    Inputs, Refusals,
    testing::Values(
        RefusalRow{"WidthZero", Column(0, 45, 700, 0), Area(2), RefusalReason::NotPositive,
                   Field::Hy, 0},
        RefusalRow{"WidthNegative", Column(-20, 45, 700, 0), Area(2), RefusalReason::NotPositive,
                   Field::Hy, -20},
        // h is the dimension given now; d = h − d' is derived.
        RefusalRow{"HeightZero", WithHx(Column(20, 45, 700, 0), 0), Area(2),
                   RefusalReason::NotPositive, Field::Hx, 0},
        RefusalRow{"CoverZero", WithDl(Column(20, 45, 700, 0), 0), Area(2),
                   RefusalReason::NotPositive, Field::Dl, 0},
        RefusalRow{"CoverNegative", WithDl(Column(20, 45, 700, 0), -2), Area(2),
                   RefusalReason::NotPositive, Field::Dl, -2},
        // Bars at d' from opposite faces meet when d' reaches half the smaller side, 20/2.
        RefusalRow{"DlAtHalfTheSmallerSide", WithDl(Column(20, 45, 700, 0), 10), Area(2),
                   RefusalReason::DepthNotBelowCover, Field::Dl, 10},
        // From the cover: 6 + 0,5 + 0,8 = 7,3 cm for φ 16 in a 14 cm side (half 7 cm).
        RefusalRow{"DlFromTheCoverPastHalf", WithCover(Column(14, 21, 300, 0), 6), Phi(16),
                   RefusalReason::DepthNotBelowCover, Field::Dl, 7.3},
        RefusalRow{"NeitherDlNorCover", WithoutDl(Column(20, 45, 700, 0)), Area(2),
                   RefusalReason::NotGiven, Field::Dl, kNaN},
        RefusalRow{"UnknownEnvironmentalClass", WithClass(Column(20, 45, 700, 0), 5), Area(2),
                   RefusalReason::UnknownName, Field::Caa, kNaN},
        RefusalRow{"StirrupZero", WithStirrup(Column(20, 45, 700, 0), 0), Area(2),
                   RefusalReason::NotPositive, Field::Stirrup, 0},
        RefusalRow{"OneBarOnAFace", WithLayout(Column(20, 45, 700, 0), 1, 3), Area(2),
                   RefusalReason::BelowTwoBars, Field::Bars, 1},
        RefusalRow{"NoCommercialDiameter", Column(20, 45, 700, 0), Phi(15),
                   RefusalReason::NoCommercialBar, Field::Phi, 15},
        RefusalRow{"NegativeBarArea", Column(20, 45, 700, 0), Area(-1), RefusalReason::Negative,
                   Field::As1, -1},
        RefusalRow{"NdZero", Column(20, 45, 0, 0), Area(2), RefusalReason::CompressionOnly,
                   Field::Nd, 0},
        RefusalRow{"NdTension", Column(20, 45, -100, 0), Area(2), RefusalReason::CompressionOnly,
                   Field::Nd, -100},
        RefusalRow{"ConcreteAboveC90", WithFck(Column(20, 45, 700, 0), 95), Area(2),
                   RefusalReason::ConcreteAboveC90, Field::Fck, 95},
        RefusalRow{"FckZero", WithFck(Column(20, 45, 700, 0), 0), Area(2),
                   RefusalReason::NotPositive, Field::Fck, 0},
        RefusalRow{"UnknownSteel", WithSteel(Column(20, 45, 700, 0), "CA-70"), Area(2),
                   RefusalReason::UnknownName, Field::Steel, kNaN},
        RefusalRow{"UnknownDiagram", WithDiagram(Column(20, 45, 700, 0), "linear"), Area(2),
                   RefusalReason::UnknownName, Field::Diagram, kNaN},
        RefusalRow{"WidthUnder14", Column(13, 40, 300, 0), Area(2), RefusalReason::TooThin,
                   Field::Hy, 13},
        // h = 8 + 5 = 13
        RefusalRow{"HeightUnder14", Column(40, 8, 300, 0), Area(2), RefusalReason::TooThin,
                   Field::Hx, 13},
        // 14 × 25 = 350 cm²
        RefusalRow{"AreaUnder360", Column(14, 20, 300, 0), Area(2), RefusalReason::TooSmallArea,
                   Field::Hy, 350},
        // 20 × 105: one side 5,25 times the other, a wall.
        RefusalRow{"WallLike", Column(20, 100, 700, 0), Area(2), RefusalReason::WallLike, Field::Hy,
                   5.25},
        RefusalRow{"WidthNaN", Column(kNaN, 45, 700, 0), Area(2), RefusalReason::NotFinite,
                   Field::Hy, kNaN},
        RefusalRow{"MomentInfinite", Column(20, 45, 700, kInf), Area(2), RefusalReason::NotFinite,
                   Field::Md, kNaN},
        RefusalRow{"BarAreaNaN", Column(20, 45, 700, 0), Area(kNaN), RefusalReason::NotFinite,
                   Field::As1, kNaN},
        RefusalRow{"NdAbsurd", Column(20, 45, 1e13, 0), Area(2), RefusalReason::OutOfScale,
                   Field::Nd, 1e13},
        RefusalRow{"CoverAbsurdlySmall", WithDl(Column(20, 45, 700, 0), 1e-9), Area(2),
                   RefusalReason::OutOfScale, Field::Dl, 1e-9},
        RefusalRow{"FckSubnormal", WithFck(Column(20, 45, 700, 0), 1e-310), Area(2),
                   RefusalReason::OutOfScale, Field::Fck, 1e-310}),
    [](const auto& info) { return info.param.name; });

// Both sides are at least 14 and 364 ≥ 360 cm², so no dimension rule fires.
TEST(Refusals, SmallestAcceptedSection) {
  // 14 × 26 = 364 cm²
  EXPECT_TRUE(std::holds_alternative<CheckResult>(Check(Column(14, 21, 300, 0), 1)));
}

// A ratio of exactly 5 is accepted, so only a ratio above 5 counts as a wall.
TEST(Refusals, JustBelowTheLimitsIsAccepted) {
  // d' just under half of 20; sides exactly 5 to 1 (20 × 100).
  EXPECT_TRUE(std::holds_alternative<CheckResult>(Check(WithDl(Column(20, 45, 700, 0), 9.99), 2)));
  EXPECT_TRUE(std::holds_alternative<CheckResult>(Check(Column(20, 95, 700, 0), 2)));
}

}  // namespace
