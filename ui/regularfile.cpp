/*
 * Uses stat to tell what a path names, and filters a stored recent-file list down to entries a
 * menu can show.
 */
#include "ui/regularfile.h"

#include <sys/stat.h>

#include <QDir>

namespace ui {
namespace {

std::string Quoted(const std::string& text) { return "\u201c" + text + "\u201d"; }

// The first test that matches wins; stat follows symbolic links, so a link to a FIFO reports the
// FIFO.
std::optional<std::string> KindProblem(const struct stat& status) {
  if (S_ISREG(status.st_mode)) return std::nullopt;
  if (S_ISDIR(status.st_mode)) return "é uma pasta";
  if (S_ISFIFO(status.st_mode)) return "é um FIFO, não um arquivo comum";
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
    return "é um dispositivo, não um arquivo comum";
  }
  if (S_ISSOCK(status.st_mode)) return "é um soquete, não um arquivo comum";
  return "não é um arquivo comum";
}

}  // namespace

std::optional<std::string> NotRegularFile(const std::string& path) {
  struct stat status {};
  // A failing stat, such as for a name that does not exist yet, counts as no problem.
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  if (auto kind = KindProblem(status)) return Quoted(path) + " " + *kind;
  return std::nullopt;
}

QStringList KeptRecentFiles(const QStringList& stored, int most) {
  QStringList kept;
  for (const QString& path : stored) {
    if (kept.size() == most) break;
    // Duplicates are found by exact string match, so the first occurrence keeps its place; a
    // missing file passes NotRegularFile and is kept.
    if (path.isEmpty() || QDir::isRelativePath(path) || kept.contains(path)) continue;
    if (NotRegularFile(path.toStdString())) continue;
    kept.push_back(path);
  }
  return kept;
}

}  // namespace ui
