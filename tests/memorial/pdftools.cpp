/*
 * Runs poppler's pdftotext and pdfinfo as child processes and hands back their standard output, so
 * tests can read what a written PDF says. Every tool call goes through Run, which yields nullopt
 * on a timeout, a crash or a nonzero exit code. PdfPages then splits the text into pages, and
 * WriteBytes must put the PDF on disk first, since the tools read a path.
 */
#include "tests/memorial/pdftools.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <fstream>

namespace memorialtest {
namespace {

// Waits at most 60000 ms; a program that cannot start also fails the wait, giving nullopt.
std::optional<std::string> Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    return std::nullopt;
  }
  return process.readAllStandardOutput().toStdString();
}

}  // namespace

bool HavePdfTools() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

std::optional<std::vector<std::string>> PdfPages(const std::string& path) {
  const auto text = Run(QStringLiteral("pdftotext"),
                        {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                         QString::fromStdString(path), QStringLiteral("-")});
  if (!text) return std::nullopt;
  // pdftotext ends every page with a form feed.
  std::vector<std::string> pages{""};
  // Starts with one page so the first characters have a string; "a\fb\f" gives {"a", "b", ""}.
  for (const char c : *text) {
    if (c == '\f') {
      pages.emplace_back();
    } else {
      pages.back() += c;
    }
  }
  // Drops the empty page after the last form feed; empty output gives no pages at all.
  if (pages.back().empty()) pages.pop_back();
  return pages;
}

std::optional<std::string> PdfInfo(const std::string& path) {
  return Run(QStringLiteral("pdfinfo"), {QString::fromStdString(path)});
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  // Binary mode keeps the PDF's bytes unchanged by newline translation.
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace memorialtest
