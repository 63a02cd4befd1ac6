#include "cli/commandstart.h"

#include "cli/clilocale.h"

namespace cli {

int UsageError(const CommandIo& io, std::string_view command, const std::string& problem) {
  io.err << "talpex24-cli " << command << ": " << problem << "\nTry 'talpex24-cli " << command
         << " --help'.\n";
  return kExitBadInput;
}

std::variant<CommandStart, int> StartCommand(const std::vector<std::string>& args,
                                             const CommandShape& shape, const CommandIo& io) {
  const auto usage = [&](const std::string& problem) {
    return UsageError(io, shape.name, problem);
  };
  auto parsed = ParseOptions(args, shape.accepted);
  if (const auto* problem = std::get_if<std::string>(&parsed)) return usage(*problem);
  ParsedOptions& options = std::get<ParsedOptions>(parsed);
  if (options.has("help")) {
    io.out << shape.help;
    return kExitDone;
  }
  if (options.positional.size() > shape.maxPositional) {
    return usage("unexpected argument \"" + options.positional[shape.maxPositional] + "\"");
  }
  for (const std::string& required : shape.required) {
    if (!options.value(required)) return usage("missing --" + required);
  }
  const auto localeFormat = NumberFormatFor(options.value("locale"));
  if (const auto* problem = std::get_if<std::string>(&localeFormat)) return usage(*problem);
  return CommandStart{std::move(options), std::get<modRun::NumberFormat>(localeFormat)};
}

}  // namespace cli
