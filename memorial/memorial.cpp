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

// The listing first when there are several sections (or a table's), then each
// section's part; a row that could not be read is in the listing only.
std::vector<Part> PartsOf(const std::vector<MemorialSection>& sections,
                          const MemorialHeader& header) {
  std::vector<Part> parts;
  if (sections.size() > 1 || header.listing) parts.push_back(ListingPart(sections, header));
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (std::holds_alternative<UnreadRow>(sections[i].result)) continue;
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
