#include "cli/tablerunner.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string_view>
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
using tables::SplitPlainLine;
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

// The rows of one batch as the reading thread hands them on. A line without quotes in
// ASCII, nearly every row of a table, is kept as its text and split by the thread that
// computes it; any other row was split and decoded while reading, in input order.
struct BatchRows {
  struct Row {
    std::size_t line = 0;
    std::size_t begin = 0;  // the line's text in `text`
    std::size_t end = 0;
    std::optional<std::size_t> record;  // its place in `records`, when it was split
  };

  std::string text;
  std::vector<Row> rows;
  std::vector<CsvRecord> records;
  // A note on the table's encoding, met while reading the row it names: it goes out with
  // that row, so where it lands does not depend on how the rows were batched.
  std::optional<std::pair<std::size_t, std::string>> note;

  std::size_t size() const { return rows.size(); }
  bool empty() const { return rows.empty(); }
  void clear() {
    text.clear();
    rows.clear();
    records.clear();
    note.reset();
  }
};

class RowProcessor {
 public:
  RowProcessor(const TableHeader& header, const RowWork& work, char separator,
               const modRun::NumberFormat& format)
      : header_(header), work_(work), separator_(separator), format_(format) {
    const auto status = std::find(work.resultNames.begin(), work.resultNames.end(), "status");
    statusAt_ = static_cast<std::size_t>(status - work.resultNames.begin());
  }

  // Appends the output line of a row to `out`; returns what the writer needs of it.
  RowFacts line(const BatchRows& batch, std::size_t i, std::string& out) const {
    const BatchRows::Row& row = batch.rows[i];
    const CsvRecord* split = row.record ? &batch.records[*row.record] : nullptr;
    const CsvRecord::Problem readProblem = split ? split->problem : CsvRecord::Problem::None;
    const std::size_t width = header_.names.size();
    // Made on this thread, so no other thread frees what this one allocates.
    std::vector<std::string> fields;
    if (split) {
      fields = split->fields;
    } else {
      SplitPlainLine(std::string_view(batch.text).substr(row.begin, row.end - row.begin),
                     separator_, fields);
    }
    // A separator after the last cell, as spreadsheets write it.
    if (fields.size() == width + 1 && modRun::IsBlank(fields.back())) fields.pop_back();
    std::optional<std::string> problem;
    if (readProblem == CsvRecord::Problem::TooLong) {
      problem = "Linha com mais de " + std::to_string(kMaxRowLength) + " caracteres";
    } else if (readProblem == CsvRecord::Problem::UnclosedQuote) {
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
    const RowCells cells(header_, fields, format_, row.line);
    RowFacts facts;
    facts.line = row.line;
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

  void note(const std::string& text) {
    io_.err << "talpex24-cli " << command_ << ": " << text << '\n';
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
  void compute(const BatchRows& batch, std::size_t i, const RowProcessor& rows,
               std::size_t thread) {
    std::string& text = texts_[thread].text;
    const std::size_t begin = text.size();
    facts_[i] = rows.line(batch, i, text);
    slices_[i] = {thread, begin, text.size()};
  }

  // Writes the lines of `batch` in input order and hands each row to `written`. A run of
  // rows one thread computed lies in one piece of its text and goes out in one write; what
  // goes to standard error still comes between the lines where it did row by row.
  void write(const BatchRows& batch, std::ostream& out, RowsWritten& written) {
    std::size_t from = 0;  // the first row not yet written
    const auto flush = [&](std::size_t to) {
      if (from == to) return;
      const Slice& first = slices_[from];
      out.write(texts_[first.thread].text.data() + first.begin,
                static_cast<std::streamsize>(slices_[to - 1].end - first.begin));
      from = to;
    };
    for (std::size_t i = 0; i < slices_.size(); ++i) {
      const bool joins = i + 1 < slices_.size() && slices_[i + 1].thread == slices_[i].thread &&
                         slices_[i + 1].begin == slices_[i].end;
      if (batch.note && batch.note->first == i) {
        flush(i);
        written.note(batch.note->second);
      }
      if (!joins || !facts_[i].id.empty()) flush(i + 1);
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

// Threads that compute the rows of the batches handed to them, in order, while the
// reading thread reads the batch after and writes the one before; they live as long as
// the table. Two batches are out at a time, so a thread that finds no row left in one
// goes on to the next without waiting for the writing.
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

  // Hands on the next batch: `batch` computed into `lines`. The two must stay put until
  // finishOldest() has returned for it; at most two batches are out at a time.
  void start(const BatchRows& batch, BatchLines& lines) {
    lines.prepare(batch.size());
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      Slot& slot = slots_[started_ % slots_.size()];
      slot.batch = &batch;
      slot.lines = &lines;
      slot.next.store(0);
      slot.busy = threads_.size();
      ++started_;
    }
    start_.notify_all();
  }

  // Waits until every row of the oldest batch still out is computed.
  void finishOldest() {
    std::unique_lock<std::mutex> lock(mutex_);
    const Slot& slot = slots_[finished_ % slots_.size()];
    done_.wait(lock, [&] { return slot.busy == 0; });
    ++finished_;
  }

 private:
  // One batch out: the threads take its rows a run at a time from `next`, and each
  // leaves it once it finds none left; when none is busy with it, it is computed.
  struct Slot {
    const BatchRows* batch = nullptr;
    BatchLines* lines = nullptr;
    std::atomic<std::size_t> next{0};
    std::size_t busy = 0;
  };

  void serve(std::size_t thread) {
    for (std::size_t served = 0;; ++served) {
      Slot* slot = nullptr;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        start_.wait(lock, [&] { return stopping_ || started_ > served; });
        if (stopping_) return;
        slot = &slots_[served % slots_.size()];
      }
      const BatchRows& batch = *slot->batch;
      const std::size_t size = batch.size();
      while (true) {
        // Runs of up to 16 rows, fewer as the batch runs out, so the threads end it
        // together whatever each row costs.
        const std::size_t left = size - std::min(size, slot->next.load());
        const std::size_t run = std::clamp<std::size_t>(left / (4 * threads_.size()), 1, 16);
        const std::size_t first = slot->next.fetch_add(run);
        if (first >= size) break;
        const std::size_t last = std::min(first + run, size);
        for (std::size_t i = first; i < last; ++i) slot->lines->compute(batch, i, rows_, thread);
      }
      bool computed = false;
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        computed = --slot->busy == 0;
      }
      if (computed) done_.notify_one();
    }
  }

  const RowProcessor& rows_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable start_;
  std::condition_variable done_;
  std::array<Slot, 2> slots_;
  std::size_t started_ = 0;
  std::size_t finished_ = 0;
  bool stopping_ = false;
};

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Reads up to `most` rows that are not blank into `batch`; false when the table has
// ended. A row that is not ASCII is split here and made UTF-8, in input order.
bool ReadBatch(CsvReader& reader, TableDecoding& decoding, char separator, BatchRows& batch,
               std::size_t most) {
  batch.clear();
  CsvRecord record;
  while (batch.size() < most) {
    const std::size_t begin = batch.text.size();
    const tables::CsvRead read = reader.nextRaw(batch.text, record);
    if (read == tables::CsvRead::End) return false;
    BatchRows::Row row{record.line, begin, batch.text.size(), std::nullopt};
    if (read == tables::CsvRead::Plain) {
      if (record.blank) {
        batch.text.resize(begin);
        continue;
      }
      const std::string_view text = std::string_view(batch.text).substr(begin);
      if (IsAscii(text)) {
        batch.rows.push_back(row);
        continue;
      }
      SplitPlainLine(text, separator, record.fields);
      batch.text.resize(begin);
      row.end = begin;
    } else if (record.problem == CsvRecord::Problem::None && record.blank) {
      continue;
    }
    if (auto said = decoding.decode(record.fields, record.line)) {
      batch.note.emplace(batch.rows.size(), std::move(*said));
    }
    row.record = batch.records.size();
    batch.records.push_back(std::move(record));
    batch.rows.push_back(row);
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
    BatchRows batch;
    BatchLines lines(1);
    bool more = true;
    while (more) {
      more = ReadBatch(reader, decoding, separator, batch, batchSize);
      lines.prepare(batch.size());
      for (std::size_t i = 0; i < batch.size(); ++i) lines.compute(batch, i, rows, 0);
      lines.write(batch, io.out, rowsWritten);
      written(batch.size());
    }
  } else {
    // `jobs` threads compute while this one reads the next batch and writes the one before,
    // so reading and writing cost no computing time. The next batch is handed on before
    // this one waits for the current, so the threads go from one to the other.
    std::array<BatchRows, 2> batches;
    std::array<BatchLines, 2> lines{BatchLines(jobs), BatchLines(jobs)};
    RowThreads threads(jobs, rows);
    std::size_t current = 0;
    bool more = ReadBatch(reader, decoding, separator, batches[current], batchSize);
    threads.start(batches[current], lines[current]);
    while (true) {
      const std::size_t following = 1 - current;
      batches[following].clear();
      if (more) more = ReadBatch(reader, decoding, separator, batches[following], batchSize);
      const bool another = !batches[following].empty();
      if (another) threads.start(batches[following], lines[following]);
      threads.finishOldest();
      lines[current].write(batches[current], io.out, rowsWritten);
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
