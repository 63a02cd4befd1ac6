#include "memorial/pagelayout.h"

#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "memorial/sectiondrawing.h"
#include "memorial/straindrawing.h"
#include "memorial/wraptext.h"
#include "plot/contourlayout.h"
#include "plot/layout.h"

namespace memorial {
namespace {

constexpr double kContentWidth = kContentRight - kContentLeft;

// Type sizes in points (whole points: the painter sets whole pixel sizes).
constexpr double kMajorSize = 15;
constexpr double kHeadingSize = 11;
constexpr double kBodySize = 9;
constexpr double kNoteSize = 8;
constexpr double kTableSize = 9;
constexpr double kHeaderSize = 8;
constexpr double kHeaderTitleSize = 10;

constexpr double kLineFactor = 1.4;  // line height over type size
constexpr double kBulletIndent = 12;
constexpr double kCellPadding = 4;
constexpr double kFigureHeight = 300;
constexpr double kBesideGap = 16;
constexpr double kStrainHeight = 170;
constexpr double kChartHeight = 360;
constexpr double kChartUnits = 640;  // the chart's layout width, in its own units

struct TextLook {
  double size = kBodySize;
  bool bold = false;
  plot::Rgb colour = kInk;
};

TextLook LookOf(TextStyle style) {
  switch (style) {
    case TextStyle::Body:
      return {kBodySize, false, kInk};
    case TextStyle::Note:
      return {kNoteSize, false, kGrey};
    case TextStyle::Strong:
      return {kBodySize, true, kInk};
    case TextStyle::Failure:
      return {kBodySize, true, kFailureRed};
  }
  return {};
}

TextLook LookOf(RowStyle style, bool header) {
  if (header || style == RowStyle::Strong) return {kTableSize, true, kInk};
  if (style == RowStyle::Failure) return {kTableSize, false, kFailureRed};
  return {kTableSize, false, kInk};
}

double LineHeight(double size) { return size * kLineFactor; }

// The width of a cell's widest piece that wrapping keeps whole (a word, or a number with
// its unit).
double WidestPiece(const std::string& cell, TextLook look, const TextWidth& measure) {
  double widest = 0;
  for (const std::string& piece : KeptTogether(cell)) {
    widest = std::max(widest, measure(piece, look.size, look.bold));
  }
  return widest;
}

// The columns of a table: each as wide as its widest cell; when the table would pass the
// page, the left-aligned columns (texts) are narrowed, the widest first, their cells
// wrapped, but never below their widest word; a column still too wide is then
// narrowed below it, its words broken.
std::vector<double> ColumnWidths(const Table& table, const TextWidth& measure) {
  const std::size_t columns = table.align.size();
  std::vector<double> widths(columns, 0);
  const auto take = [&](const std::vector<std::string>& cells, TextLook look) {
    for (std::size_t c = 0; c < columns && c < cells.size(); ++c) {
      widths[c] = std::max(widths[c], measure(cells[c], look.size, look.bold) + 2 * kCellPadding);
    }
  };
  take(table.header, LookOf(RowStyle::Normal, true));
  for (const Row& row : table.rows) take(row.cells, LookOf(row.style, false));
  double total = 0;
  for (const double w : widths) total += w;
  if (total <= kContentWidth) return widths;
  std::vector<double> least(columns, 0);
  const auto leastOf = [&](const std::vector<std::string>& cells, TextLook look) {
    for (std::size_t c = 0; c < columns && c < cells.size(); ++c) {
      if (table.align[c] != Align::Left) continue;
      least[c] = std::max(least[c], WidestPiece(cells[c], look, measure) + 2 * kCellPadding);
    }
  };
  leastOf(table.header, LookOf(RowStyle::Normal, true));
  for (const Row& row : table.rows) leastOf(row.cells, LookOf(row.style, false));
  // Narrowed from the widest down, each at most to its least.
  std::vector<std::size_t> order;
  for (std::size_t c = 0; c < columns; ++c) {
    if (table.align[c] == Align::Left) order.push_back(c);
  }
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return widths[a] > widths[b]; });
  for (const std::size_t c : order) {
    const double cut = std::min(total - kContentWidth, widths[c] - least[c]);
    if (cut <= 0) continue;
    widths[c] -= cut;
    total -= cut;
  }
  if (total > kContentWidth && !order.empty()) {
    const std::size_t widest = order.front();
    widths[widest] = std::max(40.0, widths[widest] - (total - kContentWidth));
  }
  return widths;
}

// A row's cells wrapped to their columns.
std::vector<std::vector<std::string>> CellLines(const std::vector<std::string>& cells,
                                                const std::vector<double>& widths, TextLook look,
                                                const TextWidth& measure) {
  std::vector<std::vector<std::string>> lines;
  for (std::size_t c = 0; c < widths.size(); ++c) {
    const std::string cell = c < cells.size() ? cells[c] : std::string();
    lines.push_back(WrapText(cell, look.size, look.bold, widths[c] - 2 * kCellPadding, measure));
  }
  return lines;
}

double RowHeight(const std::vector<std::vector<std::string>>& lines) {
  std::size_t most = 1;
  for (const auto& cell : lines) most = std::max(most, cell.size());
  return static_cast<double>(most) * LineHeight(kTableSize) + 4;
}

// The text wrapped to `width` in at most `most` lines, the last ending in "…" when some
// was left over.
std::vector<std::string> WrappedAtMost(const std::string& text, double size, bool bold,
                                       double width, std::size_t most, const TextWidth& measure) {
  if (text.empty()) return {};
  // One line more than shown tells whether the text goes on.
  std::vector<std::string> lines = WrapText(text, size, bold, width, measure, most + 1);
  if (lines.size() <= most) return lines;
  lines.resize(most);
  // Room for the mark: the last line wrapped again, a little narrower.
  lines.back() = WrapText(lines.back(), size, bold, width - 12, measure, 1).front() + " …";
  return lines;
}

constexpr double kHeaderTop = 40;   // the first baseline
constexpr double kTitleStep = 13;   // between the title's lines
constexpr double kAuthorStep = 11;  // between the author's lines
constexpr std::size_t kMostTitleLines = 3;
constexpr std::size_t kMostAuthorLines = 2;
constexpr double kHeaderGap = 16;  // between the lines and the program or the date

// The header's lines, wrapped beside the program (the title) and the date (the author),
// which they never run over; and where the rule under them lies.
struct HeaderLines {
  std::vector<std::string> title;
  std::vector<std::string> author;
  double authorY = 0;  // the author's first baseline, where the date stands too
  double ruleY = 0;
};

HeaderLines LinesOf(const PageHeader& header, const TextWidth& measure) {
  HeaderLines lines;
  const double programWidth = measure(header.program, kHeaderSize, false);
  const double dateWidth = measure(header.date, kHeaderSize, false);
  lines.title = WrappedAtMost(header.title, kHeaderTitleSize, true,
                              kContentWidth - programWidth - kHeaderGap, kMostTitleLines, measure);
  lines.author = WrappedAtMost(header.author, kHeaderSize, false,
                               kContentWidth - dateWidth - kHeaderGap, kMostAuthorLines, measure);
  const std::size_t titleLines = std::max<std::size_t>(lines.title.size(), 1);
  lines.authorY = kHeaderTop + kTitleStep * static_cast<double>(titleLines);
  const std::size_t authorLines = std::max<std::size_t>(lines.author.size(), 1);
  lines.ruleY = lines.authorY + kAuthorStep * static_cast<double>(authorLines - 1) + 7;
  return lines;
}

// Where the flowed content starts under a header: as far under the rule as with a title
// and an author of one line each.
double BodyTopUnder(const PageHeader& header, const TextWidth& measure) {
  return std::max(kBodyTop, LinesOf(header, measure).ruleY + (kBodyTop - 60));
}

class Flow {
 public:
  Flow(const TextWidth& measure, double bodyTop, WrappedParagraphs* wrapped)
      : measure_(measure), bodyTop_(bodyTop), wrapped_(wrapped) {}

  // The part's pages, without their header and footer.
  std::vector<Page> part(const Part& part) {
    newPage();
    blocks_ = &part.blocks;
    for (next_ = 1; next_ <= part.blocks.size(); ++next_) {
      std::visit([&](const auto& block) { place(block); }, part.blocks[next_ - 1]);
    }
    return std::move(pages_);
  }

 private:
  Sketch sketch() { return Sketch(pages_.back().drawing.primitives); }
  double room() const { return kBodyBottom - y_; }

  void newPage() {
    pages_.push_back(Page{{kA4Width, kA4Height, {}}, {}});
    y_ = bodyTop_;
  }

  // A new page unless the height fits; an item taller than a whole page starts one.
  void ensure(double height) {
    if (height > room() && y_ > bodyTop_) newPage();
  }

  void textLine(double x, const std::string& text, TextLook look,
                plot::Anchor anchor = plot::Anchor::Start) {
    sketch().text({x, y_ + look.size}, text, look.size, anchor, look.bold, look.colour);
  }

  // The height the start of a block needs, so a heading is not left alone at a foot.
  double openingHeight(const Block& block) {
    if (const auto* table = std::get_if<Table>(&block)) return tableStart(*table);
    if (const auto* figure = std::get_if<SectionFigure>(&block)) return sectionHeight(*figure);
    if (std::holds_alternative<StrainFigure>(block)) return kStrainHeight + 30;
    if (std::holds_alternative<ChartFigure>(block)) return kChartHeight + 30;
    if (std::holds_alternative<ContourFigure>(block)) return kChartHeight + 30;
    return 3 * LineHeight(kBodySize);
  }

  // The same for the block at `index`, none past the end; a paragraph kept with the block
  // after it needs all its lines and that block's start.
  double openingHeightAt(std::size_t index) {
    if (index >= blocks_->size()) return 0;
    const Block& block = (*blocks_)[index];
    const auto* paragraph = std::get_if<Paragraph>(&block);
    if (paragraph && paragraph->keepWithNext) {
      return paragraphHeight(*paragraph) + openingHeightAt(index + 1);
    }
    return openingHeight(block);
  }

  const std::vector<std::string>& paragraphLines(const Paragraph& paragraph) {
    const TextLook look = LookOf(paragraph.style);
    const double width = kContentWidth - (paragraph.bullet ? kBulletIndent : 0);
    if (wrapped_) return wrapped_->of(paragraph.text, look.size, look.bold, width, measure_);
    scratchLines_ = WrapText(paragraph.text, look.size, look.bold, width, measure_);
    return scratchLines_;
  }

  double paragraphHeight(const Paragraph& paragraph) {
    return static_cast<double>(paragraphLines(paragraph).size()) *
               LineHeight(LookOf(paragraph.style).size) +
           3;
  }

  // Kept on one page with the start of the block after it.
  void place(const Heading& heading) {
    const bool part = heading.level == HeadingLevel::Part;
    const double size = part                                  ? kMajorSize
                        : heading.level == HeadingLevel::Item ? kHeadingSize
                                                              : kBodySize;
    const double before = part || y_ == bodyTop_ ? 0 : heading.level == HeadingLevel::Item ? 10 : 2;
    const std::vector<std::string> lines =
        WrapText(heading.text, size, true, kContentWidth, measure_);
    const double height = before + static_cast<double>(lines.size()) * LineHeight(size) + 3;
    ensure(height + openingHeightAt(next_));
    if (y_ > bodyTop_) y_ += before;
    for (const std::string& line : lines) {
      textLine(kContentLeft, line, {size, true, kInk});
      y_ += LineHeight(size);
    }
    y_ += part ? 4 : heading.level == HeadingLevel::Item ? 3 : 1;
  }

  void place(const Paragraph& paragraph) {
    const TextLook look = LookOf(paragraph.style);
    const double indent = paragraph.bullet ? kBulletIndent : 0;
    if (paragraph.keepWithNext) ensure(paragraphHeight(paragraph) + openingHeightAt(next_));
    const std::vector<std::string> lines = paragraphLines(paragraph);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      ensure(LineHeight(look.size));
      if (paragraph.bullet && i == 0) textLine(kContentLeft + 2, "•", look);
      textLine(kContentLeft + indent, lines[i], look);
      y_ += LineHeight(look.size);
    }
    y_ += 3;
  }

  // The height a table needs on its first page: all of it when it fits on a page, so a
  // short table is kept whole; else its header and first row.
  double tableStart(const Table& table) {
    const std::vector<double> widths = ColumnWidths(table, measure_);
    double whole = 0, opening = 0;
    if (!table.header.empty()) {
      whole = opening =
          RowHeight(CellLines(table.header, widths, LookOf(RowStyle::Normal, true), measure_));
    }
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      const Row& row = table.rows[i];
      whole += RowHeight(CellLines(row.cells, widths, LookOf(row.style, false), measure_));
      if (i == 0) opening = whole;
    }
    return whole <= kBodyBottom - bodyTop_ ? whole : opening;
  }

  void tableRow(const std::vector<std::vector<std::string>>& lines,
                const std::vector<double>& widths, const std::vector<Align>& align, TextLook look,
                bool header) {
    const double height = RowHeight(lines);
    double width = 0;
    for (const double w : widths) width += w;
    if (header) sketch().rect({kContentLeft, y_}, width, height, kShade, std::nullopt);
    double x = kContentLeft;
    for (std::size_t c = 0; c < widths.size(); ++c) {
      const bool right = align[c] == Align::Right;
      for (std::size_t l = 0; l < lines[c].size(); ++l) {
        sketch().text({right ? x + widths[c] - kCellPadding : x + kCellPadding,
                       y_ + 2 + look.size + static_cast<double>(l) * LineHeight(look.size)},
                      lines[c][l], look.size, right ? plot::Anchor::End : plot::Anchor::Start,
                      look.bold, look.colour);
      }
      x += widths[c];
    }
    y_ += height;
    sketch().line({kContentLeft, y_}, {kContentLeft + width, y_}, header ? 0.8 : 0.4,
                  header ? kGrey : kRuleGrey);
  }

  void place(const Table& table) {
    const std::vector<double> widths = ColumnWidths(table, measure_);
    const TextLook headerLook = LookOf(RowStyle::Normal, true);
    const auto headerLines = CellLines(table.header, widths, headerLook, measure_);
    double width = 0;
    for (const double w : widths) width += w;
    const auto startOnPage = [&] {
      sketch().line({kContentLeft, y_}, {kContentLeft + width, y_}, 0.8, kGrey);
      if (!table.header.empty()) tableRow(headerLines, widths, table.align, headerLook, true);
    };
    ensure(tableStart(table));
    startOnPage();
    for (const Row& row : table.rows) {
      const TextLook look = LookOf(row.style, false);
      const auto lines = CellLines(row.cells, widths, look, measure_);
      if (RowHeight(lines) > room()) {
        newPage();
        startOnPage();
      }
      tableRow(lines, widths, table.align, look, false);
    }
    y_ += 8;
  }

  double captionHeight(const std::string& caption) {
    return static_cast<double>(
               WrapText(caption, kNoteSize, false, kContentWidth, measure_).size()) *
               LineHeight(kNoteSize) +
           6;
  }

  void caption(const std::string& text) {
    y_ += 4;
    for (const std::string& line : WrapText(text, kNoteSize, false, kContentWidth, measure_)) {
      textLine(kContentLeft, line, LookOf(TextStyle::Note));
      y_ += LineHeight(kNoteSize);
    }
    y_ += 6;
  }

  static double besideHeight(const SectionFigure& figure) {
    return 20 + static_cast<double>(figure.beside.size()) * LineHeight(kBodySize);
  }

  // The drawing takes what the list beside it leaves of the width.
  Extent sectionRoom(const SectionFigure& figure) {
    double beside = 0;
    for (const std::string& line : figure.beside) {
      beside = std::max(beside, measure_(line, kBodySize, false));
    }
    return {kContentWidth - beside - kBesideGap, kFigureHeight};
  }

  // The figure's height, found by drawing it aside.
  double sectionHeight(const SectionFigure& figure) {
    std::vector<plot::Primitive> scratch;
    Sketch aside(scratch);
    const Extent drawing =
        DrawSection(aside, figure, {kContentLeft, 0}, sectionRoom(figure), measure_);
    return std::max(drawing.height, besideHeight(figure)) + captionHeight(figure.caption);
  }

  void place(const SectionFigure& figure) {
    ensure(sectionHeight(figure));
    Sketch here = sketch();
    const Extent drawing =
        DrawSection(here, figure, {kContentLeft, y_}, sectionRoom(figure), measure_);
    const double besideX = kContentLeft + std::max(drawing.width, 200.0) + kBesideGap;
    double y = y_ + 20;
    for (const std::string& line : figure.beside) {
      here.text({besideX, y + kBodySize}, line, kBodySize);
      y += LineHeight(kBodySize);
    }
    y_ = std::max(y_ + drawing.height, y);
    caption(figure.caption);
  }

  void place(const StrainFigure& figure) {
    ensure(kStrainHeight + captionHeight(figure.caption));
    Sketch here = sketch();
    y_ +=
        DrawStrains(here, figure, {kContentLeft, y_}, kContentWidth * 0.8, kStrainHeight, measure_);
    caption(figure.caption);
  }

  void place(const ChartFigure& figure) {
    placeChart(plot::LayOut(figure.chart, figure.format, chartBox()), figure.caption);
  }

  void place(const ContourFigure& figure) {
    placeChart(plot::LayOutContour(figure.chart, figure.format, chartBox()), figure.caption);
  }

  static plot::Size chartBox() { return {kChartUnits, kChartUnits * kChartHeight / kContentWidth}; }

  // A chart scaled into the content width and the chart height, centred, then its caption.
  void placeChart(const plot::Drawing& drawing, const std::string& text) {
    ensure(kChartHeight + captionHeight(text));
    const double scale = std::min(kContentWidth / drawing.width, kChartHeight / drawing.height);
    const double width = drawing.width * scale;
    const double height = drawing.height * scale;
    pages_.back().plots.push_back(
        {drawing, kContentLeft + (kContentWidth - width) / 2, y_, width, height});
    y_ += height;
    caption(text);
  }

  const TextWidth& measure_;
  const double bodyTop_;
  WrappedParagraphs* wrapped_;
  std::vector<Page> pages_;
  double y_ = kBodyTop;
  const std::vector<Block>* blocks_ = nullptr;  // the part's
  std::size_t next_ = 0;                        // the index of the block after the one being placed
  std::vector<std::string> scratchLines_;       // a paragraph's lines without `wrapped_`
};

}  // namespace

const std::vector<std::string>& WrappedParagraphs::of(const std::string& text, double size,
                                                      bool bold, double width,
                                                      const TextWidth& measure) {
  // Far more than the distinct paragraphs of a part; past it, forgotten and started again.
  constexpr std::size_t kMostKept = 2000;
  std::string key = text;
  key.push_back('\0');
  key += std::to_string(size) + (bold ? "b" : "r") + std::to_string(width);
  if (const auto found = kept_.find(key); found != kept_.end()) return found->second;
  if (kept_.size() >= kMostKept) kept_.clear();
  return kept_.emplace(std::move(key), WrapText(text, size, bold, width, measure)).first->second;
}

std::vector<Page> LayOutPart(const Part& part, const PageHeader& header, const TextWidth& measure,
                             WrappedParagraphs* wrapped) {
  return Flow(measure, BodyTopUnder(header, measure), wrapped).part(part);
}

void DecoratePage(Page& page, const PageHeader& header, std::size_t number, std::size_t count,
                  const TextWidth& measure) {
  Sketch on(page.drawing.primitives);
  const HeaderLines lines = LinesOf(header, measure);
  for (std::size_t i = 0; i < lines.title.size(); ++i) {
    on.text({kContentLeft, kHeaderTop + kTitleStep * static_cast<double>(i)}, lines.title[i],
            kHeaderTitleSize, plot::Anchor::Start, true);
  }
  on.text({kContentRight, kHeaderTop}, header.program, kHeaderSize, plot::Anchor::End, false,
          kGrey);
  for (std::size_t i = 0; i < lines.author.size(); ++i) {
    on.text({kContentLeft, lines.authorY + kAuthorStep * static_cast<double>(i)}, lines.author[i],
            kHeaderSize, plot::Anchor::Start, false, kGrey);
  }
  on.text({kContentRight, lines.authorY}, header.date, kHeaderSize, plot::Anchor::End, false,
          kGrey);
  on.line({kContentLeft, lines.ruleY}, {kContentRight, lines.ruleY}, 0.6, kGrey);

  on.line({kContentLeft, kA4Height - 38}, {kContentRight, kA4Height - 38}, 0.6, kGrey);
  on.text({kContentLeft, kA4Height - 26}, "Memorial de cálculo – NBR 6118:2014", kHeaderSize,
          plot::Anchor::Start, false, kGrey);
  on.text({kContentRight, kA4Height - 26},
          "página " + std::to_string(number) + " de " + std::to_string(count), kHeaderSize,
          plot::Anchor::End, false, kGrey);
}

std::vector<Page> LayOutPages(const std::vector<Part>& parts, const PageHeader& common,
                              const TextWidth& measure) {
  std::vector<Page> pages;
  std::vector<std::string> titles;
  for (const Part& part : parts) {
    PageHeader header = common;
    header.title = PageTitle(common.title, part.title);
    for (Page& page : LayOutPart(part, header, measure)) {
      pages.push_back(std::move(page));
      titles.push_back(header.title);
    }
  }
  for (std::size_t i = 0; i < pages.size(); ++i) {
    PageHeader header = common;
    header.title = titles[i];
    DecoratePage(pages[i], header, i + 1, pages.size(), measure);
  }
  return pages;
}

}  // namespace memorial
