#pragma once

#include <chrono>
#include <ostream>

namespace cli {

// A "linhas: N" line on standard error, rewritten in place, for tables that take a
// while; silent unless enabled (standard error is a terminal) and the table has run
// for at least `delay`.
class Progress {
 public:
  using Clock = std::chrono::steady_clock;

  Progress(std::ostream& err, bool enabled, Clock::duration delay = std::chrono::seconds(1))
      : err_(err), enabled_(enabled), delay_(delay), start_(Clock::now()), last_(start_) {}

  // Called as rows are written, with the count so far.
  void rowsDone(long long rows);
  // Ends the progress line, if one was shown.
  void finish();

 private:
  std::ostream& err_;
  bool enabled_;
  Clock::duration delay_;
  Clock::time_point start_;
  Clock::time_point last_;
  bool shown_ = false;
  long long rows_ = 0;
};

}  // namespace cli
