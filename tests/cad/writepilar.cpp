// Writes the detail of a pilar of three lances as NAME.dxf (its name made safe) in a
// folder, for readpilar.py to read back.
#include <cstdio>
#include <fstream>
#include <string>

#include "cad/dxfwriter.h"
#include "cad/filename.h"
#include "cad/pilardrawing.h"
#include "detailing/pilardetail.h"
#include "tests/common/anchorlance.h"

namespace {

// The anchor lance, L 290, with other bars.
detailing::LanceDetailInput Lance(std::string floor, nbr::Layout layout, double phi) {
  detailing::LanceDetailInput l = testdata::AnchorLance(std::move(floor), 290);
  l.layout = layout;
  l.phi = phi;
  return l;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FOLDER NAME\n", argv[0]);
    return 2;
  }
  // The third lance has corner bars only: the middle bars of the second stop under it.
  detailing::PilarDetailInput input{argv[2],
                                    {Lance("Térreo", {2, 3}, 16), Lance("1º Pavimento", {2, 3}, 16),
                                     Lance("2º Pavimento", {2, 2}, 12.5)}};
  input.lances[0].ties = {0, 2};
  const detailing::PilarDetail detail = detailing::DetailPilar(input);
  const auto bytes = cad::DxfOf(cad::DrawPilar(detail));
  if (!bytes) return 1;
  std::ofstream out(std::string(argv[1]) + "/" + cad::SafeFileName(argv[2]) + ".dxf",
                    std::ios::binary);
  out << *bytes;
  return out.flush() ? 0 : 1;
}
