/*
 * Runs the batch command. StartCommand parses the arguments against the command's shape, and then
 * the named table, or standard input, is opened. RunTable streams the table, asking BatchWork for
 * the result columns and the per-row work once the header has been read.
 */
#include "cli/batchcommand.h"

#include <variant>

#include "cli/batchtable.h"
#include "cli/commandstart.h"
#include "cli/inputfile.h"
#include "cli/tablerunner.h"
#include "cli/usage.h"

namespace cli {

using tables::TableHeader;

int RunBatch(const std::vector<std::string>& args, const CommandIo& io) {
  const CommandShape kShape{
      "batch", BatchHelp, {{"sep", "locale", "jobs", "id"}, {"exact", "bom", "help"}}, {}, 1};
  const auto started = StartCommand(args, kShape, io);
  // StartCommand hands back an exit code when the command already ends there.
  if (const int* exitCode = std::get_if<int>(&started)) return *exitCode;
  const CommandStart& start = std::get<CommandStart>(started);

  const BatchSettings settings{start.options.has("exact")};
  auto input = InputFile::Open(
      start.options.positional.empty() ? "-" : start.options.positional.front(), io.in);
  if (const auto* problem = std::get_if<std::string>(&input)) {
    return UsageError(io, kShape.name, *problem);
  }
  return RunTable(
      std::get<InputFile>(input).stream(), BatchInputs(),
      [&](const TableHeader& header) { return BatchWork(header, settings, start.format); },
      TableSettingsOf(start), kShape.name, io);
}

}  // namespace cli
