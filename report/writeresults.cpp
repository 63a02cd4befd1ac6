/*
 * Writes the results file. ResultsLines pairs each of twelve labels with a value from the last
 * calculation, or with nothing before any, then adds three empty lines. WriteResults ends every
 * line with CRLF, encodes the text in the system's 8-bit encoding and passes the bytes to
 * SaveBytes, which replaces the file whole. The default path is relative, so it resolves against
 * the working directory.
 */
#include "report/writeresults.h"

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <array>
#include <filesystem>
#include <string_view>

#include "calc/fields.h"
#include "calc/formatsignificant.h"
#include "report/savefile.h"

namespace modPrint {
namespace {

using modRun::Field;

// Being constexpr lets kLabels be built at compile time from the field table's labels.
constexpr std::string_view LabelOf(Field field) { return modRun::InfoOf(field).label; }

// The window's labels for what it shows, and the derived section quantities.
constexpr std::array<std::string_view, 12> kLabels = {
    LabelOf(Field::fcdMPa),
    LabelOf(Field::fydMPa),
    LabelOf(Field::b),
    LabelOf(Field::d),
    LabelOf(Field::dl),
    LabelOf(Field::As1),
    LabelOf(Field::Nd),
    "h(cm)",
    "Ac(cm²)",
    "As(cm²)",
    modRun::kLabelRo,
    modRun::kLabelMRdx,
};

constexpr int kEmptyLines = 3;

// Index i here must match kLabels[i]. Ten numbers of the solution's section state go through
// FormatSignificant, while Ro and MRdx are placed as the results hold them, without that
// formatting.
std::array<std::string, 12> ValuesOf(const modRun::Results& results,
                                     const modRun::NumberFormat& format) {
  const modRun::SectionState& s = results.solution.state;
  const auto text = [&format](float value) { return modRun::FormatSignificant(value, format); };
  return {text(s.fcdMPa), text(s.fydMPa), text(s.b),  text(s.d),  text(s.dl), text(s.As1),
          text(s.Nd),     text(s.h),      text(s.Ac), text(s.As), results.Ro, results.MRdx};
}

// The file in the system's 8-bit encoding: UTF-8 on Linux and macOS (Qt's local 8-bit
// encoding there), the ANSI code page on Windows, where a character it lacks (ρ in
// Windows-1252) is written as '?'.
QByteArray Encoded(const std::vector<std::string>& lines) {
  // Every line, the empty ones too, gets CRLF, so the fifteen lines end in fifteen CRLF pairs.
  QString text;
  for (const std::string& line : lines)
    text += QString::fromStdString(line) + QStringLiteral("\r\n");
  QStringEncoder encoder(QStringConverter::System);
  return encoder.encode(text);
}

}  // namespace

std::string DefaultResultsPath() {
  return (std::filesystem::path("D") / "ZEMPRA" / "ZEMPRA.TXT").string();
}

std::vector<std::string> ResultsLines(const std::optional<modRun::Results>& last,
                                      const modRun::NumberFormat& format) {
  std::vector<std::string> lines;
  std::array<std::string, 12> values;
  // Without a last result the twelve values stay empty strings and each line reads like "h(cm)=".
  if (last) values = ValuesOf(*last, format);
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    lines.push_back(std::string(kLabels[i]) + "=" + values[i]);
  }
  lines.insert(lines.end(), kEmptyLines, std::string());
  return lines;
}

std::optional<std::string> WriteResults(const std::optional<modRun::Results>& last,
                                        const modRun::NumberFormat& format,
                                        const std::string& path) {
  const QByteArray bytes = Encoded(ResultsLines(last, format));
  return SaveBytes(path,
                   std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace modPrint
