#include "calc/parsesingle.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

namespace {

using modRun::NumberFormat;

const NumberFormat kComma{",", "."};        // pt_BR
const NumberFormat kPoint{".", ","};        // C, en_US
const NumberFormat kFrench{",", "\u202F"};  // fr_FR groups with a narrow no-break space

struct ParseCase {
  std::string name;
  NumberFormat format;
  std::string text;
  std::optional<float> expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseSingleTable : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseSingleTable, ReadsOrRejects) {
  const ParseCase& c = GetParam();
  const std::optional<float> parsed = modRun::ParseSingle(c.text, c.format);
  ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << '"' << c.text << '"';
  if (c.expected) {
    EXPECT_EQ(*parsed, *c.expected);
    EXPECT_EQ(std::signbit(*parsed), std::signbit(*c.expected));
  }
}

const std::nullopt_t kRejected = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseSingleTable,
    testing::Values(
        // The fixed fields under each locale.
        ParseCase{"CommaFcd", kComma, "10,7", 10.7f},
        ParseCase{"CommaFyd", kComma, "434,8", 434.8f}, ParseCase{"CommaDl", kComma, "5", 5.0f},
        ParseCase{"PointReadsCommaAsGroup", kPoint, "10,7", 107.0f},
        ParseCase{"PointReadsFydAsGroup", kPoint, "434,8", 4348.0f},
        ParseCase{"PointDecimal", kPoint, "10.7", 10.7f},
        ParseCase{"CommaRejectsTwoCommas", kComma, "1,2,3", kRejected},
        // Signs and blanks.
        ParseCase{"LeadingMinus", kComma, "-2,5", -2.5f},
        ParseCase{"LeadingPlus", kComma, "+2,5", 2.5f},
        ParseCase{"NegativeZero", kComma, "-0", -0.0f},
        ParseCase{"BlanksAround", kComma, "  45 \t", 45.0f},
        ParseCase{"BlankInside", kComma, "4 5", kRejected},
        ParseCase{"SignWithoutDigits", kComma, "-", kRejected},
        ParseCase{"TwoSigns", kComma, "--5", kRejected},
        // Group separators among the integer digits only.
        ParseCase{"Grouped", kComma, "1.234.567,5", 1234567.5f},
        ParseCase{"GroupedPoint", kPoint, "1,234.5", 1234.5f},
        ParseCase{"GroupAfterDecimal", kComma, "1,234.5", kRejected},
        ParseCase{"LeadingGroup", kComma, ".5", kRejected},
        ParseCase{"TrailingGroup", kComma, "5.", kRejected},
        ParseCase{"FrenchNarrowSpace", kFrench, "1\u202F234,5", 1234.5f},
        ParseCase{"FrenchNoBreakSpace", kFrench, "1\u00A0234,5", 1234.5f},
        ParseCase{"FrenchPlainSpace", kFrench, "1 234,5", 1234.5f},
        ParseCase{"FrenchPointIsNotDecimal", kFrench, "1.5", kRejected},
        // Decimal separator at the ends.
        ParseCase{"NoIntegerDigits", kComma, ",5", 0.5f},
        ParseCase{"NoFractionDigits", kComma, "5,", 5.0f},
        ParseCase{"SeparatorAlone", kComma, ",", kRejected},
        // Exponents.
        ParseCase{"Exponent", kComma, "1,5E3", 1500.0f},
        ParseCase{"LowerExponent", kPoint, "2.5e-2", 0.025f},
        ParseCase{"SignedExponent", kComma, "1E+2", 100.0f},
        ParseCase{"ExponentWithoutDigits", kComma, "1E", kRejected},
        ParseCase{"ExponentWithoutMantissa", kComma, "E5", kRejected},
        // Range: correctly rounded, overflow rejected, underflow to zero.
        ParseCase{"FloatMax", kPoint, "3.4028235e38", FLT_MAX},
        ParseCase{"BeyondFloat", kPoint, "3.5e38", kRejected},
        ParseCase{"NegativeBeyondFloat", kPoint, "-1e39", kRejected},
        ParseCase{"LongMantissaBeyondFloat", kPoint, "100000000000000000000000000000000000000000",
                  kRejected},
        ParseCase{"HugeExponent", kPoint, "1e99999999999999999999", kRejected},
        ParseCase{"Subnormal", kPoint, "1e-40", 1e-40f},
        ParseCase{"Underflow", kPoint, "1e-50", 0.0f},
        ParseCase{"NegativeUnderflow", kPoint, "-1e-50", -0.0f},
        ParseCase{"HugeNegativeExponent", kPoint, "5e-99999999999999999999", 0.0f},
        ParseCase{"RoundsToNearestFloat", kPoint, "0.1", 0.1f},
        // Not numbers.
        ParseCase{"Empty", kComma, "", kRejected},
        ParseCase{"OnlyBlanks", kComma, "   ", kRejected},
        ParseCase{"Letters", kComma, "abc", kRejected},
        ParseCase{"TrailingGarbage", kComma, "12kN", kRejected},
        ParseCase{"Infinity", kPoint, "inf", kRejected},
        ParseCase{"InfinityWord", kPoint, "Infinity", kRejected},
        ParseCase{"NotANumber", kPoint, "nan", kRejected},
        ParseCase{"Hexadecimal", kPoint, "0x10", kRejected}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

}  // namespace
