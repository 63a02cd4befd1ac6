// With the window's materials (fcd 10.7 MPa, fyd 434.8 MPa, d' = 5 cm) and the
// rectangular block, the full model and the exact root of the 0.1 cm scan describe the
// same physics in domains 2, 3 and 4: their roots agree as float against double. (The
// scan's domain 2 runs to d/3.85, just past x23 = d/3.857, so roots stay clear of it.)

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "calc/exactroot.h"
#include "calc/solvesection.h"
#include "tests/common/nbrcolumns.h"
#include "nbr/analysis/capacity.h"

namespace {

struct AgreementRow {
  std::string name;
  float b, d, As1, Nd;
  nbr::Domain domain;
  modRun::Domain scan;
};

void PrintTo(const AgreementRow& row, std::ostream* os) { *os << row.name; }

class ScanAgreement : public testing::TestWithParam<AgreementRow> {};

TEST_P(ScanAgreement, SameRootAsTheExactScan) {
  const AgreementRow& row = GetParam();
  const modRun::Solution solution =
      modRun::SolveSection({10.7f, 434.8f, row.b, row.d, 5, row.Nd, row.As1});
  const std::optional<modRun::ExactRoot> exact = modRun::FindExactRoot(solution);
  ASSERT_TRUE(exact.has_value());
  ASSERT_EQ(exact->domain, row.scan);

  nbr::MaterialChoices windowChoices;
  windowChoices.fcdMPa = 10.7;
  windowChoices.fydMPa = 434.8;
  const nbr::Materials window = std::get<nbr::Materials>(nbr::BuildMaterials(windowChoices));
  const auto capacity = nbr::CapacityAt(testdata::CornerBars(row.b, row.d, 5, row.As1), window, row.Nd);
  ASSERT_TRUE(std::holds_alternative<nbr::PlaneResistance>(capacity));
  const nbr::PlaneResistance& plane = std::get<nbr::PlaneResistance>(capacity);
  EXPECT_EQ(plane.domain, row.domain);
  ASSERT_TRUE(plane.x.has_value());
  EXPECT_NEAR(*plane.x, exact->x, 1e-6 * exact->x);
  EXPECT_NEAR(plane.MRd, exact->MRd, 1e-6 * exact->MRd);
}

using D = nbr::Domain;
using S = modRun::Domain;

INSTANTIATE_TEST_SUITE_P(
    WindowMaterials, ScanAgreement,
    testing::Values(AgreementRow{"B20D45Nd80", 20, 45, 2, 80, D::Two, S::Two},
                    AgreementRow{"B20D45Nd400", 20, 45, 2, 400, D::Three, S::ThreeFour},
                    AgreementRow{"B20D45Nd600", 20, 45, 2, 600, D::Four, S::ThreeFour},
                    AgreementRow{"B20D45Nd800", 20, 45, 2, 800, D::Four, S::ThreeFour},
                    AgreementRow{"B30D55Nd250", 30, 55, 3.15f, 250, D::Two, S::Two},
                    AgreementRow{"B30D55Nd600", 30, 55, 3.15f, 600, D::Three, S::ThreeFour},
                    AgreementRow{"B30D55Nd1300", 30, 55, 3.15f, 1300, D::Four, S::ThreeFour},
                    AgreementRow{"B25D60Nd150", 25, 60, 1.25f, 150, D::Two, S::Two},
                    AgreementRow{"B25D60Nd600", 25, 60, 1.25f, 600, D::Three, S::ThreeFour},
                    AgreementRow{"B25D60Nd1000", 25, 60, 1.25f, 1000, D::Four, S::ThreeFour},
                    AgreementRow{"B40D35Nd80", 40, 35, 5, 80, D::Two, S::Two},
                    AgreementRow{"B40D35Nd400", 40, 35, 5, 400, D::Three, S::ThreeFour},
                    AgreementRow{"B40D35Nd1000", 40, 35, 5, 1000, D::Four, S::ThreeFour}),
    [](const auto& info) { return info.param.name; });

}  // namespace
