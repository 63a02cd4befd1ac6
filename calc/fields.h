#pragma once

#include <optional>
#include <string_view>

namespace modRun {

// The seven input fields of the window, in the order the run reads them.
enum class Field { fcdMPa, fydMPa, b, d, dl, Nd, As1 };

inline constexpr Field kInputFields[] = {Field::fcdMPa, Field::fydMPa, Field::b,  Field::d,
                                         Field::dl,     Field::Nd,     Field::As1};

struct FieldInfo {
  std::string_view name;   // as the command-line tool and tables name it
  std::string_view label;  // the window's label, with the unit
  std::string_view unit;
  std::optional<float> fixed;  // the window's fixed material data and cover
};

constexpr FieldInfo InfoOf(Field field) {
  switch (field) {
    case Field::fcdMPa:
      return {"fcd", "fcd(MPa)", "MPa", 10.7f};
    case Field::fydMPa:
      return {"fyd", "fyd(MPa)", "MPa", 434.8f};
    case Field::b:
      return {"b", "b(cm)", "cm", std::nullopt};
    case Field::d:
      return {"d", "d(cm)", "cm", std::nullopt};
    case Field::dl:
      return {"dl", "d'(cm)", "cm", 5.0f};
    case Field::Nd:
      return {"Nd", "Nd(kN)", "kN", std::nullopt};
    case Field::As1:
      return {"As1", "As1(cm²)", "cm²", std::nullopt};
  }
  return {};
}

// The window's output labels.
inline constexpr std::string_view kLabelRo = "ρ(%)";
inline constexpr std::string_view kLabelMRdx = "MRdx(kN.cm)";

}  // namespace modRun
