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
  EXPECT_TRUE(HasLine(lines, "2 | pilar P2 | — | — | — | — | — | não lida"));
  EXPECT_TRUE(HasLine(lines, "4 | linha 5 | — | — | — | — | — | não lida"));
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

// A table of members lists each row's storey, Nd and the moments at both ends in both
// directions, as typed; a row without a storey gets a dash.
TEST(Listing, MembersShowTheirStoreyForceAndEndMoments) {
  nbr::MemberColumnInput p1 = memorialtest::AnchorMember();
  p1.x.top = 2101;
  p1.x.base = -1703;
  p1.y.top = 1307;
  p1.y.base = 911;
  memorial::MemorialSection first = memorialtest::MemberDesignSection("Pilar P1", p1);
  first.floor = "Térreo";
  const memorial::MemorialSection second = memorialtest::AnchorDesign();
  const std::vector<std::string> lines =
      memorial::MemorialLines({first, second}, memorialtest::Header());
  EXPECT_TRUE(HasLine(lines,
                      "nº | seção | pav. | hy × hx | Nd | Mx,topo | Mx,base | My,topo | "
                      "My,base | util. | resultado"));
  EXPECT_TRUE(
      HasText(lines, "1 | Pilar P1 | Térreo | 20 × 50 | 1000 | 2101 | -1703 | 1307 | 911 | "));
  EXPECT_TRUE(HasText(lines, "2 | Pilar P6 – intermediário | — | 20 × 50 | 1000 | "));
}

// Sections alone, without a storey: Mx and My as given, no storey column.
TEST(Listing, SectionsShowTheirForceAndBothMoments) {
  nbr::ColumnInput biaxial = memorialtest::Column();
  biaxial.My = 1500;
  const std::vector<std::string> lines = memorial::MemorialLines(
      {memorialtest::C25Check(), memorialtest::CheckSection("Pilar P8", biaxial, 2)},
      memorialtest::Header());
  EXPECT_TRUE(HasLine(lines, "nº | seção | hy × hx | Nd | Mx | My | util. | resultado"));
  EXPECT_TRUE(HasText(lines, "1 | Pilar P1 – térreo | 20 × 50 | 700 | 9000 | — | "));
  EXPECT_TRUE(HasText(lines, "2 | Pilar P8 | 20 × 50 | 700 | 9000 | 1500 | "));
}

}  // namespace
