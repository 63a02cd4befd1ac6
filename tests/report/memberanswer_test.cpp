/*
 * Tests how the report layer turns a member column's results into named values and a single
 * refusal line. Each test starts from the anchor member in testdata, runs DesignMemberColumn or
 * CheckMemberColumn, takes the expected alternative out of the returned variant and passes it to
 * MemberDesignValues, MemberCheckValues or MemberRefusalLine with point decimals. Values are then
 * looked up by name: compared as text where the figure is exact, or read back with std::stod where
 * a tolerance is needed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "report/answerlines.h"
#include "tests/common/memberanchor.h"

namespace {

// The decimal separator comes first. NumberOf reads values with std::stod, which takes a point as
// the decimal mark under the default C locale, so values must be written with a point to parse in
// full.
const modRun::NumberFormat kPoint{".", ","};

nbr::MemberColumnInput Anchor() { return testdata::AnchorMember(); }

// Returns the first value with that name. A missing name records a non-fatal failure and returns
// an empty string, so the remaining checks still run; NumberOf would then throw
// std::invalid_argument from std::stod, which fails the test.
std::string ValueOf(const std::vector<modPrint::NamedValue>& values, const std::string& name) {
  for (const auto& v : values) {
    if (v.name == name) return v.value;
  }
  ADD_FAILURE() << "no " << name;
  return {};
}

double NumberOf(const std::vector<modPrint::NamedValue>& values, const std::string& name) {
  return std::stod(ValueOf(values, name));
}

// λx = 280·√12/50 = 19,40 (no second order, so M2d,x = 0 and Md,tot,x = M1d,A = 0, there
// being no moments), λy = 280·√12/20 = 48,50 > λ1 = 35; with no moments αb = 1. By the
// approximate curvature M2d,y = 1849 and Md,tot,y = 2100 + 1849 = 3949 kN·cm.
TEST(MemberAnswerLines, WorkedAnchorByDirection) {
  const auto designed = nbr::DesignMemberColumn(Anchor());
  // std::get throws std::bad_variant_access if the design returned any other alternative, so this
  // line runs before the ASSERT on ok.
  const auto& design = std::get<nbr::MemberDesignResult>(designed);
  ASSERT_TRUE(design.ok);
  const auto values = modPrint::MemberDesignValues(design, kPoint);
  EXPECT_NEAR(NumberOf(values, "lambda_x"), 280 * std::sqrt(12.0) / 50, 1e-12);
  EXPECT_NEAR(NumberOf(values, "lambda_y"), 280 * std::sqrt(12.0) / 20, 1e-12);
  EXPECT_EQ(ValueOf(values, "lambda1_x"), "35");
  EXPECT_EQ(ValueOf(values, "lambda1_y"), "35");
  EXPECT_EQ(ValueOf(values, "alpha_b_y"), "1");
  EXPECT_EQ(ValueOf(values, "M2d_x"), "0");
  EXPECT_EQ(ValueOf(values, "Md_tot_x"), "0");
  EXPECT_EQ(ValueOf(values, "e1_x"), "0");
  // Checked to within 1 kN·cm of the hand figures above, not to the digit.
  EXPECT_NEAR(NumberOf(values, "M2d_y"), 1849, 1);
  EXPECT_NEAR(NumberOf(values, "Md_tot_y"), 3949, 1);
  EXPECT_EQ(ValueOf(values, "verdict"), "ok");
  EXPECT_FALSE(ValueOf(values, "layout").empty());
  EXPECT_FALSE(ValueOf(values, "situation").empty());
}

// The keys in the tool's order, after the section's, util and verdict once each.
TEST(MemberAnswerLines, KeysInTheToolsOrder) {
  nbr::MemberColumnInput input = Anchor();
  // Giving the layout and a 16 mm diameter, with the area left empty, makes this a check of those
  // bars rather than a design.
  input.column.layout = {3, 2};
  const auto checked = nbr::CheckMemberColumn(input, nbr::BarSize{std::nullopt, 16.0});
  const auto& answer = std::get<nbr::MemberCheckResult>(checked);
  const auto values = modPrint::MemberCheckValues(answer, kPoint);
  const std::vector<std::string> tail = {
      "lambda_x", "lambda1_x", "alpha_b_x", "nu_x",     "e1_x",      "M2d_x",
      "Md_tot_x", "lambda_y",  "lambda1_y", "alpha_b_y", "nu_y",      "e1_y",
      "M2d_y",    "Md_tot_y",  "util_topo", "util_base", "util_int",  "util_min",
      "util",     "situation", "verdict"};
  // The tail is matched from the end, so any number of section keys may come before it. For
  // example, with 30 values and 21 tail keys, tail[0] is compared with values[9].
  ASSERT_GE(values.size(), tail.size());
  for (std::size_t i = 0; i < tail.size(); ++i) {
    EXPECT_EQ(values[values.size() - tail.size() + i].name, tail[i]);
  }
  int utils = 0;
  // Names are compared whole, so "util_topo" and the other util_ keys do not count towards "util".
  for (const auto& v : values) utils += v.name == "util" ? 1 : 0;
  EXPECT_EQ(utils, 1);
  // The section's keys come first, and MRd_xx leads them.
  EXPECT_EQ(values.front().name, "MRd_xx");
}

// A refusal in one line: the slenderness beyond the approximate methods names its
// direction (λ = 600·√12/20 = 103,9 > 90).
TEST(MemberAnswerLines, RefusalInOneLine) {
  nbr::MemberColumnInput input = Anchor();
  input.y.le = 600;
  const auto checked = nbr::CheckMemberColumn(input, nbr::BarSize{std::nullopt, 16.0});
  // A y length of 600 must produce the refusal alternative, not a check result.
  ASSERT_TRUE(std::holds_alternative<nbr::MemberRefusals>(checked));
  const std::string line =
      modPrint::MemberRefusalLine(std::get<nbr::MemberRefusals>(checked), kPoint);
  EXPECT_NE(line.find("y"), std::string::npos) << line;
  EXPECT_NE(line.find("90"), std::string::npos) << line;
}

}  // namespace
