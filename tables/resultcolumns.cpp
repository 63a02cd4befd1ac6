#include "tables/resultcolumns.h"

#include <algorithm>
#include <variant>

#include "calc/parsesingle.h"
#include "calc/roundednumber.h"

namespace tables {
namespace {

using modRun::RoundedNumber;
using modRun::Rounding;

// A numeric result column: its unit and how people read it. Capacities are rounded
// down, so a rounded MRd never promises more than the section gives; utilisations up,
// so a failing one never reads 1,000 or less; demands and geometry to the nearest.
// Columns not listed (layout, n, phi, domain, stirrups, ties, situation, verdict, status,
// warnings) are words or exact counts and catalogue sizes, written as computed.
struct ResultColumn {
  std::string_view name;
  std::string_view unit;
  int decimals = 0;
  Rounding rounding = Rounding::Nearest;
};

// The memorial reads capacities, demands and utilisations the same way
// (calc/roundednumber.h).
constexpr modRun::Reading kCapacity = modRun::kCapacityReading;
constexpr modRun::Reading kForce = modRun::kForceReading;
constexpr modRun::Reading kUtilisation = modRun::kUtilisationReading;
constexpr modRun::Reading kRequiredArea = modRun::kRequiredAreaReading;
constexpr int kRatioDecimals = 3;   // ρ, γn, αb: 0,001
constexpr int kLengthDecimals = 2;  // x in cm, areas in cm², λ: 0,01

constexpr ResultColumn kResultColumns[] = {
    {"MRd", "kN·cm", kCapacity.decimals, kCapacity.rounding},
    {"MRd_x", "kN·cm", kCapacity.decimals, kCapacity.rounding},
    {"MRd_y", "kN·cm", kCapacity.decimals, kCapacity.rounding},
    {"MRd_xx", "kN·cm", kCapacity.decimals, kCapacity.rounding},
    {"MRd_yy", "kN·cm", kCapacity.decimals, kCapacity.rounding},
    {"Md_design", "kN·cm", kForce.decimals, kForce.rounding},
    {"M1d_min_x", "kN·cm", kForce.decimals, kForce.rounding},
    {"M1d_min_y", "kN·cm", kForce.decimals, kForce.rounding},
    {"M2d_x", "kN·cm", kForce.decimals, kForce.rounding},
    {"M2d_y", "kN·cm", kForce.decimals, kForce.rounding},
    {"Md_tot_x", "kN·cm", kForce.decimals, kForce.rounding},
    {"Md_tot_y", "kN·cm", kForce.decimals, kForce.rounding},
    {"util", "", kUtilisation.decimals, kUtilisation.rounding},
    {"util_aprox", "", kUtilisation.decimals, kUtilisation.rounding},
    {"util_min", "", kUtilisation.decimals, kUtilisation.rounding},
    {"util_topo", "", kUtilisation.decimals, kUtilisation.rounding},
    {"util_base", "", kUtilisation.decimals, kUtilisation.rounding},
    {"util_int", "", kUtilisation.decimals, kUtilisation.rounding},
    {"gamma_n", "", kRatioDecimals, Rounding::Nearest},
    {"alpha_b_x", "", kRatioDecimals, Rounding::Nearest},
    {"alpha_b_y", "", kRatioDecimals, Rounding::Nearest},
    {"rho", "%", kRatioDecimals, Rounding::Nearest},
    {"As", "cm²", kLengthDecimals, Rounding::Nearest},
    {"As_calc", "cm²", kRequiredArea.decimals, kRequiredArea.rounding},
    {"Nd_d", "kN", kForce.decimals, kForce.rounding},
    {"Mx_d", "kN·cm", kForce.decimals, kForce.rounding},
    {"My_d", "kN·cm", kForce.decimals, kForce.rounding},
    {"Mx_topo_d", "kN·cm", kForce.decimals, kForce.rounding},
    {"Mx_base_d", "kN·cm", kForce.decimals, kForce.rounding},
    {"My_topo_d", "kN·cm", kForce.decimals, kForce.rounding},
    {"My_base_d", "kN·cm", kForce.decimals, kForce.rounding},
    {"nu_x", "", kRatioDecimals, Rounding::Nearest},
    {"nu_y", "", kRatioDecimals, Rounding::Nearest},
    {"e1_x", "cm", kLengthDecimals, Rounding::Nearest},
    {"e1_y", "cm", kLengthDecimals, Rounding::Nearest},
    {"x", "cm", kLengthDecimals, Rounding::Nearest},
    {"lambda_x", "", kLengthDecimals, Rounding::Nearest},
    {"lambda_y", "", kLengthDecimals, Rounding::Nearest},
    {"lambda1_x", "", kLengthDecimals, Rounding::Nearest},
    {"lambda1_y", "", kLengthDecimals, Rounding::Nearest},
};

// Columns with a unit that are written as computed.
constexpr std::pair<std::string_view, std::string_view> kExactUnits[] = {{"phi", "mm"}};

const ResultColumn* ColumnOf(std::string_view name) {
  const auto found = std::find_if(std::begin(kResultColumns), std::end(kResultColumns),
                                  [&](const ResultColumn& c) { return c.name == name; });
  return found == std::end(kResultColumns) ? nullptr : found;
}

// Whether `name` would repeat a column of the table.
bool Repeats(const std::string& name, const TableHeader& header,
             const std::vector<InputColumn>& inputs) {
  const std::string folded = FoldedName(name);
  for (const std::string& column : header.names) {
    if (FoldedName(BareName(column)) == folded) return true;
  }
  const auto known = KnownColumnOf(name, inputs);
  return known && header.at(*known);
}

}  // namespace

std::optional<Precision> PrecisionOf(std::string_view typed) {
  if (typed == "readable") return Precision::Readable;
  if (typed == "full") return Precision::Full;
  return std::nullopt;
}

std::string ResultHeader(std::string_view name, std::string_view shown) {
  std::string_view unit;
  if (const ResultColumn* column = ColumnOf(name)) unit = column->unit;
  for (const auto& [exact, exactUnit] : kExactUnits) {
    if (exact == name) unit = exactUnit;
  }
  std::string header(shown.empty() ? name : shown);
  if (!unit.empty()) header += " (" + std::string(unit) + ")";
  return header;
}

std::string ReadableCell(std::string_view name, const std::string& computed,
                         const modRun::NumberFormat& format) {
  const ResultColumn* column = ColumnOf(name);
  if (column == nullptr || computed.empty()) return computed;
  // The computed text is the shortest form of the value: reading it gives the value back.
  const auto value = modRun::ReadDouble(computed, format);
  if (!std::holds_alternative<double>(value)) return computed;
  return modRun::RoundedNumber(std::get<double>(value), column->decimals, column->rounding, format)
      .value_or(computed);
}

std::vector<std::string> DistinctResultNames(const std::vector<std::string>& names,
                                             const TableHeader& header,
                                             const std::vector<InputColumn>& inputs,
                                             std::string_view suffix) {
  std::vector<std::string> distinct;
  for (const std::string& name : names) {
    std::string chosen = name;
    for (int again = 1; Repeats(chosen, header, inputs); ++again) {
      chosen = name + "_" + std::string(suffix) + (again > 1 ? std::to_string(again) : "");
    }
    distinct.push_back(std::move(chosen));
  }
  return distinct;
}

}  // namespace tables
