/*
 * Checks that the concrete class parameters follow the high-strength formulas, and that
 * BuildMaterials turns user choices into design materials or a Refusal naming a reason and a
 * field. Class parameters are tested two ways: against hand-worked rows, and against HighStrength,
 * a local copy of the formulas. Each material test goes through BuildMaterials and reads the
 * variant it returns. The parametrised tables use PrintTo and a name lambda so that gtest names
 * each case after its row.
 */
#include "nbr/material/materials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>

namespace {

using nbr::BuildMaterials;
using nbr::ClassParameters;
using nbr::ClassParametersOf;
using nbr::Field;
using nbr::MaterialChoices;
using nbr::Materials;
using nbr::Refusal;
using nbr::RefusalReason;
using nbr::StressBlock;

// ---- class parameters against the formulas of 8.2.10.1 -------------------------------

struct ClassRow {
  std::string name;
  double fck;
  // The five parameters follow the order ec2, ecu, n, lambda, alphaC, as in the brace lists of the
  // table and in HighStrength's return.
  ClassParameters expected;
};

// gtest prints a failing parameter through this, showing the row's name instead of its raw bytes.
void PrintTo(const ClassRow& row, std::ostream* os) { *os << row.name; }

// Above C50, with t = (90 − fck)/100:
//   εc2 = 2 ‰ + 0.085 ‰·(fck − 50)^0.53   εcu = 2.6 ‰ + 35 ‰·t⁴   n = 1.4 + 23.4·t⁴
//   λ = 0.8 − (fck − 50)/400              αc = 0.85·(1 − (fck − 50)/200)
ClassParameters HighStrength(double fck) {
  // Worked example for fck 70: t = (90 − 70)/100 = 0.2, so t4 = 0.0016.
  const double t4 = std::pow((90 - fck) / 100, 4);
  // Unlike ClassParametersOf, this applies no cap to εc2, so the C90 test can show that the raw
  // formula passes εcu.
  return {0.002 + 0.000085 * std::pow(fck - 50, 0.53), 0.0026 + 0.035 * t4, 1.4 + 23.4 * t4,
          0.8 - (fck - 50) / 400, 0.85 * (1 - (fck - 50) / 200)};
}

// An empty fixture; it only binds the ClassRow parameter type for TEST_P.
class ClassParametersTable : public testing::TestWithParam<ClassRow> {};

TEST_P(ClassParametersTable, FollowTheFormulas) {
  const ClassRow& row = GetParam();
  const ClassParameters p = ClassParametersOf(row.fck);
  // The absolute tolerance of 1e-12 covers the twelve decimals to which the hand-worked rows are
  // rounded.
  EXPECT_NEAR(p.ec2, row.expected.ec2, 1e-12);
  EXPECT_NEAR(p.ecu, row.expected.ecu, 1e-12);
  EXPECT_NEAR(p.n, row.expected.n, 1e-12);
  EXPECT_NEAR(p.lambda, row.expected.lambda, 1e-12);
  EXPECT_NEAR(p.alphaC, row.expected.alphaC, 1e-12);
}

// gtest test names must be alphanumeric or underscore, so names such as "C55" are used as they
// stand.
INSTANTIATE_TEST_SUITE_P(
    Classes, ClassParametersTable,
    testing::Values(ClassRow{"C20", 20, {0.002, 0.0035, 2, 0.8, 0.85}},
                    ClassRow{"C50", 50, {0.002, 0.0035, 2, 0.8, 0.85}},
                    // t = 0.35, t⁴ = 0.01500625: εcu = 3.12521875 ‰, n = 1.75114625;
                    // 5^0.53 = 2.346681244, εc2 = 2.199467906 ‰
                    ClassRow{
                        "C55", 55, {0.002199467906, 0.00312521875, 1.75114625, 0.7875, 0.82875}},
                    // t⁴ = 0.0016: εcu = 2.656 ‰, n = 1.43744; 20^0.53 = 4.892669698,
                    // εc2 = 2.415876924 ‰
                    ClassRow{"C70", 70, {0.002415876924, 0.002656, 1.43744, 0.75, 0.765}},
                    // εc2 held at εcu (the formula gives 2.6005 ‰)
                    ClassRow{"C90", 90, {0.0026, 0.0026, 1.4, 0.7, 0.68}}),
    [](const auto& info) { return info.param.name; });

TEST(ClassParameters, HighStrengthRowsMatchTheFormulaToItsLastDigits) {
  // 62.5 adds a non-integer class. EXPECT_DOUBLE_EQ allows only 4 ULPs, so the library must
  // compute an expression that is numerically the same.
  for (const double fck : {55.0, 62.5, 70.0, 85.0}) {
    const ClassParameters p = ClassParametersOf(fck);
    const ClassParameters f = HighStrength(fck);
    EXPECT_DOUBLE_EQ(p.ec2, f.ec2) << fck;
    EXPECT_DOUBLE_EQ(p.ecu, f.ecu) << fck;
    EXPECT_DOUBLE_EQ(p.n, f.n) << fck;
    EXPECT_DOUBLE_EQ(p.lambda, f.lambda) << fck;
    EXPECT_DOUBLE_EQ(p.alphaC, f.alphaC) << fck;
  }
}

TEST(ClassParameters, AtC90TheFormulaForEc2PassesEcuAndIsCapped) {
  // At fck 90, t4 is 0 and εc2 = 0.002 + 0.000085·40^0.53, which is just above 0.0026.
  EXPECT_GT(HighStrength(90).ec2, 0.0026);
  EXPECT_EQ(ClassParametersOf(90).ec2, ClassParametersOf(90).ecu);
  // Just below C90 the formula stays below εcu and is used as it is.
  EXPECT_LT(ClassParametersOf(89).ec2, ClassParametersOf(89).ecu);
}

// ---- building the materials from the user's choices ----------------------------------

Materials Built(const MaterialChoices& choices) {
  // EXPECT rather than ASSERT, because the helper must return a value. On a refusal it returns a
  // default Materials, and the caller's own expectations then fail.
  const auto built = BuildMaterials(choices);
  EXPECT_TRUE(std::holds_alternative<Materials>(built));
  return std::holds_alternative<Materials>(built) ? std::get<Materials>(built) : Materials{};
}

// The window's fixed materials, as the command-line tool passes them by default.
MaterialChoices WindowMaterials() {
  MaterialChoices choices;
  // Both values are given in MPa; the built design strengths come out in kN/cm², so 10.7 becomes
  // 1.07.
  choices.fcdMPa = 10.7;
  choices.fydMPa = 434.8;
  return choices;
}

// One material given, to refuse the other.
MaterialChoices OnlySteel() {
  // Only the steel is set, so any refusal must concern the missing concrete.
  MaterialChoices c;
  c.steel = "CA-50";
  return c;
}

MaterialChoices OnlyConcrete() {
  // Only fck is set, so the steel is the missing part.
  MaterialChoices c;
  c.fckMPa = 25;
  return c;
}

TEST(BuildMaterials, TheWindowsMaterials) {
  const Materials m = Built(WindowMaterials());
  // MPa is divided by 10 to give kN/cm², and fck is recovered as fcd·γc with the default γc of
  // 1.4.
  EXPECT_DOUBLE_EQ(m.concrete.fcd, 1.07);
  EXPECT_DOUBLE_EQ(m.concrete.gammaC, 1.4);
  EXPECT_DOUBLE_EQ(m.concrete.fckMPa, 14.98);  // 10.7·1.4
  EXPECT_DOUBLE_EQ(m.steel.fyd, 43.48);
  EXPECT_DOUBLE_EQ(m.steel.gammaS, 1.15);
  EXPECT_DOUBLE_EQ(m.steel.fykMPa, 500.02);  // 434.8·1.15
  // Es = 21000 kN/cm² (210 GPa), so eyd = 43.48/21000 ≈ 2.07 ‰.
  EXPECT_DOUBLE_EQ(m.steel.Es, 21000);
  EXPECT_DOUBLE_EQ(m.steel.eyd, 43.48 / 21000);
  // With no diagram given, the block is Rectangular.
  EXPECT_EQ(m.block, StressBlock::Rectangular);
}

TEST(BuildMaterials, FckAndGradeGiveDesignStrengths) {
  MaterialChoices choices;
  choices.fckMPa = 30;
  choices.steel = "CA-50";
  const Materials m = Built(choices);
  // The defaults γc = 1.4 and γs = 1.15 apply; CA-50 gives fyk = 500 MPa.
  EXPECT_DOUBLE_EQ(m.concrete.fcd, 30 / 1.4 / 10);
  EXPECT_DOUBLE_EQ(m.steel.fyd, 500 / 1.15 / 10);
}

TEST(BuildMaterials, OnlyFcdTakesTheClassOfFcdTimesGammaC) {
  MaterialChoices choices = WindowMaterials();
  // fck 56 lies above C50, so λ comes from the high-strength formula, not the 0.8 plateau.
  choices.fcdMPa = 40;  // fck = 56: λ = 0.8 − 6/400 = 0.785
  const Materials m = Built(choices);
  EXPECT_DOUBLE_EQ(m.concrete.fcd, 4.0);
  EXPECT_DOUBLE_EQ(m.concrete.fckMPa, 56);
  EXPECT_DOUBLE_EQ(m.concrete.params.lambda, 0.785);
}

TEST(BuildMaterials, PartialFactorsAreUsed) {
  MaterialChoices choices;
  choices.fckMPa = 25;
  choices.gammaC = 1.2;
  choices.fykMPa = 600;
  // Given factors replace the defaults: 600/1.0 = 600 MPa, which is 60 kN/cm².
  choices.gammaS = 1.0;
  const Materials m = Built(choices);
  EXPECT_DOUBLE_EQ(m.concrete.fcd, 25 / 1.2 / 10);
  EXPECT_DOUBLE_EQ(m.steel.fyd, 60);
}

struct NameRow {
  std::string name;
  std::string steel;
  double fyk;
};

void PrintTo(const NameRow& row, std::ostream* os) { *os << row.name; }

class SteelGrades : public testing::TestWithParam<NameRow> {};

TEST_P(SteelGrades, GiveTheirFyk) {
  MaterialChoices choices = OnlyConcrete();
  choices.steel = GetParam().steel;
  // OnlyConcrete supplies a valid fck, so only the steel name decides the outcome.
  EXPECT_DOUBLE_EQ(Built(choices).steel.fykMPa, GetParam().fyk);
}

INSTANTIATE_TEST_SUITE_P(Names, SteelGrades,
                         testing::Values(NameRow{"CA25", "CA-25", 250},
                                         NameRow{"CA50", "CA-50", 500},
                                         NameRow{"CA60", "CA-60", 600},
                                         NameRow{"LowerCaseWithoutHyphen", "ca50", 500}),
                         [](const auto& info) { return info.param.name; });

TEST(BuildMaterials, DiagramNamesWithOrWithoutAccents) {
  // Accents, case, spaces or hyphens, the English spelling and the short "parabola" all select the
  // parabola-rectangle block.
  for (const char* name : {"parábola-retângulo", "Parabola-Retangulo", "PARÁBOLA RETÂNGULO",
                           "parabola-rectangle", "parabola"}) {
    MaterialChoices choices = WindowMaterials();
    choices.diagram = name;
    EXPECT_EQ(Built(choices).block, StressBlock::ParabolaRectangle) << name;
  }
  MaterialChoices choices = WindowMaterials();
  // The Portuguese name of the rectangular block is accepted too.
  choices.diagram = "Retangular";
  EXPECT_EQ(Built(choices).block, StressBlock::Rectangular);
}

// ---- refusals ------------------------------------------------------------------------

struct RefusalRow {
  std::string name;
  MaterialChoices choices;
  RefusalReason reason;
  Field field;
};

void PrintTo(const RefusalRow& row, std::ostream* os) { *os << row.name; }

// Complete, valid choices except for the fck under test.
MaterialChoices Fck(double fck) {
  MaterialChoices c;
  c.fckMPa = fck;
  c.steel = "CA-50";
  return c;
}

// Takes the choices by value and applies the change to that copy, so table rows can be written
// inline. Captureless lambdas convert to the function pointer taken here.
MaterialChoices With(MaterialChoices c, void (*change)(MaterialChoices&)) {
  change(c);
  return c;
}

class MaterialRefusals : public testing::TestWithParam<RefusalRow> {};

TEST_P(MaterialRefusals, NameTheReason) {
  const RefusalRow& row = GetParam();
  const auto built = BuildMaterials(row.choices);
  // ASSERT stops the test before std::get, which would throw bad_variant_access on Materials.
  ASSERT_TRUE(std::holds_alternative<Refusal>(built));
  EXPECT_EQ(std::get<Refusal>(built).reason, row.reason);
  // The field is checked as well as the reason, so each refusal points at the input to correct.
  EXPECT_EQ(std::get<Refusal>(built).field, row.field);
}

// constexpr works because numeric_limits quiet_NaN and infinity are constexpr.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Choices, MaterialRefusals,
    testing::Values(
        RefusalRow{"NoConcrete", OnlySteel(), RefusalReason::NotGiven, Field::Fck},
        RefusalRow{"NoSteel", OnlyConcrete(), RefusalReason::NotGiven, Field::Steel},
        RefusalRow{"FckZero", Fck(0), RefusalReason::NotPositive, Field::Fck},
        RefusalRow{"FckNegative", Fck(-5), RefusalReason::NotPositive, Field::Fck},
        RefusalRow{"FckAbove90", Fck(95), RefusalReason::ConcreteAboveC90, Field::Fck},
        RefusalRow{"FcdWhoseFckPasses90",
                   With(OnlySteel(), [](MaterialChoices& c) { c.fcdMPa = 70; }),  // 70·1.4 = 98
                   RefusalReason::ConcreteAboveC90, Field::Fcd},
        RefusalRow{"FckNaN", Fck(kNaN), RefusalReason::NotFinite, Field::Fck},
        RefusalRow{"FydInfinite", With(OnlyConcrete(), [](MaterialChoices& c) { c.fydMPa = kInf; }),
                   RefusalReason::NotFinite, Field::Fyd},
        RefusalRow{"FykAbsurd", With(OnlyConcrete(), [](MaterialChoices& c) { c.fykMPa = 1e13; }),
                   RefusalReason::OutOfScale, Field::Fyk},
        RefusalRow{"GammaCZero", With(Fck(25), [](MaterialChoices& c) { c.gammaC = 0; }),
                   RefusalReason::NotPositive, Field::GammaC},
        RefusalRow{"GammaCBelowOne", With(Fck(25), [](MaterialChoices& c) { c.gammaC = 0.9; }),
                   RefusalReason::BelowOne, Field::GammaC},
        RefusalRow{"GammaSNegative", With(Fck(25), [](MaterialChoices& c) { c.gammaS = -1.15; }),
                   RefusalReason::NotPositive, Field::GammaS},
        RefusalRow{"FykZero", With(OnlyConcrete(), [](MaterialChoices& c) { c.fykMPa = 0; }),
                   RefusalReason::NotPositive, Field::Fyk},
        RefusalRow{"FydNegative",
                   With(OnlyConcrete(), [](MaterialChoices& c) { c.fydMPa = -434.8; }),
                   RefusalReason::NotPositive, Field::Fyd},
        // 2500 MPa / 210 GPa = 11.9 ‰, beyond the 10 ‰ of pivot A
        RefusalRow{"FydThatNeverYields",
                   With(OnlyConcrete(), [](MaterialChoices& c) { c.fydMPa = 2500; }),
                   RefusalReason::SteelBeyondStrainLimit, Field::Fyd},
        RefusalRow{"UnknownSteel",
                   With(OnlyConcrete(), [](MaterialChoices& c) { c.steel = "CA-70"; }),
                   RefusalReason::UnknownName, Field::Steel},
        RefusalRow{"UnknownDiagram",
                   With(Fck(25), [](MaterialChoices& c) { c.diagram = "triangular"; }),
                   RefusalReason::UnknownName, Field::Diagram},
        RefusalRow{"FckAndFcd", With(Fck(25), [](MaterialChoices& c) { c.fcdMPa = 17.9; }),
                   RefusalReason::ConcreteGivenTwice, Field::Fcd},
        RefusalRow{"GradeAndFyk",
                   With(OnlyConcrete(),
                        [](MaterialChoices& c) {
                          // Naming a grade while also giving fyk supplies the steel twice; the
                          // refusal is reported against the Steel field, not Fyk.
                          c.steel = "CA-50";
                          c.fykMPa = 500;
                        }),
                   RefusalReason::SteelGivenTwice, Field::Steel}),
    [](const auto& info) { return info.param.name; });

TEST(BuildMaterials, UnknownNamesAreKeptForTheMessage) {
  MaterialChoices choices = OnlyConcrete();
  choices.steel = "CA-70";
  // The unrecognised text is kept exactly as given, so the message can quote it.
  EXPECT_EQ(std::get<Refusal>(BuildMaterials(choices)).name, "CA-70");
}

TEST(BuildMaterials, ConcreteBelowC20IsAcceptedAndC90Too) {
  // Below C20 nothing is refused. C90 is inclusive, while 95 in the refusal table gives
  // ConcreteAboveC90.
  EXPECT_TRUE(std::holds_alternative<Materials>(BuildMaterials(Fck(15))));
  EXPECT_TRUE(std::holds_alternative<Materials>(BuildMaterials(Fck(90))));
}

}  // namespace
