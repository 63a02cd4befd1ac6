#pragma once

#include <string>
#include <variant>
#include <vector>

#include "calc/calculate.h"
#include "calc/numberformat.h"
#include "calc/parsesingle.h"
#include "nbr/code/column.h"

namespace ui {

// The design dialog's five number fields, in tab order.
enum class DesignField { b, h, dl, Nd, Md };

inline constexpr DesignField kDesignFields[] = {DesignField::b, DesignField::h, DesignField::dl,
                                                DesignField::Nd, DesignField::Md};

// The symbol the dialog's label and its messages give a field.
std::string_view SymbolOf(DesignField field);

// What the dialog holds: the texts as typed and the three choices.
struct DesignTexts {
  std::string b;
  std::string h;
  std::string dl;
  std::string Nd;
  std::string Md;
  int fckMPa = 25;
  std::string steel = "CA-50";
  std::string diagram = "retangular";  // or "parábola-retângulo"

  std::string& of(DesignField field);
  const std::string& of(DesignField field) const;
};

// A field whose text is not a number.
struct FieldProblem {
  DesignField field = DesignField::b;
  std::string text;
  modRun::ParseError error = modRun::ParseError::Empty;
};

// One line for the user, e.g. b: “0.8” tem um separador de milhar fora do lugar.
std::string ProblemText(const FieldProblem& problem);

// The column the texts describe, d = h − d', or every field that is not a number. An
// empty Md reads as 0, so the minimum moment governs.
std::variant<nbr::ColumnInput, std::vector<FieldProblem>> ReadColumn(
    const DesignTexts& texts, const modRun::NumberFormat& format);

// The dialog's first texts from the main window's fields: b, h = d + d', d' and Nd where
// they are numbers, empty where they are not; no moment.
DesignTexts PrefillTexts(const modRun::InputTexts& window, const modRun::NumberFormat& format);

}  // namespace ui
