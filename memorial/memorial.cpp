#include "memorial/memorial.h"

#include "memorial/listing.h"
#include "memorial/pageheader.h"
#include "memorial/sectioncontent.h"
#include "memorial/textlines.h"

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

}  // namespace memorial
