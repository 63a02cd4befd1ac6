/*
 * Tests ReadSingle, which returns a float or the ParseError that explains the rejection, and
 * ParseSingle, whose optional must hold a value exactly when ReadSingle gives a float. A group
 * separator counts only between full groups of three integer digits, blanks only around the text,
 * and a sign and an exponent are optional. Values are rounded correctly, overflow is TooLarge and
 * underflow gives a zero with the sign kept; inf, nan and hex are refused. A second table holds
 * ReadDouble to the same rules over double's range.
 */
#include "calc/parsesingle.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <variant>

namespace {

using modRun::NumberFormat;

const NumberFormat kComma{",", "."};        // pt_BR
const NumberFormat kPoint{".", ","};        // C, en_US
// Only the narrow no-break space is named as the group separator, yet the rows below expect U+00A0
// and a plain space to group as well.
const NumberFormat kFrench{",", "\u202F"};  // fr_FR groups with a narrow no-break space

using modRun::ParseError;

struct ParseCase {
  std::string name;
  NumberFormat format;
  std::string text;
  std::variant<float, ParseError> expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseSingleTable : public testing::TestWithParam<ParseCase> {};

// The variant index compares the kind of result, with 0 for a float and 1 for a ParseError. The
// ASSERT stops the test before get reads the wrong alternative.
TEST_P(ParseSingleTable, ReadsOrNamesTheReason) {
  const ParseCase& c = GetParam();
  const auto read = modRun::ReadSingle(c.text, c.format);
  const std::optional<float> parsed = modRun::ParseSingle(c.text, c.format);
  ASSERT_EQ(read.index(), c.expected.index()) << '"' << c.text << '"';
  ASSERT_EQ(parsed.has_value(), std::holds_alternative<float>(c.expected));
  if (const float* expected = std::get_if<float>(&c.expected)) {
    EXPECT_EQ(*parsed, *expected);
    // EXPECT_EQ counts -0 equal to 0, so the sign bit is compared on its own for rows such as "-0"
    // and "-1e-50".
    EXPECT_EQ(std::signbit(*parsed), std::signbit(*expected));
  } else {
    EXPECT_EQ(std::get<ParseError>(read), std::get<ParseError>(c.expected));
  }
}

// Short names keep the case table readable.
const ParseError kRejected = ParseError::NotANumber;
const ParseError kMisplaced = ParseError::MisplacedGroup;
const ParseError kTooLarge = ParseError::TooLarge;
const ParseError kEmpty = ParseError::Empty;

// "0,8" under a point locale takes the comma as a group separator, and a group needs three digits
// after it, so it is MisplacedGroup rather than 8. "12.345.678,5" gives 12345678 because floats
// there are 1 apart, so the .5 is a tie that rounds to even. "0.800" fails because a zero cannot
// lead a group, while "0012.5" has no groups and passes.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseSingleTable,
    testing::Values(
        // The fixed fields under each locale.
        ParseCase{"CommaFcd", kComma, "10,7", 10.7f},
        ParseCase{"CommaFyd", kComma, "434,8", 434.8f}, ParseCase{"CommaDl", kComma, "5", 5.0f},
        ParseCase{"PointDecimal", kPoint, "10.7", 10.7f},
        ParseCase{"CommaRejectsTwoCommas", kComma, "1,2,3", kRejected},
        // The other notation is no number: a group separator must separate groups of
        // three integer digits (it once read "0.8" as 8 and "10,7" as 107).
        ParseCase{"PointLocaleCommaDecimal", kPoint, "10,7", kMisplaced},
        ParseCase{"PointLocaleCommaFyd", kPoint, "434,8", kMisplaced},
        ParseCase{"PointLocaleCommaSmall", kPoint, "0,8", kMisplaced},
        ParseCase{"CommaLocalePointDecimal", kComma, "0.8", kMisplaced},
        ParseCase{"CommaLocalePointHundredths", kComma, "1.25", kMisplaced},
        ParseCase{"CommaLocaleDottedVersion", kComma, "1.2.3", kMisplaced},
        ParseCase{"CommaLocaleFourDigitGroup", kComma, "1.2345", kMisplaced},
        ParseCase{"CommaLocaleLongFirstGroup", kComma, "1234.567", kMisplaced},
        ParseCase{"CommaLocaleZeroFirstGroup", kComma, "0.800", kMisplaced},
        ParseCase{"CommaLocaleThousand", kComma, "1.000", 1000.0f},
        ParseCase{"CommaLocaleMillions", kComma, "12.345.678,5", 12345678.0f},
        ParseCase{"PointLocaleThousand", kPoint, "1,000.5", 1000.5f},
        ParseCase{"PointLocaleLeadingZeroNoGroups", kPoint, "0012.5", 12.5f},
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
        ParseCase{"GroupAfterDecimal", kComma, "1,234.5", kMisplaced},
        ParseCase{"LeadingGroup", kComma, ".5", kMisplaced},
        ParseCase{"TrailingGroup", kComma, "5.", kMisplaced},
        ParseCase{"FrenchShortGroup", kFrench, "1 23", kMisplaced},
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
        ParseCase{"BeyondFloat", kPoint, "3.5e38", kTooLarge},
        ParseCase{"NegativeBeyondFloat", kPoint, "-1e39", kTooLarge},
        ParseCase{"LongMantissaBeyondFloat", kPoint, "100000000000000000000000000000000000000000",
                  kTooLarge},
        ParseCase{"HugeExponent", kPoint, "1e99999999999999999999", kTooLarge},
        ParseCase{"Subnormal", kPoint, "1e-40", 1e-40f},
        ParseCase{"Underflow", kPoint, "1e-50", 0.0f},
        ParseCase{"NegativeUnderflow", kPoint, "-1e-50", -0.0f},
        ParseCase{"HugeNegativeExponent", kPoint, "5e-99999999999999999999", 0.0f},
        ParseCase{"RoundsToNearestFloat", kPoint, "0.1", 0.1f},
        // Not numbers.
        ParseCase{"Empty", kComma, "", kEmpty}, ParseCase{"OnlyBlanks", kComma, "   ", kEmpty},
        ParseCase{"Letters", kComma, "abc", kRejected},
        ParseCase{"TrailingGarbage", kComma, "12kN", kRejected},
        ParseCase{"Infinity", kPoint, "inf", kRejected},
        ParseCase{"InfinityWord", kPoint, "Infinity", kRejected},
        ParseCase{"NotANumber", kPoint, "nan", kRejected},
        ParseCase{"Hexadecimal", kPoint, "0x10", kRejected}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

}  // namespace

namespace {

// The NBR 6118 model reads the same notation into doubles: the same rules, double's range.
struct DoubleCase {
  std::string name;
  NumberFormat format;
  std::string text;
  std::variant<double, modRun::ParseError> expected;
};

void PrintTo(const DoubleCase& c, std::ostream* os) { *os << c.name; }

class ReadDoubleTable : public testing::TestWithParam<DoubleCase> {};

TEST_P(ReadDoubleTable, ReadsOrNamesTheReason) {
  const DoubleCase& c = GetParam();
  // Comparing whole variants checks both the alternative and its value; this comparison cannot
  // tell -0 from 0.
  EXPECT_EQ(modRun::ReadDouble(c.text, c.format), c.expected) << '"' << c.text << '"';
}

// The same texts as the float table, read at double range: 1e39 is kept, 1e309 is TooLarge, and
// 1e-400 underflows to zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadDoubleTable,
    testing::Values(DoubleCase{"NearestDouble", kComma, "0,1", 0.1},
                    DoubleCase{"BeyondFloatIsADouble", kPoint, "1e39", 1e39},
                    DoubleCase{"Grouped", kComma, "12.345,678", 12345.678},
                    DoubleCase{"BeyondDouble", kPoint, "1e309", modRun::ParseError::TooLarge},
                    DoubleCase{"UnderflowToZero", kPoint, "1e-400", 0.0},
                    DoubleCase{"MisplacedGroup", kComma, "0.8",
                               modRun::ParseError::MisplacedGroup},
                    DoubleCase{"Empty", kPoint, " ", modRun::ParseError::Empty}),
    [](const testing::TestParamInfo<DoubleCase>& info) { return info.param.name; });

}  // namespace
