#include "memorial/memorial.h"

#include <QDate>
#include <QDir>
#include <QString>

#include "memorial/listing.h"
#include "memorial/partswriter.h"
#include "memorial/sectioncontent.h"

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

// The memorial's parts as a writer takes them, made when asked for.
PartSource SourceOf(const Parts& parts) {
  return {parts.count(), [&parts](std::size_t i) { return parts.at(i); }};
}

}  // namespace

MemberData MemberDataOf(const nbr::MemberColumnInput& input) {
  return {input.x, input.y, input.method};
}

MemorialSection MemberSection(std::string title, const nbr::MemberColumnInput& input,
                              nbr::ColumnAnswer answer) {
  return {std::move(title), input.column, std::move(answer), MemberDataOf(input)};
}

std::vector<std::string> MemorialLines(const std::vector<MemorialSection>& sections,
                                       const MemorialHeader& header) {
  const Parts parts(sections, header);
  return PartsLines(SourceOf(parts), header);
}

std::string MemorialPdf(const std::vector<MemorialSection>& sections,
                        const MemorialHeader& header) {
  const Parts parts(sections, header);
  return PartsPdf(SourceOf(parts), header);
}

std::optional<std::string> WriteMemorial(const std::string& path,
                                         const std::vector<MemorialSection>& sections,
                                         const MemorialHeader& header) {
  if (sections.empty()) {
    return "Não foi possível escrever o arquivo " +
           QDir::toNativeSeparators(QString::fromStdString(path)).toStdString() +
           ": não há seção para o memorial";
  }
  const Parts parts(sections, header);
  return WriteParts(path, SourceOf(parts), header);
}

MemorialHeader TodaysHeader(std::string title, std::string author, modRun::NumberFormat format) {
  return {std::move(title), std::move(author), QDate::currentDate(), "talpex24 " TALPEX24_VERSION,
          std::move(format)};
}

}  // namespace memorial
