#include "cli/batchcommand.h"

#include <filesystem>
#include <fstream>
#include <variant>

#include "cli/batchtable.h"
#include "cli/commandstart.h"
#include "cli/linereader.h"
#include "cli/options.h"
#include "cli/progress.h"
#include "cli/usage.h"

namespace cli {
namespace {

// Far beyond any real row (eight numbers), small enough to hold without thought.
constexpr std::size_t kMaxLineLength = 4096;

int UsageError(const CommandIo& io, const std::string& problem) {
  return cli::UsageError(io, "batch", problem);
}

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

int ProcessTable(std::istream& in, const BatchSettings& settings,
                 const modRun::NumberFormat& format, const CommandIo& io) {
  LineReader reader(in, kMaxLineLength);
  std::optional<TableLine> line;
  while ((line = reader.next()) && !line->tooLong && IsBlank(line->text)) {
  }
  if (!line) {
    return UsageError(io,
                      reader.failed() ? "cannot read the table" : "the table has no header row");
  }
  if (line->tooLong) return UsageError(io, "the header row is too long");
  const auto parsed = ParseHeader(SplitFields(line->text, settings.separator));
  if (const auto* problem = std::get_if<std::string>(&parsed)) return UsageError(io, *problem);
  const BatchHeader& header = std::get<BatchHeader>(parsed);
  io.out << JoinFields(OutputHeader(header, settings), settings.separator) << '\n';

  Progress progress(io.err, io.errIsTerminal);
  long long rows = 0;
  while ((line = reader.next())) {
    if (!line->tooLong && IsBlank(line->text)) continue;
    const std::vector<std::string> row =
        line->tooLong
            ? TooLongRow(header, settings, kMaxLineLength)
            : ProcessRow(header, SplitFields(line->text, settings.separator), settings, format);
    io.out << JoinFields(row, settings.separator) << '\n';
    progress.rowDone(++rows);
  }
  progress.finish();
  io.out.flush();
  if (reader.failed()) {
    io.err << "talpex24-cli batch: reading the table failed after " << rows << " rows\n";
    return kExitBadInput;
  }
  if (!io.out) {
    io.err << "talpex24-cli batch: writing the table failed\n";
    return kExitBadInput;
  }
  return kExitDone;
}

}  // namespace

int RunBatch(const std::vector<std::string>& args, const CommandIo& io) {
  // At most one table file; standard input without one.
  const CommandShape kShape{"batch", kBatchHelp, {{"sep", "locale"}, {"exact", "help"}}, {}, 1};
  const auto started = StartCommand(args, kShape, io);
  if (const int* exitCode = std::get_if<int>(&started)) return *exitCode;
  const ParsedOptions& options = std::get<CommandStart>(started).options;
  const modRun::NumberFormat& format = std::get<CommandStart>(started).format;

  BatchSettings settings;
  settings.separator = options.value("sep").value_or(";");
  settings.exact = options.has("exact");
  if (settings.separator.empty()) return UsageError(io, "the separator cannot be empty");
  // The status texts are sentences: a space would split them into columns.
  if (settings.separator.find(' ') != std::string::npos) {
    return UsageError(io, "the separator cannot contain a space; use a tab or ;");
  }
  if (settings.separator == format.decimal) {
    return UsageError(io, "the separator \"" + settings.separator +
                              "\" is this locale's decimal separator; choose another with --sep");
  }

  if (options.positional.empty() || options.positional.front() == "-") {
    return ProcessTable(io.in, settings, format, io);
  }
  const std::string& path = options.positional.front();
  std::ifstream file(path, std::ios::binary);
  if (!file || std::filesystem::is_directory(path))
    return UsageError(io, "cannot open \"" + path + "\"");
  return ProcessTable(file, settings, format, io);
}

}  // namespace cli
