/*
 * Checks cli::ParseOptions against one fixed spec: values and switches land in the parsed options,
 * positionals keep their order, and each misuse yields a std::string message instead of
 * ParsedOptions, compared word for word.
 */
#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

// By how the tests use it, b and nd take values, while exact and help are switches.
const cli::OptionSpec kSpec{{"b", "nd"}, {"exact", "help"}};

TEST(Options, ValuesSwitchesAndPositionals) {
  // After the lone "--", the "--b" is kept as a positional, not read as an option.
  const auto parsed =
      cli::ParseOptions({"table.csv", "--b", "20", "--nd=-5", "--exact", "--", "--b"}, kSpec);
  ASSERT_TRUE(std::holds_alternative<cli::ParsedOptions>(parsed));
  const auto& options = std::get<cli::ParsedOptions>(parsed);
  EXPECT_EQ(options.value("b"), "20");
  EXPECT_EQ(options.value("nd"), "-5");
  EXPECT_TRUE(options.has("exact"));
  EXPECT_FALSE(options.has("help"));
  EXPECT_EQ(options.positional, (std::vector<std::string>{"table.csv", "--b"}));
}

TEST(Options, ValueMayLookLikeANegativeNumber) {
  // "-700" follows --nd, so it becomes its value; the lone "-" stays a positional.
  const auto parsed = cli::ParseOptions({"--nd", "-700", "-"}, kSpec);
  const auto& options = std::get<cli::ParsedOptions>(parsed);
  EXPECT_EQ(options.value("nd"), "-700");
  EXPECT_EQ(options.positional, std::vector<std::string>{"-"});
}

struct MisuseCase {
  std::string name;
  std::vector<std::string> args;
  std::string problem;
};

// Makes gtest show each case by its name rather than dumping its fields.
void PrintTo(const MisuseCase& c, std::ostream* os) { *os << c.name; }

class OptionMisuse : public testing::TestWithParam<MisuseCase> {};

TEST_P(OptionMisuse, IsNamed) {
  const auto parsed = cli::ParseOptions(GetParam().args, kSpec);
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
  EXPECT_EQ(std::get<std::string>(parsed), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Misuse, OptionMisuse,
    testing::Values(
        MisuseCase{"Unknown", {"--as2", "1"}, "opção desconhecida --as2"},
        MisuseCase{"MissingValue", {"--b"}, "a opção --b precisa de um valor"},
        MisuseCase{"Twice", {"--b", "1", "--b", "2"}, "a opção --b foi dada duas vezes"},
        MisuseCase{"SwitchWithValue", {"--exact=yes"}, "a opção --exact não leva valor"},
        MisuseCase{"ShortOption", {"-x"}, "opção desconhecida -x"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
