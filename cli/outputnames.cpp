/*
 * Checks the file names a command will write before it writes any. An output option that names the
 * table or the column file is a refusal, while a --pdf or --dxf name with another ending only gets
 * a warning on err. OutputOver scans kFileOutputs in order, so the message names the first of pdf,
 * csv, svg, dxf that collides.
 */
#include "cli/outputnames.h"

#include <algorithm>
#include <utility>

#include "cli/sectiondxf.h"

namespace cli {

namespace {

// The first output option that names `input`, and the file it names.
std::optional<std::pair<std::string, std::string>> OutputOver(const ParsedOptions& options,
                                                              const std::string& input) {
  for (const std::string_view option : kFileOutputs) {
    const auto path = options.value(std::string(option));
    // Whether two paths are the same file is left to WritesOverInput, so whatever it counts as a
    // match counts here.
    if (path && WritesOverInput(*path, input)) return std::pair{std::string(option), *path};
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> OutputOverInput(const ParsedOptions& options, const std::string& input) {
  const auto over = OutputOver(options, input);
  if (!over) return std::nullopt;
  return "--" + over->first + " \"" + over->second +
         "\" é o próprio arquivo da tabela; escolha outro nome para não apagá-la";
}

std::optional<std::string> OutputOverColumnFile(const ParsedOptions& options,
                                                const std::string& column) {
  const auto over = OutputOver(options, column);
  if (!over) return std::nullopt;
  return "--" + over->first + " \"" + over->second +
         "\" é o próprio arquivo do pilar; escolha outro nome para não apagá-lo";
}

std::optional<std::string> PdfNameWarning(const std::string& path) {
  // Only the last four characters are compared, so a shorter name can never match ".pdf". The
  // lowercasing covers ASCII only, so "NOTE.PDF" passes and accented letters stay untouched.
  std::string end = path.size() >= 4 ? path.substr(path.size() - 4) : path;
  std::transform(end.begin(), end.end(), end.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  if (end == ".pdf") return std::nullopt;
  return "aviso: o memorial vai para \"" + path + "\", um nome que não termina em .pdf";
}

std::optional<std::string> CheckOutputNames(const ParsedOptions& options,
                                            const std::optional<std::string>& input,
                                            std::ostream& err) {
  // Without an input there is nothing to overwrite, so only the name warnings run.
  if (input) {
    if (auto problem = OutputOverInput(options, *input)) return problem;
  }
  // The warnings never stop the command; nullopt is still returned after they are written.
  if (const auto pdf = options.value("pdf")) {
    if (const auto warning = PdfNameWarning(*pdf)) err << *warning << '\n';
  }
  if (const auto dxf = options.value("dxf")) {
    if (const auto warning = DxfNameWarning(*dxf)) err << *warning << '\n';
  }
  return std::nullopt;
}

}  // namespace cli
