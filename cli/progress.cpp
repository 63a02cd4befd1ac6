/*
 * Throttles the progress line: nothing appears before `delay` has passed since construction, then
 * at most one rewrite every 200 ms, and finish prints the last count on its own line.
 */
#include "cli/progress.h"

namespace cli {

void Progress::rowsDone(long long rows) {
  rows_ = rows;
  if (!enabled_) return;
  const Clock::time_point now = Clock::now();
  if (now - start_ < delay_ || (shown_ && now - last_ < std::chrono::milliseconds(200))) return;
  last_ = now;
  shown_ = true;
  err_ << "\rlinhas: " << rows << std::flush;
}

void Progress::finish() {
  if (!shown_) return;
  err_ << "\rlinhas: " << rows_ << '\n' << std::flush;
}

}  // namespace cli
