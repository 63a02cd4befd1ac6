#include "cli/progress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(Progress, SilentWhenNotATerminal) {
  std::ostringstream err;
  cli::Progress progress(err, false, std::chrono::seconds(0));
  for (long long row = 1; row <= 2048; ++row) progress.rowDone(row);
  progress.finish();
  EXPECT_EQ(err.str(), "");
}

TEST(Progress, RewritesOneLineAndEndsIt) {
  std::ostringstream err;
  cli::Progress progress(err, true, std::chrono::seconds(0));
  for (long long row = 1; row <= 300; ++row) progress.rowDone(row);
  progress.finish();
  EXPECT_EQ(err.str(), "\rrows: 256\rrows: 300\n");
}

TEST(Progress, NothingForAShortTable) {
  std::ostringstream err;
  cli::Progress progress(err, true, std::chrono::hours(1));
  for (long long row = 1; row <= 1000; ++row) progress.rowDone(row);
  progress.finish();
  EXPECT_EQ(err.str(), "");
}

}  // namespace
