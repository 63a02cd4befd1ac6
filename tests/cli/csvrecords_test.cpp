// The table reader on its own: quotes that close, quotes that do not, line ends of every
// kind, lines beyond the limit. Each input line must come out in some record: a stray
// quote never swallows the rows after it.
#include "tables/csvrecords.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Problem = tables::CsvRecord::Problem;

struct Expected {
  std::vector<std::string> fields;
  Problem problem = Problem::None;
  std::size_t line = 0;
  bool blank = false;
};

struct ReaderCase {
  std::string name;
  std::string input;
  std::size_t maxLength = 4096;
  std::size_t width = 0;  // the header's width, 0 when not known
  std::vector<Expected> records;
};

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class Reader : public testing::TestWithParam<ReaderCase> {};

TEST_P(Reader, GivesEachRecordWithItsLine) {
  const ReaderCase& c = GetParam();
  std::istringstream in(c.input);
  tables::CsvReader reader(in, ';', c.maxLength);
  reader.expectFields(c.width);
  std::vector<tables::CsvRecord> records;
  while (auto record = reader.next()) records.push_back(*record);
  ASSERT_EQ(records.size(), c.records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].fields, c.records[i].fields) << "record " << i;
    EXPECT_EQ(records[i].problem, c.records[i].problem) << "record " << i;
    EXPECT_EQ(records[i].line, c.records[i].line) << "record " << i;
    EXPECT_EQ(records[i].blank, c.records[i].blank) << "record " << i;
  }
}

const std::string k30Digits(30, '7');

INSTANTIATE_TEST_SUITE_P(
    Tables, Reader,
    testing::Values(
        ReaderCase{"StrayQuoteEndsAtItsLine",
                   "\"B;20;45\nC;20;45\n",
                   4096,
                   0,
                   {{{"\"B", "20", "45"}, Problem::UnclosedQuote, 1},
                    {{"C", "20", "45"}, Problem::None, 2}}},
        ReaderCase{"QuotedLineBreakThatClosesIsOneCell",
                   "\"P1\ncanto\";20\nP2;30\n",
                   4096,
                   2,
                   {{{"P1\ncanto", "20"}, Problem::None, 1}, {{"P2", "30"}, Problem::None, 3}}},
        ReaderCase{"QuotedCrLfStaysInTheCell",
                   "\"a\r\nb\";1\r\nc;2\r\n",
                   4096,
                   2,
                   {{{"a\r\nb", "1"}, Problem::None, 1}, {{"c", "2"}, Problem::None, 3}}},
        // The quote of A closes only at the one inside "2"x", which text follows.
        ReaderCase{"QuoteClosedBeforeTextIsStray",
                   "\"A;1\nB;2\"x\nC;3\n",
                   4096,
                   0,
                   {{{"\"A", "1"}, Problem::UnclosedQuote, 1},
                    {{"B", "2\"x"}, Problem::None, 2},
                    {{"C", "3"}, Problem::None, 3}}},
        // Joined, A and B would make one cell where rows have two.
        ReaderCase{"JoinedLinesOfTheWrongWidthAreStray",
                   "\"A;1\nB;2\"\nC;3\n",
                   4096,
                   2,
                   {{{"\"A", "1"}, Problem::UnclosedQuote, 1},
                    {{"B", "2\""}, Problem::None, 2},
                    {{"C", "3"}, Problem::None, 3}}},
        ReaderCase{"JoinedLinesWithoutAKnownWidthAreOneCell",
                   "\"A;1\nB;2\"\nC;3\n",
                   4096,
                   0,
                   {{{"A;1\nB;2"}, Problem::None, 1}, {{"C", "3"}, Problem::None, 3}}},
        // The quote would close 4 + 31 bytes in, past the limit of 16.
        ReaderCase{"AQuoteThatClosesBeyondTheLimitIsStray",
                   "\"A;1\n" + k30Digits + "\"\nB;2\n",
                   16,
                   0,
                   {{{"\"A", "1"}, Problem::UnclosedQuote, 1},
                    {{""}, Problem::TooLong, 2},
                    {{"B", "2"}, Problem::None, 3}}},
        ReaderCase{"UnclosedAtTheEndOfTheInput",
                   "A;1\nB;\"2",
                   4096,
                   0,
                   {{{"A", "1"}, Problem::None, 1}, {{"B", "\"2"}, Problem::UnclosedQuote, 2}}},
        ReaderCase{"CarriageReturnsAloneEndLines",
                   "a;b\rc;d\r",
                   4096,
                   0,
                   {{{"a", "b"}, Problem::None, 1}, {{"c", "d"}, Problem::None, 2}}},
        ReaderCase{"EveryKindOfLineEnd",
                   "a\r\nb\rc\nd",
                   4096,
                   0,
                   {{{"a"}, Problem::None, 1},
                    {{"b"}, Problem::None, 2},
                    {{"c"}, Problem::None, 3},
                    {{"d"}, Problem::None, 4}}},
        ReaderCase{"DoubledQuotesInsideQuotes",
                   "\"diz \"\"oi\"\"\";1\n",
                   4096,
                   0,
                   {{{"diz \"oi\"", "1"}, Problem::None, 1}}},
        ReaderCase{"ByteOrderMarkDropped",
                   "\xEF\xBB\xBF"
                   "a;b\n",
                   4096,
                   0,
                   {{{"a", "b"}, Problem::None, 1}}},
        // 2 + 2 bytes kept, the 30 digits do not fit in 16, "45" still does.
        ReaderCase{
            "ALongLineKeepsTheCellsThatFit",
            "P1;20;" + k30Digits + ";45\nP2;1\n",
            16,
            0,
            {{{"P1", "20", "", "45"}, Problem::TooLong, 1}, {{"P2", "1"}, Problem::None, 2}}},
        ReaderCase{"ALongFirstCellLeavesTheIdAfterIt",
                   k30Digits + ";P1\r\nP2;1\n",
                   16,
                   0,
                   {{{"", "P1"}, Problem::TooLong, 1}, {{"P2", "1"}, Problem::None, 2}}},
        ReaderCase{"BlankLines",
                   "  ;\t\n\"\";\nx\n",
                   4096,
                   0,
                   {{{"  ", "\t"}, Problem::None, 1, true},
                    {{"", ""}, Problem::None, 2, false},
                    {{"x"}, Problem::None, 3}}}),
    [](const auto& info) { return info.param.name; });

// A table with stray quotes at its start, in its middle and at its end: as many rows
// come out as went in.
TEST(Reader, StrayQuotesNeverSwallowRows) {
  const std::string input =
      "id;b;d\n"
      "\"A;20;45\n"
      "B;20;45\n"
      "C;\"20;45\n"
      "D;20;45\n"
      "E;20;45\"\n"
      "F;20;\"45\n";
  std::istringstream in(input);
  tables::CsvReader reader(in, ';', 4096);
  std::vector<tables::CsvRecord> records;
  while (auto record = reader.next()) {
    if (records.empty()) reader.expectFields(record->fields.size());
    records.push_back(*record);
  }
  ASSERT_EQ(records.size(), 7u);
  const std::vector<std::string> ids = {"id", "\"A", "B", "C", "D", "E", "F"};
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].fields.front(), ids[i]);
    EXPECT_EQ(records[i].line, i + 1);
  }
  EXPECT_EQ(records[1].problem, Problem::UnclosedQuote);
  EXPECT_EQ(records[3].problem, Problem::UnclosedQuote);
  EXPECT_EQ(records[3].fields, (std::vector<std::string>{"C", "\"20", "45"}));
  EXPECT_EQ(records[5].fields.back(), "45\"");
  EXPECT_EQ(records[6].problem, Problem::UnclosedQuote);
}

TEST(Reader, PeekSkipsEmptyLinesAndLeavesTheHeaderToRead) {
  std::istringstream in("\xEF\xBB\xBF\n;;\r\n \t,\nb,d\n1,2\n");
  tables::CsvReader reader(in, ';', 4096);
  EXPECT_EQ(reader.peekFirstLine(), "b,d");
  reader.setSeparator(',');
  const auto header = reader.next();
  ASSERT_TRUE(header);
  EXPECT_EQ(header->fields, (std::vector<std::string>{"b", "d"}));
  EXPECT_EQ(header->line, 4u);
  const auto row = reader.next();
  ASSERT_TRUE(row);
  EXPECT_EQ(row->fields, (std::vector<std::string>{"1", "2"}));
  EXPECT_FALSE(reader.next());
}

TEST(Reader, WhatItWritesItReadsBack) {
  const std::vector<std::string> fields = {"P1; canto", "diz \"oi\"", "a\nb", "c\rd", "", "20"};
  std::istringstream in(tables::CsvLine(fields, ';') + "\n");
  tables::CsvReader reader(in, ';', 4096);
  reader.expectFields(fields.size());
  const auto record = reader.next();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->fields, fields);
  EXPECT_EQ(record->problem, Problem::None);
}

// The reader takes the stream a chunk at a time: wherever a chunk ends (inside a field,
// inside a quoted field, between CR and LF), the records are the same.
class ReaderChunks : public testing::TestWithParam<std::size_t> {};

TEST_P(ReaderChunks, RecordsDoNotDependOnWhereTheStreamIsCut) {
  // A first line that puts the rows after it across the 64 KiB mark, shifted by the
  // parameter.
  const std::string filler(65536 - GetParam(), 'x');
  std::istringstream in(filler + "\nP1;\"a\r\nb\";3\r\nP2;4;5\rP3;6;7");
  tables::CsvReader reader(in, ';', 1 << 17);
  std::vector<tables::CsvRecord> records;
  while (auto record = reader.next()) records.push_back(*record);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].fields, std::vector<std::string>{filler});
  const std::vector<std::vector<std::string>> fields = {
      {"P1", "a\r\nb", "3"}, {"P2", "4", "5"}, {"P3", "6", "7"}};
  const std::vector<std::size_t> lines = {2, 4, 5};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(records[i + 1].fields, fields[i]) << i;
    EXPECT_EQ(records[i + 1].line, lines[i]) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, ReaderChunks, testing::Range<std::size_t>(0, 24));

// A line without quotes within the limit comes unsplit, and splits into its fields as
// written by hand, the ones next() gives; any other record comes whole.
TEST(Reader, PlainLinesComeUnsplit) {
  struct Case {
    std::string line;
    tables::CsvRead read;
    bool blank;
    std::vector<std::string> fields;  // a plain line's, as written by hand
  };
  const std::vector<Case> cases = {{"a;b;;c", tables::CsvRead::Plain, false, {"a", "b", "", "c"}},
                                   {" ;\t; ", tables::CsvRead::Plain, true, {" ", "\t", " "}},
                                   {"a;;", tables::CsvRead::Plain, false, {"a", "", ""}},
                                   {"\"a;b\";c", tables::CsvRead::Record, false, {}},
                                   {"a;\"b", tables::CsvRead::Record, false, {}},
                                   {std::string(40, 'a'), tables::CsvRead::Record, false, {}}};
  for (const Case& c : cases) {
    std::istringstream raw(c.line + "\n");
    std::istringstream whole(c.line + "\n");
    tables::CsvReader rawReader(raw, ';', 32);
    tables::CsvReader wholeReader(whole, ';', 32);
    std::string plain = "before";
    tables::CsvRecord record;
    EXPECT_EQ(rawReader.nextRaw(plain, record), c.read) << c.line;
    const auto expected = wholeReader.next();
    ASSERT_TRUE(expected) << c.line;
    EXPECT_EQ(record.line, 1u) << c.line;
    EXPECT_EQ(record.blank, c.blank) << c.line;
    if (c.read == tables::CsvRead::Plain) {
      EXPECT_EQ(plain, "before" + c.line);
      std::vector<std::string> fields = {"left over"};
      tables::SplitPlainLine(c.line, ';', fields);
      EXPECT_EQ(fields, c.fields) << c.line;
      EXPECT_EQ(expected->fields, c.fields) << c.line;
    } else {
      EXPECT_EQ(plain, "before");
      EXPECT_EQ(record.fields, expected->fields) << c.line;
      EXPECT_EQ(record.problem, expected->problem) << c.line;
    }
    EXPECT_EQ(rawReader.nextRaw(plain, record), tables::CsvRead::End) << c.line;
  }
}

}  // namespace
