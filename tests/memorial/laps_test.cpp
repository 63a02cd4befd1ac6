// The lap's table as the memorial writes it: each quantity's formula with its numbers and
// its value, against the closed forms of 8.2.5 and 9.3 to 9.5 worked by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memorial/lapblocks.h"
#include "nbr/code/anchorage.h"
#include "tests/memorial/samplesections.h"

namespace {

struct LapCase {
  const char* name;
  nbr::BondInput bond;
  nbr::LapKind kind;
  // Rows as {symbol, formula, value}, the numbers worked by hand.
  std::vector<std::vector<std::string>> rows;
};

class LapTableRows : public testing::TestWithParam<LapCase> {};

TEST_P(LapTableRows, ShowTheFormulaTheNumbersAndTheValue) {
  const LapCase& c = GetParam();
  const auto lap = nbr::LapOf(c.bond, c.kind);
  ASSERT_TRUE(lap);
  const memorial::Table table = memorial::LapTable(*lap, memorialtest::kComma);
  for (const auto& expected : c.rows) {
    bool found = false;
    for (const memorial::Row& row : table.rows) {
      if (row.cells.front() != expected[0]) continue;
      found = true;
      EXPECT_EQ(row.cells[1], expected[1]) << expected[0];
      EXPECT_EQ(row.cells[2], expected[2]) << expected[0];
    }
    EXPECT_TRUE(found) << expected[0];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, LapTableRows,
    testing::Values(
        // The building's anchor: C30, CA-50, φ 16. fct,m = 0,3·30^(2/3) = 2,896;
        // fctd = 0,7·2,896/1,4 = 1,448; fbd = 2,25·1,448 = 3,259;
        // ℓb = 0,4·434,78/3,259 = 53,37 ≥ 40; ℓ0c = 53,37 ≥ max(32,02; 24; 20) → 55.
        LapCase{
            "C30Phi16Compression",
            {30, 1.4, 500, 1.15, nbr::BarSurface::Ribbed, 16},
            nbr::LapKind::Compression,
            {{"fct,m", "0,3·fck^(2/3) = 0,3·30^(2/3) (8.2.5)", "2,896 MPa"},
             {"ℓb", "(φ/4)·(fyd/fbd) = (1,6/4)·(434,8/3,259) = 53,37 ≥ 25φ = 40 (9.4.2.4)",
              "53,37 cm"},
             {"ℓ0c", "ℓb,nec = 53,37 ≥ max(0,6·ℓb = 32,02; 15φ = 24; 20) (9.5.2.3)", "53,37 cm"},
             {"ℓ0", "arredondado para cima a 5 cm", "55 cm"}}},
        // Above C50 the other fct,m, and 25φ governs ℓb: C60, CA-50, φ 20.
        // fct,m = 2,12·ln(1 + 0,11·60) = 2,12·ln 7,6 = 4,300; fctd = 0,7·4,300/1,4 = 2,150;
        // fbd = 2,25·2,150 = 4,837; (2/4)·(434,78/4,837) = 44,94 < 25φ = 50, so ℓb = 50;
        // ℓ0t = 2·50 = 100 ≥ max(0,3·2·50 = 30; 30; 20) → 100.
        LapCase{
            "C60Phi20Tension",
            {60, 1.4, 500, 1.15, nbr::BarSurface::Ribbed, 20},
            nbr::LapKind::Tension,
            {{"fct,m", "2,12·ln(1 + 0,11·fck) = 2,12·ln(1 + 0,11·60) (8.2.5)", "4,3 MPa"},
             {"ℓb", "(φ/4)·(fyd/fbd) = (2/4)·(434,8/4,837) = 44,94 ≥ 25φ = 50 (9.4.2.4)", "50 cm"},
             {"ℓ0t",
              "α0t·ℓb,nec = 2·50 = 100 ≥ max(0,3·α0t·ℓb = 30; 15φ = 30; 20) (9.5.2.2; "
              "α0t = 2 com todas as barras emendadas na mesma seção, Tabela 9.4)",
              "100 cm"},
             {"ℓ0", "arredondado para cima a 5 cm", "100 cm"}}}),
    [](const testing::TestParamInfo<LapCase>& info) { return std::string(info.param.name); });

}  // namespace
