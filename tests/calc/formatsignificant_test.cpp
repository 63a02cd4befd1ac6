/*
 * Tests FormatSignificant, which writes a float with at most seven significant digits,
 * positionally and without group separators, dropping trailing zeros and a bare separator. Every
 * row is checked under both a comma and a point decimal separator.
 */
#include "calc/formatsignificant.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct SignificantRow {
  const char* name;
  float value;
  const char* comma;  // with "," as decimal separator
  const char* point;  // with "." as decimal separator
};

void PrintTo(const SignificantRow& row, std::ostream* out) { *out << row.name; }

class FormatSignificantTest : public testing::TestWithParam<SignificantRow> {};

TEST_P(FormatSignificantTest, WritesUpToSevenSignificantDigits) {
  const SignificantRow& row = GetParam();
  EXPECT_EQ(modRun::FormatSignificant(row.value, {",", "."}), row.comma);
  EXPECT_EQ(modRun::FormatSignificant(row.value, {".", ","}), row.point);
}

// 16777217 cannot be held in a float and is stored as 16777216, whose seven digits round to
// 16777220. 123456789 likewise keeps seven digits and pads the rest with zeros.
const SignificantRow kRows[] = {
    {"FloatNearestTenSevenIsTenSeven", 10.7f, "10,7", "10.7"},
    {"FixedFyd", 434.8f, "434,8", "434.8"},
    {"WholeNumberHasNoSeparator", 5.0f, "5", "5"},
    {"ThousandHasNoGroupSeparator", 1000.0f, "1000", "1000"},
    {"LargeValueIsPositionalNotExponent", 1.0e7f, "10000000", "10000000"},
    {"EighthDigitIsRoundedAway", 123456789.0f, "123456800", "123456800"},
    {"OddIntegerAboveFloatPrecision", 16777217.0f, "16777220", "16777220"},
    {"ThirdKeepsSevenDigits", 1.0f / 3.0f, "0,3333333", "0.3333333"},
    {"TenthBelowOne", 0.1f, "0,1", "0.1"},
    {"TinyValueIsPositional", 1.0e-10f, "0,0000000001", "0.0000000001"},
    {"Negative", -3.25f, "-3,25", "-3.25"},
    {"Zero", 0.0f, "0", "0"},
    {"NegativeZeroHasNoSign", -0.0f, "0", "0"},
    {"NotANumber", std::numeric_limits<float>::quiet_NaN(), "NaN", "NaN"},
    {"Infinity", std::numeric_limits<float>::infinity(), "inf", "inf"},
};

INSTANTIATE_TEST_SUITE_P(Values, FormatSignificantTest, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The separator is a two-byte UTF-8 sequence, and all of it must appear between the digits.
TEST(FormatSignificantTest, MultiByteDecimalSeparatorIsWrittenWhole) {
  EXPECT_EQ(modRun::FormatSignificant(2.5f, {"\u066B", "\u066C"}), "2\u066B5");
}

}  // namespace
