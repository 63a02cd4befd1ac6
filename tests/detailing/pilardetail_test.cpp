#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "detailing/detailing.h"
#include "tests/common/anchorlance.h"

namespace {

using detailing::BarKind;
using detailing::BarMark;
using detailing::DetailPilar;
using detailing::LanceDetailInput;
using detailing::PilarDetail;
using detailing::PilarDetailInput;
using detailing::SteelGrade;

// The anchor lance: 20 × 50, c 2,5, C30, CA-50, 6 φ 16 (2 on each face of 20, 3 on each
// face of 50), φt 5 c/ 19, L 290, designed, compression lap. In C30, φ 16:
// ℓb = ℓb,nec = 53,37 cm → 55; ℓ0c = 55; ℓ0t = 110 (nbr/anchorage_test).
LanceDetailInput Anchor(std::string floor) { return testdata::AnchorLance(std::move(floor), 290); }

// What a test expects of one mark.
struct Expected {
  BarKind kind;
  bool foundation;
  double phi;
  int quantity;
  double unitLength;
  std::vector<std::string> floors;
};

void ExpectMarks(const PilarDetail& p, const std::vector<Expected>& expected) {
  ASSERT_EQ(p.marks.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("N" + std::to_string(i + 1));
    const BarMark& m = p.marks[i];
    EXPECT_EQ(m.pilar, p.name);
    EXPECT_EQ(m.number, static_cast<int>(i) + 1);
    EXPECT_EQ(m.kind, expected[i].kind);
    EXPECT_EQ(m.foundation, expected[i].foundation);
    EXPECT_EQ(m.phi, expected[i].phi);
    EXPECT_EQ(m.quantity, expected[i].quantity);
    EXPECT_EQ(m.unitLength, expected[i].unitLength);
    EXPECT_EQ(m.floors, expected[i].floors);
    // The lances' pieces of this mark add up to its quantity.
    int placed = 0;
    for (const detailing::LanceDetail& lance : p.lances) {
      for (const detailing::Piece& piece : lance.pieces) {
        if (piece.mark == m.number) {
          EXPECT_EQ(piece.kind, m.kind);
          placed += piece.quantity;
        }
      }
    }
    EXPECT_EQ(placed, m.quantity);
  }
}

// ---- the anchor: two equal lances ------------------------------------------------------------

// Térreo: on 6 foundation starters 55 + 55 = 110; its bars 290 + 55 = 345; 16 stirrups
// (290/19 = 15,3) of 135. 1º: its bars stop c under the slab: 287,5 → 285.
TEST(DetailPilar, AnchorTwoLances) {
  const PilarDetail p = DetailPilar({"P1", {Anchor("Térreo"), Anchor("1º Pavimento")}});
  ASSERT_EQ(p.lances.size(), 2u);
  const detailing::LanceDetail& ground = p.lances[0];
  EXPECT_TRUE(ground.detailed);
  EXPECT_FALSE(ground.refusal.has_value());
  ASSERT_TRUE(ground.lap.has_value());
  EXPECT_EQ(ground.lap->kind, nbr::LapKind::Compression);
  EXPECT_EQ(ground.lap->length, 55);
  EXPECT_EQ(ground.barsOnStarters, 6);
  EXPECT_EQ(ground.starterAnchorageLength, 55);
  EXPECT_EQ(ground.barsGoingOn, 6);
  EXPECT_EQ(ground.lengthGoingOn, 345);
  EXPECT_EQ(ground.stirrups, 16);
  EXPECT_EQ(ground.stirrupLength, 135);
  EXPECT_EQ(p.lances[1].barsOnStarters, 0);
  EXPECT_EQ(p.lances[1].barsGoingOn, 0);
  EXPECT_EQ(p.lances[1].lengthStopping, 285);

  ExpectMarks(p, {{BarKind::Starter, true, 16, 6, 110, {"Térreo"}},
                  {BarKind::Longitudinal, false, 16, 6, 345, {"Térreo"}},
                  {BarKind::Stirrup, false, 5, 32, 135, {"Térreo", "1º Pavimento"}},
                  {BarKind::Longitudinal, false, 16, 6, 285, {"1º Pavimento"}}});
  // 32 stirrups of 1,35 m = 43,2 m of φ 5 CA-60 at 0,154 kg/m.
  EXPECT_EQ(p.marks[2].steel, SteelGrade::Ca60);
  EXPECT_NEAR(p.marks[2].totalLength, 43.2, 1e-9);
  EXPECT_NEAR(p.marks[2].mass, 6.6528, 1e-9);
  EXPECT_EQ(p.marks[2].shapeA, 15);
  EXPECT_EQ(p.marks[2].shapeB, 45);
  // 6 × 3,45 = 20,7 m of φ 16 at 1,578 kg/m.
  EXPECT_EQ(p.marks[1].steel, SteelGrade::Ca50);
  EXPECT_NEAR(p.marks[1].mass, 32.6646, 1e-9);

  // The pieces of the ground lance, for its drawing: 6 N1, 6 N2, 16 N3.
  ASSERT_EQ(ground.pieces.size(), 3u);
  EXPECT_EQ(ground.pieces[0].mark, 1);
  EXPECT_EQ(ground.pieces[1].mark, 2);
  EXPECT_EQ(ground.pieces[2].mark, 3);
  EXPECT_EQ(ground.pieces[2].quantity, 16);
}

// The take-off sums the bar list: φ 16 CA-50 6,6 + 20,7 + 17,1 = 44,4 m → 70,0632 kg;
// φ 5 CA-60 43,2 m → 6,6528 kg; 76,716 kg, 84,3876 with 10 %. Concrete 2·0,2·0,5·2,9 =
// 0,58 m³; forms 2·2·0,7·2,9 = 8,12 m²; 76,716/0,58 = 132,269 kg/m³.
TEST(DetailPilar, TakeOffSumsTheBarList) {
  const PilarDetail p = DetailPilar({"P1", {Anchor("Térreo"), Anchor("1º Pavimento")}});
  const std::optional<detailing::TakeOff> t = detailing::TakeOffOf({p});
  ASSERT_TRUE(t.has_value());
  ASSERT_EQ(t->lines.size(), 2u);
  EXPECT_EQ(t->lines[0].steel, SteelGrade::Ca50);
  EXPECT_EQ(t->lines[0].phi, 16);
  EXPECT_NEAR(t->lines[0].length, 44.4, 1e-9);
  EXPECT_NEAR(t->lines[0].mass, 70.0632, 1e-9);
  EXPECT_EQ(t->lines[1].steel, SteelGrade::Ca60);
  EXPECT_EQ(t->lines[1].phi, 5);
  EXPECT_NEAR(t->lines[1].length, 43.2, 1e-9);
  EXPECT_NEAR(t->lines[1].mass, 6.6528, 1e-9);
  double rows = 0;
  for (const BarMark& m : p.marks) rows += m.mass;
  EXPECT_NEAR(t->mass, rows, 1e-9);
  EXPECT_NEAR(t->mass, 76.716, 1e-9);
  EXPECT_NEAR(t->massWithLosses, 84.3876, 1e-9);
  EXPECT_NEAR(t->concreteVolume, 0.58, 1e-12);
  EXPECT_NEAR(t->formsArea, 8.12, 1e-12);
  EXPECT_NEAR(t->rate, 132.269, 5e-4);

  // Two pilares: every line doubles.
  const std::optional<detailing::TakeOff> two = detailing::TakeOffOf({p, p}, 0.05);
  ASSERT_TRUE(two.has_value());
  EXPECT_NEAR(two->mass, 2 * 76.716, 1e-9);
  EXPECT_NEAR(two->massWithLosses, 2 * 76.716 * 1.05, 1e-9);
  EXPECT_NEAR(two->rate, 132.269, 5e-4);

  EXPECT_FALSE(detailing::TakeOffOf({p}, -0.1).has_value());
  EXPECT_FALSE(detailing::TakeOffOf({p}, 1).has_value());
}

// ---- marks shared across lances --------------------------------------------------------------

TEST(DetailPilar, EqualBarsShareAMarkAcrossLances) {
  const PilarDetail p =
      DetailPilar({"P2", {Anchor("Térreo"), Anchor("1º Pavimento"), Anchor("2º Pavimento")}});
  ExpectMarks(p, {{BarKind::Starter, true, 16, 6, 110, {"Térreo"}},
                  {BarKind::Longitudinal, false, 16, 12, 345, {"Térreo", "1º Pavimento"}},
                  {BarKind::Stirrup, false, 5, 48, 135, {"Térreo", "1º Pavimento", "2º Pavimento"}},
                  {BarKind::Longitudinal, false, 16, 6, 285, {"2º Pavimento"}}});
}

// ---- the lap: tension, and the larger φ of the two bars --------------------------------------

TEST(DetailPilar, TensionLapAtTheUpperBase) {
  LanceDetailInput upper = Anchor("1º Pavimento");
  upper.tensionLap = true;
  const PilarDetail p = DetailPilar({"P3", {Anchor("Térreo"), upper}});
  ASSERT_TRUE(p.lances[1].lap.has_value());
  EXPECT_EQ(p.lances[1].lap->kind, nbr::LapKind::Tension);
  EXPECT_EQ(p.lances[1].lap->length, 110);
  EXPECT_EQ(p.lances[0].lengthGoingOn, 400);  // 290 + 110
}

// The first lance's lap in tension: the foundation's starters 55 + 110 = 165.
TEST(DetailPilar, TensionLapOnTheFoundation) {
  LanceDetailInput ground = Anchor("Térreo");
  ground.tensionLap = true;
  const PilarDetail p = DetailPilar({"P3", {ground}});
  ASSERT_FALSE(p.marks.empty());
  EXPECT_TRUE(p.marks[0].foundation);
  EXPECT_EQ(p.marks[0].unitLength, 165);
  EXPECT_EQ(p.marks[0].quantity, 6);
}

// φ 20 below, φ 16 above: the lap in C30 with φ 20: ℓb = (2,0/4)·434,783/3,25853 = 66,71 →
// 70; the lower bars 290 + 70 = 360.
TEST(DetailPilar, LapWithTheLargerBar) {
  LanceDetailInput lower = Anchor("Térreo");
  lower.phi = 20;
  const PilarDetail p = DetailPilar({"P4", {lower, Anchor("1º Pavimento")}});
  EXPECT_EQ(p.lances[1].lap->length, 70);
  EXPECT_EQ(p.lances[0].lengthGoingOn, 360);
  EXPECT_EQ(p.lances[1].barsOnStarters, 0);
}

// ---- a starter where the layout changes ------------------------------------------------------

// Térreo has 4 bars on each face of 50 (8 bars), 1º 3 (6 bars). Of the upper face's
// positions 0, 1, 2, the middle one falls at 1,5 of the lower's: 2 starters of 55 (ℓb,nec
// in the Térreo's C30) + 55 = 110. Of the lower positions 0 … 3 only the corners meet an
// upper bar (j·2/3 whole for j = 0, 3): 4 go on (345), 4 stop (285).
TEST(DetailPilar, StarterWhereTheLayoutChanges) {
  LanceDetailInput lower = Anchor("Térreo");
  lower.layout = {2, 4};
  const PilarDetail p = DetailPilar({"P5", {lower, Anchor("1º Pavimento")}});
  EXPECT_EQ(p.lances[0].barsGoingOn, 4);
  EXPECT_EQ(p.lances[1].barsOnStarters, 2);
  EXPECT_EQ(p.lances[1].starterAnchorageLength, 55);
  ExpectMarks(p, {{BarKind::Starter, true, 16, 8, 110, {"Térreo"}},
                  {BarKind::Longitudinal, false, 16, 4, 345, {"Térreo"}},
                  {BarKind::Longitudinal, false, 16, 10, 285, {"Térreo", "1º Pavimento"}},
                  {BarKind::Stirrup, false, 5, 32, 135, {"Térreo", "1º Pavimento"}},
                  {BarKind::Starter, false, 16, 2, 110, {"1º Pavimento"}}});
}

// A change of section moves every bar: all the upper bars on starters, the lower ones stop.
// The starters anchor in the lower lance's C20: ℓb = 43,71φ = 69,94 → 70; + ℓ0 55 = 125.
TEST(DetailPilar, ChangeOfSectionPutsEveryBarOnStarters) {
  LanceDetailInput lower = Anchor("Térreo");
  lower.hy = 60;
  lower.fckMPa = 20;
  const PilarDetail p = DetailPilar({"P6", {lower, Anchor("1º Pavimento")}});
  EXPECT_EQ(p.lances[0].barsGoingOn, 0);
  EXPECT_EQ(p.lances[0].lengthStopping, 285);
  EXPECT_EQ(p.lances[1].barsOnStarters, 6);
  EXPECT_EQ(p.lances[1].starterAnchorageLength, 70);
  EXPECT_EQ(p.lances[1].lap->length, 55);
  // N1 the foundation's starters (70 in C20 + ℓ0c 70 in C20 = 140), N2 the Térreo's bars
  // (285), N3 its 20 × 60 stirrups, then the 1º's starters.
  ASSERT_GE(p.marks.size(), 4u);
  EXPECT_EQ(p.marks[0].unitLength, 140);
  EXPECT_TRUE(p.marks[0].foundation);
  EXPECT_EQ(p.marks[3].kind, BarKind::Starter);
  EXPECT_FALSE(p.marks[3].foundation);
  EXPECT_EQ(p.marks[3].unitLength, 125);
  EXPECT_EQ(p.marks[3].quantity, 6);
}

// ---- a lance without bars breaks continuity --------------------------------------------------

TEST(DetailPilar, FailingLanceBreaksContinuity) {
  LanceDetailInput middle = Anchor("1º Pavimento");
  middle.designed = false;
  const PilarDetail p = DetailPilar({"P7", {Anchor("Térreo"), middle, Anchor("2º Pavimento")}});
  EXPECT_FALSE(p.lances[1].detailed);
  EXPECT_FALSE(p.lances[1].refusal.has_value());  // not designed: the design says why
  EXPECT_TRUE(p.lances[1].pieces.empty());
  EXPECT_FALSE(p.lances[1].lap.has_value());
  // The Térreo's bars stop under the slab; the 2º's stand on starters in the 1º's concrete.
  EXPECT_EQ(p.lances[0].barsGoingOn, 0);
  EXPECT_EQ(p.lances[2].barsOnStarters, 6);
  ExpectMarks(p, {{BarKind::Starter, true, 16, 6, 110, {"Térreo"}},
                  {BarKind::Longitudinal, false, 16, 12, 285, {"Térreo", "2º Pavimento"}},
                  {BarKind::Stirrup, false, 5, 32, 135, {"Térreo", "2º Pavimento"}},
                  {BarKind::Starter, false, 16, 6, 110, {"2º Pavimento"}}});
  // Its concrete still counts: three lances of 0,29 m³.
  EXPECT_NEAR(detailing::TakeOffOf({p})->concreteVolume, 0.87, 1e-12);
}

// ---- a bar over 12 m is refused --------------------------------------------------------------

// Térreo 1160 high: its bars would be 1160 + 55 = 1215 cm. Refused, it has no bars; the 1º
// stands on starters in its concrete.
TEST(DetailPilar, BarOverTwelveMetresRefused) {
  LanceDetailInput tall = Anchor("Térreo");
  tall.L = 1160;
  tall.stirrupSpacing = 20;
  const PilarDetail p = DetailPilar({"P8", {tall, Anchor("1º Pavimento")}});
  ASSERT_TRUE(p.lances[0].refusal.has_value());
  EXPECT_EQ(p.lances[0].refusal->reason, detailing::DetailRefusalReason::BarTooLong);
  EXPECT_EQ(p.lances[0].refusal->kind, BarKind::Longitudinal);
  EXPECT_EQ(p.lances[0].refusal->value, 1215);
  EXPECT_EQ(detailing::RefusalText(*p.lances[0].refusal),
            "barra longitudinal de 1215 cm, mais longa que a barra comercial de 12 m");
  EXPECT_FALSE(p.lances[0].detailed);
  EXPECT_TRUE(p.lances[0].pieces.empty());
  EXPECT_EQ(p.lances[1].barsOnStarters, 6);
  ExpectMarks(p, {{BarKind::Starter, false, 16, 6, 110, {"1º Pavimento"}},
                  {BarKind::Longitudinal, false, 16, 6, 285, {"1º Pavimento"}},
                  {BarKind::Stirrup, false, 5, 16, 135, {"1º Pavimento"}}});
}

// The top lance alone: 1250 − 2,5 → 1245 > 1200.
TEST(DetailPilar, TopBarOverTwelveMetresRefused) {
  LanceDetailInput tall = Anchor("Térreo");
  tall.L = 1250;
  const PilarDetail p = DetailPilar({"P9", {tall}});
  ASSERT_TRUE(p.lances[0].refusal.has_value());
  EXPECT_EQ(p.lances[0].refusal->value, 1245);
  EXPECT_TRUE(p.marks.empty());
}

// ---- ties: one per protected bar per stirrup level, across the section ------------------------

// 2 bars on the faces of 50 need ties: across hx, 15 + 2·7,356 = 29,71 → 30 cm; 2·16 = 32.
TEST(DetailPilar, TiesAcrossTheSection) {
  LanceDetailInput lance = Anchor("Térreo");
  lance.layout = {2, 5};
  lance.ties = {0, 2};
  const PilarDetail p = DetailPilar({"P10", {lance}});
  EXPECT_EQ(p.lances[0].ties, 32);
  const BarMark& tie = p.marks.back();
  EXPECT_EQ(tie.kind, BarKind::Tie);
  EXPECT_EQ(tie.steel, SteelGrade::Ca60);
  EXPECT_EQ(tie.quantity, 32);
  EXPECT_EQ(tie.unitLength, 30);
  EXPECT_EQ(detailing::KindName(tie.kind), "grampo");
}

// ---- a designed lance refused for its input --------------------------------------------------

struct RefusalRow {
  std::string name;
  LanceDetailInput lance;
  detailing::DetailRefusalReason reason;
  detailing::DetailField field;
  double value;
};

void PrintTo(const RefusalRow& row, std::ostream* os) { *os << row.name; }

class Refused : public testing::TestWithParam<RefusalRow> {};

TEST_P(Refused, HasNoBarsAndSaysWhy) {
  const PilarDetail p = DetailPilar({"P11", {GetParam().lance}});
  ASSERT_TRUE(p.lances[0].refusal.has_value());
  EXPECT_EQ(p.lances[0].refusal->reason, GetParam().reason);
  EXPECT_EQ(p.lances[0].refusal->field, GetParam().field);
  EXPECT_EQ(p.lances[0].refusal->value, GetParam().value);
  EXPECT_FALSE(p.lances[0].detailed);
  EXPECT_TRUE(p.marks.empty());
  EXPECT_FALSE(detailing::RefusalText(*p.lances[0].refusal).empty());
}

LanceDetailInput With(void (*change)(LanceDetailInput&)) {
  LanceDetailInput l = Anchor("Térreo");
  change(l);
  return l;
}

using detailing::DetailField;
using detailing::DetailRefusalReason;

INSTANTIATE_TEST_SUITE_P(
    Detailing, Refused,
    testing::Values(
        RefusalRow{"Phi40NotLappable", With([](LanceDetailInput& l) { l.phi = 40; }),
                   DetailRefusalReason::NotLappable, DetailField::Phi, 40},
        RefusalRow{"Phi11NotNominal", With([](LanceDetailInput& l) { l.phi = 11; }),
                   DetailRefusalReason::NoNominalBar, DetailField::Phi, 11},
        RefusalRow{"Stirrup7NotNominal", With([](LanceDetailInput& l) { l.stirrupPhi = 7; }),
                   DetailRefusalReason::NoNominalBar, DetailField::StirrupPhi, 7},
        RefusalRow{"CoverAtHalfTheSide", With([](LanceDetailInput& l) { l.cover = 10; }),
                   DetailRefusalReason::InvalidInput, DetailField::Cover, 10},
        RefusalRow{"NoSpacing", With([](LanceDetailInput& l) { l.stirrupSpacing = 0; }),
                   DetailRefusalReason::InvalidInput, DetailField::StirrupSpacing, 0},
        RefusalRow{"OneBarOnAFace", With([](LanceDetailInput& l) {
                     l.layout = {1, 3};
                   }),
                   DetailRefusalReason::InvalidInput, DetailField::Layout, 1},
        RefusalRow{"FckAboveC90", With([](LanceDetailInput& l) { l.fckMPa = 100; }),
                   DetailRefusalReason::InvalidInput, DetailField::Fck, 100},
        RefusalRow{"SpacingBelowOneCentimetre",
                   With([](LanceDetailInput& l) { l.stirrupSpacing = 1e-300; }),
                   DetailRefusalReason::InvalidInput, DetailField::StirrupSpacing, 1e-300},
        RefusalRow{"MoreTiesThanBars", With([](LanceDetailInput& l) {
                     l.ties = {5, 0};
                   }),
                   DetailRefusalReason::InvalidInput, DetailField::Ties, 5},
        RefusalRow{"HundredAndOneBarsOnAFace", With([](LanceDetailInput& l) {
                     l.layout = {2, 101};
                   }),
                   DetailRefusalReason::InvalidInput, DetailField::Layout, 101},
        RefusalRow{"NoHeight", With([](LanceDetailInput& l) { l.L = -290; }),
                   DetailRefusalReason::InvalidInput, DetailField::L, -290}),
    [](const testing::TestParamInfo<RefusalRow>& info) { return info.param.name; });

TEST(DetailPilar, NoLancesNoMarks) {
  const PilarDetail p = DetailPilar({"P12", {}});
  EXPECT_TRUE(p.lances.empty());
  EXPECT_TRUE(p.marks.empty());
}

}  // namespace
