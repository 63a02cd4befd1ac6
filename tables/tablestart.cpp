/*
 * Reads a table's opening lines into a TableStart. It sets up decoding and the CSV reader, settles
 * the separator, passes blank records, decodes the header and parses its names. Any failure comes
 * back as a TableStartProblem with a Portuguese text, and that text carries the header's line only
 * when the names are at fault. The reader and decoding in the result go on to read the rows, with
 * the field count already fixed from the header.
 */
#include "tables/tablestart.h"

#include <utility>

#include "tables/separator.h"
#include "tables/tablenumbers.h"
#include "tables/utf8.h"

namespace tables {

std::variant<TableStart, TableStartProblem> ReadTableStart(
    std::istream& in, const std::vector<InputColumn>& inputs, const TableReading& reading,
    const std::function<void(const std::string&)>& note) {
  // A file is looked at whole for its encoding; a pipe, as it comes. The encoding says,
  // with the separator, how the cells write their decimals.
  TableStart start{TableDecoding(EncodingOfRest(in)),
                   CsvReader(in, reading.separator.value_or(';'), kMaxRowLength),
                   {},
                   reading.separator.value_or(';'),
                   0};
  // With no separator given, the reader starts on ';' and the first line is only looked at. The
  // header is still read below as a record, after the reader has been switched to the found
  // separator.
  if (!reading.separator) {
    // On an empty stream nothing is peeked and the separator stays ';'; the loop below then
    // reports the table as empty.
    if (const auto line = start.reader.peekFirstLine()) {
      // The header's names in whatever encoding they come, for telling columns apart.
      const auto found = DetectSeparator(IsUtf8(*line) ? *line : FromWindows1252(*line), inputs);
      // DetectSeparator gives either the separator or a problem text; no header line goes with the
      // problem because no names have been read yet.
      if (const auto* problem = std::get_if<std::string>(&found)) {
        return TableStartProblem{*problem, std::nullopt};
      }
      start.separator = std::get<char>(found);
      start.reader.setSeparator(start.separator);
    }
  }
  // Blank records before the header are passed by. The loop stops on the first record that is not
  // blank, on one with a problem, or at the end of input.
  std::optional<CsvRecord> record;
  while ((record = start.reader.next()) && record->problem == CsvRecord::Problem::None &&
         record->blank) {
  }
  // With no record, a failed read and a table of nothing but blank lines get different texts.
  if (!record) {
    return TableStartProblem{start.reader.failed()
                                 ? "não foi possível ler a tabela"
                                 : "a tabela não tem linha de cabeçalho: está vazia",
                             std::nullopt};
  }
  if (record->problem == CsvRecord::Problem::TooLong) {
    return TableStartProblem{"a linha de cabeçalho é longa demais", std::nullopt};
  }
  if (record->problem == CsvRecord::Problem::UnclosedQuote) {
    return TableStartProblem{"a linha de cabeçalho tem aspas sem fechamento", std::nullopt};
  }
  // The header's fields are made UTF-8 before their names are matched; any text the decoding
  // returns is handed to note.
  if (const auto said = start.decoding.decode(record->fields, record->line)) note(*said);
  start.headerLine = record->line;
  auto header = ReadHeader(std::move(record->fields), inputs, reading.passing);
  if (auto* problem = std::get_if<std::string>(&header)) {
    return TableStartProblem{std::move(*problem), start.headerLine};
  }
  start.header = std::get<TableHeader>(std::move(header));
  // The cell format changes only when the command asks for table notation, and it rests on the
  // final separator and on whether the header was decoded as Windows-1252.
  if (reading.tableNotation) {
    start.header.cellFormat =
        TableNumberFormat(start.separator, start.decoding.windows1252(), *reading.tableNotation);
  }
  // Every later row is held to the header's field count.
  start.reader.expectFields(start.header.names.size());
  return start;
}

}  // namespace tables
