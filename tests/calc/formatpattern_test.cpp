/*
 * Tests FormatPattern with the ratio pattern "0.#0" and the moment pattern "######0" under comma
 * and point decimal separators. It also tests FormatReadable, which writes numbers for sentences
 * with four significant digits by default or as many as asked, never dropping integer digits and
 * turning to a power of ten for very small or very large magnitudes. Each case is a row of a
 * value-parameterized suite named after the row.
 */
#include "calc/formatpattern.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "calc/formatreadable.h"

namespace {

using modRun::NumberFormat;

// The brace order is decimal separator, then group separator: kComma writes 0,80 and groups with
// dots.
const NumberFormat kComma{",", "."};
const NumberFormat kPoint{".", ","};

struct FormatCase {
  std::string name;
  float value;
  std::string pattern;
  NumberFormat format;
  std::string expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatPatternTable : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatPatternTable, Writes) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(modRun::FormatPattern(c.value, c.pattern, c.format), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ratio, FormatPatternTable,
    testing::Values(FormatCase{"RatioEightTenths", 0.8f, "0.#0", kComma, "0,80"},
                    FormatCase{"RatioInnerZero", 1.05f, "0.#0", kComma, "1,05"},
                    FormatCase{"RatioBelowOne", 0.08f, "0.#0", kComma, "0,08"},
                    FormatCase{"RatioQuarter", 1.25f, "0.#0", kComma, "1,25"},
                    FormatCase{"RatioWhole", 2.0f, "0.#0", kComma, "2,00"},
                    FormatCase{"RatioZero", 0.0f, "0.#0", kComma, "0,00"},
                    FormatCase{"RatioPointLocale", 0.8f, "0.#0", kPoint, "0.80"},
                    // 0.525f lies just below 0.525 but is written 0.525: half away from zero.
                    FormatCase{"RatioHalfRoundsUp", 0.525f, "0.#0", kComma, "0,53"},
                    FormatCase{"RatioCarries", 99.999f, "0.#0", kComma, "100,00"},
                    FormatCase{"RatioNegative", -3.456f, "0.#0", kComma, "-3,46"},
                    FormatCase{"RatioNegativeShowsZero", -0.001f, "0.#0", kComma, "0,00"},
                    FormatCase{"RatioTiny", 1e-30f, "0.#0", kComma, "0,00"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

// "######0" rounds to an integer and writes no group separator even where one is defined.
// 123456.47f is first written to seven significant digits as 123456.5, and that half then rounds
// away to 123457. FLT_MAX keeps seven significant digits and pads the rest with zeros.
INSTANTIATE_TEST_SUITE_P(
    Moment, FormatPatternTable,
    testing::Values(FormatCase{"MomentRoundsUp", 317.8f, "######0", kComma, "318"},
                    FormatCase{"MomentRoundsDown", 9667.988f, "######0", kComma, "9668"},
                    FormatCase{"MomentZero", 0.0f, "######0", kComma, "0"},
                    FormatCase{"MomentNegativeZero", -0.0f, "######0", kComma, "0"},
                    FormatCase{"MomentBelowHalf", 0.4f, "######0", kComma, "0"},
                    FormatCase{"MomentHalf", 0.5f, "######0", kComma, "1"},
                    // Written 123456.5 with seven digits: rounds away from zero.
                    FormatCase{"MomentSevenDigitHalf", 123456.47f, "######0", kComma, "123457"},
                    FormatCase{"MomentNegative", -1234.5f, "######0", kComma, "-1235"},
                    FormatCase{"MomentNoGrouping", 1234567.0f, "######0", kPoint, "1234567"},
                    FormatCase{"MomentLargest", FLT_MAX, "######0", kComma,
                               "340282300000000000000000000000000000000"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

}  // namespace

namespace {

// Numbers in sentences: four significant digits, the integer digits kept.
struct ReadableCase {
  const char* name;
  double value;
  const char* comma;
};

void PrintTo(const ReadableCase& c, std::ostream* os) { *os << c.name; }

class ReadableTable : public testing::TestWithParam<ReadableCase> {};

// With no digit count, four significant digits are used.
TEST_P(ReadableTable, RoundsToFourSignificantDigits) {
  const ReadableCase& c = GetParam();
  EXPECT_EQ(modRun::FormatReadable(c.value, {",", "."}), c.comma);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReadableTable,
    testing::Values(
        ReadableCase{"LargeKeepsIntegerDigits", 123456.7, "123457"},
        ReadableCase{"Thousands", 9674.69, "9675"}, ReadableCase{"Hundreds", 650.34, "650,3"},
        ReadableCase{"Units", 8.0425, "8,043"}, ReadableCase{"TrailingZerosDropped", 8.5, "8,5"},
        ReadableCase{"Small", 0.00207052, "0,002071"}, ReadableCase{"Negative", -700.0, "-700"},
        ReadableCase{"RoundsToZero", -0.0, "0"}, ReadableCase{"CarryAddsADigit", 999.96, "1000"},
        ReadableCase{"MillionthStillPositional", 1e-6, "0,000001"},
        ReadableCase{"TinyWithAPowerOfTen", 1.23456e-7, "1,235e-7"},
        ReadableCase{"SubnormalIsNotZero", 4.9406564584124654e-324, "4,941e-324"},
        ReadableCase{"LargestPositional", 123456789012345.6, "123456789012346"},
        ReadableCase{"HugeWithAPowerOfTen", 1e308, "1e308"},
        ReadableCase{"NegativeHuge", -2.5e20, "-2,5e20"}),
    [](const testing::TestParamInfo<ReadableCase>& info) { return std::string(info.param.name); });

// More digits where a comparison needs them, fewer never than the integer digits.
struct DigitsCase {
  const char* name;
  double value;
  int digits;
  const char* comma;
};

void PrintTo(const DigitsCase& c, std::ostream* os) { *os << c.name; }

class ReadableDigits : public testing::TestWithParam<DigitsCase> {};

TEST_P(ReadableDigits, ShowsTheDigitsAskedFor) {
  const DigitsCase& c = GetParam();
  EXPECT_EQ(modRun::FormatReadable(c.value, {",", "."}, c.digits), c.comma);
}

// At seven digits, 13.999999 rounds to 14.00000, and with its zeros dropped it prints 14; only
// eight digits show it. Asking for 2 digits still keeps all four integer digits of 9674.69.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadableDigits,
    testing::Values(DigitsCase{"FourRoundUp", 13.999999, 4, "14"},
                    DigitsCase{"SevenStillRoundUp", 13.999999, 7, "14"},
                    DigitsCase{"EightTellIt", 13.999999, 8, "13,999999"},
                    DigitsCase{"NineForC90", 90.0000001, 9, "90,0000001"},
                    DigitsCase{"IntegerDigitsKept", 9674.69, 2, "9675"},
                    DigitsCase{"SeventeenOfASubnormal", 4.9406564584124654e-324, 17,
                               "4,9406564584124654e-324"}),
    [](const testing::TestParamInfo<DigitsCase>& info) { return std::string(info.param.name); });

}  // namespace
