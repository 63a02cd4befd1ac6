#include "nbr/code/detailing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using nbr::DetailingChoice;
using nbr::Rule;
using nbr::RuleOutcome;
using nbr::Section;

// ---- each rule at its limit, on both sides -------------------------------------------------

struct RuleRow {
  std::string name;
  Section section;  // hx, hy, d', layout nx×ny
  DetailingChoice choice;
  Rule rule;
  double value;
  double limit;
  bool holds;
};

void PrintTo(const RuleRow& row, std::ostream* os) { *os << row.name; }

class AtTheLimit : public testing::TestWithParam<RuleRow> {};

TEST_P(AtTheLimit, HoldsOnOneSideAndFailsOnTheOther) {
  const RuleRow& row = GetParam();
  std::optional<RuleOutcome> outcome;
  for (const RuleOutcome& o : nbr::DetailingOutcomes(row.section, row.choice)) {
    if (o.rule == row.rule) outcome = o;
  }
  ASSERT_TRUE(outcome.has_value());
  EXPECT_NEAR(outcome->value, row.value, 1e-12);
  EXPECT_NEAR(outcome->limit, row.limit, 1e-12);
  EXPECT_EQ(outcome->holds, row.holds);
  EXPECT_FALSE(outcome->clause.empty());
}

// φ mm, φt mm, cover cm (none: d' given), dmax mm, CAA, fck.
DetailingChoice Bar(double phi, double stirrup = 5, std::optional<double> cover = std::nullopt,
                    double aggregate = 19, std::optional<int> caa = std::nullopt, double fck = 25) {
  return {phi, stirrup, cover, aggregate, caa, fck};
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AtTheLimit,
    testing::Values(
        // φ ≥ 10 mm.
        RuleRow{"Phi10", {50, 20, 5, {2, 2}, 0}, Bar(10), Rule::MinimumDiameter, 10, 10, true},
        RuleRow{"PhiBelow10",
                {50, 20, 5, {2, 2}, 0},
                Bar(9.99),
                Rule::MinimumDiameter,
                9.99,
                10,
                false},
        // φ ≤ bmin/8: 20/8 = 2,5 cm; 19,9/8 = 2,4875 cm.
        RuleRow{
            "PhiAtAnEighth", {50, 20, 5, {2, 2}, 0}, Bar(25), Rule::MaximumDiameter, 25, 25, true},
        RuleRow{"PhiPastAnEighth",
                {50, 19.9, 5, {2, 2}, 0},
                Bar(25),
                Rule::MaximumDiameter,
                25,
                24.875,
                false},
        // Clear spacing ≥ max(2 cm, φ, 1,2·dmax). 2 cm governs with φ 10 and dmax 9,5 mm
        // (1,14 cm): 5 bars over 20 − 2·4 = 12 cm are 3 cm apart, 2 cm clear; with d' 4,005,
        // 11,99/4 − 1 = 1,9975 cm.
        RuleRow{"ClearTwoCentimetres",
                {50, 20, 4, {2, 5}, 0},
                Bar(10, 5, std::nullopt, 9.5),
                Rule::ClearSpacingY,
                2,
                2,
                true},
        RuleRow{"ClearBelowTwoCentimetres",
                {50, 20, 4.005, {2, 5}, 0},
                Bar(10, 5, std::nullopt, 9.5),
                Rule::ClearSpacingY,
                1.9975,
                2,
                false},
        // φ 25 governs (2,5 cm against 2 and 2,28): 9 bars over 50 − 10 = 40 cm, 5 cm
        // between axes, 2,5 clear; with d' 5,01, 39,98/8 − 2,5 = 2,4975.
        RuleRow{"ClearOneDiameter",
                {50, 30, 5, {9, 2}, 0},
                Bar(25),
                Rule::ClearSpacingX,
                2.5,
                2.5,
                true},
        RuleRow{"ClearBelowOneDiameter",
                {50, 30, 5.01, {9, 2}, 0},
                Bar(25),
                Rule::ClearSpacingX,
                2.4975,
                2.5,
                false},
        // 1,2·dmax governs with dmax 25 mm: 3 cm. 11 bars over 40 cm: 4 − 1 = 3 clear;
        // with d' 5,01, 39,98/10 − 1 = 2,998.
        RuleRow{"ClearAggregate",
                {50, 30, 5, {11, 2}, 0},
                Bar(10, 5, std::nullopt, 25),
                Rule::ClearSpacingX,
                3,
                3,
                true},
        RuleRow{"ClearBelowAggregate",
                {50, 30, 5.01, {11, 2}, 0},
                Bar(10, 5, std::nullopt, 25),
                Rule::ClearSpacingX,
                2.998,
                3,
                false},
        // Axis spacing ≤ min(2·bmin, 40 cm): 2·15 = 30 governs in a 15 cm column …
        RuleRow{"AxisTwiceTheSmallerSide",
                {40, 15, 5, {2, 2}, 0},
                Bar(10),
                Rule::AxisSpacingX,
                30,
                30,
                true},
        RuleRow{"AxisPastTwiceTheSmallerSide",
                {40, 15, 4.99, {2, 2}, 0},
                Bar(10),
                Rule::AxisSpacingX,
                30.02,
                30,
                false},
        // … and 40 cm in a 25 cm one.
        RuleRow{"AxisFortyCentimetres",
                {50, 25, 5, {2, 2}, 0},
                Bar(10),
                Rule::AxisSpacingX,
                40,
                40,
                true},
        RuleRow{"AxisPastFortyCentimetres",
                {50, 25, 4.99, {2, 2}, 0},
                Bar(10),
                Rule::AxisSpacingX,
                40.02,
                40,
                false},
        RuleRow{"AxisAlongHy",
                {25, 50, 4.99, {2, 2}, 0},
                Bar(10),
                Rule::AxisSpacingY,
                40.02,
                40,
                false},
        // With a cover the bar is inside when d' ≥ φ/2 + φt + c = 0,5 + 0,5 + 2,5 = 3,5.
        RuleRow{"InsideWithCover",
                {50, 20, 3.5, {2, 2}, 0},
                Bar(10, 5, 2.5),
                Rule::BarInsideConcrete,
                3.5,
                3.5,
                true},
        RuleRow{"OutsideWithCover",
                {50, 20, 3.49, {2, 2}, 0},
                Bar(10, 5, 2.5),
                Rule::BarInsideConcrete,
                3.49,
                3.5,
                false},
        // Without a cover only d' > φ/2: a bar whose axis is at its radius would touch the face.
        RuleRow{"TouchingTheFace",
                {50, 20, 0.5, {2, 2}, 0},
                Bar(10),
                Rule::BarInsideConcrete,
                0.5,
                0.5,
                false},
        RuleRow{"JustInside",
                {50, 20, 0.51, {2, 2}, 0},
                Bar(10),
                Rule::BarInsideConcrete,
                0.51,
                0.5,
                true},
        // c + φt ≥ φ: 2 + 0,5 = 2,5 for φ 25; 1,99 + 0,5 falls short.
        RuleRow{"BarCoverAtItsDiameter",
                {50, 25, 4, {2, 2}, 0},
                Bar(25, 5, 2.0),
                Rule::BarCover,
                2.5,
                2.5,
                true},
        RuleRow{"BarCoverBelowItsDiameter",
                {50, 25, 4, {2, 2}, 0},
                Bar(25, 5, 1.99),
                Rule::BarCover,
                2.49,
                2.5,
                false},
        // c ≥ φt.
        RuleRow{"StirrupCoverAtItsDiameter",
                {50, 25, 4, {2, 2}, 0},
                Bar(10, 6.3, 0.63),
                Rule::StirrupCover,
                0.63,
                0.63,
                true},
        RuleRow{"StirrupCoverBelowItsDiameter",
                {50, 25, 4, {2, 2}, 0},
                Bar(10, 6.3, 0.62),
                Rule::StirrupCover,
                0.62,
                0.63,
                false},
        // dmax ≤ 1,2·c: 1,2·2,5 = 3 cm.
        RuleRow{"AggregateAtTheLimit",
                {50, 25, 4, {2, 2}, 0},
                Bar(10, 5, 2.5, 30),
                Rule::AggregateSize,
                3,
                3,
                true},
        RuleRow{"AggregateTooLarge",
                {50, 25, 4, {2, 2}, 0},
                Bar(10, 5, 2.5, 31),
                Rule::AggregateSize,
                3.1,
                3,
                false},
        // The least concrete class of the environmental class: II C25, IV C40.
        RuleRow{"ClassIIWithC25",
                {50, 25, 4, {2, 2}, 0},
                Bar(10, 5, 3.0, 19, 2, 25),
                Rule::ConcreteClassForCaa,
                25,
                25,
                true},
        RuleRow{"ClassIIWithC20",
                {50, 25, 4, {2, 2}, 0},
                Bar(10, 5, 3.0, 19, 2, 20),
                Rule::ConcreteClassForCaa,
                20,
                25,
                false},
        RuleRow{"ClassIVWithC40",
                {50, 25, 6, {2, 2}, 0},
                Bar(10, 5, 5.0, 19, 4, 40),
                Rule::ConcreteClassForCaa,
                40,
                40,
                true},
        RuleRow{"ClassIVWithC35",
                {50, 25, 6, {2, 2}, 0},
                Bar(10, 5, 5.0, 19, 4, 35),
                Rule::ConcreteClassForCaa,
                35,
                40,
                false}),
    [](const auto& info) { return info.param.name; });

TEST(Detailing, CoverRulesOnlyWithACover) {
  // With d' given and no cover, the covers are not known: no rule about them.
  for (const RuleOutcome& o : nbr::DetailingOutcomes({50, 20, 5, {2, 2}, 0}, Bar(10))) {
    EXPECT_NE(o.rule, Rule::BarCover);
    EXPECT_NE(o.rule, Rule::StirrupCover);
    EXPECT_NE(o.rule, Rule::AggregateSize);
    EXPECT_NE(o.rule, Rule::ConcreteClassForCaa);
  }
}

// ---- covers and classes by environmental class ---------------------------------------------

TEST(EnvironmentalClass, CoverAndLeastConcrete) {
  const struct {
    int caa;
    double cover;  // cm
    double fck;    // MPa
  } rows[] = {{1, 2.5, 20}, {2, 3.0, 25}, {3, 4.0, 30}, {4, 5.0, 40}};
  for (const auto& row : rows) {
    EXPECT_EQ(nbr::NominalCover(row.caa), row.cover) << row.caa;
    EXPECT_EQ(nbr::MinimumConcreteClass(row.caa), row.fck) << row.caa;
  }
}

TEST(EnvironmentalClass, DlIsCoverPlusStirrupPlusHalfTheBar) {
  // 2,5 + 0,5 + 0,8 = 3,8 for φ 16; 3 + 0,63 + 1,25 = 4,88 for φ 25 with φt 6,3.
  EXPECT_NEAR(nbr::CoverToAxis(2.5, 5, 16), 3.8, 1e-12);
  EXPECT_NEAR(nbr::CoverToAxis(3.0, 6.3, 25), 4.88, 1e-12);
}

// ---- stirrups ---------------------------------------------------------------------------------

struct StirrupRow {
  std::string name;
  double barMm, askedMm, expectedMm;
};

void PrintTo(const StirrupRow& row, std::ostream* os) { *os << row.name; }

class StirrupChoice : public testing::TestWithParam<StirrupRow> {};

TEST_P(StirrupChoice, SmallestOfTheListAtLeastAQuarterOfTheBar) {
  const StirrupRow& row = GetParam();
  EXPECT_EQ(nbr::StirrupFor(row.barMm, row.askedMm), row.expectedMm);
}

INSTANTIATE_TEST_SUITE_P(
    Bars, StirrupChoice,
    testing::Values(StirrupRow{"Phi10", 10, 5, 5}, StirrupRow{"Phi16", 16, 5, 5},
                    // 20/4 = 5 exactly
                    StirrupRow{"Phi20", 20, 5, 5},
                    // 22/4 = 5,5 and 25/4 = 6,25: 6,3
                    StirrupRow{"Phi22", 22, 5, 6.3}, StirrupRow{"Phi25", 25, 5, 6.3},
                    StirrupRow{"Phi32", 32, 5, 8}, StirrupRow{"Phi40", 40, 5, 10},
                    // The one asked for, or the next of the list above it.
                    StirrupRow{"Asked63", 10, 6.3, 6.3}, StirrupRow{"Asked7", 10, 7, 8},
                    StirrupRow{"AskedBeyondTheList", 10, 16, 16}),
    [](const auto& info) { return info.param.name; });

struct SpacingRow {
  std::string name;
  double bmin, barMm, fykMPa, expected;
};

void PrintTo(const SpacingRow& row, std::ostream* os) { *os << row.name; }

class StirrupSpacing : public testing::TestWithParam<SpacingRow> {};

TEST_P(StirrupSpacing, LeastOfTwentyBminAndTwelveDiametersInWholeCentimetres) {
  const SpacingRow& row = GetParam();
  EXPECT_EQ(nbr::StirrupSpacing(row.bmin, row.barMm, row.fykMPa), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Columns, StirrupSpacing,
                         testing::Values(
                             // 20 × 40 φ 16: min(20, 20, 12·1,6 = 19,2) → 19: "φt 5 c/ 19"
                             SpacingRow{"Phi16In20", 20, 16, 500, 19},
                             // 12·1,0 = 12
                             SpacingRow{"Phi10In20", 20, 10, 500, 12},
                             // 12·2,0 = 24: 20 cm governs
                             SpacingRow{"Phi20In30", 30, 20, 500, 20},
                             // bmin governs
                             SpacingRow{"Phi16In15", 15, 16, 500, 15},
                             SpacingRow{"Phi16In17AndAHalf", 17.5, 16, 500, 17},
                             // CA-25: 24·1,0 = 24, 20 governs; 24·1,25 = 30
                             SpacingRow{"CA25Phi10", 25, 10, 250, 20},
                             SpacingRow{"CA25Phi12AndAHalfIn14", 14, 12.5, 250, 14},
                             // CA-60 takes the 12·φ of CA-50: 12·1,25 = 15
                             SpacingRow{"CA60Phi12AndAHalf", 40, 12.5, 600, 15}),
                         [](const auto& info) { return info.param.name; });

// ---- supplementary ties ------------------------------------------------------------------------

struct TiesRow {
  std::string name;
  Section section;
  double stirrupMm;
  int alongX, alongY;
};

void PrintTo(const TiesRow& row, std::ostream* os) { *os << row.name; }

class Ties : public testing::TestWithParam<TiesRow> {};

TEST_P(Ties, CountTheBarsTheStirrupDoesNotProtect) {
  const TiesRow& row = GetParam();
  const nbr::Ties ties = nbr::TiesOf(row.section, row.stirrupMm);
  EXPECT_EQ(ties.alongX, row.alongX);
  EXPECT_EQ(ties.alongY, row.alongY);
}

// φt 5 protects 20·0,5 = 10 cm from each corner bar; φt 6,3 protects 12,6 cm. d' = 4.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Ties,
    testing::Values(
        TiesRow{"CornersOnly", {60, 20, 4, {2, 2}, 1}, 5, 0, 0},
        // 52/2 = 26 cm from each corner: the middle bar of each long face.
        TiesRow{"ThreeOnALongFace", {60, 20, 4, {3, 2}, 1}, 5, 2, 0},
        // 50/4 = 12,5: none of the three inner bars within 10 cm.
        TiesRow{"FiveAt12AndAHalf", {58, 20, 4, {5, 2}, 1}, 5, 6, 0},
        // 30/3 = 10: each inner bar exactly 10 cm from its corner.
        TiesRow{"FourAtTheReach", {38, 20, 4, {4, 2}, 1}, 5, 0, 0},
        TiesRow{"FourJustBeyondTheReach", {38.02, 20, 4, {4, 2}, 1}, 5, 4, 0},
        // 25/5 = 5: two inner bars within 10 cm of each corner, all four protected.
        TiesRow{"SixAt5", {33, 20, 4, {6, 2}, 1}, 5, 0, 0},
        // 24/6 = 4: two within 10 cm of each corner (4, 8), the middle one at 12 is not.
        TiesRow{"SevenAt4", {32, 20, 4, {7, 2}, 1}, 5, 2, 0},
        // 21/7 = 3: three within 10 cm of a corner (3, 6, 9), more than two: only the
        // corners are protected, the six inner bars of each face need ties.
        TiesRow{"EightAt3", {29, 20, 4, {8, 2}, 1}, 5, 12, 0},
        // 36/3 = 12: beyond 10 cm with φt 5, within 12,6 cm with φt 6,3.
        TiesRow{"FourAt12WithPhiT5", {44, 20, 4, {4, 2}, 1}, 5, 4, 0},
        TiesRow{"FourAt12WithPhiT63", {44, 20, 4, {4, 2}, 1}, 6.3, 0, 0},
        // The faces of length hy likewise.
        TiesRow{"ThreeOnAFaceOfHy", {20, 60, 4, {2, 3}, 1}, 5, 0, 2},
        TiesRow{"BothFaces", {60, 60, 4, {3, 3}, 1}, 5, 2, 2}),
    [](const auto& info) { return info.param.name; });

TEST(AxisSpacing, BetweenNeighbouringAxes) {
  const Section s{60, 25, 4, {5, 3}, 1};
  EXPECT_NEAR(nbr::AxisSpacing(s, true), 52.0 / 4, 1e-12);
  EXPECT_NEAR(nbr::AxisSpacing(s, false), 17.0 / 2, 1e-12);
}

}  // namespace
