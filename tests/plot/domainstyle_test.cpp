/*
 * Tests plot::DomainLegend, which turns a domain key such as "3-4" into its legend text, and
 * plot::DomainColour, which gives each key a colour. The three keys of the scan keep fixed
 * colours. The keys used on one curve must all get different colours, and no key, not even an
 * unknown one, may come out as plot::kWhite.
 */
#include "plot/domainstyle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct LegendCase {
  std::string name;
  std::string domain;
  std::string legend;
};

void PrintTo(const LegendCase& c, std::ostream* os) { *os << c.name; }

class DomainLegends : public testing::TestWithParam<LegendCase> {};

TEST_P(DomainLegends, NameTheDomainInPortuguese) {
  EXPECT_EQ(plot::DomainLegend(GetParam().domain), GetParam().legend);
}

INSTANTIATE_TEST_SUITE_P(Domains, DomainLegends,
                         testing::Values(LegendCase{"ScanTwo", "2", "domínio 2"},
                                         LegendCase{"ScanThreeFour", "3-4", "domínios 3 e 4"},
                                         LegendCase{"ScanFourAFive", "4a-5", "domínios 4a e 5"},
                                         LegendCase{"FullOne", "1", "domínio 1"},
                                         LegendCase{"FullFourA", "4a", "domínio 4a"}),
                         [](const auto& info) { return info.param.name; });

// A tuple has the ordering std::set needs; Rgb itself is compared here only with == and !=.
std::tuple<int, int, int> Channels(plot::Rgb c) { return {c.red, c.green, c.blue}; }

TEST(DomainColour, TheScanKeepsItsThreeColours) {
  EXPECT_EQ(plot::DomainColour("2"), (plot::Rgb{0x00, 0x72, 0xB2}));
  EXPECT_EQ(plot::DomainColour("3-4"), (plot::Rgb{0xE6, 0x9F, 0x00}));
  EXPECT_EQ(plot::DomainColour("4a-5"), (plot::Rgb{0x00, 0x9E, 0x73}));
}

TEST(DomainColour, EachCurvesDomainsAreTellApart) {
  // The keys of the scan and of the full model; within each list a repeated colour makes the set
  // smaller than the list.
  for (const std::vector<std::string>& domains :
       {std::vector<std::string>{"2", "3-4", "4a-5"}, {"1", "2", "3", "4", "4a", "5"}}) {
    std::set<std::tuple<int, int, int>> colours;
    for (const std::string& domain : domains) colours.insert(Channels(plot::DomainColour(domain)));
    EXPECT_EQ(colours.size(), domains.size()) << domains.size() << " domains";
  }
}

TEST(DomainColour, NoDomainIsDrawnInWhite) {
  // "unknown" checks the colour given to a key outside both lists.
  for (const char* domain : {"1", "2", "3", "3-4", "4", "4a", "4a-5", "5", "unknown"}) {
    EXPECT_NE(plot::DomainColour(domain), plot::kWhite) << domain;
  }
}

}  // namespace
