#include "memorial/memorial.h"

#include <QBuffer>
#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QPdfWriter>
#include <QString>

#include "memorial/listing.h"
#include "memorial/pageheader.h"
#include "memorial/pagelayout.h"
#include "memorial/pdfpages.h"
#include "memorial/plotfont.h"
#include "memorial/sectioncontent.h"
#include "memorial/textlines.h"
#include "report/savefile.h"

namespace memorial {
namespace {

// The listing first when there are several sections, then each section's part.
std::vector<Part> PartsOf(const std::vector<MemorialSection>& sections,
                          const MemorialHeader& header) {
  std::vector<Part> parts;
  if (sections.size() > 1) parts.push_back(ListingPart(sections, header));
  for (std::size_t i = 0; i < sections.size(); ++i) {
    parts.push_back(SectionPart(sections[i], header, i, sections.size()));
  }
  return parts;
}

std::string DocumentTitle(const std::vector<Part>& parts) {
  return parts.empty() ? std::string() : parts.front().title;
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

MemberData DataOf(const nbr::MemberColumnInput& input) { return {input.x, input.y, input.method}; }

}  // namespace

MemorialSection MemberSection(
    std::string title, const nbr::MemberColumnInput& input,
    const std::variant<nbr::MemberCheckResult, nbr::MemberRefusals>& check) {
  SectionResult result = nbr::Refusal{};
  if (const auto* answer = std::get_if<nbr::MemberCheckResult>(&check)) {
    result = *answer;
  } else {
    result = FromRefusal(std::get<nbr::MemberRefusals>(check));
  }
  return {std::move(title), input.column, std::move(result), DataOf(input)};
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
  return {std::move(title), input.column, std::move(result), DataOf(input)};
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
  const std::vector<Part> parts = PartsOf(sections, header);
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    SetUpA4(writer, DocumentTitle(parts), header.program);
    // Measured on the writer itself, so the layout's widths are the painted ones.
    const std::vector<Page> pages =
        LayOutPages(parts, PageHeaderOf({}, header), TextWidthOn(&writer));
    PaintPages(writer, pages);
  }
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::optional<std::string> WriteMemorial(const std::string& path,
                                         const std::vector<MemorialSection>& sections,
                                         const MemorialHeader& header) {
  if (sections.empty()) {
    return "Não foi possível escrever o arquivo " +
           QDir::toNativeSeparators(QString::fromStdString(path)).toStdString() +
           ": não há seção para o memorial";
  }
  return modPrint::SaveBytes(path, MemorialPdf(sections, header));
}

MemorialHeader TodaysHeader(std::string title, std::string author, modRun::NumberFormat format) {
  return {std::move(title), std::move(author), QDate::currentDate(), "talpex24 " TALPEX24_VERSION,
          std::move(format)};
}

}  // namespace memorial
