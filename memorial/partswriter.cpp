#include "memorial/partswriter.h"

#include <QPainter>
#include <QPdfWriter>
#include <sstream>

#include "memorial/pageheader.h"
#include "memorial/pagelayout.h"
#include "memorial/pdfpages.h"
#include "memorial/plotfont.h"
#include "memorial/streamdevice.h"
#include "memorial/textlines.h"
#include "report/savefile.h"

namespace memorial {
namespace {

// The PDF into `device`. Every part is laid out twice, first to count the pages ("página
// N de M").
void WritePdf(StreamDevice& device, const PartSource& parts, const MemorialHeader& header) {
  QPdfWriter writer(&device);
  SetUpA4(writer, parts.at(0).title, header.program);
  // Measured on the writer itself, so the layout's widths are the painted ones.
  const TextWidth measure = TextWidthOn(&writer);
  const auto headerOf = [&header](const Part& part) { return PageHeaderOf(part.title, header); };
  WrappedParagraphs wrapped;
  std::size_t total = 0;
  for (std::size_t i = 0; i < parts.count; ++i) {
    const Part part = parts.at(i);
    total += LayOutPart(part, headerOf(part), measure, &wrapped).size();
  }
  QPainter painter(&writer);
  std::size_t number = 0;
  // A file that stopped taking bytes (a full disk) fails whatever follows: stop there.
  for (std::size_t i = 0; i < parts.count && !device.failed(); ++i) {
    const Part part = parts.at(i);
    const PageHeader page = headerOf(part);
    for (Page& laid : LayOutPart(part, page, measure, &wrapped)) {
      ++number;
      DecoratePage(laid, page, number, total, measure);
      PaintPage(painter, writer, laid, number == 1);
    }
  }
  painter.end();
}

}  // namespace

std::optional<std::string> WriteParts(const std::string& path, const PartSource& parts,
                                      const MemorialHeader& header) {
  modPrint::SaveFile file(path);
  if (auto problem = file.open()) return problem;
  {
    StreamDevice device(file.stream());
    WritePdf(device, parts, header);
  }
  return file.commit();
}

std::string PartsPdf(const PartSource& parts, const MemorialHeader& header) {
  std::ostringstream bytes;
  {
    StreamDevice device(bytes);
    WritePdf(device, parts, header);
  }
  return bytes.str();
}

std::vector<std::string> PartsLines(const PartSource& parts, const MemorialHeader& header) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < parts.count; ++i) {
    const Part part = parts.at(i);
    for (std::string& line : PageHeaderLines(PageHeaderOf(part.title, header))) {
      lines.push_back(std::move(line));
    }
    for (std::string& line : PartLines(part)) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace memorial
