#pragma once

#include <istream>
#include <ostream>

namespace cli {

// Where a command reads and writes; main passes the process's streams, tests their own.
struct CommandIo {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  // Progress lines are for a person watching, not for a log file.
  bool errIsTerminal = false;
};

// Exit codes of the tool.
inline constexpr int kExitDone = 0;
inline constexpr int kExitNoSolution = 1;
inline constexpr int kExitBadInput = 2;

}  // namespace cli
