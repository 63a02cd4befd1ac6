/*
 * Checks the stirrup detailing helpers against worked numbers. Hook length takes a stirrup
 * diameter in mm and gives cm. Stirrup and tie lengths add hooks to the bar inside the cover and
 * round up to whole cm. Counts are the ceiling of height over spacing. Grade, grade name and the
 * nominal mass table are checked both by value and against steel density.
 */
#include "detailing/stirrup.h"

#include <gtest/gtest.h>

#include <string>

#include "detailing/barmass.h"
#include "detailing/steelgrade.h"

namespace {

// ---- hooks: max(5φt; 5 cm) + 1,5·π·φt ---------------------------------------------------------

struct HookRow {
  std::string name;
  double stirrupMm;
  double hook;
};

// Makes gtest print a failing row by its name rather than its bytes.
void PrintTo(const HookRow& row, std::ostream* os) { *os << row.name; }

class Hook : public testing::TestWithParam<HookRow> {};

TEST_P(Hook, StraightEndPlusBend) {
  // The tolerance covers the three-decimal bend terms written in each row.
  EXPECT_NEAR(detailing::HookLength(GetParam().stirrupMm), GetParam().hook, 5e-3);
}

INSTANTIATE_TEST_SUITE_P(Detailing, Hook,
                         testing::Values(HookRow{"Phi5", 5, 5 + 2.356},  // 5 cm governs; 1,5·π·0,5
                                         HookRow{"Phi6_3", 6.3, 5 + 2.969},  // 5 cm > 3,15
                                         HookRow{"Phi10", 10, 5 + 4.712},    // 5φt = 5 cm, equal
                                         HookRow{"Phi12_5", 12.5, 6.25 + 5.890}),  // 5φt governs
                         [](const testing::TestParamInfo<HookRow>& info) {
                           // The name becomes the test's suffix, so it must be an identifier:
                           // "Phi6_3", not "6.3".
                           return info.param.name;
                         });

// ---- one stirrup and one tie, rounded up to whole cm ------------------------------------------

TEST(DetailingStirrup, AnchorTwentyByFifty) {
  // 2·15 + 2·45 = 120, + 2·7,356 = 134,71 → 135.
  EXPECT_EQ(detailing::StirrupLength(20, 50, 2.5, 5), 135);
  // 2·24 + 2·24 = 96, + 2·7,969 = 111,94 → 112.
  EXPECT_EQ(detailing::StirrupLength(30, 30, 3, 6.3), 112);
  // A tie across hx = 20: 15 + 14,71 = 29,71 → 30; across hy = 50: 45 + 14,71 → 60.
  EXPECT_EQ(detailing::TieLength(20, 2.5, 5), 30);
  EXPECT_EQ(detailing::TieLength(50, 2.5, 5), 60);
}

TEST(DetailingStirrup, CountIsTheCeilingOfHeightOverSpacing) {
  EXPECT_EQ(detailing::StirrupCount(290, 19), 16);  // 15,26
  EXPECT_EQ(detailing::StirrupCount(300, 20), 15);  // exact: no extra stirrup
  EXPECT_EQ(detailing::StirrupCount(300, 19), 16);  // 15,79
  EXPECT_EQ(detailing::StirrupCount(280, 12), 24);  // 23,33
}

TEST(DetailingStirrup, FiveMillimetreIsCa60AndLargerCa50) {
  EXPECT_EQ(detailing::StirrupGrade(5), detailing::SteelGrade::Ca60);
  EXPECT_EQ(detailing::StirrupGrade(6.3), detailing::SteelGrade::Ca50);
  EXPECT_EQ(detailing::StirrupGrade(10), detailing::SteelGrade::Ca50);
}

TEST(DetailingStirrup, GradesByName) {
  EXPECT_EQ(detailing::SteelGradeNamed("CA-50"), detailing::SteelGrade::Ca50);
  // Lookup accepts lowercase without the hyphen, and an unlisted grade gives an empty optional.
  EXPECT_EQ(detailing::SteelGradeNamed("ca60"), detailing::SteelGrade::Ca60);
  EXPECT_EQ(detailing::SteelGradeNamed("CA-25"), detailing::SteelGrade::Ca25);
  EXPECT_FALSE(detailing::SteelGradeNamed("CA-70").has_value());
  EXPECT_EQ(detailing::GradeName(detailing::SteelGrade::Ca60), "CA-60");
}

// ---- NBR 7480 masses: the table, and each within 2 % of π·φ²/4·7850 kg/m³ -------------------

TEST(DetailingStirrup, NominalMasses) {
  // Exact equality is right here because these are the table's own entries, not computed masses.
  EXPECT_EQ(detailing::LinearMass(5), 0.154);
  EXPECT_EQ(detailing::LinearMass(6.3), 0.245);
  EXPECT_EQ(detailing::LinearMass(16), 1.578);
  EXPECT_EQ(detailing::LinearMass(40), 9.865);
  EXPECT_FALSE(detailing::LinearMass(11).has_value());
  for (const detailing::NominalBar& bar : detailing::kNominalBars) {
    // Converting mm to m makes the area m², so times 7850 kg/m³ it is kg/m; for φ16 that is about
    // 1.578.
    const double m = bar.diameterMm / 1000;
    // The allowed gap is 2 % of the table value, and the diameter is streamed to name any failing
    // bar.
    EXPECT_NEAR(bar.kgPerM, 3.14159265 * m * m / 4 * 7850, 0.02 * bar.kgPerM) << bar.diameterMm;
  }
}

}  // namespace
