#pragma once

#include <string>
#include <vector>

#include "memorial/memorial.h"

namespace memorial {

// What the top of every page of a part says.
struct PageHeader {
  std::string title;
  std::string author;   // "Responsável: …", or empty
  std::string date;     // "13/12/2026", or empty
  std::string program;  // "talpex24 1.0.0"
};

// The title a page of a part shows: the document's and the part's, "Edifício Aurora –
// Pilar P1", or the one of them there is; the default document title is left out
// beside a part's own, which the footer's "Memorial de cálculo" already says.
std::string PageTitle(const std::string& documentTitle, const std::string& partTitle);

// Every page of a part names the document (its --title) and the part, and the engineer.
PageHeader PageHeaderOf(const std::string& partTitle, const MemorialHeader& header);

// The header's texts in reading order, the empty ones left out.
std::vector<std::string> PageHeaderLines(const PageHeader& header);

}  // namespace memorial
