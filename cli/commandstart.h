#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/numberformat.h"
#include "cli/commandio.h"
#include "cli/options.h"

namespace cli {

// What a command takes on its command line.
struct CommandShape {
  std::string_view name;  // as typed after talpex24-cli
  std::string_view help;
  OptionSpec accepted;
  std::vector<std::string> required;
  std::size_t maxPositional = 0;
};

// A command's options and the user's number format, once its command line is sound.
struct CommandStart {
  ParsedOptions options;
  modRun::NumberFormat format;
};

// Prints the problem with a hint to the command's --help; returns the bad-input code.
int UsageError(const CommandIo& io, std::string_view command, const std::string& problem);

// The start every command shares: parses the options, answers --help, refuses stray
// arguments and missing options, and decides the locale. Either the command's start
// or the exit code it already ends with.
std::variant<CommandStart, int> StartCommand(const std::vector<std::string>& args,
                                             const CommandShape& shape, const CommandIo& io);

}  // namespace cli
