// The listing of a table's memorial: every row, computed or not, in the table and in the
// counts, with the reason of each row that has no calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "memorial/memorial.h"
#include "tests/memorial/samplesections.h"

namespace {

using memorialtest::HasLine;
using memorialtest::HasText;

memorial::MemorialSection Unread(const std::string& title, const std::string& reason) {
  return {title, {}, memorial::UnreadRow{reason}};
}

TEST(Listing, UnreadRowsAreListedCountedAndExplained) {
  const std::vector<memorial::MemorialSection> sections = {
      memorialtest::C25Check(), Unread("pilar P2", "Nd = “abc” não é um número"),
      memorialtest::RefusedSection(), Unread("linha 5", "Linha com aspas sem fechamento")};
  const std::vector<std::string> lines = memorial::MemorialLines(sections, memorialtest::Header());
  EXPECT_TRUE(HasText(lines, "4 seções de pilares"));
  EXPECT_TRUE(HasLine(lines, "Atendem: 1; não atendem: 0; recusadas: 1; não lidas: 2."));
  EXPECT_TRUE(HasLine(lines, "2 | pilar P2 | — | — | — | — | não lida"));
  EXPECT_TRUE(HasLine(lines, "4 | linha 5 | — | — | — | — | não lida"));
  EXPECT_TRUE(HasText(lines, "2. pilar P2: Nd = “abc” não é um número"));
  EXPECT_TRUE(HasText(lines, "3. Pilar P5 – dados errados: d' = 45 cm"));
  EXPECT_TRUE(HasText(lines, "4. linha 5: Linha com aspas sem fechamento"));
  // The rows that were read have their own parts, numbered as in the listing.
  EXPECT_TRUE(HasLine(lines, "Seção 1 de 4: Pilar P1 – térreo"));
  EXPECT_TRUE(HasLine(lines, "Seção 3 de 4: Pilar P5 – dados errados"));
  EXPECT_FALSE(HasText(lines, "Seção 2 de 4"));
  EXPECT_FALSE(HasText(lines, "Seção 4 de 4"));
}

TEST(Listing, WithoutUnreadRowsTheCountsAreAsBefore) {
  const std::vector<std::string> lines = memorial::MemorialLines(
      {memorialtest::C25Check(), memorialtest::FailingCheck()}, memorialtest::Header());
  EXPECT_TRUE(HasLine(lines, "Atendem: 1; não atendem: 1; recusadas: 0."));
  EXPECT_FALSE(HasText(lines, "sem cálculo"));
}

// A table of one row still opens with its listing, under the document's title.
TEST(Listing, OneTableRowKeepsTheListingAndTitle) {
  memorial::MemorialHeader header = memorialtest::Header();
  header.listing = true;
  const std::vector<std::string> lines =
      memorial::MemorialLines({memorialtest::C25Check()}, header);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Pilares do edifício Aurora");
  EXPECT_TRUE(HasLine(lines, "Memorial de cálculo – lista das seções"));
  EXPECT_TRUE(HasText(lines, "1 seção de pilares"));
  header.listing = false;
  EXPECT_FALSE(HasLine(memorial::MemorialLines({memorialtest::C25Check()}, header),
                       "Memorial de cálculo – lista das seções"));
}

}  // namespace
