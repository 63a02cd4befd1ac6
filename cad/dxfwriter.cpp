/*
 * Writes a Drawing as DXF R12 text through dxflib. DxfOf writes the sections in a fixed order: the
 * header with the extents from BoundsOf, then tables declaring the linetype, layer 0 and each
 * kLayers entry, the text style and the ACAD appid, then an empty blocks section, and finally one
 * entity for each finite primitive. Because dxflib writes only to a path, a Temporary file holds
 * the output; it is read back into a string and removed when the Temporary goes out of scope.
 */
#include "cad/dxfwriter.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <sstream>
#include <type_traits>
#include <variant>

#include "cad/bounds.h"
#include "cad/dxftext.h"
#include "cad/layers.h"

namespace cad {
namespace {

constexpr const char* kStyle = "STANDARD";
// The DXF colour number for BYLAYER, so entities take their layer's colour.
constexpr int kByLayer = 256;
constexpr int kCentimetres = 5;  // $INSUNITS

// Entities take both colour and linetype from their layer, so the colour given in the layer table
// decides how they show.
DL_Attributes On(Layer layer) {
  return DL_Attributes(std::string(LayerName(layer)), kByLayer, -1, "BYLAYER", 1.0);
}

// DXF horizontal text justification codes (group 72); the final return covers a value outside the
// enum.
int Horizontal(HAlign a) {
  switch (a) {
    case HAlign::Left:
      return 0;
    case HAlign::Centre:
      return 1;
    case HAlign::Right:
      return 2;
  }
  return 0;
}

// DXF vertical text justification codes (group 73).
int Vertical(VAlign a) {
  switch (a) {
    case VAlign::Baseline:
      return 0;
    case VAlign::Bottom:
      return 1;
    case VAlign::Middle:
      return 2;
    case VAlign::Top:
      return 3;
  }
  return 0;
}

// Called after writeHeader and before DxfOf's sectionEnd, so these variables join the header
// section; a drawing with no box gets no extents.
void HeaderVariables(const DL_WriterA& w, const Drawing& drawing) {
  w.dxfString(9, "$DWGCODEPAGE");
  w.dxfString(3, "ANSI_1252");
  w.dxfString(9, "$INSUNITS");
  w.dxfInt(70, kCentimetres);
  w.dxfString(9, "$MEASUREMENT");
  w.dxfInt(70, 1);  // metric
  if (const auto box = BoundsOf(drawing)) {
    w.dxfString(9, "$EXTMIN");
    w.dxfReal(10, box->min.x);
    w.dxfReal(20, box->min.y);
    w.dxfReal(30, 0);
    w.dxfString(9, "$EXTMAX");
    w.dxfReal(10, box->max.x);
    w.dxfReal(20, box->max.y);
    w.dxfReal(30, 0);
  }
}

void Tables(DL_Dxf& dxf, DL_WriterA& w) {
  w.sectionTables();
  dxf.writeVPort(w);
  w.tableLinetypes(1);
  dxf.writeLinetype(w, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  w.tableEnd();
  // The count includes layer 0, which is written before the detail's own layers.
  w.tableLayers(1 + static_cast<int>(std::size(kLayers)));
  dxf.writeLayer(w, DL_LayerData("0", 0), DL_Attributes("", 7, -1, "CONTINUOUS", 1.0));
  for (const Layer layer : kLayers) {
    dxf.writeLayer(w, DL_LayerData(std::string(LayerName(layer)), 0),
                   DL_Attributes("", LayerColour(layer), -1, "CONTINUOUS", 1.0));
  }
  w.tableEnd();
  w.tableStyle(1);
  // Text primitives refer to this style by kStyle.
  dxf.writeStyle(w, DL_StyleData(kStyle, 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
  w.tableEnd();
  dxf.writeView(w);
  dxf.writeUcs(w);
  w.tableAppid(1);
  dxf.writeAppid(w, "ACAD");
  w.tableEnd();
  w.sectionEnd();
}

bool Finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A number that is not finite would be written as "nan" or "inf", which no CAD program
// reads: such a primitive is left out.
bool Finite(const Primitive& primitive) {
  return std::visit(
      [](const auto& p) {
        using T = std::decay_t<decltype(p)>;
        if constexpr (std::is_same_v<T, Line>) {
          return Finite(p.from) && Finite(p.to);
        } else if constexpr (std::is_same_v<T, Polyline>) {
          return std::all_of(p.points.begin(), p.points.end(), [](Point q) { return Finite(q); });
        } else if constexpr (std::is_same_v<T, Circle>) {
          return Finite(p.centre) && std::isfinite(p.radius);
        } else {
          return Finite(p.at) && std::isfinite(p.height) && std::isfinite(p.angle);
        }
      },
      primitive);
}

void Entity(DL_Dxf& dxf, DL_WriterA& w, const Primitive& primitive) {
  // A primitive that fails Finite is dropped without notice; the rest of the drawing is still
  // written.
  if (!Finite(primitive)) return;
  std::visit(
      [&](const auto& p) {
        using T = std::decay_t<decltype(p)>;
        if constexpr (std::is_same_v<T, Line>) {
          dxf.writeLine(w, DL_LineData(p.from.x, p.from.y, 0, p.to.x, p.to.y, 0), On(p.layer));
        } else if constexpr (std::is_same_v<T, Polyline>) {
          // Polylines with fewer than two points are dropped.
          if (p.points.size() < 2) return;
          dxf.writePolyline(
              w, DL_PolylineData(static_cast<int>(p.points.size()), 0, 0, p.closed ? 1 : 0),
              On(p.layer));
          for (const Point& q : p.points) dxf.writeVertex(w, DL_VertexData(q.x, q.y, 0, 0));
          dxf.writePolylineEnd(w);
        } else if constexpr (std::is_same_v<T, Circle>) {
          dxf.writeCircle(w, DL_CircleData(p.centre.x, p.centre.y, 0, p.radius), On(p.layer));
        } else {
          // Drawing angles are in degrees and are converted to radians for DL_TextData; the
          // alignment point is passed as both the first and the second point.
          const double radians = p.angle * std::numbers::pi / 180;
          dxf.writeText(w,
                        DL_TextData(p.at.x, p.at.y, 0, p.at.x, p.at.y, 0, p.height, 1.0, 0,
                                    Horizontal(p.halign), Vertical(p.valign), DxfText(p.text),
                                    kStyle, radians),
                        On(p.layer));
        }
      },
      primitive);
}

// dxflib writes to a named file only: a private temporary one, read back and removed.
class Temporary {
 public:
  // mkstemp creates the file and replaces the XXXXXX in place, hence pattern.data(). The
  // descriptor is closed at once because dxflib opens the path itself. On failure path_ stays
  // empty, and DxfOf then returns none.
  Temporary() {
    std::error_code ignored;
    std::string pattern =
        (std::filesystem::temp_directory_path(ignored) / "talpex24-dxf-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd >= 0) {
      close(fd);
      path_ = pattern;
    }
  }
  ~Temporary() {
    // Runs on every return from DxfOf, the failure paths included.
    if (!path_.empty()) std::remove(path_.c_str());
  }
  // Not copyable, so no second object can remove the same file.
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

std::optional<std::string> DxfOf(const Drawing& drawing) {
  const Temporary file;
  if (file.path().empty()) return std::nullopt;
  {
    DL_Dxf dxf;
    // AC1009 selects R12; a null writer means the file could not be opened.
    const std::unique_ptr<DL_WriterA> w(dxf.out(file.path().c_str(), DL_Codes::AC1009));
    if (!w) return std::nullopt;
    dxf.writeHeader(*w);
    HeaderVariables(*w, drawing);
    // Closes the header section that writeHeader began and HeaderVariables extended.
    w->sectionEnd();
    Tables(dxf, *w);
    w->sectionBlocks();
    w->sectionEnd();
    w->sectionEntities();
    for (const Primitive& primitive : drawing.primitives) Entity(dxf, *w, primitive);
    w->sectionEnd();
    w->dxfEOF();
    w->close();
  }
  std::ifstream in(file.path(), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string text = bytes.str();
  // dxflib reports no failed write; a file cut short (a full disk) lacks its end.
  constexpr std::string_view kEnd = "EOF\n";
  // !in catches a failed read; the check for a trailing "EOF\n" catches a write that was cut
  // short.
  if (!in || text.size() < kEnd.size() ||
      text.compare(text.size() - kEnd.size(), kEnd.size(), kEnd) != 0) {
    return std::nullopt;
  }
  return text;
}

}  // namespace cad
