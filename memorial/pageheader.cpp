#include "memorial/pageheader.h"

namespace memorial {

std::string PageTitle(const std::string& documentTitle, const std::string& partTitle) {
  if (partTitle.empty()) return documentTitle;
  // A part already named after the document ("Edifício A – P7") says it once.
  if (documentTitle.empty() || documentTitle == kDefaultTitle ||
      partTitle.rfind(documentTitle, 0) == 0) {
    return partTitle;
  }
  return documentTitle + " – " + partTitle;
}

PageHeader PageHeaderOf(const std::string& partTitle, const MemorialHeader& header) {
  PageHeader page;
  page.title = PageTitle(header.title, partTitle);
  if (!header.author.empty()) page.author = "Responsável: " + header.author;
  // The Brazilian order, whatever the number format: the texts are in Portuguese.
  if (header.date.isValid())
    page.date = header.date.toString(QStringLiteral("dd/MM/yyyy")).toStdString();
  page.program = header.program;
  return page;
}

std::vector<std::string> PageHeaderLines(const PageHeader& header) {
  std::vector<std::string> lines;
  for (const std::string* text : {&header.title, &header.program, &header.author, &header.date}) {
    if (!text->empty()) lines.push_back(*text);
  }
  return lines;
}

}  // namespace memorial
