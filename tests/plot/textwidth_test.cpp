#include "plot/textwidth.h"

#include <gtest/gtest.h>

namespace {

TEST(EstimatedTextWidth, GrowsWithSizeAndBoldness) {
  const double plain = plot::EstimatedTextWidth("NRd (kN)", 10, false);
  EXPECT_GT(plain, 0);
  EXPECT_DOUBLE_EQ(plot::EstimatedTextWidth("NRd (kN)", 20, false), 2 * plain);
  EXPECT_GT(plot::EstimatedTextWidth("NRd (kN)", 10, true), plain);
  EXPECT_DOUBLE_EQ(plot::EstimatedTextWidth("", 10, false), 0);
}

// "ç" is two bytes of UTF-8 but one letter; "·" likewise, and narrow.
TEST(EstimatedTextWidth, CountsLettersNotBytes) {
  EXPECT_LT(plot::EstimatedTextWidth("ç", 10, false), plot::EstimatedTextWidth("cc", 10, false));
  EXPECT_LT(plot::EstimatedTextWidth("·", 10, false), plot::EstimatedTextWidth("a", 10, false));
  EXPECT_LT(plot::EstimatedTextWidth("–", 10, false), plot::EstimatedTextWidth("mm", 10, false));
}

// DejaVu Sans digits are 0.636 em: a five-digit tick label at 12 units is about 38.
TEST(EstimatedTextWidth, MatchesTheFontsDigits) {
  EXPECT_NEAR(plot::EstimatedTextWidth("14000", 12, false), 38.2, 0.5);
}

TEST(EstimatedTextWidth, SurvivesMalformedUtf8) {
  EXPECT_GT(plot::EstimatedTextWidth("\xC3", 10, false), 0);
  EXPECT_GT(plot::EstimatedTextWidth("\xFF\xFE", 10, false), 0);
}

}  // namespace
