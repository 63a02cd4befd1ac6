/*
 * Maps each layer to the name and colour index it is written with; both switches name every
 * enumerator, and the returns after them serve values outside the enum.
 */
#include "cad/layers.h"

namespace cad {

std::string_view LayerName(Layer layer) {
  switch (layer) {
    case Layer::Forma:
      return "PIL-FORMA";
    case Layer::Armadura:
      return "PIL-ARMADURA";
    case Layer::Estribos:
      return "PIL-ESTRIBOS";
    case Layer::Cotas:
      return "PIL-COTAS";
    case Layer::Texto:
      return "PIL-TEXTO";
    case Layer::Tabela:
      return "PIL-TABELA";
  }
  // An out-of-range value goes to layer "0".
  return "0";
}

int LayerColour(Layer layer) {
  // White outlines, red bars, green stirrups, cyan dimensions, yellow texts, white table.
  switch (layer) {
    case Layer::Forma:
      return 7;
    case Layer::Armadura:
      return 1;
    case Layer::Estribos:
      return 3;
    case Layer::Cotas:
      return 4;
    case Layer::Texto:
      return 2;
    case Layer::Tabela:
      return 7;
  }
  return 7;
}

}  // namespace cad
