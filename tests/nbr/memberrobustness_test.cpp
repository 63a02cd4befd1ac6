#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <variant>

#include "nbr/member/membercheck.h"
#include "nbr/member/membertexts.h"

namespace {

using nbr::CheckMember;
using nbr::DirectionInput;
using nbr::DirectionResult;
using nbr::MemberInput;
using nbr::MemberRefusal;
using nbr::MemberResult;
using nbr::SecondOrderMethod;
using nbr::Support;

class Draw {
 public:
  explicit Draw(unsigned seed) : engine_(seed) {}

  // Mostly ordinary sizes, now and then a number from anywhere in the finite doubles'
  // range of magnitudes, a zero or a change of sign.
  double Value(double low, double high) {
    const double u = Uniform(0, 1);
    if (u < 0.01) return 0;
    if (u < 0.04) return std::copysign(std::pow(10.0, Uniform(-300, 300)), Uniform(-1, 1));
    if (u < 0.05) return -std::exp(Uniform(std::log(low), std::log(high)));
    return std::exp(Uniform(std::log(low), std::log(high)));
  }

  double Moment() { return Value(1, 1e6) * (Uniform(0, 1) < 0.5 ? -1 : 1); }

  Support AnySupport() {
    const double u = Uniform(0, 3);
    return u < 1 ? Support::Pinned : u < 2 ? Support::Cantilever : Support::TransverseLoads;
  }

  bool Coin() { return Uniform(0, 1) < 0.5; }

  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(engine_);
  }

 private:
  std::mt19937_64 engine_;
};

DirectionInput AnyDirection(Draw& draw) {
  DirectionInput d;
  d.le = draw.Value(10, 2000);
  d.top = draw.Moment();
  d.base = draw.Moment();
  if (draw.Coin()) d.mid = draw.Moment();
  d.support = draw.AnySupport();
  return d;
}

void ExpectFinite(const DirectionResult& d) {
  for (const double v : {d.h, d.le, d.lambda, d.top, d.base, d.mid, d.M1dA, d.M1dOther, d.e1,
                         d.alphaB, d.lambda1, d.M1dMin, d.nu, d.M1dAStar, d.minTotal}) {
    EXPECT_TRUE(std::isfinite(v));
  }
  for (const auto& v : {d.curvature, d.kappa, d.M2d, d.MdTot, d.minSecondOrder}) {
    if (v) {
      EXPECT_TRUE(std::isfinite(*v));
    }
  }
  EXPECT_GE(d.alphaB, 0.4);
  EXPECT_LE(d.alphaB, 1);
  EXPECT_GE(d.lambda1, 35);
  EXPECT_LE(d.lambda1, 90);
  EXPECT_LE(d.lambda, 90);
  EXPECT_EQ(d.secondOrder, d.MdTot.has_value());
  if (d.MdTot) {
    EXPECT_GE(*d.MdTot, d.M1dAStar);
  }
  EXPECT_GE(d.minTotal, d.M1dMin);
}

TEST(MemberRobustness, RandomFiniteInputsNeverGiveNaN) {
  Draw draw(20240611);
  int checked = 0;
  for (int i = 0; i < 10000; ++i) {
    MemberInput in;
    in.hx = draw.Value(10, 200);
    in.hy = draw.Coin() ? in.hx * draw.Uniform(0.2, 5) : draw.Value(10, 200);
    in.Nd = draw.Value(1, 1e5);
    in.fcd = draw.Value(1, 10);
    in.x = AnyDirection(draw);
    in.y = AnyDirection(draw);
    in.method = draw.Coin() ? SecondOrderMethod::Curvature : SecondOrderMethod::Stiffness;
    if (draw.Uniform(0, 1) < 0.1) in.gammaN = draw.Value(1, 2);
    // a radial section with an elliptic contour of its own
    const double cx = draw.Uniform(100, 1e6);
    const double cy = draw.Uniform(100, 1e6);
    const auto result =
        CheckMember(in, [&](double Mx, double My, bool onEllipse) -> std::optional<double> {
          EXPECT_TRUE(std::isfinite(Mx) && std::isfinite(My));
          EXPECT_GE(Mx, 0);
          EXPECT_GE(My, 0);
          return std::hypot(Mx / cx, My / cy) / (onEllipse ? 0.9 : 1);
        });
    if (const auto* refusal = std::get_if<MemberRefusal>(&result)) {
      EXPECT_FALSE(nbr::MemberRefusalText(*refusal, nbr::NumberFormatter{[](double v, int) {
                     return std::to_string(v);
                   }}).empty());
      continue;
    }
    ++checked;
    const MemberResult& r = std::get<MemberResult>(result);
    ExpectFinite(r.member.x);
    ExpectFinite(r.member.y);
    EXPECT_TRUE(std::isfinite(r.member.Nd) && std::isfinite(r.envelopeAngle));
    ASSERT_TRUE(r.utilisation);
    EXPECT_TRUE(std::isfinite(*r.utilisation));
    double largest = 0;
    for (const auto& s : r.situations) {
      EXPECT_TRUE(std::isfinite(s.demand.Mx) && std::isfinite(s.demand.My));
      if (s.checked) {
        ASSERT_TRUE(s.utilisation);
        largest = std::max(largest, *s.utilisation);
      }
    }
    EXPECT_EQ(*r.utilisation, largest);
    EXPECT_EQ(r.ok, *r.utilisation <= 1);
  }
  // the draw must exercise the arithmetic, not only the refusals
  EXPECT_GT(checked, 2000) << checked;
}

}  // namespace
