// A pilar's laps and lengths chapter in the building's memorial: each formula says how its
// length is rounded, and the starters' anchorage the concrete it was taken in, with the
// numbers worked by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/buildingdesign.h"
#include "building/buildingdetail.h"
#include "memorial/buildingmemorial.h"
#include "tests/common/storeylance.h"

namespace {

std::vector<std::string> MemorialLines(const building::Building& b) {
  const auto results = building::DesignBuilding(b, {});
  const auto details = building::DetailBuilding(b, results);
  const memorial::BuildingTables tables;
  const memorial::BuildingMemorial m{b, results, details, tables};
  return memorial::BuildingMemorialLines(m,
                                         memorial::BuildingMemorialHeader(b.name, "", {",", "."}));
}

// The lines that start with `start`.
std::vector<std::string> LinesStarting(const std::vector<std::string>& lines,
                                       const std::string& start) {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    if (line.rfind(start, 0) == 0) found.push_back(line);
  }
  return found;
}

// The lines that hold `text`.
std::vector<std::string> LinesHolding(const std::vector<std::string>& lines,
                                      const std::string& text) {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    if (line.find(text) != std::string::npos) found.push_back(line);
  }
  return found;
}

// A 20 × 80 cm lance in C25, class II (c = 3 cm), under 2000 kN: bars along its long faces,
// some of them tied across hy. φt 5 mm: a hook is max(5φt; 5 cm) + 1,5·π·φt =
// 5 + 1,5·π·0,5 = 7,356 cm. A stirrup: 2·(80 − 6) + 2·(20 − 6) + 2·7,356 = 190,7, up to
// 191 cm; a tie across hy: (20 − 6) + 2·7,356 = 28,71, up to 29 cm.
TEST(PilarLengths, StirrupsAndTiesSayTheyAreRoundedUpToACentimetre) {
  building::Building b;
  b.name = "Galpão";
  b.floors = {{"Térreo", 0, 280}};
  b.pilares = {{"P1", {testdata::StoreyLance(0, 80, 20, {{"ELU1", 2000, 0, 0, {}, 0, 0, {}}})}}};
  const std::vector<std::string> lines = MemorialLines(b);

  const auto stirrups = LinesStarting(lines, "estribos φt 5 ");
  ASSERT_EQ(stirrups.size(), 1u);
  EXPECT_NE(stirrups[0].find("| 2·(hx − 2c) + 2·(hy − 2c) + 2 ganchos = 2·74 + 2·14 + 2·7,356, "
                             "arredondado para cima a 1 cm; quantidade ⌈L/s⌉"),
            std::string::npos)
      << stirrups[0];
  EXPECT_NE(stirrups[0].find("| 191 cm |"), std::string::npos) << stirrups[0];

  const auto ties = LinesStarting(lines, "grampos | (20 − 2c)");
  ASSERT_EQ(ties.size(), 1u);
  EXPECT_NE(ties[0].find("= 14 + 2·7,356, arredondado para cima a 1 cm;"), std::string::npos)
      << ties[0];
  EXPECT_NE(ties[0].find("| 29 cm |"), std::string::npos) << ties[0];
}

// The starters of an upper lance anchor in the lance below; the memorial names the concrete
// their ℓb,nec was worked in. A designed C30 lance below (40 × 40 under a 30 × 30, so every
// upper bar stands on a starter) gives its own: fct,m = 0,3·30^(2/3) = 2,896 MPa. One that
// found no bars (20 × 20 under 3000 kN, past its 1303 kN at most) gives none, and the
// anchorage is taken in the upper lance's C25, the lap's own concrete and bar.
struct StarterCase {
  const char* name;
  building::Lance below;
  building::Lance above;
  std::vector<std::string> texts;  // each on some line of the chapter
};

building::Lance WithFck(building::Lance lance, double fck) {
  lance.input.column.materials.fckMPa = fck;
  return lance;
}

class StarterConcrete : public testing::TestWithParam<StarterCase> {};

TEST_P(StarterConcrete, IsTheOneTheNumbersTake) {
  const StarterCase& c = GetParam();
  building::Building b;
  b.name = "Galpão";
  b.floors = {{"Térreo", 0, 280}, {"Cobertura", 1, 280}};
  b.pilares = {{"P1", {c.below, c.above}}};
  const std::vector<std::string> lines = MemorialLines(b);
  for (const std::string& text : c.texts) {
    EXPECT_FALSE(LinesHolding(lines, text).empty()) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Below, StarterConcrete,
    testing::Values(
        StarterCase{
            "Designed",
            WithFck(testdata::StoreyLance(0, 40, 40, {{"ELU1", 1000, 0, 0, {}, 0, 0, {}}}), 30),
            testdata::StoreyLance(1, 30, 30, {{"ELU1", 300, 0, 0, {}, 0, 0, {}}}),
            {"nascem em esperas ancoradas ℓb,nec no lance de baixo, no seu concreto, e "
             "emendadas ℓ0 neste lance:",
             "fct,m | 0,3·fck^(2/3) = 0,3·30^(2/3) (8.2.5) | 2,896 MPa"}},
        StarterCase{"NotDesigned",
                    testdata::StoreyLance(0, 20, 20, {{"ELU1", 3000, 0, 0, {}, 0, 0, {}}}),
                    testdata::StoreyLance(1, 20, 20, {{"ELU1", 300, 0, 0, {}, 0, 0, {}}}),
                    {"nascem em esperas ancoradas ℓb,nec no lance de baixo, mas tomada no "
                     "concreto deste lance, porque o do lance de baixo não é conhecido",
                     "o da emenda acima (o mesmo concreto e a mesma barra)."}}),
    [](const testing::TestParamInfo<StarterCase>& info) { return std::string(info.param.name); });

}  // namespace
