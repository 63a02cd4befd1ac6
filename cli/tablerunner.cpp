#include "cli/tablerunner.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "calc/blanks.h"
#include "cli/commandstart.h"
#include "cli/csvrecords.h"
#include "cli/progress.h"
#include "cli/utf8.h"

namespace cli {
namespace {

// Rows read and computed at a time, per job: large enough that handing a batch to the
// threads costs nothing, small enough to hold without thought.
constexpr std::size_t kRowsPerJob = 512;

class RowProcessor {
 public:
  RowProcessor(const TableHeader& header, const RowWork& work, char separator)
      : header_(header), work_(work), separator_(separator) {
    const auto status = std::find(work.resultNames.begin(), work.resultNames.end(), "status");
    statusAt_ = static_cast<std::size_t>(status - work.resultNames.begin());
  }

  // Appends the output line of a record to `out`; returns what the command keeps of it.
  std::any line(const CsvRecord& record, std::string& out) const {
    const std::size_t width = header_.names.size();
    // A copy made on this thread, so no other thread frees what this one allocates.
    std::vector<std::string> fields = record.fields;
    // A separator after the last cell, as spreadsheets write it.
    if (fields.size() == width + 1 && modRun::IsBlank(fields.back())) fields.pop_back();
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
    out += CsvLine(fields, separator_);
    out += '\n';
    return std::move(result.kept);
  }

 private:
  const TableHeader& header_;
  const RowWork& work_;
  char separator_;
  std::size_t statusAt_ = 0;
};

// The computed lines of one batch of rows. Each computing thread writes into a text of
// its own, kept from batch to batch, so no thread frees what another allocated (with
// glibc that takes a lock) and no two threads write to one cache line.
class BatchLines {
 public:
  explicit BatchLines(std::size_t threads) : texts_(threads) {}

  void prepare(std::size_t rows) {
    slices_.assign(rows, {});
    kept_.assign(rows, {});
    for (ThreadText& text : texts_) text.text.clear();
  }

  // Computes row i on computing thread `thread`.
  void compute(std::size_t i, const CsvRecord& record, const RowProcessor& rows,
               std::size_t thread) {
    std::string& text = texts_[thread].text;
    const std::size_t begin = text.size();
    kept_[i] = rows.line(record, text);
    slices_[i] = {thread, begin, text.size()};
  }

  // Writes the lines in input order and hands each row's kept value to `keep`.
  void write(std::ostream& out, const std::function<void(std::any)>& keep) {
    for (std::size_t i = 0; i < slices_.size(); ++i) {
      const Slice& slice = slices_[i];
      out.write(texts_[slice.thread].text.data() + slice.begin,
                static_cast<std::streamsize>(slice.end - slice.begin));
      if (keep && kept_[i].has_value()) keep(std::move(kept_[i]));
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
  std::vector<std::any> kept_;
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

// Reads up to `most` rows that are not blank; false when the table has ended.
bool ReadBatch(CsvReader& reader, std::vector<CsvRecord>& batch, std::size_t most) {
  batch.clear();
  while (batch.size() < most) {
    std::optional<CsvRecord> record = reader.next();
    if (!record) return false;
    if (record->problem == CsvRecord::Problem::None && record->blank) continue;
    batch.push_back(std::move(*record));
  }
  return true;
}

}  // namespace

std::optional<std::string> RowCells::text(std::size_t column) const {
  const auto at = header_.at(column);
  if (!at) return std::nullopt;
  return fields_[*at];
}

std::optional<std::string> RowCells::given(std::size_t column) const {
  auto cell = text(column);
  if (cell && modRun::IsBlank(*cell)) return std::nullopt;
  return cell;
}

std::optional<std::pair<std::string, std::string>> RowCells::identification() const {
  for (std::size_t at = 0; at < fields_.size() && at < header_.names.size(); ++at) {
    const bool known = std::find(header_.positions.begin(), header_.positions.end(),
                                 std::optional<std::size_t>(at)) != header_.positions.end();
    if (!known && !modRun::IsBlank(fields_[at])) return std::pair{header_.names[at], fields_[at]};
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
      more = ReadBatch(reader, batch, batchSize);
      lines.prepare(batch.size());
      for (std::size_t i = 0; i < batch.size(); ++i) lines.compute(i, batch[i], rows, 0);
      lines.write(io.out, work.keep);
      written(batch.size());
    }
  } else {
    // `jobs` threads compute one batch while this one reads the next and writes the one
    // before, so reading and writing cost no computing time.
    std::array<std::vector<CsvRecord>, 2> batches;
    std::array<BatchLines, 2> lines{BatchLines(jobs), BatchLines(jobs)};
    RowThreads threads(jobs, rows);
    std::size_t current = 0;
    bool more = ReadBatch(reader, batches[current], batchSize);
    threads.start(batches[current], lines[current]);
    while (true) {
      const std::size_t following = 1 - current;
      batches[following].clear();
      if (more) more = ReadBatch(reader, batches[following], batchSize);
      threads.wait();
      const bool another = !batches[following].empty();
      if (another) threads.start(batches[following], lines[following]);
      lines[current].write(io.out, work.keep);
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
  return kExitDone;
}

}  // namespace cli
