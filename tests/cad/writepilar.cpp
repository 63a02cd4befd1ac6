// Writes the detail of a pilar of three lances as NAME.dxf (its name made safe) in a
// folder, for readpilar.py to read back.
#include <cstdio>
#include <fstream>
#include <string>

#include "cad/dxfwriter.h"
#include "cad/filename.h"
#include "cad/pilardrawing.h"
#include "detailing/pilardetail.h"

namespace {

// 20 × 50, c 2,5, C30, CA-50, φ 16, φt 5 c/ 19, L 290.
detailing::LanceDetailInput Lance(std::string floor, nbr::Layout layout, double phi) {
  detailing::LanceDetailInput l;
  l.floor = std::move(floor);
  l.L = 290;
  l.hx = 20;
  l.hy = 50;
  l.cover = 2.5;
  l.fckMPa = 30;
  l.layout = layout;
  l.phi = phi;
  l.stirrupPhi = 5;
  l.stirrupSpacing = 19;
  l.designed = true;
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
