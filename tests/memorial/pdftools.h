#pragma once

#include <optional>
#include <string>
#include <vector>

namespace memorialtest {

// poppler-utils (pdftotext, pdfinfo) read back what a PDF says; the tests that need them
// skip, saying so, where they are not installed.
bool HavePdfTools();
inline constexpr const char* kNoPdfTools =
    "pdftotext and pdfinfo are missing: install the Debian package poppler-utils";

// The text of the pages, laid out as on the page, one string per page; nullopt when
// the tool fails.
std::optional<std::vector<std::string>> PdfPages(const std::string& path);

// pdfinfo's "Name: value" lines.
std::optional<std::string> PdfInfo(const std::string& path);

// Writes bytes to a file, for the tools to read.
void WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace memorialtest
