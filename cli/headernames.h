#pragma once

#include <string>
#include <string_view>

namespace cli {

// What a cell under a header name holds, when it is not the column's value as written.
enum class CellForm {
  Plain,
  ConcreteClass,  // "C25": the class, whose number is fck in MPa
};

// Another name people write for a column a command reads, and what its cells hold.
// A new name is one more row; a name applies where the command reads its column.
struct OtherName {
  std::string_view written;
  std::string_view column;
  CellForm form = CellForm::Plain;
};

inline constexpr OtherName kOtherNames[] = {
    {"bw", "b", CellForm::Plain},
    {"bw", "hy", CellForm::Plain},
    {"b", "hy", CellForm::Plain},
    {"h", "hx", CellForm::Plain},
    {"Md", "Mx", CellForm::Plain},
    {"c", "cover", CellForm::Plain},
    {"barras", "bars", CellForm::Plain},
    {"layout", "bars", CellForm::Plain},  // design's result, read back by check
    {"φ", "phi", CellForm::Plain},
    {"estribo", "stirrup", CellForm::Plain},
    {"dmax", "agg", CellForm::Plain},
    {"interação", "interaction", CellForm::Plain},
    {"apoio_x", "support_x", CellForm::Plain},
    {"apoio_y", "support_y", CellForm::Plain},
    {"segunda_ordem", "second_order", CellForm::Plain},
    {"γf", "gamma_f", CellForm::Plain},
    {"d'", "dl", CellForm::Plain},
    {"d’", "dl", CellForm::Plain},
    {"classe", "fck", CellForm::ConcreteClass},
    {"aço", "steel", CellForm::Plain},
    {"aco", "steel", CellForm::Plain},
    {"diagrama", "diagram", CellForm::Plain},
    {"altura", "L", CellForm::Plain},  // a building's lance, floor to floor
    {"pé-direito", "L", CellForm::Plain},
    {"pe-direito", "L", CellForm::Plain},
    {"nível", "nivel", CellForm::Plain},
    {"combinacao", "Combinação", CellForm::Plain},
};

// The name folded for comparison: ASCII and the accented Latin letters in lower case, so
// "AÇO" and "aço" are one name.
std::string FoldedName(std::string_view name);

// The class number of a cell under a class column: "C25", "c 25" and "25" give "25".
std::string ClassNumber(std::string_view cell);

}  // namespace cli
