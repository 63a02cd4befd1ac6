#include "cli/progress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(Progress, SilentWhenNotATerminal) {
  std::ostringstream err;
  cli::Progress progress(err, false, std::chrono::seconds(0));
  for (long long rows = 512; rows <= 4096; rows += 512) progress.rowsDone(rows);
  progress.finish();
  EXPECT_EQ(err.str(), "");
}

TEST(Progress, RewritesOneLineAndEndsIt) {
  std::ostringstream err;
  cli::Progress progress(err, true, std::chrono::seconds(0));
  // Shown at once (no delay), then at most five times a second: the last count comes
  // with the line end.
  progress.rowsDone(256);
  progress.rowsDone(300);
  progress.finish();
  EXPECT_EQ(err.str(), "\rlinhas: 256\rlinhas: 300\n");
}

TEST(Progress, NothingForAShortTable) {
  std::ostringstream err;
  cli::Progress progress(err, true, std::chrono::hours(1));
  for (long long rows = 100; rows <= 1000; rows += 100) progress.rowsDone(rows);
  progress.finish();
  EXPECT_EQ(err.str(), "");
}

}  // namespace
