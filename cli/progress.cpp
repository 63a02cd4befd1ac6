#include "cli/progress.h"

namespace cli {

void Progress::rowDone(long long rows) {
  rows_ = rows;
  // Reading the clock on every row would cost more than the check saves.
  if (!enabled_ || rows % 256 != 0) return;
  const Clock::time_point now = Clock::now();
  if (now - start_ < delay_ || (shown_ && now - last_ < std::chrono::milliseconds(200))) return;
  last_ = now;
  shown_ = true;
  err_ << "\rrows: " << rows << std::flush;
}

void Progress::finish() {
  if (!shown_) return;
  err_ << "\rrows: " << rows_ << '\n' << std::flush;
}

}  // namespace cli
