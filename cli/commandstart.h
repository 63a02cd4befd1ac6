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
  // The --help text, with the defaults written in the user's number format.
  std::string (*help)(const modRun::NumberFormat& format);
  OptionSpec accepted;
  std::vector<std::string> required;
  std::size_t maxPositional = 0;
};

// A command's options, the user's number format, and the table settings decided once
// for every command: the column separator (--sep) and the jobs (--jobs).
struct CommandStart {
  ParsedOptions options;
  modRun::NumberFormat format;
  char separator = ';';
  bool separatorGiven = false;  // --sep was given; tables otherwise find theirs
  unsigned jobs = 1;
};

// Prints the problem with a hint to the command's --help; returns the bad-input code.
int UsageError(const CommandIo& io, std::string_view command, const std::string& problem);

// The start every command shares: parses the options, decides the locale, answers
// --help, refuses stray arguments, missing options and a bad separator or job count.
// Either the command's start or the exit code it already ends with.
std::variant<CommandStart, int> StartCommand(const std::vector<std::string>& args,
                                             const CommandShape& shape, const CommandIo& io);

// The machine's cores: the default of --jobs.
unsigned DefaultJobs();

}  // namespace cli
