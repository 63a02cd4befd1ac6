/*
 * Checks the two approximate second-order methods for a slender member. The curvature method takes
 * 1/r from ApproximateCurvature and adds Nd·le²/10·(1/r) to αb·M1d,A*. The stiffness method takes
 * Md,tot as the positive root of a quadratic from StiffnessMoment and reports κ from Kappa.
 * SecondOrderOf runs either method on a SecondOrderInput of le, h, λ, Nd, ν, αb and M1d,A*. It
 * fills only the chosen method's optional and raises MdTot to M1d,A* when the sum comes out
 * smaller.
 */
#include "nbr/member/secondorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using nbr::ApproximateCurvature;
using nbr::Kappa;
using nbr::SecondOrderInput;
using nbr::SecondOrderMethod;
using nbr::SecondOrderOf;
using nbr::StiffnessMoment;

// ---- approximate curvature -------------------------------------------------------------

struct CurvatureRow {
  std::string name;
  double h, nu;
  // The expected value is 1/r = 0.005/(h·(ν + 0.5)), capped at 0.005/h; for example ν = 1 and h =
  // 20 give 0.005/30.
  double curvature;
};

void PrintTo(const CurvatureRow& row, std::ostream* os) { *os << row.name; }

class Curvature : public testing::TestWithParam<CurvatureRow> {};

TEST_P(Curvature, IsAtMost0005OverH) {
  const CurvatureRow& row = GetParam();
  EXPECT_NEAR(ApproximateCurvature(row.h, row.nu), row.curvature, 1e-15);
  // This second check holds the cap for every row.
  EXPECT_LE(ApproximateCurvature(row.h, row.nu), 0.005 / row.h);
}

// At ν = 0.5 the formula meets the cap exactly, and any smaller ν, zero included, is capped.
INSTANTIATE_TEST_SUITE_P(Rows, Curvature,
                         testing::Values(
                             // 0,005/(20·0,7) = 3,57e-4 would pass 0,005/20 = 2,5e-4
                             CurvatureRow{"SmallNuIsCapped", 20, 0.2, 0.005 / 20},
                             CurvatureRow{"NoForceIsCapped", 20, 0, 0.005 / 20},
                             CurvatureRow{"NuOneHalfMeetsTheCap", 20, 0.5, 0.005 / 20},
                             // 0,005/(20·1,06) = 2,358e-4
                             CurvatureRow{"Nu056", 20, 0.56, 0.005 / 21.2},
                             CurvatureRow{"NuOne", 20, 1, 0.005 / 30},
                             CurvatureRow{"DeeperSection", 50, 1.5, 0.005 / 100}));

TEST(Curvature, SecondOrderMomentIsNdLeSquaredOverTenTimesTheCurvature) {
  // Nd 1000, le 280, h 20, ν 0,56: 1000·78400/10·0,005/21,2 = 1849,06; αb·M1d,A* = 2100.
  const auto r =
      SecondOrderOf(SecondOrderMethod::Curvature,
                    SecondOrderInput{280, 20, 280 * std::sqrt(12.0) / 20, 1000, 0.56, 1, 2100});
  ASSERT_TRUE(r.curvature);
  EXPECT_FALSE(r.kappa);
  EXPECT_NEAR(*r.curvature, 2.358e-4, 5e-8);
  // le² = 78400, so M2d = 1000·7840·(0.005/21.2) = 1849.06.
  EXPECT_NEAR(r.M2d, 1000.0 * 78400 / 10 * 0.005 / 21.2, 1e-9);
  // αb = 1, so MdTot is 2100 + 1849.06 = 3949.06.
  EXPECT_NEAR(r.MdTot, 2100 + 1000.0 * 78400 / 10 * 0.005 / 21.2, 1e-9);
}

TEST(Curvature, TotalMomentIsAtLeastTheFirstOrder) {
  // αb = 0,4, M1d,A* = 10000, Nd 1000, h 20, ν 1, λ 80 (le² = 80²·20²/12):
  // 0,4·10000 + 1000·(213333,3/10)·0,005/30 = 4000 + 3555,6 < 10000.
  const double le = 80 * 20 / std::sqrt(12.0);
  const auto r = SecondOrderOf(SecondOrderMethod::Curvature,
                               SecondOrderInput{le, 20, 80, 1000, 1, 0.4, 10000});
  EXPECT_NEAR(r.M2d, 1000 * (6400.0 * 400 / 12) / 10 * 0.005 / 30, 1e-8);
  // 4000 + 3555.6 = 7555.6 is below M1d,A* = 10000, so MdTot is raised to 10000.
  EXPECT_DOUBLE_EQ(r.MdTot, 10000);
}

// ---- approximate stiffness -------------------------------------------------------------

struct StiffnessRow {
  std::string name;
  double lambda, h, Nd, alphaB, M1dAStar;
};

void PrintTo(const StiffnessRow& row, std::ostream* os) { *os << row.name; }

class StiffnessRoot : public testing::TestWithParam<StiffnessRow> {};

TEST_P(StiffnessRoot, SolvesTheQuadraticAndTheImplicitEquation) {
  const StiffnessRow& row = GetParam();
  const double hN = row.h * row.Nd;
  const double M = StiffnessMoment(row.lambda, row.h, row.Nd, row.alphaB, row.M1dAStar);
  ASSERT_GT(M, 0);

  // 19200·M² + (3840·h·Nd − λ²·h·Nd − 19200·αb·M1)·M − 3840·αb·h·Nd·M1 = 0, relative to
  // the size of its terms.
  const double a2 = 19200 * M * M;
  const double a1 =
      (3840 * hN - row.lambda * row.lambda * hN - 19200 * row.alphaB * row.M1dAStar) * M;
  const double a0 = -3840 * row.alphaB * hN * row.M1dAStar;
  // The rows run from forces of 1e-6 to 1e9, so the residual is judged against the magnitude of
  // the terms and not against a fixed number.
  const double size = std::fabs(a2) + std::fabs(a1) + std::fabs(a0);
  EXPECT_LE(std::fabs(a2 + a1 + a0), 1e-13 * size);

  // Md,tot = αb·M1d,A* / (1 − λ²/(120·κ/ν)) with κ = 32·(1 + 5·Md,tot/(h·Nd))·ν; ν cancels.
  const double nu = 0.7;
  // ν = 0.7 is arbitrary: κ carries ν as a factor and 120·κ/ν removes it again.
  const double kappa = Kappa(M, row.h, row.Nd, nu);
  EXPECT_NEAR(kappa, 32 * (1 + 5 * M / hN) * nu, 1e-12 * kappa);
  const double denominator = 1 - row.lambda * row.lambda / (120 * kappa / nu);
  // A denominator in (0, 1] means Md,tot is αb·M1d,A* amplified, never reduced, and stays finite.
  EXPECT_GT(denominator, 0);
  EXPECT_LE(denominator, 1);
  EXPECT_NEAR(M, row.alphaB * row.M1dAStar / denominator, 1e-12 * M);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StiffnessRoot,
    testing::Values(
        // the worked anchor's direction y: λ 48,50, h 20, Nd 1000, M1d,min 2100
        StiffnessRow{"Anchor", 280 * std::sqrt(12.0) / 20, 20, 1000, 1, 2100},
        // linear coefficient positive: 3840·40000 − 1296·40000 − 19200·2700 > 0
        StiffnessRow{"PositiveLinearCoefficient", 36, 40, 1000, 1, 2700},
        StiffnessRow{"AtNinety", 90, 20, 1000, 0.4, 10000},
        StiffnessRow{"Cantilever", 70, 30, 500, 0.9, 5000},
        StiffnessRow{"LargeEccentricity", 60, 25, 300, 1, 60000},
        StiffnessRow{"TinyForce", 50, 20, 1e-6, 1, 2.1e-6},
        StiffnessRow{"HugeForce", 85, 1000, 1e9, 0.6, 3.15e10}));

TEST(StiffnessRoot, AnchorGives3186) {
  // 19200·M² − 10,56e6·M − 1,6128e11 = 0:
  // M = (10,56e6 + √(10,56e6² + 4·19200·1,6128e11)) / 38400 = 3186,3
  const double b = 3840.0 * 20000 - 2352.0 * 20000 - 19200.0 * 2100;
  const double c = -3840.0 * 20000 * 2100;
  // c < 0 makes the product of the roots negative, so exactly one root is positive and the +
  // branch gives it.
  const double closed = (-b + std::sqrt(b * b - 4 * 19200 * c)) / (2 * 19200);
  EXPECT_NEAR(closed, 3186.3, 0.05);
  // λ² = 280²·12/400 = 2352 exactly
  EXPECT_NEAR(StiffnessMoment(std::sqrt(2352.0), 20, 1000, 1, 2100), closed, 1e-9);
}

// With λ = 0 the result is αb·M1d,A* = 0.6·5000 = 3000 with no amplification.
TEST(StiffnessRoot, WithoutSlendernessIsTheFirstOrder) {
  // λ = 0: the quadratic factors as (19200·M + 3840·h·Nd)·(M − αb·M1), so M = αb·M1.
  EXPECT_NEAR(StiffnessMoment(0, 20, 1000, 0.6, 5000), 3000, 1e-9);
}

TEST(Stiffness, TotalMomentIsAtLeastTheFirstOrderAndReportsKappa) {
  // λ 80, h 20, Nd 1000, αb 0,4, M1d,A* 10000: b = 7,68e7 − 1,28e8 − 7,68e7 = −1,28e8,
  // c = −3840·20000·4000 = −3,072e11, M = (1,28e8 + √(1,6384e16 + 2,3593e16)) / 38400
  // = 8540 < M1d,A*, so Md,tot = 10000.
  const SecondOrderInput in{0, 20, 80, 1000, 1, 0.4, 10000};
  const double root = StiffnessMoment(80, 20, 1000, 0.4, 10000);
  EXPECT_NEAR(root, 8540, 1);
  const auto r = SecondOrderOf(SecondOrderMethod::Stiffness, in);
  ASSERT_TRUE(r.kappa);
  EXPECT_FALSE(r.curvature);
  EXPECT_NEAR(*r.kappa, 32 * (1 + 5 * root / 20000), 1e-12);
  // M2d is measured from αb·M1d,A* = 4000 up to the root 8540, not from the raised MdTot.
  EXPECT_NEAR(r.M2d, root - 4000, 1e-9);
  EXPECT_DOUBLE_EQ(r.MdTot, 10000);
}

}  // namespace
