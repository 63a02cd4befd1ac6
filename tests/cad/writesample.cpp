// Writes one primitive of each kind, on every layer, for readsample.py to read back.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>

#include "cad/dxfwriter.h"

// Takes one argument, the output path. It exits with 2 on wrong usage, 1 when DxfOf gives nothing
// or the file cannot be flushed, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.dxf\n", argv[0]);
    return 2;
  }
  using namespace cad;
  // One primitive of each kind spread over the layers, with text in several alignments and one
  // turned 90°; the last two carry non-finite numbers.
  const Drawing drawing{{
      Polyline{{{0, 0}, {20, 0}, {20, 50}, {0, 50}}, true, Layer::Forma},
      Circle{{4, 4}, 0.8, Layer::Armadura},
      Polyline{{{2.75, 2.75}, {17.25, 2.75}}, false, Layer::Estribos},
      Line{{0, -10}, {20, -10}, Layer::Cotas},
      Text{{10, -12}, "20", 6.25, HAlign::Centre, VAlign::Top, 0, Layer::Cotas},
      Text{{30, 25}, "6 N1 φ16 C=345", 6.25, HAlign::Left, VAlign::Middle, 0, Layer::Texto},
      Text{{-10, 25}, "Seção", 6.25, HAlign::Centre, VAlign::Bottom, 90, Layer::Texto},
      Line{{100, 0}, {200, 0}, Layer::Tabela},
      // Left out: no CAD program reads "nan".
      Line{{std::nan(""), 0}, {1, 1}, Layer::Forma},
      Circle{{0, 0}, std::numeric_limits<double>::infinity(), Layer::Armadura},
  }};
  // DxfOf returns an optional; an empty one ends the run before any file is opened.
  const auto bytes = DxfOf(drawing);
  if (!bytes) return 1;
  // Binary mode keeps line ends exactly as DxfOf wrote them.
  std::ofstream out(argv[1], std::ios::binary);
  out << *bytes;
  return out.flush() ? 0 : 1;
}
