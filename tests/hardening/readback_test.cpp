// What FormatPattern and FormatSignificant write, ParseSingle reads back to the value
// rounded to the pattern's places: the float's 7-significant-digit decimal form,
// rounded to the pattern's decimals with halves away from zero (readback.h).

#include "fuzz/readback.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "calc/formatpattern.h"
#include "calc/formatsignificant.h"
#include "calc/numberformat.h"
#include "calc/parsesingle.h"

namespace {

using modRun::NumberFormat;

const NumberFormat kComma{",", "."};
const NumberFormat kPoint{".", ","};
const NumberFormat kFrench{",", "\u202F"};

// Empty when the value keeps every property, else what broke.
std::string ReadBackProblem(float value, const NumberFormat& format) {
  const std::string ratio = modRun::FormatPattern(value, "0.#0", format);
  if (!readback::IsRatioText(ratio, format.decimal)) return "ratio shape: " + ratio;
  if (!readback::SameReading(modRun::ParseSingle(ratio, format),
                             readback::PatternReadBack(value, 2))) {
    return "ratio reads back wrong: " + ratio;
  }
  const std::string moment = modRun::FormatPattern(value, "######0", format);
  if (!readback::IsMomentText(moment)) return "moment shape: " + moment;
  if (!readback::SameReading(modRun::ParseSingle(moment, format),
                             readback::PatternReadBack(value, 0))) {
    return "moment reads back wrong: " + moment;
  }
  const std::string significant = modRun::FormatSignificant(value, format);
  if (!readback::IsSignificantText(significant, format.decimal)) {
    return "7-digit shape: " + significant;
  }
  if (!readback::SameReading(modRun::ParseSingle(significant, format),
                             readback::SignificantReadBack(value))) {
    return "7-digit form reads back wrong: " + significant;
  }
  return {};
}

struct ReadBackCase {
  std::string name;
  float value;
  float ratioReading;   // what "0.#0" reads back as
  float momentReading;  // what "######0" reads back as
};

void PrintTo(const ReadBackCase& c, std::ostream* os) { *os << c.name; }

class ReadBackTable : public testing::TestWithParam<ReadBackCase> {};

TEST_P(ReadBackTable, ReadsBackRoundedToThePatternsPlaces) {
  const ReadBackCase& c = GetParam();
  // The oracle itself, pinned on values worked out by hand.
  EXPECT_EQ(readback::PatternReadBack(c.value, 2), c.ratioReading);
  EXPECT_EQ(readback::PatternReadBack(c.value, 0), c.momentReading);
  for (const NumberFormat* format : {&kComma, &kPoint, &kFrench}) {
    EXPECT_EQ(ReadBackProblem(c.value, *format), "") << "decimal " << format->decimal;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReadBackTable,
    testing::Values(ReadBackCase{"WorkedRatio", 0.8f, 0.8f, 1.0f},
                    ReadBackCase{"WorkedMoment", 9667.98828f, 9667.99f, 9668.0f},
                    // Below the half in binary, written as the half in 7 digits: rounds up.
                    ReadBackCase{"RatioHalfInSevenDigits", 0.525f, 0.53f, 1.0f},
                    // 123456.47f is 123456.46875, written 123456.5 with seven digits.
                    ReadBackCase{"MomentHalfInSevenDigits", 123456.47f, 123456.5f, 123457.0f},
                    ReadBackCase{"ExactHalf", 0.5f, 0.5f, 1.0f},
                    ReadBackCase{"NegativeHalf", -2.5f, -2.5f, -3.0f},
                    ReadBackCase{"RatioCarriesIntoInteger", 9.995f, 10.0f, 10.0f},
                    ReadBackCase{"NegativeRoundsToZero", -0.004f, 0.0f, 0.0f},
                    ReadBackCase{"SmallestSubnormal", 1.401298464e-45f, 0.0f, 0.0f},
                    // 2^24 = 16777216 has eight digits; seven show 1.677722e7.
                    ReadBackCase{"EightDigitPowerOfTwo", 16777216.0f, 16777220.0f, 16777220.0f},
                    // Eight digits: the seven-digit form 1.234568e7 is what shows.
                    ReadBackCase{"MoreThanSevenDigits", 12345678.0f, 12345680.0f, 12345680.0f},
                    ReadBackCase{"Largest", FLT_MAX, 3.402823e38f, 3.402823e38f},
                    ReadBackCase{"LargestNegative", -FLT_MAX, -3.402823e38f, -3.402823e38f},
                    ReadBackCase{"Zero", 0.0f, 0.0f, 0.0f}),
    [](const testing::TestParamInfo<ReadBackCase>& info) { return info.param.name; });

// A sweep over the whole float range, both signs, every binade: a stride through the
// bit patterns that is odd, so every mantissa bit varies.
TEST(ReadBack, HoldsAcrossTheFloatRange) {
  constexpr std::uint64_t kStride = 65537;
  int checked = 0;
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += kStride) {
    const auto pattern = static_cast<std::uint32_t>(bits);
    float value = 0;
    std::memcpy(&value, &pattern, sizeof value);
    if (!std::isfinite(value)) continue;
    const NumberFormat& format = (pattern % 3 == 0)   ? kComma
                                 : (pattern % 3 == 1) ? kPoint
                                                      : kFrench;
    ASSERT_EQ(ReadBackProblem(value, format), "") << "bits 0x" << std::hex << pattern;
    ++checked;
  }
  EXPECT_GT(checked, 60000);
}

}  // namespace
