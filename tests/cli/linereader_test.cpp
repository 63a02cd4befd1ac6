/*
 * Feeds strings to cli::LineReader and collects lines until next() returns nothing, writing each
 * overlong line as "!". Each case must match the expected list, and the reader must not report
 * failure, even after an overlong line.
 */
#include "cli/linereader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct ReadCase {
  std::string name;
  std::string input;
  std::vector<std::string> lines;  // "!" marks a line read as too long
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class LineReading : public testing::TestWithParam<ReadCase> {};

TEST_P(LineReading, SplitsAsATableReaderShould) {
  std::istringstream in(GetParam().input);
  // An 8-byte limit: a line of exactly 8 bytes comes back as text.
  cli::LineReader reader(in, 8);
  std::vector<std::string> lines;
  while (const auto line = reader.next()) lines.push_back(line->tooLong ? "!" : line->text);
  EXPECT_EQ(lines, GetParam().lines);
  EXPECT_FALSE(reader.failed());
}

// The limit counts a trailing CR, so "12345678\r\n" is too long while "12345678\n" is not; the
// byte-order mark is dropped only at the very start.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineReading,
    testing::Values(ReadCase{"Empty", "", {}}, ReadCase{"NoFinalLineEnd", "a;b\nc", {"a;b", "c"}},
                    ReadCase{"FinalLineEnd", "a\nb\n", {"a", "b"}},
                    ReadCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                    ReadCase{"EmptyLinesKept", "\n\r\na\n", {"", "", "a"}},
                    ReadCase{"ByteOrderMark",
                             "\xEF\xBB\xBF"
                             "b;d\n1;2\n",
                             {"b;d", "1;2"}},
                    ReadCase{"MarkOnlyAtStart",
                             "a\n\xEF\xBB\xBF"
                             "b\n",
                             {"a",
                              "\xEF\xBB\xBF"
                              "b"}},
                    ReadCase{"ExactlyTheLimit", "12345678\nx", {"12345678", "x"}},
                    ReadCase{"LimitWithCr", "12345678\r\nx", {"!", "x"}},
                    ReadCase{"TooLongThenNormal", "123456789012\nshort\n", {"!", "short"}},
                    ReadCase{"TooLongWithoutLineEnd", std::string(100000, 'z'), {"!"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
