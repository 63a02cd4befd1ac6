#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "nbr/member/membercheck.h"

namespace {

using nbr::CheckMember;
using nbr::Demand;
using nbr::DirectionInput;
using nbr::MemberInput;
using nbr::MemberResult;
using nbr::PreparedMember;
using nbr::PrepareMember;
using nbr::SecondOrderMethod;
using nbr::SectionUtilisation;
using nbr::SituationKind;
using nbr::Support;

const double kSqrt12 = std::sqrt(12.0);
const double kFcdC25 = 2.5 / 1.4;  // kN/cm²

PreparedMember Prepared(const MemberInput& in) {
  auto member = PrepareMember(in);
  EXPECT_TRUE(std::holds_alternative<PreparedMember>(member));
  return std::holds_alternative<PreparedMember>(member) ? std::get<PreparedMember>(member)
                                                        : PreparedMember{};
}

// A section that answers with a fixed rule and records every question.
struct Call {
  double Mx = 0;
  double My = 0;
  bool onEllipse = false;
};

struct RecordingSection {
  std::vector<Call> calls;
  // utilisation = Mx/10000 + My/20000: any rule the test can evaluate by hand
  SectionUtilisation Utilisation() {
    return [this](double Mx, double My, bool onEllipse) -> std::optional<double> {
      calls.push_back({Mx, My, onEllipse});
      return Mx / 10000 + My / 20000;
    };
  }
  std::vector<Call> Straight() const {
    std::vector<Call> straight;
    for (const Call& c : calls) {
      if (!c.onEllipse) straight.push_back(c);
    }
    return straight;
  }
};

// ---- the worked anchor: C25, 50 × 20, le 280 both ways, Nd 1000, no moments ------------

MemberInput Anchor(SecondOrderMethod method) {
  MemberInput in;
  in.hx = 50;
  in.hy = 20;
  in.Nd = 1000;
  in.fcd = kFcdC25;
  in.x.le = 280;
  in.y.le = 280;
  in.method = method;
  return in;
}

TEST(WorkedAnchor, ApproximateCurvature) {
  const PreparedMember m = Prepared(Anchor(SecondOrderMethod::Curvature));
  EXPECT_EQ(m.gammaN, 1);  // the smaller side, 20 cm, is not under 19 cm
  EXPECT_NEAR(m.x.lambda, 19.40, 0.005);
  EXPECT_NEAR(m.y.lambda, 48.50, 0.005);
  EXPECT_DOUBLE_EQ(m.x.lambda1, 35);
  EXPECT_DOUBLE_EQ(m.y.lambda1, 35);
  EXPECT_FALSE(m.x.secondOrder);
  EXPECT_TRUE(m.y.secondOrder);
  EXPECT_NEAR(m.y.nu, 0.56, 1e-12);  // 1000 / (1000·2,5/1,4)
  // M1d,min = 1000·(1,5 + 0,03·h)
  EXPECT_NEAR(m.x.M1dMin, 3000, 1e-9);
  EXPECT_NEAR(m.y.M1dMin, 2100, 1e-9);
  ASSERT_TRUE(m.y.curvature && m.y.M2d && m.y.MdTot);
  EXPECT_NEAR(*m.y.curvature, 2.358e-4, 5e-8);
  EXPECT_NEAR(*m.y.M2d, 1849, 0.5);
  EXPECT_NEAR(*m.y.MdTot, 3949, 0.5);  // M1d,A* = M1d,min, αb = 1
  EXPECT_FALSE(m.x.MdTot);
  EXPECT_NEAR(m.y.minTotal, 3949, 0.5);
  EXPECT_NEAR(m.x.minTotal, 3000, 1e-9);
  EXPECT_FALSE(m.x.minSecondOrder);  // λx ≤ 35
  EXPECT_NEAR(m.demands.envelopeAxes.Mx, 3000, 1e-9);
  EXPECT_NEAR(m.demands.envelopeAxes.My, 3949, 0.5);
  // intermediária: direction y has second order; x has αb·M1d,A = 0
  EXPECT_TRUE(m.demands.intermediateChecked);
  EXPECT_EQ(m.demands.intermediate.Mx, 0);
  EXPECT_NEAR(m.demands.intermediate.My, 3949, 0.5);
}

TEST(WorkedAnchor, ApproximateStiffness) {
  const PreparedMember m = Prepared(Anchor(SecondOrderMethod::Stiffness));
  ASSERT_TRUE(m.y.kappa && m.y.MdTot);
  EXPECT_FALSE(m.y.curvature);
  EXPECT_NEAR(*m.y.MdTot, 3186.3, 0.05);
  EXPECT_NEAR(m.y.minTotal, 3186.3, 0.05);
  EXPECT_NEAR(m.x.minTotal, 3000, 1e-9);
}

TEST(WorkedAnchor, EnvelopeGovernsForASectionWithACircularContour) {
  // A circular contour of radius 5000, shrunk by 0,9 on the ellipse as the rectangular
  // block's inclined planes are: over the semi-axes 3000 and 3949 the largest |M| is
  // 3949, on the axis of y, and the intermediate section's same 3949 is checked at 5000.
  const PreparedMember m = Prepared(Anchor(SecondOrderMethod::Curvature));
  const MemberResult r =
      CheckMember(m, [](double Mx, double My, bool onEllipse) -> std::optional<double> {
        return std::hypot(Mx, My) / (onEllipse ? 0.9 * 5000 : 5000);
      });
  ASSERT_TRUE(r.situations[2].utilisation);
  EXPECT_NEAR(*r.situations[2].utilisation, m.y.minTotal / 5000, 1e-12);
  const auto& envelope = r.situations[3];
  ASSERT_TRUE(envelope.utilisation);
  EXPECT_NEAR(*envelope.utilisation, m.y.minTotal / 4500, 1e-12);
  EXPECT_NEAR(r.envelopeAngle, std::acos(0.0), 1e-9);
  EXPECT_EQ(envelope.demand.Mx, 0);
  EXPECT_EQ(r.governing, SituationKind::MinimumEnvelope);
  EXPECT_TRUE(r.ok);
}

// ---- short members pass their end moments to the section unchanged ---------------------

struct EndsRow {
  std::string name;
  double mxTop, mxBase, myTop, myBase;
};

void PrintTo(const EndsRow& row, std::ostream* os) { *os << row.name; }

class ShortMember : public testing::TestWithParam<EndsRow> {};

TEST_P(ShortMember, AsksTheSectionForItsEndMoments) {
  const EndsRow& row = GetParam();
  // 40 × 40, le 300: λ = 300·√12/40 = 25,98 ≤ λ1 (≥ 35) both ways
  MemberInput in;
  in.hx = 40;
  in.hy = 40;
  in.Nd = 800;
  in.fcd = kFcdC25;
  in.x = {300, row.mxTop, row.mxBase, std::nullopt, Support::Pinned};
  in.y = {300, row.myTop, row.myBase, std::nullopt, Support::Pinned};
  RecordingSection section;
  const auto checked = CheckMember(in, section.Utilisation());
  ASSERT_TRUE(std::holds_alternative<MemberResult>(checked));
  const MemberResult& r = std::get<MemberResult>(checked);
  EXPECT_FALSE(r.member.x.secondOrder);
  EXPECT_FALSE(r.member.y.secondOrder);

  // topo and base only: no intermediate check without second order or transverse loads
  const std::vector<Call> straight = section.Straight();
  ASSERT_EQ(straight.size(), 2u);
  EXPECT_EQ(straight[0].Mx, std::fabs(row.mxTop));
  EXPECT_EQ(straight[0].My, std::fabs(row.myTop));
  EXPECT_EQ(straight[1].Mx, std::fabs(row.mxBase));
  EXPECT_EQ(straight[1].My, std::fabs(row.myBase));
  EXPECT_FALSE(r.situations[2].checked);
  EXPECT_FALSE(r.situations[2].utilisation);

  // the situations carry the section's own answers for those moments
  ASSERT_TRUE(r.situations[0].utilisation && r.situations[1].utilisation);
  EXPECT_EQ(*r.situations[0].utilisation,
            std::fabs(row.mxTop) / 10000 + std::fabs(row.myTop) / 20000);
  EXPECT_EQ(*r.situations[1].utilisation,
            std::fabs(row.mxBase) / 10000 + std::fabs(row.myBase) / 20000);
  // every other question was a point of the minimum envelope
  EXPECT_GT(section.calls.size(), straight.size());
}

INSTANTIATE_TEST_SUITE_P(Rows, ShortMember,
                         testing::Values(EndsRow{"NoMoments", 0, 0, 0, 0},
                                         EndsRow{"OneDirection", 5000, 3000, 0, 0},
                                         EndsRow{"BothDirectionsSigned", 5000, -3000, -2000, 4000},
                                         EndsRow{"BelowTheMinimumStayUnraised", 100, -50, 20, 0}));

// ---- cantilever --------------------------------------------------------------------------

MemberInput Cantilever30() {
  // 30 × 30, Nd 500, C25; y: cantilever le 600, base 5000, top 0, no mid given;
  // x: pinned, le 300, no moments (λx = 300·√12/30 = 34,64 ≤ 35).
  MemberInput in;
  in.hx = 30;
  in.hy = 30;
  in.Nd = 500;
  in.fcd = kFcdC25;
  in.x = {300, 0, 0, std::nullopt, Support::Pinned};
  in.y = {600, 0, 5000, std::nullopt, Support::Cantilever};
  return in;
}

TEST(CantileverMember, SecondOrderActsAtTheClamp) {
  const PreparedMember m = Prepared(Cantilever30());
  const auto& y = m.y;
  EXPECT_NEAR(y.lambda, 20 * kSqrt12, 1e-12);  // 600·√12/30 = 69,28
  EXPECT_DOUBLE_EQ(y.mid, 2500);               // the straight line between 0 and 5000
  EXPECT_DOUBLE_EQ(y.M1dA, 5000);              // the clamp
  EXPECT_NEAR(y.alphaB, 0.9, 1e-12);           // 0,80 + 0,20·2500/5000
  EXPECT_NEAR(y.M1dMin, 1200, 1e-9);           // 500·(1,5 + 0,9)
  // e1 = 10, λ1 = (25 + 12,5·10/30)/0,9 = 32,4 → 35
  EXPECT_DOUBLE_EQ(y.lambda1, 35);
  ASSERT_TRUE(y.secondOrder);
  // ν = 500/(900·2,5/1,4) = 0,311: 0,005/(30·0,811) passes the cap 0,005/30
  ASSERT_TRUE(y.curvature && y.M2d && y.MdTot);
  EXPECT_NEAR(*y.curvature, 0.005 / 30, 1e-15);
  // M2d = 500·600²/10·(0,005/30) = 3000; Md,tot = 0,9·5000 + 3000 = 7500
  EXPECT_NEAR(*y.M2d, 3000, 1e-9);
  EXPECT_NEAR(*y.MdTot, 7500, 1e-9);

  const auto& d = m.demands;
  EXPECT_EQ(d.top.My, 0);
  EXPECT_NEAR(d.base.My, 7500, 1e-9);  // Md,tot at the clamp
  EXPECT_EQ(d.base.Mx, 0);
  EXPECT_TRUE(d.intermediateChecked);
  EXPECT_DOUBLE_EQ(d.intermediate.My, 2500);  // the first-order mid-height moment
  EXPECT_EQ(d.intermediate.Mx, 0);
  // envelope: x has M1d,min = 1200 alone; y adds the same curvature's 3000
  EXPECT_NEAR(d.envelopeAxes.Mx, 1200, 1e-9);
  EXPECT_NEAR(d.envelopeAxes.My, 4200, 1e-9);
}

TEST(CantileverMember, GivenMidHeightMoment) {
  MemberInput in = Cantilever30();
  in.y.mid = -1000;  // opposite to the clamp: 0,80 − 0,04 = 0,76 → 0,85
  const PreparedMember m = Prepared(in);
  EXPECT_DOUBLE_EQ(m.y.M1dOther, -1000);
  EXPECT_NEAR(m.y.alphaB, 0.85, 1e-12);
  ASSERT_TRUE(m.y.MdTot);
  EXPECT_NEAR(*m.y.MdTot, 0.85 * 5000 + 3000, 1e-9);
  EXPECT_NEAR(m.demands.base.My, 0.85 * 5000 + 3000, 1e-9);
  EXPECT_DOUBLE_EQ(m.demands.intermediate.My, 1000);
}

TEST(CantileverMember, WithoutSecondOrderKeepsItsBaseMoment) {
  MemberInput in = Cantilever30();
  in.y.le = 250;  // λ = 250·√12/30 = 28,9 ≤ 35
  const PreparedMember m = Prepared(in);
  EXPECT_FALSE(m.y.secondOrder);
  EXPECT_DOUBLE_EQ(m.demands.base.My, 5000);
  EXPECT_FALSE(m.demands.intermediateChecked);
}

// ---- transverse loads ----------------------------------------------------------------

TEST(TransverseLoadsMember, MidHeightTakesMdTotWithSecondOrder) {
  MemberInput in = Cantilever30();
  in.y = {600, 1000, -2000, 3000, Support::TransverseLoads};
  const PreparedMember m = Prepared(in);
  // M1d,A = 3000, αb = 1, e1 = 6: λ1 = 25 + 12,5·0,2 = 27,5 → 35 < 69,28
  EXPECT_DOUBLE_EQ(m.y.M1dA, 3000);
  EXPECT_DOUBLE_EQ(m.y.alphaB, 1);
  ASSERT_TRUE(m.y.MdTot);
  EXPECT_NEAR(*m.y.MdTot, 3000 + 3000, 1e-9);  // the same capped curvature as above
  EXPECT_DOUBLE_EQ(m.demands.top.My, 1000);
  EXPECT_DOUBLE_EQ(m.demands.base.My, 2000);
  EXPECT_NEAR(m.demands.intermediate.My, 6000, 1e-9);
}

TEST(TransverseLoadsMember, MidHeightTakesTheLargestMomentWithoutSecondOrder) {
  MemberInput in = Cantilever30();
  in.y = {300, 1000, -2000, 3000, Support::TransverseLoads};  // λ = 34,64 ≤ 35
  const PreparedMember m = Prepared(in);
  EXPECT_FALSE(m.y.secondOrder);
  EXPECT_FALSE(m.x.secondOrder);
  EXPECT_TRUE(m.demands.intermediateChecked);
  EXPECT_DOUBLE_EQ(m.demands.intermediate.My, 3000);
}

// ---- the total moment's floor and the mid-height of a pinned direction ------------------

TEST(PinnedMember, TotalMomentIsAtLeastM1dAStar) {
  // 20 × 20, Nd 1000, fcd 2,5: ν = 1. x: ends +10000 and −10000, λ = 80.
  // αb = 0,60 − 0,40 → 0,40; e1 = 10, λ1 = (25 + 6,25)/0,4 = 78,125 < 80.
  // 1/r = 0,005/(20·1,5); M2d = 1000·(80²·400/12)/10/6000 = 3555,6;
  // 0,4·10000 + 3555,6 = 7555,6 < M1d,A* = 10000.
  MemberInput in;
  in.hx = 20;
  in.hy = 20;
  in.Nd = 1000;
  in.fcd = 2.5;
  in.x = {80 * 20 / kSqrt12, 10000, -10000, std::nullopt, Support::Pinned};
  in.y = {100, 0, 0, std::nullopt, Support::Pinned};
  const PreparedMember m = Prepared(in);
  EXPECT_NEAR(m.x.lambda, 80, 1e-12);
  EXPECT_NEAR(m.x.alphaB, 0.4, 1e-12);
  EXPECT_NEAR(m.x.lambda1, 78.125, 1e-12);
  ASSERT_TRUE(m.x.secondOrder && m.x.M2d && m.x.MdTot);
  EXPECT_NEAR(*m.x.M2d, 1000 * (6400.0 * 400 / 12) / 10 / 6000, 1e-8);
  EXPECT_DOUBLE_EQ(*m.x.MdTot, 10000);
  EXPECT_DOUBLE_EQ(m.demands.intermediate.Mx, 10000);
  EXPECT_DOUBLE_EQ(m.demands.top.Mx, 10000);
  EXPECT_DOUBLE_EQ(m.demands.base.Mx, 10000);
}

TEST(PinnedMember, MidHeightWithoutSecondOrderIsAlphaBTimesM1dA) {
  // x: ends 4000 and 0 with λ 30 (no second order); y has second order (λ 60).
  // αb,x = 0,60, so Mx,C = 0,6·4000 = 2400, above the straight line's 2000.
  MemberInput in;
  in.hx = 30;
  in.hy = 30;
  in.Nd = 500;
  in.fcd = kFcdC25;
  in.x = {30 * 30 / kSqrt12, 4000, 0, std::nullopt, Support::Pinned};
  in.y = {60 * 30 / kSqrt12, 0, 0, std::nullopt, Support::Pinned};
  const PreparedMember m = Prepared(in);
  EXPECT_FALSE(m.x.secondOrder);
  EXPECT_TRUE(m.y.secondOrder);
  EXPECT_TRUE(m.demands.intermediateChecked);
  EXPECT_NEAR(m.demands.intermediate.Mx, 2400, 1e-9);
}

// ---- γn ---------------------------------------------------------------------------------

TEST(GammaN, MultipliesNdAndEveryMomentFirst) {
  // smaller side 15 cm: γn = 1,95 − 0,05·15 = 1,2
  MemberInput in;
  in.hx = 40;
  in.hy = 15;
  in.Nd = 500;
  in.fcd = kFcdC25;
  in.x = {200, 1000, -500, std::nullopt, Support::Pinned};
  in.y = {100, 300, 200, std::nullopt, Support::Pinned};
  PreparedMember m = Prepared(in);
  EXPECT_NEAR(m.gammaN, 1.2, 1e-12);
  EXPECT_NEAR(m.Nd, 600, 1e-9);
  EXPECT_NEAR(m.demands.top.Mx, 1200, 1e-9);
  EXPECT_NEAR(m.demands.base.My, 240, 1e-9);
  EXPECT_NEAR(m.x.M1dMin, 600 * (1.5 + 0.03 * 40), 1e-9);
  EXPECT_NEAR(m.x.nu, 600 / (600 * kFcdC25), 1e-12);

  in.gammaN = 1.1;  // given: taken as it is
  m = Prepared(in);
  EXPECT_NEAR(m.Nd, 550, 1e-9);
  EXPECT_NEAR(m.demands.top.Mx, 1100, 1e-9);
}

// ---- the verdict and the governing situation --------------------------------------------

TEST(Verdict, GoverningIsTheLargestAndOkIsAtMostOne) {
  const PreparedMember m = Prepared(Cantilever30());
  // demands: topo (0, 0), base (0, 7500), intermediária (0, 2500), envelope (1200, 4200)
  const auto byMy = [](double capacity) {
    return [capacity](double Mx, double My, bool) -> std::optional<double> {
      return std::hypot(Mx, My) / capacity;
    };
  };
  MemberResult r = CheckMember(m, byMy(7500));
  EXPECT_EQ(r.governing, SituationKind::Base);
  ASSERT_TRUE(r.utilisation);
  EXPECT_NEAR(*r.utilisation, 1, 1e-12);
  EXPECT_TRUE(r.ok);

  r = CheckMember(m, byMy(7499));
  EXPECT_FALSE(r.ok);
}

TEST(Verdict, ASectionThatCannotResistNdFailsWithoutANumber) {
  const PreparedMember m = Prepared(Cantilever30());
  for (const double answer : {-1.0, std::nan("")}) {
    const MemberResult r = CheckMember(m, [answer](double, double, bool) -> std::optional<double> {
      if (answer < 0) return std::nullopt;
      return answer;
    });
    EXPECT_FALSE(r.utilisation);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.governing, SituationKind::Top);
    for (const auto& s : r.situations) EXPECT_FALSE(s.utilisation);
  }
}

}  // namespace
