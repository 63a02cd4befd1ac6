#include "cli/tablerunner.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "calc/blanks.h"
#include "cli/commandstart.h"
#include "cli/idcolumn.h"
#include "cli/progress.h"
#include "cli/repeatedids.h"
#include "tables/csvrecords.h"
#include "tables/headerunits.h"
#include "tables/tablestart.h"
#include "tables/utf8.h"

namespace cli {

using tables::CsvLine;
using tables::CsvReader;
using tables::CsvRecord;
using tables::InputColumn;
using tables::IsUtf8;
using tables::kMaxRowLength;
using tables::RowCells;
using tables::TableDecoding;
using tables::TableHeader;
using tables::ToValidUtf8;

namespace {

// Rows read and computed at a time, per job: large enough that handing a batch to the
// threads costs nothing, small enough to hold without thought.
constexpr std::size_t kRowsPerJob = 512;

// What the writer needs of a computed row besides its line.
struct RowFacts {
  std::any kept;
  std::string id;      // the identification cell, trimmed; empty without one
  std::string storey;  // the row's storey (RowCells::floor), empty without one
  std::size_t line = 0;
  bool ok = false;
};

class RowProcessor {
 public:
  RowProcessor(const TableHeader& header, const RowWork& work, char separator,
               const modRun::NumberFormat& format)
      : header_(header), work_(work), separator_(separator), format_(format) {
    const auto status = std::find(work.resultNames.begin(), work.resultNames.end(), "status");
    statusAt_ = static_cast<std::size_t>(status - work.resultNames.begin());
  }

  // Appends the output line of a record to `out`; returns what the writer needs of it.
  RowFacts line(const CsvRecord& record, std::string& out) const {
    const std::size_t width = header_.names.size();
    // A copy made on this thread, so no other thread frees what this one allocates.
    std::vector<std::string> fields = record.fields;
    // A separator after the last cell, as spreadsheets write it.
    if (fields.size() == width + 1 && modRun::IsBlank(fields.back())) fields.pop_back();
    std::optional<std::string> problem;
    if (record.problem == CsvRecord::Problem::TooLong) {
      problem = "Linha com mais de " + std::to_string(kMaxRowLength) + " caracteres";
    } else if (record.problem == CsvRecord::Problem::UnclosedQuote) {
      problem = "Linha com aspas sem fechamento";
    } else if (fields.size() != width) {
      problem = "Linha com " + std::to_string(fields.size()) + " campos em vez de " +
                std::to_string(width);
    }
    // Whatever else is wrong, what goes out is UTF-8 and as wide as the header.
    for (std::string& field : fields) {
      if (!IsUtf8(field)) field = ToValidUtf8(field);
    }
    fields.resize(width);
    const RowCells cells(header_, fields, format_, record.line);
    RowFacts facts;
    facts.line = record.line;
    if (const auto id = cells.identification()) facts.id = id->second;
    facts.storey = cells.floor();
    RowResult result;
    if (problem) {
      result.cells.resize(work_.resultNames.size());
      if (statusAt_ < result.cells.size()) result.cells[statusAt_] = *problem;
      if (work_.unread) result.kept = work_.unread(cells, *problem);
    } else {
      result = work_.compute(cells);
    }
    facts.kept = std::move(result.kept);
    facts.ok = !problem && result.ok;
    fields.insert(fields.end(), result.cells.begin(), result.cells.end());
    out += CsvLine(fields, separator_);
    out += '\n';
    return facts;
  }

 private:
  const TableHeader& header_;
  const RowWork& work_;
  char separator_;
  const modRun::NumberFormat& format_;
  std::size_t statusAt_ = 0;
};

// What happens to each row once its line is written, in input order: the command keeps
// what it asked for, a repeated identification is warned of, and the rows that do not
// pass are counted.
class RowsWritten {
 public:
  RowsWritten(const RowWork& work, const TableHeader& header, std::string_view command,
              const CommandIo& io)
      : keep_(work.keep), command_(command), io_(io) {
    if (header.idAt) idName_ = modRun::TrimBlanks(header.names[*header.idAt]);
  }

  void row(RowFacts& facts) {
    if (!facts.id.empty()) {
      // A building has a P1 on every storey: with a storey column, a repeat is the same
      // name on the same storey.
      const std::string key =
          facts.storey.empty() ? facts.id : facts.storey + std::string(1, '\0') + facts.id;
      if (const auto first = ids_.seen(key, facts.line)) {
        io_.err << "talpex24-cli " << command_ << ": aviso: a linha " << facts.line
                << " repete o nome “" << facts.id << "”"
                << (facts.storey.empty() ? "" : " no pavimento “" + facts.storey + "”")
                << " (coluna " << idName_ << ") da linha " << *first << '\n';
      }
    }
    if (!facts.ok) ++notPassed_;
    if (keep_ && facts.kept.has_value()) keep_(std::move(facts.kept));
  }

  long long notPassed() const { return notPassed_; }

 private:
  const std::function<void(std::any)>& keep_;
  std::string_view command_;
  const CommandIo& io_;
  std::string idName_;
  RepeatedIds ids_;
  long long notPassed_ = 0;
};

// The computed lines of one batch of rows. Each computing thread writes into a text of
// its own, kept from batch to batch, so no thread frees what another allocated (with
// glibc that takes a lock) and no two threads write to one cache line.
class BatchLines {
 public:
  explicit BatchLines(std::size_t threads) : texts_(threads) {}

  void prepare(std::size_t rows) {
    slices_.assign(rows, {});
    facts_.assign(rows, {});
    for (ThreadText& text : texts_) text.text.clear();
  }

  // Computes row i on computing thread `thread`.
  void compute(std::size_t i, const CsvRecord& record, const RowProcessor& rows,
               std::size_t thread) {
    std::string& text = texts_[thread].text;
    const std::size_t begin = text.size();
    facts_[i] = rows.line(record, text);
    slices_[i] = {thread, begin, text.size()};
  }

  // Writes the lines in input order and hands each row to `written`.
  void write(std::ostream& out, RowsWritten& written) {
    for (std::size_t i = 0; i < slices_.size(); ++i) {
      const Slice& slice = slices_[i];
      out.write(texts_[slice.thread].text.data() + slice.begin,
                static_cast<std::streamsize>(slice.end - slice.begin));
      written.row(facts_[i]);
    }
  }

 private:
  // Where a row's line lies: in which thread's text, from where to where.
  struct Slice {
    std::size_t thread = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
  };

  struct alignas(64) ThreadText {
    std::string text;
  };

  std::vector<ThreadText> texts_;
  std::vector<Slice> slices_;
  std::vector<RowFacts> facts_;
};

// Threads that compute a batch of rows while the reading thread reads the next one and
// writes the one before: they live as long as the table and wait between batches.
class RowThreads {
 public:
  RowThreads(std::size_t count, const RowProcessor& rows) : rows_(rows) {
    for (std::size_t thread = 0; thread < count; ++thread) {
      threads_.emplace_back([this, thread] { serve(thread); });
    }
  }

  ~RowThreads() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    start_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  RowThreads(const RowThreads&) = delete;
  RowThreads& operator=(const RowThreads&) = delete;

  // Starts computing `records` into `lines`; the two must stay put until wait() returns.
  void start(const std::vector<CsvRecord>& records, BatchLines& lines) {
    lines.prepare(records.size());
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      records_ = &records;
      lines_ = &lines;
      next_ = 0;
      busy_ = threads_.size();
      ++batch_;
    }
    start_.notify_all();
  }

  void wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
  }

 private:
  void serve(std::size_t thread) {
    std::size_t served = 0;
    while (true) {
      {
        std::unique_lock<std::mutex> lock(mutex_);
        start_.wait(lock, [&] { return stopping_ || batch_ != served; });
        if (stopping_) return;
        served = batch_;
      }
      // Small runs of rows keep the threads busy to the end, whatever each row costs.
      constexpr std::size_t kRun = 16;
      const std::vector<CsvRecord>& records = *records_;
      for (std::size_t first = next_.fetch_add(kRun); first < records.size();
           first = next_.fetch_add(kRun)) {
        const std::size_t last = std::min(first + kRun, records.size());
        for (std::size_t i = first; i < last; ++i) lines_->compute(i, records[i], rows_, thread);
      }
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        --busy_;
      }
      done_.notify_one();
    }
  }

  const RowProcessor& rows_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable start_;
  std::condition_variable done_;
  const std::vector<CsvRecord>* records_ = nullptr;
  BatchLines* lines_ = nullptr;
  std::atomic<std::size_t> next_{0};
  std::size_t busy_ = 0;
  std::size_t batch_ = 0;
  bool stopping_ = false;
};

// Reads up to `most` rows that are not blank, made UTF-8; false when the table has
// ended. A note on the table's encoding goes to `note`.
bool ReadBatch(CsvReader& reader, TableDecoding& decoding, std::vector<CsvRecord>& batch,
               std::size_t most, const std::function<void(const std::string&)>& note) {
  batch.clear();
  while (batch.size() < most) {
    std::optional<CsvRecord> record = reader.next();
    if (!record) return false;
    if (record->problem == CsvRecord::Problem::None && record->blank) continue;
    if (const auto said = decoding.decode(record->fields, record->line)) note(*said);
    batch.push_back(std::move(*record));
  }
  return true;
}

}  // namespace

TableSettings TableSettingsOf(const CommandStart& start) {
  TableSettings settings;
  if (start.separatorGiven) settings.separator = start.separator;
  settings.jobs = start.jobs;
  settings.format = start.format;
  settings.idColumn = start.options.value("id");
  settings.byteOrderMark = start.options.has("bom");
  settings.passing.named = start.options.all("pass");
  return settings;
}

int RunTable(std::istream& in, const std::vector<InputColumn>& inputs,
             const std::function<RowWork(const TableHeader&)>& plan, const TableSettings& settings,
             std::string_view command, const CommandIo& io) {
  const auto note = [&](const std::string& text) {
    io.err << "talpex24-cli " << command << ": " << text << '\n';
  };
  tables::TableReading reading{settings.separator, settings.passing, std::nullopt};
  if (settings.tableNotation) reading.tableNotation = settings.format;
  auto started = tables::ReadTableStart(in, inputs, reading, note);
  if (const auto* problem = std::get_if<tables::TableStartProblem>(&started)) {
    if (!problem->headerLine) return UsageError(io, command, problem->text);
    return UsageError(io, command,
                      problem->text + " (cabeçalho lido na linha " +
                          std::to_string(*problem->headerLine) +
                          "; --pass COLUNA deixa passar uma coluna que não é do pilar)");
  }
  tables::TableStart& start = std::get<tables::TableStart>(started);
  TableDecoding& decoding = start.decoding;
  CsvReader& reader = start.reader;
  TableHeader& columns = start.header;
  const char separator = start.separator;
  const std::size_t headerLine = start.headerLine;
  const auto idAt = IdColumnOf(columns, settings.idColumn);
  if (const auto* problem = std::get_if<std::string>(&idAt)) {
    return UsageError(io, command, *problem);
  }
  columns.idAt = std::get<std::optional<std::size_t>>(idAt);
  const RowWork work = plan(columns);
  if (work.refused) {
    return UsageError(
        io, command,
        *work.refused + " (cabeçalho lido na linha " + std::to_string(headerLine) + ")");
  }
  std::vector<std::string> names = columns.names;
  const std::vector<std::string>& shown =
      work.resultHeaders.empty() ? work.resultNames : work.resultHeaders;
  names.insert(names.end(), shown.begin(), shown.end());
  // Spreadsheets take the mark as the sign that the text is UTF-8.
  if (settings.byteOrderMark) io.out << "\xEF\xBB\xBF";
  io.out << CsvLine(names, separator) << '\n';

  const RowProcessor rows(columns, work, separator, settings.format);
  RowsWritten rowsWritten(work, columns, command, io);
  const std::size_t jobs = std::max(1u, settings.jobs);
  const std::size_t batchSize = kRowsPerJob * jobs;
  Progress progress(io.err, io.errIsTerminal);
  long long done = 0;
  const auto written = [&](std::size_t count) {
    done += static_cast<long long>(count);
    progress.rowsDone(done);
  };
  if (jobs == 1) {
    // One job: this thread reads, computes and writes, with nothing to wait for.
    std::vector<CsvRecord> batch;
    BatchLines lines(1);
    bool more = true;
    while (more) {
      more = ReadBatch(reader, decoding, batch, batchSize, note);
      lines.prepare(batch.size());
      for (std::size_t i = 0; i < batch.size(); ++i) lines.compute(i, batch[i], rows, 0);
      lines.write(io.out, rowsWritten);
      written(batch.size());
    }
  } else {
    // `jobs` threads compute one batch while this one reads the next and writes the one
    // before, so reading and writing cost no computing time.
    std::array<std::vector<CsvRecord>, 2> batches;
    std::array<BatchLines, 2> lines{BatchLines(jobs), BatchLines(jobs)};
    RowThreads threads(jobs, rows);
    std::size_t current = 0;
    bool more = ReadBatch(reader, decoding, batches[current], batchSize, note);
    threads.start(batches[current], lines[current]);
    while (true) {
      const std::size_t following = 1 - current;
      batches[following].clear();
      if (more) more = ReadBatch(reader, decoding, batches[following], batchSize, note);
      threads.wait();
      const bool another = !batches[following].empty();
      if (another) threads.start(batches[following], lines[following]);
      lines[current].write(io.out, rowsWritten);
      written(batches[current].size());
      if (!another) break;
      current = following;
    }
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
  return settings.verdicts && rowsWritten.notPassed() > 0 ? kExitNoSolution : kExitDone;
}

}  // namespace cli
