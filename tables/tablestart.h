#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/numberformat.h"
#include "tables/csvrecords.h"
#include "tables/encoding.h"
#include "tables/tableheader.h"

namespace tables {

// A table read up to its first row: the reader and the decoding go on with the rows.
struct TableStart {
  TableDecoding decoding;
  CsvReader reader;
  TableHeader header;
  char separator = ';';
  std::size_t headerLine = 0;  // counted from 1
};

// Why a table cannot be read: the text in Portuguese, and the header's line when its names
// are what is wrong.
struct TableStartProblem {
  std::string text;
  std::optional<std::size_t> headerLine;
};

// How a command reads its tables.
struct TableReading {
  std::optional<char> separator;  // nullopt: found from the header line
  PassingNames passing;           // the headers that go through unread
  // Given: numbers are read as the table's separator and encoding say (tables/tablenumbers.h)
  // over this command line's format; nullopt: as the command line's.
  std::optional<modRun::NumberFormat> tableNotation;
};

// Reads a table's header as every table is read: the encoding looked at whole when the
// stream can be read twice, the separator found from the header line unless given, blank
// lines before the header passed by, the header made UTF-8 and its names read against
// `inputs`. The first time the table is read as Windows-1252 the note goes to `note`.
std::variant<TableStart, TableStartProblem> ReadTableStart(
    std::istream& in, const std::vector<InputColumn>& inputs, const TableReading& reading,
    const std::function<void(const std::string&)>& note);

}  // namespace tables
