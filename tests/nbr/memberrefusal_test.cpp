#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "nbr/code/texts.h"
#include "nbr/member/membercheck.h"
#include "nbr/member/membertexts.h"

namespace {

using nbr::Axis;
using nbr::DirectionResult;
using nbr::EnvelopeNoteText;
using nbr::MemberField;
using nbr::MemberInput;
using nbr::MemberRefusal;
using nbr::MemberRefusalReason;
using nbr::MemberRefusalText;
using nbr::PreparedMember;
using nbr::PrepareMember;
using nbr::Support;

const double kSqrt12 = std::sqrt(12.0);

// 30 × 30, le 300 both ways (λ 34,6), Nd 500, C25: accepted.
MemberInput Plain() {
  MemberInput in;
  in.hx = 30;
  in.hy = 30;
  in.Nd = 500;
  in.fcd = 2.5 / 1.4;
  in.x.le = 300;
  in.y.le = 300;
  return in;
}

// The effective length that gives λ over h.
double LengthFor(double lambda, double h) { return lambda * h / kSqrt12; }

struct RefusalRow {
  std::string name;
  std::function<void(MemberInput&)> change;
  std::optional<MemberRefusalReason> reason;  // nullopt: accepted
  MemberField field = MemberField::Hx;
  Axis direction = Axis::X;
};

void PrintTo(const RefusalRow& row, std::ostream* os) { *os << row.name; }

class MemberRefusals : public testing::TestWithParam<RefusalRow> {};

TEST_P(MemberRefusals, NameTheReasonAndTheField) {
  const RefusalRow& row = GetParam();
  MemberInput in = Plain();
  row.change(in);
  const auto member = PrepareMember(in);
  if (!row.reason) {
    EXPECT_TRUE(std::holds_alternative<PreparedMember>(member));
    return;
  }
  ASSERT_TRUE(std::holds_alternative<MemberRefusal>(member));
  const MemberRefusal& r = std::get<MemberRefusal>(member);
  EXPECT_EQ(r.reason, *row.reason);
  EXPECT_EQ(r.field, row.field);
  EXPECT_EQ(r.direction, row.direction);
}

constexpr double kBelow = 1 - 1e-9;
constexpr double kAbove = 1 + 1e-9;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

using R = MemberRefusalReason;
using F = MemberField;

INSTANTIATE_TEST_SUITE_P(
    SlendernessLimits, MemberRefusals,
    testing::Values(
        RefusalRow{"X90Accepted", [](MemberInput& in) { in.x.le = LengthFor(90 * kBelow, 30); },
                   std::nullopt},
        RefusalRow{"X90Refused", [](MemberInput& in) { in.x.le = LengthFor(90 * kAbove, 30); },
                   R::BeyondApproximateMethods, F::Le, Axis::X},
        RefusalRow{"Y90Accepted", [](MemberInput& in) { in.y.le = LengthFor(90 * kBelow, 30); },
                   std::nullopt},
        RefusalRow{"Y90Refused", [](MemberInput& in) { in.y.le = LengthFor(90 * kAbove, 30); },
                   R::BeyondApproximateMethods, F::Le, Axis::Y},
        RefusalRow{"Y200ByTheApproximateMethods",
                   [](MemberInput& in) { in.y.le = LengthFor(200 * kBelow, 30); },
                   R::BeyondApproximateMethods, F::Le, Axis::Y},
        RefusalRow{"Y200BeyondTheLimit",
                   [](MemberInput& in) { in.y.le = LengthFor(200 * kAbove, 30); },
                   R::BeyondSlendernessLimit, F::Le, Axis::Y},
        RefusalRow{"X200BeyondTheLimit",
                   [](MemberInput& in) { in.x.le = LengthFor(200 * kAbove, 30); },
                   R::BeyondSlendernessLimit, F::Le, Axis::X}));

INSTANTIATE_TEST_SUITE_P(WallLike, MemberRefusals,
                         testing::Values(RefusalRow{"FiveTimesAccepted",
                                                    [](MemberInput& in) {
                                                      in.hx = 100;
                                                      in.hy = 20;
                                                    },
                                                    std::nullopt},
                                         RefusalRow{"PastFiveTimesAlongX",
                                                    [](MemberInput& in) {
                                                      in.hx = 100;
                                                      in.hy = 19.99;
                                                    },
                                                    R::WallLike, F::Hx, Axis::X},
                                         RefusalRow{"PastFiveTimesAlongY",
                                                    [](MemberInput& in) {
                                                      in.hx = 19.99;
                                                      in.hy = 100;
                                                    },
                                                    R::WallLike, F::Hy, Axis::Y}));

INSTANTIATE_TEST_SUITE_P(
    Inputs, MemberRefusals,
    testing::Values(
        RefusalRow{"LengthZero", [](MemberInput& in) { in.y.le = 0; }, R::NotPositive, F::Le,
                   Axis::Y},
        RefusalRow{"LengthNegative", [](MemberInput& in) { in.x.le = -280; }, R::NotPositive, F::Le,
                   Axis::X},
        RefusalRow{"LengthNaN", [](MemberInput& in) { in.x.le = kNaN; }, R::NotFinite, F::Le,
                   Axis::X},
        RefusalRow{"LengthInfinite", [](MemberInput& in) { in.y.le = kInf; }, R::NotFinite, F::Le,
                   Axis::Y},
        RefusalRow{"NdZero", [](MemberInput& in) { in.Nd = 0; }, R::CompressionOnly, F::Nd},
        RefusalRow{"NdTension", [](MemberInput& in) { in.Nd = -500; }, R::CompressionOnly, F::Nd},
        RefusalRow{"NdOutOfScale", [](MemberInput& in) { in.Nd = 1e13; }, R::OutOfScale, F::Nd},
        RefusalRow{"SideZero", [](MemberInput& in) { in.hy = 0; }, R::NotPositive, F::Hy},
        RefusalRow{"FcdNegative", [](MemberInput& in) { in.fcd = -1; }, R::NotPositive, F::Fcd},
        RefusalRow{"MomentNaN", [](MemberInput& in) { in.y.base = kNaN; }, R::NotFinite, F::Base,
                   Axis::Y},
        RefusalRow{"MidInfinite", [](MemberInput& in) { in.x.mid = -kInf; }, R::NotFinite, F::Mid,
                   Axis::X},
        RefusalRow{"GammaNBelowOne", [](MemberInput& in) { in.gammaN = 0.95; }, R::GammaNBelowOne,
                   F::GammaN},
        RefusalRow{"GammaNOne", [](MemberInput& in) { in.gammaN = 1; }, std::nullopt},
        RefusalRow{"TransverseLoadsWithoutTheirMoment",
                   [](MemberInput& in) { in.y.support = Support::TransverseLoads; },
                   R::MidMomentMissing, F::Mid, Axis::Y},
        RefusalRow{"CantileverWithoutMidIsFine",
                   [](MemberInput& in) { in.y.support = Support::Cantilever; }, std::nullopt}));

// ---- texts ------------------------------------------------------------------------------

// Shortest round-trip digits with a decimal comma, as a pt_BR reader expects.
std::string Comma(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  std::string text(buffer, end);
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

// The same as the readers' formatter, whatever digits it is asked for.
const nbr::NumberFormatter CommaNumbers{[](double value, int) { return Comma(value); }};

struct TextRow {
  std::string name;
  MemberRefusal refusal;
  std::string expected;
};

void PrintTo(const TextRow& row, std::ostream* os) { *os << row.name; }

class MemberRefusalTexts : public testing::TestWithParam<TextRow> {};

TEST_P(MemberRefusalTexts, NameTheDirectionTheValueAndTheLimit) {
  EXPECT_EQ(MemberRefusalText(GetParam().refusal, CommaNumbers), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MemberRefusalTexts,
    testing::Values(
        TextRow{"ApproximateMethods",
                {R::BeyondApproximateMethods, F::Le, Axis::Y, 97.5, 90, 400, 14.5},
                "λy = 97,5 (le,y = 400 cm, hy = 14,5 cm) passa de 90: os métodos aproximados de "
                "segunda ordem valem até λ = 90; acima disso a NBR 6118:2014 exige as relações "
                "momento–curvatura (M–N–1/r) e a fluência (15.8.3.3, 15.8.4), que este cálculo "
                "não faz"},
        TextRow{"SlendernessLimit",
                {R::BeyondSlendernessLimit, F::Le, Axis::X, 210.5, 200, 1500, 24.5},
                "λx = 210,5 (le,x = 1500 cm, hx = 24,5 cm) passa de 200, o limite de esbeltez "
                "dos pilares (NBR 6118:2014, 15.8.1)"},
        TextRow{"WallAlongY",
                {R::WallLike, F::Hy, Axis::Y, 120, 5, 0, 20},
                "hy = 120 cm passa de 5 vezes hx = 20 cm: é um pilar-parede (NBR 6118:2014, "
                "14.4.2.4), que este cálculo não trata (15.9 e 18.5)"},
        TextRow{"LengthNotPositive",
                {R::NotPositive, F::Le, Axis::X, -280, 0, 0, 0},
                "le,x = -280 cm deve ser maior que zero"},
        TextRow{"MomentNotFinite",
                {R::NotFinite, F::Top, Axis::Y, 0, 0, 0, 0},
                "My,topo não é um número finito"},
        TextRow{"OutOfScale",
                {R::OutOfScale, F::Mid, Axis::X, 2e13, 1e12, 0, 0},
                "Mx,meio = 2e+13 kN·cm está fora da escala de um pilar: |Mx,meio| acima de "
                "1e+12 kN·cm"},
        TextRow{"Compression",
                {R::CompressionOnly, F::Nd, Axis::X, -500, 0, 0, 0},
                "Nd = -500 kN: só se dimensiona a compressão (Nd maior que zero)"},
        TextRow{"GammaN",
                {R::GammaNBelowOne, F::GammaN, Axis::X, 0.95, 1, 0, 0},
                "γn = 0,95 é menor que 1: γn só aumenta os esforços (NBR 6118:2014, 13.2.3)"},
        TextRow{"MidMissing",
                {R::MidMomentMissing, F::Mid, Axis::Y, 0, 0, 0, 0},
                "com cargas transversais na direção y falta My,meio, o maior momento de primeira "
                "ordem ao longo da altura"}));

// λ is refused as soon as it passes the limit, by however little: the text writes it
// with the digits that show it passing, never "λ = 90 passa de 90".
TEST(MemberRefusalTexts, ShowTheSlendernessPassingItsLimit) {
  const nbr::NumberFormatter number{[](double value, int digits) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    return std::string(buffer);
  }};
  const double justOver = std::nextafter(90.0, 100.0);  // 90 + 1,4e-14
  const std::string approximate = MemberRefusalText(
      {R::BeyondApproximateMethods, F::Le, Axis::Y, justOver, 90, 400, 15.4}, number);
  EXPECT_EQ(approximate.rfind("λy = 90.00000000000001 (", 0), 0u) << approximate;
  EXPECT_NE(approximate.find(") passa de 90: "), std::string::npos) << approximate;
  const double overTwoHundred = std::nextafter(200.0, 300.0);
  const std::string limit = MemberRefusalText(
      {R::BeyondSlendernessLimit, F::Le, Axis::X, overTwoHundred, 200, 1500, 25.98}, number);
  EXPECT_EQ(limit.rfind("λx = 200.0000000000000", 0), 0u) << limit;
  EXPECT_NE(limit.find(") passa de 200, "), std::string::npos) << limit;
}

TEST(MemberRefusalTexts, TakeTheSectionTextsFormatter) {
  // one formatter serves the section's texts and the member's
  const nbr::NumberFormatter number = CommaNumbers;
  EXPECT_EQ(MemberRefusalText({R::CompressionOnly, F::Nd, Axis::X, 0, 0, 0, 0}, number),
            "Nd = 0 kN: só se dimensiona a compressão (Nd maior que zero)");
}

TEST(MemberRefusalTexts, ComeFromTheRefusalItself) {
  // 20 × 20 with le,y 600: λy = 600·√12/20 = 103,9
  MemberInput in = Plain();
  in.hx = 20;
  in.hy = 20;
  in.x.le = 200;
  in.y.le = 600;
  const auto member = PrepareMember(in);
  ASSERT_TRUE(std::holds_alternative<MemberRefusal>(member));
  const auto text = MemberRefusalText(
      std::get<MemberRefusal>(member),
      nbr::NumberFormatter{[](double v, int) { return Comma(std::round(v * 10) / 10); }});
  EXPECT_EQ(text.rfind("λy = 103,9 (le,y = 600 cm, hy = 20 cm) passa de 90: ", 0), 0u) << text;
}

TEST(EnvelopeNote, SaysWhenTheEnvelopeCarriesAnUncalledSecondOrder) {
  DirectionResult d;
  d.lambda = 40;
  d.lambda1 = 50;
  d.envelopeConservative = true;
  EXPECT_EQ(EnvelopeNoteText(Axis::Y, d, CommaNumbers),
            "λy = 40 passa de 35: a envoltória mínima inclui a segunda ordem de y (M1d,min com "
            "αb = 1), a favor da segurança, embora com os momentos dados λ1 = 50 dispense a "
            "segunda ordem local nessa direção");
  d.envelopeConservative = false;
  EXPECT_EQ(EnvelopeNoteText(Axis::Y, d, CommaNumbers), "");
}

TEST(EnvelopeNote, IsSetForSlendernessBetween35AndLambda1) {
  // x: ends 4000 and 4000 on 30 × 30, Nd 500: αb = 1, e1 = 8, λ1 = 25 + 12,5·8/30 = 28,3 →
  // 35. With 20000 and 20000: e1 = 40, λ1 = 25 + 16,7 = 41,7. λx = 40 lies between.
  MemberInput in = Plain();
  in.x.le = LengthFor(40, 30);
  in.x.top = 20000;
  in.x.base = 20000;
  const auto member = PrepareMember(in);
  ASSERT_TRUE(std::holds_alternative<PreparedMember>(member));
  const PreparedMember& m = std::get<PreparedMember>(member);
  EXPECT_NEAR(m.x.lambda1, 25 + 12.5 * 40 / 30, 1e-12);
  EXPECT_FALSE(m.x.secondOrder);
  EXPECT_TRUE(m.x.envelopeConservative);
  ASSERT_TRUE(m.x.minSecondOrder);
  EXPECT_GT(m.x.minTotal, m.x.M1dMin);
  EXPECT_FALSE(m.y.envelopeConservative);  // λy = 34,6 ≤ 35
}

}  // namespace
