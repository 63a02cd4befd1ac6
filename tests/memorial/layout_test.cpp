// The pages without a font engine: the layout measured with the plot's DejaVu Sans
// widths keeps every text inside the page, continues long tables under their header,
// and draws sections to a usual scale.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "memorial/drawingscale.h"
#include "memorial/listing.h"
#include "memorial/pagelayout.h"
#include "memorial/sectioncontent.h"
#include "memorial/wraptext.h"
#include "plot/textwidth.h"
#include "tests/memorial/samplesections.h"

namespace {

// Layout and the checks below share one width estimator, so a text the layout places inside the
// margins measures exactly the same here.
const memorial::TextWidth kMeasure = [](std::string_view text, double size, bool bold) {
  return plot::EstimatedTextWidth(text, size, bold);
};

const memorial::PageHeader kHeader{"", "Responsável: Eng. Joana Silva", "13/12/2026",
                                   "talpex24 1.0.0"};

// A listing part is added only for two or more sections, as a memorial does; each section part
// gets its index and the total, so it can be numbered as in the listing.
std::vector<memorial::Page> PagesOf(const std::vector<memorial::MemorialSection>& sections) {
  const memorial::MemorialHeader header = memorialtest::Header();
  std::vector<memorial::Part> parts;
  if (sections.size() > 1) parts.push_back(memorial::ListingPart(sections, header));
  for (std::size_t i = 0; i < sections.size(); ++i) {
    parts.push_back(memorial::SectionPart(sections[i], header, i, sections.size()));
  }
  return memorial::LayOutPages(parts, kHeader, kMeasure);
}

// The pointers point into page.drawing.primitives, so the page must outlive the returned vector.
std::vector<const plot::Text*> TextsOf(const memorial::Page& page) {
  std::vector<const plot::Text*> texts;
  for (const plot::Primitive& primitive : page.drawing.primitives) {
    if (const auto* text = std::get_if<plot::Text>(&primitive)) texts.push_back(text);
  }
  return texts;
}

// The horizontal extent of a text across the page, by its anchor.
std::pair<double, double> Extent(const plot::Text& text) {
  // The anchor says where at.x sits on the text: at the start, the middle or the end. For example,
  // a Middle text 40 wide at x = 100 spans 80 to 120.
  const double width = plot::EstimatedTextWidth(text.text, text.size, text.bold);
  switch (text.anchor) {
    case plot::Anchor::Start:
      return {text.at.x, text.at.x + width};
    case plot::Anchor::Middle:
      return {text.at.x - width / 2, text.at.x + width / 2};
    case plot::Anchor::End:
      return {text.at.x - width, text.at.x};
  }
  // This is reached only for an anchor value outside the three cases, and it yields an empty
  // extent at 0.
  return {};
}

// Five varied sections, including a parabola check, a failing one and a refused one, give many
// pages to look over.
TEST(PageLayout, EveryTextAndChartStaysInsideTheMargins) {
  const std::vector sections{memorialtest::C25Check(), memorialtest::C25Design(),
                             memorialtest::C70ParabolaCheck(), memorialtest::FailingCheck(),
                             memorialtest::RefusedSection()};
  const std::vector<memorial::Page> pages = PagesOf(sections);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const memorial::Page& page = pages[p];
    EXPECT_DOUBLE_EQ(page.drawing.width, memorial::kA4Width);
    EXPECT_DOUBLE_EQ(page.drawing.height, memorial::kA4Height);
    for (const plot::Text* text : TextsOf(page)) {
      // Texts drawn along another direction are skipped, because Extent measures only across the
      // page.
      if (text->direction != plot::Direction::Across) continue;
      const auto [left, right] = Extent(*text);
      // The 0.01 tolerance absorbs rounding in positions that were computed to sit exactly on a
      // margin.
      EXPECT_GE(left, memorial::kContentLeft - 0.01) << "page " << p + 1 << ": " << text->text;
      EXPECT_LE(right, memorial::kContentRight + 0.01) << "page " << p + 1 << ": " << text->text;
      // Page y grows downward, so these bounds keep every text between the top strip and the
      // bottom 20 points.
      EXPECT_GT(text->at.y, 30) << text->text;
      EXPECT_LT(text->at.y, memorial::kA4Height - 20) << text->text;
    }
    for (const memorial::PlacedPlot& plot : page.plots) {
      EXPECT_GE(plot.x, memorial::kContentLeft - 0.01);
      EXPECT_LE(plot.x + plot.width, memorial::kContentRight + 0.01);
      EXPECT_GE(plot.y, memorial::kBodyTop - 0.01);
      EXPECT_LE(plot.y + plot.height, memorial::kBodyBottom + 0.01);
    }
  }
}

// Texts in the body never pass its foot: what does not fit goes to the next page.
TEST(PageLayout, BodyEndsAboveTheFooter) {
  const std::vector<memorial::Page> pages =
      PagesOf({memorialtest::C25Check(), memorialtest::C25Design()});
  for (const memorial::Page& page : pages) {
    for (const plot::Text* text : TextsOf(page)) {
      // Anything lower than 40 points above the page's foot counts as the footer and is exempt;
      // every other text must end by kBodyBottom.
      const bool footer = text->at.y > memorial::kA4Height - 40;
      if (!footer) {
        EXPECT_LE(text->at.y, memorial::kBodyBottom + 0.01) << text->text;
      }
    }
  }
}

// A long table goes on over several pages, under its header on each.
TEST(PageLayout, LongListingContinuesUnderItsHeader) {
  std::vector<memorial::MemorialSection> sections;
  // Eighty listing rows cannot fit on one A4 page, so the listing must spill over at least two
  // pages.
  for (int i = 0; i < 80; ++i) {
    sections.push_back(
        memorialtest::CheckSection("Pilar P" + std::to_string(i + 1), memorialtest::Column(), 2));
  }
  const memorial::MemorialHeader header = memorialtest::Header();
  const std::vector<memorial::Page> pages =
      memorial::LayOutPages({memorial::ListingPart(sections, header)}, kHeader, kMeasure);
  ASSERT_GE(pages.size(), 2u);
  int rows = 0;
  for (const memorial::Page& page : pages) {
    const auto texts = TextsOf(page);
    // "resultado" is a header cell of the listing, so finding it on every page shows that the
    // header is repeated after each page break.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const plot::Text* t) { return t->text == "resultado"; }));
    // Counting the rows over all pages catches a row that was lost or drawn twice at a break.
    rows += static_cast<int>(std::count_if(texts.begin(), texts.end(), [](const plot::Text* t) {
      return t->text.starts_with("Pilar P");
    }));
  }
  EXPECT_EQ(rows, 80);
}

// A long title or author wraps beside the program and the date, which nothing runs over,
// and the body starts under the header however tall it grew.
struct HeaderCase {
  const char* name;
  std::string title;
  std::string author;
  std::size_t titleLines;
  std::size_t authorLines;
};

// This lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class Headers : public testing::TestWithParam<HeaderCase> {};

struct Box {
  double left, right, top, bottom;
};

Box BoxOf(const plot::Text& text) {
  const auto [left, right] = Extent(text);
  // The box is approximated from the baseline, 0.8·size above it and 0.25·size below. For a
  // size-10 text at y = 100 that gives top 92 and bottom 102.5.
  return {left, right, text.at.y - 0.8 * text.size, text.at.y + 0.25 * text.size};
}

bool Overlap(const Box& a, const Box& b) {
  // Strict comparisons mean that boxes which only touch at an edge do not count as overlapping.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST_P(Headers, WrapWithoutRunningOverTheDate) {
  const HeaderCase& c = GetParam();
  const memorial::PageHeader header{"", "Responsável: " + c.author, "13/12/2026", "talpex24 1.0.0"};
  const memorial::Part part{
      c.title, {memorial::Heading{"Primeira linha do corpo", memorial::HeadingLevel::Part}}};
  const std::vector<memorial::Page> pages = memorial::LayOutPages({part}, header, kMeasure);
  ASSERT_EQ(pages.size(), 1u);
  // The lowest line in the upper 200 points is taken as the rule under the header, and every text
  // above it belongs to the header.
  double ruleY = 0;
  for (const plot::Primitive& primitive : pages[0].drawing.primitives) {
    const auto* line = std::get_if<plot::Line>(&primitive);
    if (line != nullptr && line->from.y < 200) ruleY = std::max(ruleY, line->from.y);
  }
  std::vector<const plot::Text*> top;
  const plot::Text* body = nullptr;
  for (const plot::Text* text : TextsOf(pages[0])) {
    if (text->at.y < ruleY) top.push_back(text);
    if (text->text == "Primeira linha do corpo") body = text;
  }
  ASSERT_NE(body, nullptr);
  // The body's first line must start at least 10 points under the rule, however many lines the
  // header took.
  EXPECT_GE(BoxOf(*body).top, ruleY + 10);
  std::size_t titleLines = 0, authorLines = 0;
  for (std::size_t i = 0; i < top.size(); ++i) {
    const auto [left, right] = Extent(*top[i]);
    EXPECT_GE(left, memorial::kContentLeft - 0.01) << top[i]->text;
    EXPECT_LE(right, memorial::kContentRight + 0.01) << top[i]->text;
    for (std::size_t j = i + 1; j < top.size(); ++j) {
      EXPECT_FALSE(Overlap(BoxOf(*top[i]), BoxOf(*top[j])))
          << "\"" << top[i]->text << "\" over \"" << top[j]->text << "\"";
    }
    // Bold header texts are title lines; the non-bold ones, apart from the date and the program
    // string, are author lines.
    if (top[i]->bold) ++titleLines;
    if (top[i]->text != "13/12/2026" && top[i]->text != "talpex24 1.0.0" && !top[i]->bold) {
      ++authorLines;
    }
  }
  EXPECT_EQ(titleLines, c.titleLines);
  EXPECT_EQ(authorLines, c.authorLines);
}

// Both long strings are wider than one header line at the layout's widths, so each must wrap to
// two lines.
const std::string kLongTitle =
    "Edifício Residencial Jardim das Acácias – bloco B – pilares do pavimento térreo ao "
    "terceiro pavimento, revisão 4 do projeto estrutural";
const std::string kLongAuthor =
    "Eng.ª Maria Aparecida dos Santos Figueiredo de Albuquerque, CREA-SP 5061234567, "
    "responsável técnica pelo projeto estrutural e pela memória de cálculo";

INSTANTIATE_TEST_SUITE_P(
    Texts, Headers,
    testing::Values(HeaderCase{"Short", "Pilar P1", "Eng. Joana Silva", 1, 1},
                    HeaderCase{"LongTitle", kLongTitle, "Eng. Joana Silva", 2, 1},
                    HeaderCase{"LongAuthor", "Pilar P1", kLongAuthor, 1, 2},
                    HeaderCase{"BothLong", kLongTitle, kLongAuthor, 2, 2},
                    // Cut after three lines with "…", never across the page.
                    HeaderCase{"EndlessTitle", std::string(3000, 'M'), "Eng. Joana Silva", 3, 1},
                    HeaderCase{"EndlessAuthor", "Pilar P1", std::string(3000, 'W'), 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Every page carries its part's title, and each part starts a page.
TEST(PageLayout, PartsStartOnANewPageUnderTheirTitle) {
  const std::vector sections{memorialtest::C25Check(), memorialtest::RefusedSection()};
  const std::vector<memorial::Page> pages = PagesOf(sections);
  std::vector<std::string> titles;
  for (const memorial::Page& page : pages) {
    const auto texts = TextsOf(page);
    const auto title = std::find_if(texts.begin(), texts.end(),
                                    [](const plot::Text* t) { return t->bold && t->at.y == 40; });
    ASSERT_NE(title, texts.end());
    titles.push_back((*title)->text);
  }
  // The two section parts come after a listing part, so there are at least three pages.
  ASSERT_GE(titles.size(), 3u);
  EXPECT_EQ(titles.front(), "Pilares do edifício Aurora");
  EXPECT_EQ(titles.back(), "Pilar P5 – dados errados");
  // The refused part's title appears only once, so that part fills exactly one page.
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "Pilar P5 – dados errados"), 1);
}

// The page of the first text that is `text`, or the number of pages.
std::size_t PageWith(const std::vector<memorial::Page>& pages, const std::string& text) {
  for (std::size_t i = 0; i < pages.size(); ++i) {
    for (const plot::Text* t : TextsOf(pages[i])) {
      if (t->text == text) return i;
    }
  }
  // A text that is not found maps to pages.size(), so two missing texts would compare as equal.
  return pages.size();
}

// A sentence that introduces a table stays on the table's page, with the heading over it,
// wherever the page ends; without being kept so, somewhere it would be left behind.
TEST(PageLayout, ASentenceKeptWithItsTableMovesWithIt) {
  const auto pagesWith = [](int fillers, bool keep) {
    // Filler paragraphs push the heading, the sentence and the table down the page; the fourth
    // Paragraph field carries the keep flag.
    memorial::Part part{"Pilar P1 – emendas e barras", {}};
    for (int i = 0; i < fillers; ++i) {
      part.blocks.push_back(memorial::Paragraph{"linha " + std::to_string(i)});
    }
    part.blocks.push_back(memorial::Heading{"2 Cobertura"});
    part.blocks.push_back(
        memorial::Paragraph{"Emenda de tração.", memorial::TextStyle::Body, false, keep});
    memorial::Table table{
        {"grandeza", "valor"}, {memorial::Align::Left, memorial::Align::Right}, {}};
    // The rows are labelled ℓ0 to ℓ7, so finding ℓ0 locates the table's first row.
    for (int r = 0; r < 8; ++r) table.rows.push_back({{"ℓ" + std::to_string(r), "1 cm"}});
    part.blocks.push_back(std::move(table));
    return memorial::LayOutPart(part, kHeader, kMeasure);
  };
  bool leftBehind = false;
  // Sweeping from 30 to 69 fillers moves the page break across the heading, the sentence and the
  // table in turn.
  for (int fillers = 30; fillers < 70; ++fillers) {
    const auto kept = pagesWith(fillers, true);
    const std::size_t table = PageWith(kept, "ℓ0");
    EXPECT_EQ(PageWith(kept, "Emenda de tração."), table) << fillers;
    EXPECT_EQ(PageWith(kept, "2 Cobertura"), table) << fillers;
    const auto loose = pagesWith(fillers, false);
    leftBehind = leftBehind || PageWith(loose, "Emenda de tração.") != PageWith(loose, "ℓ0");
  }
  // This guards the test itself: without it the kept case could pass without any page break ever
  // falling between the sentence and the table.
  EXPECT_TRUE(leftBehind) << "no filler left the sentence apart: the test shows nothing";
}

struct ScaleCase {
  const char* name;
  double b, h, width, height;
  double n;  // 1:n
};

class Scales : public testing::TestWithParam<ScaleCase> {};

TEST_P(Scales, LargestUsualScaleThatFits) {
  const ScaleCase& c = GetParam();
  // Exact equality is safe here because every expected n is a whole number, and 0 stands for no
  // scale, as the cases with no width, no section and NaN show.
  EXPECT_EQ(memorial::DrawingScale(c.b, c.h, c.width, c.height), c.n);
}

// A centimetre of paper is 28.35 points: at 1:10 a 20 × 50 cm section takes 56.7 × 141.7.
const ScaleCase kScales[] = {
    {"Column20x50", 20, 50, 100, 206, 10},      // 1:5 needs 283.5 points of height
    {"Column20x50Roomy", 20, 50, 150, 300, 5},  // 113.4 × 283.5
    {"Wall100x300", 100, 300, 100, 206, 50},    // 1:25 needs 340 points of height
    {"Square1000", 1000, 1000, 100, 100, 500},  // 1:250 needs 113.4
    {"TinyFitsFullSize", 2, 3, 100, 100, 1},   {"NoWidth", 20, 50, 0, 100, 0},
    {"NoSection", 0, 50, 100, 100, 0},         {"NotANumber", std::nan(""), 50, 100, 100, 0},
};

INSTANTIATE_TEST_SUITE_P(Sections, Scales, testing::ValuesIn(kScales),
                         [](const auto& info) { return std::string(info.param.name); });

struct WrapCase {
  const char* name;
  std::string text;
  double width;
  std::vector<std::string> lines;
};

class Wrapping : public testing::TestWithParam<WrapCase> {};

// Widths at 10 points: "aaaa" is 4 · 0.613 · 10 = 24.5, a space 3.2.
TEST_P(Wrapping, BreaksAtSpacesAndInsideWordsTooWideForALine) {
  const WrapCase& c = GetParam();
  // The arguments are size 10, not bold, and the line width. For "aaaa aaaa" at width 40, 24.5 +
  // 3.2 + 24.5 = 52.2 exceeds 40, so the text breaks at the space.
  EXPECT_EQ(memorial::WrapText(c.text, 10, false, c.width, kMeasure), c.lines);
}

const WrapCase kWraps[] = {
    {"Fits", "aaaa aaaa", 60, {"aaaa aaaa"}},
    {"BreaksAtTheSpace", "aaaa aaaa", 40, {"aaaa", "aaaa"}},
    {"ExtraSpacesGo", "  aaaa   aaaa ", 40, {"aaaa", "aaaa"}},
    {"WordTooWide", "aaaaaaaa", 30, {"aaaa", "aaaa"}},
    {"Empty", "", 30, {""}},
    {"LongWordInPieces", std::string(18, 'a'), 30, {"aaaa", "aaaa", "aaaa", "aaaa", "aa"}},
    {"LongWordStartsItsOwnLine", "aa aaaaaaaaaa", 30, {"aa", "aaaa", "aaaa", "aa"}},
    {"UnitStaysWithItsNumber", "aaaa 20 cm", 40, {"aaaa", "20 cm"}},
};

INSTANTIATE_TEST_SUITE_P(Texts, Wrapping, testing::ValuesIn(kWraps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A name of a million characters and a line of ten thousand words wrap whole, piece by
// piece; asked for three lines, the wrap stops there.
TEST(Wrapping, LongTextsWrapWholeOrStopAtTheLinesAsked) {
  const std::vector<std::string> pieces =
      memorial::WrapText(std::string(1'000'000, 'a'), 10, false, 30, kMeasure);
  ASSERT_EQ(pieces.size(), 250'000u);
  EXPECT_TRUE(std::all_of(pieces.begin(), pieces.end(),
                          [](const std::string& line) { return line == "aaaa"; }));

  std::string words;
  // The text ends with a space, and that trailing space must not add an empty line.
  for (int i = 0; i < 10'000; ++i) words += "aaaa ";
  // "aaaa aaaa" is 2·24.5 + 3.2 = 52.2 wide: two words a line.
  const std::vector<std::string> lines = memorial::WrapText(words, 10, false, 60, kMeasure);
  ASSERT_EQ(lines.size(), 5'000u);
  EXPECT_TRUE(std::all_of(lines.begin(), lines.end(),
                          [](const std::string& line) { return line == "aaaa aaaa"; }));

  // The last argument caps the number of lines, and wrapping stops once that many lines are made.
  EXPECT_EQ(memorial::WrapText(std::string(1'000'000, 'a'), 10, false, 30, kMeasure, 3),
            (std::vector<std::string>{"aaaa", "aaaa", "aaaa"}));
  EXPECT_EQ(memorial::WrapText(words, 10, false, 60, kMeasure, 2),
            (std::vector<std::string>{"aaaa aaaa", "aaaa aaaa"}));
}

}  // namespace
