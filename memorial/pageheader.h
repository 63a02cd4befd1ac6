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

PageHeader PageHeaderOf(const std::string& partTitle, const MemorialHeader& header);

// The header's texts in reading order, the empty ones left out.
std::vector<std::string> PageHeaderLines(const PageHeader& header);

}  // namespace memorial
