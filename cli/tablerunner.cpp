#include "cli/tablerunner.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "cli/commandstart.h"
#include "cli/csvrecords.h"
#include "cli/progress.h"
#include "cli/utf8.h"

namespace cli {
namespace {

// Rows read and computed at a time, per job: large enough that starting the threads
// costs nothing, small enough to hold without thought.
constexpr std::size_t kRowsPerJob = 512;

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

class RowProcessor {
 public:
  RowProcessor(const TableHeader& header, const RowWork& work, char separator)
      : header_(header), work_(work), separator_(separator) {
    const auto status = std::find(work.resultNames.begin(), work.resultNames.end(), "status");
    statusAt_ = static_cast<std::size_t>(status - work.resultNames.begin());
  }

  // The output line of a record, and what the command keeps of it.
  std::pair<std::string, std::any> line(CsvRecord record) const {
    const std::size_t width = header_.names.size();
    std::vector<std::string>& fields = record.fields;
    // A separator after the last cell, as spreadsheets write it.
    if (fields.size() == width + 1 && Trimmed(fields.back()).empty()) fields.pop_back();
    // Whatever else is wrong, what goes out is UTF-8.
    const bool utf8 =
        std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return IsUtf8(f); });
    if (!utf8) {
      for (std::string& field : fields) field = ToValidUtf8(field);
    }
    std::optional<std::string> problem;
    if (record.problem == CsvRecord::Problem::TooLong) {
      problem = "Linha com mais de " + std::to_string(kMaxRowLength) + " caracteres";
    } else if (record.problem == CsvRecord::Problem::UnclosedQuote) {
      problem = "Linha com aspas sem fechamento";
    } else if (!utf8) {
      problem = "Linha com bytes que não são UTF-8";
    } else if (fields.size() != width) {
      problem = "Linha com " + std::to_string(fields.size()) + " campos em vez de " +
                std::to_string(width);
    }
    RowResult result;
    if (problem) {
      result.cells.resize(work_.resultNames.size());
      if (statusAt_ < result.cells.size()) result.cells[statusAt_] = *problem;
    } else {
      result = work_.compute(RowCells(header_, fields));
    }
    fields.resize(width);
    fields.insert(fields.end(), result.cells.begin(), result.cells.end());
    return {CsvLine(fields, separator_), std::move(result.kept)};
  }

 private:
  const TableHeader& header_;
  const RowWork& work_;
  char separator_;
  std::size_t statusAt_ = 0;
};

// Computes the lines of a batch of rows, on `jobs` threads (this one among them).
std::vector<std::pair<std::string, std::any>> Lines(std::vector<CsvRecord>& records,
                                                    const RowProcessor& rows, unsigned jobs) {
  std::vector<std::pair<std::string, std::any>> lines(records.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    // Small runs of rows keep the threads busy to the end, whatever each row costs.
    constexpr std::size_t kRun = 16;
    for (std::size_t first = next.fetch_add(kRun); first < records.size();
         first = next.fetch_add(kRun)) {
      const std::size_t last = std::min(first + kRun, records.size());
      for (std::size_t i = first; i < last; ++i) lines[i] = rows.line(std::move(records[i]));
    }
  };
  std::vector<std::thread> helpers;
  for (unsigned j = 1; j < jobs && j * kRowsPerJob / 4 < records.size(); ++j)
    helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();
  return lines;
}

}  // namespace

std::optional<std::string> RowCells::text(std::size_t column) const {
  const auto at = header_.at(column);
  if (!at) return std::nullopt;
  return fields_[*at];
}

std::optional<std::string> RowCells::given(std::size_t column) const {
  auto cell = text(column);
  if (cell && Trimmed(*cell).empty()) return std::nullopt;
  return cell;
}

std::optional<std::pair<std::string, std::string>> RowCells::identification() const {
  for (std::size_t at = 0; at < fields_.size() && at < header_.names.size(); ++at) {
    const bool known = std::find(header_.positions.begin(), header_.positions.end(),
                                 std::optional<std::size_t>(at)) != header_.positions.end();
    if (!known && !Trimmed(fields_[at]).empty()) return std::pair{header_.names[at], fields_[at]};
  }
  return std::nullopt;
}

int RunTable(std::istream& in, const std::vector<InputColumn>& inputs,
             const std::function<RowWork(const TableHeader&)>& plan, const TableSettings& settings,
             std::string_view command, const CommandIo& io) {
  CsvReader reader(in, settings.separator, kMaxRowLength);
  std::optional<CsvRecord> record;
  while ((record = reader.next()) && record->problem == CsvRecord::Problem::None && record->blank) {
  }
  if (!record) {
    return UsageError(
        io, command,
        reader.failed() ? "não foi possível ler a tabela" : "a tabela não tem linha de cabeçalho");
  }
  if (record->problem == CsvRecord::Problem::TooLong) {
    return UsageError(io, command, "a linha de cabeçalho é longa demais");
  }
  if (record->problem == CsvRecord::Problem::UnclosedQuote) {
    return UsageError(io, command, "a linha de cabeçalho tem aspas sem fechamento");
  }
  for (std::string& name : record->fields) name = ToValidUtf8(name);
  const auto header = ReadHeader(std::move(record->fields), inputs);
  if (const auto* problem = std::get_if<std::string>(&header)) {
    return UsageError(io, command, *problem);
  }
  const TableHeader& columns = std::get<TableHeader>(header);
  const RowWork work = plan(columns);
  std::vector<std::string> names = columns.names;
  names.insert(names.end(), work.resultNames.begin(), work.resultNames.end());
  io.out << CsvLine(names, settings.separator) << '\n';

  const RowProcessor rows(columns, work, settings.separator);
  const unsigned jobs = std::max(1u, settings.jobs);
  Progress progress(io.err, io.errIsTerminal);
  long long done = 0;
  std::vector<CsvRecord> batch;
  bool ended = false;
  while (!ended) {
    batch.clear();
    while (batch.size() < kRowsPerJob * jobs) {
      record = reader.next();
      if (!record) {
        ended = true;
        break;
      }
      if (record->problem == CsvRecord::Problem::None && record->blank) continue;
      batch.push_back(std::move(*record));
    }
    for (auto& [line, kept] : Lines(batch, rows, jobs)) {
      io.out << line << '\n';
      if (work.keep && kept.has_value()) work.keep(std::move(kept));
    }
    done += static_cast<long long>(batch.size());
    progress.rowsDone(done);
  }
  progress.finish();
  io.out.flush();
  if (reader.failed()) {
    io.err << "talpex24-cli " << command << ": a leitura da tabela falhou depois de " << done
           << " linhas\n";
    return kExitBadInput;
  }
  if (!io.out) {
    io.err << "talpex24-cli " << command << ": não foi possível escrever a tabela\n";
    return kExitBadInput;
  }
  return kExitDone;
}

}  // namespace cli
