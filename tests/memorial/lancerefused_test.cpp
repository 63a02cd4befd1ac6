// A lance whose bars the detailing refuses does not hold as detailed: its chapter says so
// before the member memorial, whatever the strength found.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/buildingdesign.h"
#include "building/buildingdetail.h"
#include "memorial/buildingmemorial.h"
#include "tests/common/storeylance.h"

namespace {

bool SomeLineHolds(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

// One storey 13 m high, lightly loaded: the section holds, but no bar of its height fits
// a commercial 12 m bar.
TEST(LanceChapter, SaysTheDetailingRefusedItsBars) {
  building::Building b;
  b.name = "Galpão";
  b.floors = {{"Térreo", 0, 1300}};
  building::Pilar pilar{"P1", {}};
  pilar.lances.push_back(testdata::StoreyLance(0, 60, 60, {{"ELU1", 300, 0, 0, {}, 0, 0, {}}}));
  pilar.lances.back().L = 1300;
  pilar.lances.back().input.lex = 1300;
  pilar.lances.back().input.ley = 1300;
  b.pilares = {pilar};
  const auto results = building::DesignBuilding(b, {});
  const auto details = building::DetailBuilding(b, results);
  ASSERT_EQ(details.size(), 1u);
  ASSERT_EQ(details[0].lances.size(), 1u);
  ASSERT_TRUE(details[0].lances[0].designed);
  ASSERT_TRUE(details[0].lances[0].refusal.has_value());

  const memorial::BuildingTables tables;
  const memorial::BuildingMemorial m{b, results, details, tables};
  const auto lines =
      memorial::BuildingMemorialLines(m, memorial::BuildingMemorialHeader(b.name, "", {",", "."}));
  EXPECT_TRUE(SomeLineHolds(lines, "O lance não atende como detalhado"));
}

}  // namespace
