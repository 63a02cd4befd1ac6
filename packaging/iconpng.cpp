// Build-time helper: writes the window's icon as a PNG of the given size, so the
// installed theme icons come from the same drawing as the icon the window shows.
#include <QImage>
#include <QString>
#include <charconv>
#include <cstring>
#include <iostream>
#include <system_error>

#include "ui/appicon.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: talpex24-iconpng SIZE FILE.png\n";
    return 2;
  }
  int size = 0;
  const char* const sizeEnd = argv[1] + std::strlen(argv[1]);
  const auto [end, error] = std::from_chars(argv[1], sizeEnd, size);
  if (error != std::errc{} || end != sizeEnd || size < 16 || size > 1024) {
    std::cerr << "talpex24-iconpng: bad size " << argv[1] << '\n';
    return 2;
  }
  // QImage painting and the built-in PNG writer need no application object.
  if (!ui::AppIconImage(size).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::cerr << "talpex24-iconpng: cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
