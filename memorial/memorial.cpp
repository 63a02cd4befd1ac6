#include "memorial/memorial.h"

#include <QDate>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <sstream>

#include "memorial/listing.h"
#include "memorial/pageheader.h"
#include "memorial/pagelayout.h"
#include "memorial/pdfpages.h"
#include "memorial/plotfont.h"
#include "memorial/sectioncontent.h"
#include "memorial/streamdevice.h"
#include "memorial/textlines.h"
#include "report/savefile.h"

namespace memorial {
namespace {

// The listing first when there are several sections (or a table's), then each
// section's part; a row that could not be read is in the listing only.
std::vector<std::size_t> DrawnSections(const std::vector<MemorialSection>& sections) {
  std::vector<std::size_t> drawn;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (!std::holds_alternative<UnreadRow>(sections[i].result)) drawn.push_back(i);
  }
  return drawn;
}

bool WithListing(const std::vector<MemorialSection>& sections, const MemorialHeader& header) {
  return sections.size() > 1 || header.listing;
}

// The parts of a memorial in order, each made when asked for: the listing, then a part
// per drawn section. The drawn sections are found once, so asking for every part takes
// time in proportion to the sections.
class Parts {
 public:
  Parts(const std::vector<MemorialSection>& sections, const MemorialHeader& header)
      : sections_(sections),
        header_(header),
        drawn_(DrawnSections(sections)),
        listing_(WithListing(sections, header)) {}

  std::size_t count() const { return drawn_.size() + (listing_ ? 1 : 0); }

  Part at(std::size_t index) const {
    if (listing_) {
      if (index == 0) return ListingPart(sections_, header_);
      --index;
    }
    const std::size_t at = drawn_[index];
    return SectionPart(sections_[at], header_, at, sections_.size());
  }

 private:
  const std::vector<MemorialSection>& sections_;
  const MemorialHeader& header_;
  std::vector<std::size_t> drawn_;
  bool listing_ = false;
};

std::vector<Part> PartsOf(const std::vector<MemorialSection>& sections,
                          const MemorialHeader& header) {
  const Parts made(sections, header);
  std::vector<Part> parts;
  for (std::size_t i = 0; i < made.count(); ++i) parts.push_back(made.at(i));
  return parts;
}

// The PDF into `device`, one part at a time: each part is made, laid out, painted and let
// go before the next, so memory holds one part's pages whatever the number of sections.
// Every part is laid out twice, first to count the pages ("página N de M").
void WritePdf(StreamDevice& device, const std::vector<MemorialSection>& sections,
              const MemorialHeader& header) {
  const Parts parts(sections, header);
  QPdfWriter writer(&device);
  SetUpA4(writer, parts.at(0).title, header.program);
  // Measured on the writer itself, so the layout's widths are the painted ones.
  const TextWidth measure = TextWidthOn(&writer);
  const auto headerOf = [&header](const Part& part) { return PageHeaderOf(part.title, header); };
  WrappedParagraphs wrapped;
  std::size_t total = 0;
  for (std::size_t i = 0; i < parts.count(); ++i) {
    const Part part = parts.at(i);
    total += LayOutPart(part, headerOf(part), measure, &wrapped).size();
  }
  QPainter painter(&writer);
  std::size_t number = 0;
  // A file that stopped taking bytes (a full disk) fails whatever follows: stop there.
  for (std::size_t i = 0; i < parts.count() && !device.failed(); ++i) {
    const Part part = parts.at(i);
    const PageHeader page = headerOf(part);
    for (Page& laid : LayOutPart(part, page, measure, &wrapped)) {
      ++number;
      DecoratePage(laid, page, number, total, measure);
      PaintPage(painter, writer, laid, number == 1);
    }
  }
  painter.end();
}

}  // namespace

SectionResult ResultOf(const std::variant<nbr::CheckResult, nbr::Refusal>& check) {
  if (const auto* result = std::get_if<nbr::CheckResult>(&check)) return *result;
  return std::get<nbr::Refusal>(check);
}

SectionResult ResultOf(const std::variant<nbr::DesignResult, nbr::Refusal>& design) {
  if (const auto* result = std::get_if<nbr::DesignResult>(&design)) return *result;
  return std::get<nbr::Refusal>(design);
}

namespace {

SectionResult FromRefusal(const nbr::MemberRefusals& refusal) {
  if (const auto* section = std::get_if<nbr::Refusal>(&refusal)) return *section;
  return std::get<nbr::MemberRefusal>(refusal);
}

}  // namespace

MemberData MemberDataOf(const nbr::MemberColumnInput& input) {
  return {input.x, input.y, input.method};
}

MemorialSection MemberSection(
    std::string title, const nbr::MemberColumnInput& input,
    const std::variant<nbr::MemberCheckResult, nbr::MemberRefusals>& check) {
  SectionResult result = nbr::Refusal{};
  if (const auto* answer = std::get_if<nbr::MemberCheckResult>(&check)) {
    result = *answer;
  } else {
    result = FromRefusal(std::get<nbr::MemberRefusals>(check));
  }
  return {std::move(title), input.column, std::move(result), MemberDataOf(input)};
}

MemorialSection MemberSection(
    std::string title, const nbr::MemberColumnInput& input,
    const std::variant<nbr::MemberDesignResult, nbr::MemberRefusals>& design) {
  SectionResult result = nbr::Refusal{};
  if (const auto* answer = std::get_if<nbr::MemberDesignResult>(&design)) {
    result = *answer;
  } else {
    result = FromRefusal(std::get<nbr::MemberRefusals>(design));
  }
  return {std::move(title), input.column, std::move(result), MemberDataOf(input)};
}

std::vector<std::string> MemorialLines(const std::vector<MemorialSection>& sections,
                                       const MemorialHeader& header) {
  std::vector<std::string> lines;
  for (const Part& part : PartsOf(sections, header)) {
    for (std::string& line : PageHeaderLines(PageHeaderOf(part.title, header))) {
      lines.push_back(std::move(line));
    }
    for (std::string& line : PartLines(part)) lines.push_back(std::move(line));
  }
  return lines;
}

std::string MemorialPdf(const std::vector<MemorialSection>& sections,
                        const MemorialHeader& header) {
  std::ostringstream bytes;
  {
    StreamDevice device(bytes);
    WritePdf(device, sections, header);
  }
  return bytes.str();
}

std::optional<std::string> WriteMemorial(const std::string& path,
                                         const std::vector<MemorialSection>& sections,
                                         const MemorialHeader& header) {
  if (sections.empty()) {
    return "Não foi possível escrever o arquivo " +
           QDir::toNativeSeparators(QString::fromStdString(path)).toStdString() +
           ": não há seção para o memorial";
  }
  modPrint::SaveFile file(path);
  if (auto problem = file.open()) return problem;
  {
    StreamDevice device(file.stream());
    WritePdf(device, sections, header);
  }
  return file.commit();
}

MemorialHeader TodaysHeader(std::string title, std::string author, modRun::NumberFormat format) {
  return {std::move(title), std::move(author), QDate::currentDate(), "talpex24 " TALPEX24_VERSION,
          std::move(format)};
}

}  // namespace memorial
