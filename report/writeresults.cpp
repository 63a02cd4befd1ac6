#include "report/writeresults.h"

#include <QByteArray>
#include <QDir>
#include <QSaveFile>
#include <QString>
#include <QStringEncoder>
#include <array>
#include <filesystem>
#include <string_view>

#include "calc/formatsignificant.h"

namespace modPrint {
namespace {

constexpr std::array<std::string_view, 12> kLabels = {
    "fcd(MPa)", "fyd(MPa)", "b(cm)",   "d(cm)",   "d'(cm)", "As1(cm²)",
    "Nd(kN)",   "h(cm)",    "Ac(cm²)", "As(cm²)", "ρ(%)",   "MRdx(kN.cm)",
};

constexpr int kEmptyLines = 3;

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
  QString text;
  for (const std::string& line : lines)
    text += QString::fromStdString(line) + QStringLiteral("\r\n");
  QStringEncoder encoder(QStringConverter::System);
  return encoder.encode(text);
}

std::string FailureMessage(const QString& path, const QString& reason) {
  return QStringLiteral("Não foi possível escrever o arquivo %1: %2")
      .arg(QDir::toNativeSeparators(path), reason)
      .toStdString();
}

}  // namespace

std::string DefaultResultsPath() {
  return (std::filesystem::path("D") / "ZEMPRA" / "ZEMPRA.TXT").string();
}

std::vector<std::string> ResultsLines(const std::optional<modRun::Results>& last,
                                      const modRun::NumberFormat& format) {
  std::vector<std::string> lines;
  std::array<std::string, 12> values;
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
  const QString fileName = QString::fromStdString(path);
  const QByteArray bytes = Encoded(ResultsLines(last, format));
  // QSaveFile writes a temporary file beside the target and renames it over the
  // target only on commit(), so a failure leaves any earlier file as it was. Its
  // direct-write fallback stays off: it would truncate the earlier file first.
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return FailureMessage(fileName, file.errorString());
  if (file.write(bytes) != bytes.size()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return FailureMessage(fileName, reason);
  }
  if (!file.commit()) return FailureMessage(fileName, file.errorString());
  return std::nullopt;
}

}  // namespace modPrint
