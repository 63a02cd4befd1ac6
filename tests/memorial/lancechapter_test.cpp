// A lance's chapter in the building's memorial: what it says before the member memorial
// reads as the lance's outcome from its first sentence, and it follows the combination the
// design itself followed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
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

// The building of one pilar and one lance, designed, detailed and put in its memorial's
// lines.
struct OneLance {
  building::Building building;
  std::vector<building::PilarResult> results;
  std::vector<detailing::PilarDetail> details;

  explicit OneLance(building::Lance lance, double height = 280) {
    building.name = "Galpão";
    building.floors = {{"Térreo", 0, height}};
    building.pilares = {{"P1", {std::move(lance)}}};
    results = building::DesignBuilding(building, {});
    details = building::DetailBuilding(building, results);
  }

  std::vector<std::string> Lines() const {
    const memorial::BuildingTables tables;
    const memorial::BuildingMemorial m{building, results, details, tables};
    return memorial::BuildingMemorialLines(
        m, memorial::BuildingMemorialHeader(building.name, "", {",", "."}));
  }

  const building::LanceResult& Result() const { return results.at(0).lances.at(0); }
};

// The paragraph that opens the lance's combinations, the line after their heading.
std::string Opening(const std::vector<std::string>& lines) {
  const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line == "Combinação do lance" || line == "Combinações do lance";
  });
  return at == lines.end() || at + 1 == lines.end() ? std::string() : *(at + 1);
}

// One storey 13 m high, lightly loaded: the section holds, but no bar of its height fits
// a commercial 12 m bar.
TEST(LanceChapter, SaysTheDetailingRefusedItsBars) {
  building::Lance lance = testdata::StoreyLance(0, 60, 60, {{"ELU1", 300, 0, 0, {}, 0, 0, {}}});
  lance.L = 1300;
  lance.input.lex = 1300;
  lance.input.ley = 1300;
  const OneLance one(lance, 1300);
  ASSERT_EQ(one.details.size(), 1u);
  ASSERT_EQ(one.details[0].lances.size(), 1u);
  ASSERT_TRUE(one.details[0].lances[0].designed);
  ASSERT_TRUE(one.details[0].lances[0].refusal.has_value());
  EXPECT_TRUE(SomeLineHolds(one.Lines(), "O lance não atende como detalhado"));
}

// A 20 × 20 cm lance in C25 carries at most 0,85·fcd·Ac + As,max·fyd = 0,85·(2,5/1,4)·400 +
// 0,04·400·(50/1,15) = 607 + 696 = 1303 kN: under 3000 kN no arrangement passes. Its chapter
// says it fails from its first word, and nothing of what a passing lance gets.
struct FailedCase {
  const char* name;
  std::vector<nbr::Combination> combinations;
  const char* opening;  // how the paragraph starts
};

class FailedLance : public testing::TestWithParam<FailedCase> {};

TEST_P(FailedLance, ReadsAsFailedFromItsFirstSentence) {
  const FailedCase& c = GetParam();
  const OneLance one(testdata::StoreyLance(0, 20, 20, c.combinations));
  const auto* design = std::get_if<nbr::LanceDesignResult>(&one.Result().design);
  ASSERT_NE(design, nullptr);
  ASSERT_FALSE(design->ok);
  const std::string opening = Opening(one.Lines());
  EXPECT_EQ(opening.rfind(c.opening, 0), 0u) << opening;
  for (const char* passing :
       {"foi dimensionado", "cujas quatro situações passam", "a armadura é"}) {
    EXPECT_EQ(opening.find(passing), std::string::npos) << passing << "\n" << opening;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Combinations, FailedLance,
    testing::Values(
        FailedCase{"One",
                   {{"ELU1", 3000, 0, 0, {}, 0, 0, {}}},
                   "O lance não atende: nenhum arranjo passou nas quatro situações da sua única "
                   "combinação, ELU1."},
        FailedCase{"Two",
                   {{"ELU1", 2800, 0, 0, {}, 0, 0, {}}, {"ELU2", 3000, 0, 0, {}, 0, 0, {}}},
                   "O lance não atende: nenhum arranjo passou nas quatro situações de todas as "
                   "suas 2 combinações de uma vez."}),
    [](const testing::TestParamInfo<FailedCase>& info) { return std::string(info.param.name); });

// A lance that found no bars shows the combination its design's walk ran on, that of the
// largest γn·Nd. In an 18 × 20 cm section (Ac = 360 cm², the least) γn = 1,95 − 0,05·18 =
// 1,05 in every combination, so that is the largest Nd, wherever it stands in the list:
// 1,05·3000 = 3150 kN, past the 0,85·(2,5/1,4)·360 + 0,04·360·(50/1,15) = 546,4 + 626,1 =
// 1172,5 kN the section carries at most.
struct HeaviestCase {
  const char* name;
  std::vector<nbr::Combination> combinations;
};

class FailedLanceShows : public testing::TestWithParam<HeaviestCase> {};

TEST_P(FailedLanceShows, TheCombinationOfTheLargestFactoredNd) {
  const OneLance one(testdata::StoreyLance(0, 18, 20, GetParam().combinations));
  const auto* design = std::get_if<nbr::LanceDesignResult>(&one.Result().design);
  ASSERT_NE(design, nullptr);
  ASSERT_FALSE(design->ok);
  const std::vector<std::string> lines = one.Lines();
  const std::string opening = Opening(lines);
  EXPECT_NE(opening.find("o da combinação de maior Nd, ELU2, sobre a qual a busca correu"),
            std::string::npos)
      << opening;
}

INSTANTIATE_TEST_SUITE_P(Orders, FailedLanceShows,
                         testing::Values(HeaviestCase{"First",
                                                      {{"ELU2", 3000, 0, 0, {}, 0, 0, {}},
                                                       {"ELU1", 2800, 0, 0, {}, 0, 0, {}},
                                                       {"ELU3", 2900, 0, 0, {}, 0, 0, {}}}},
                                         HeaviestCase{"Between",
                                                      {{"ELU1", 2800, 0, 0, {}, 0, 0, {}},
                                                       {"ELU2", 3000, 0, 0, {}, 0, 0, {}},
                                                       {"ELU3", 2900, 0, 0, {}, 0, 0, {}}}},
                                         HeaviestCase{"Last",
                                                      {{"ELU1", 2800, 0, 0, {}, 0, 0, {}},
                                                       {"ELU3", 2900, 0, 0, {}, 0, 0, {}},
                                                       {"ELU2", 3000, 0, 0, {}, 0, 0, {}}}}),
                         [](const testing::TestParamInfo<HeaviestCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
