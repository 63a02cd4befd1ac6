/*
 * Turns detailing enums and refusals into the bar list's Portuguese words. RefusalText picks one
 * sentence by the refusal's reason and fills it from the refusal's field, value, limit or kind. It
 * writes numbers through Number with a decimal comma and names fields through FieldName.
 */
#include "detailing/detailingtexts.h"

#include <algorithm>
#include <cstdio>

namespace detailing {

namespace {

// Up to two decimals, trailing zeros dropped, decimal comma.
std::string Number(double value) {
  // Rounds to two decimals first, then drops trailing zeros and a bare point: 12.50 gives "12,5",
  // 3.00 gives "3" and 0.004 gives "0". The comma goes in only after trimming, because the trim
  // looks for '.'.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

std::string_view FieldName(DetailField field) {
  switch (field) {
    case DetailField::L:
      return "altura do lance L";
    case DetailField::Hx:
      return "hx";
    case DetailField::Hy:
      return "hy";
    case DetailField::Cover:
      return "cobrimento c";
    case DetailField::Fck:
      return "fck";
    case DetailField::GammaC:
      return "γc";
    case DetailField::GammaS:
      return "γs";
    case DetailField::Layout:
      return "barras por face";
    case DetailField::Phi:
      return "φ";
    case DetailField::StirrupPhi:
      return "φt";
    case DetailField::StirrupSpacing:
      return "espaçamento dos estribos";
    case DetailField::Ties:
      return "grampos";
  }
  // Reached only for a value outside the listed cases, which then gets an empty name.
  return "";
}

}  // namespace

std::string_view KindName(BarKind kind) {
  switch (kind) {
    case BarKind::Longitudinal:
      return "longitudinal";
    case BarKind::Starter:
      return "espera";
    case BarKind::Stirrup:
      return "estribo";
    case BarKind::Tie:
      return "grampo";
  }
  return "";
}

std::string MarkName(int number) { return "N" + std::to_string(number); }

std::string RefusalText(const DetailRefusal& r) {
  switch (r.reason) {
    case DetailRefusalReason::InvalidInput:
      return std::string(FieldName(r.field)) + " inválido: " + Number(r.value);
    case DetailRefusalReason::NotLappable:
      return "φ " + Number(r.value) + " mm acima de " + Number(r.limit) +
             " mm não se emenda por traspasse (9.5.2.1); luvas mecânicas estão fora deste "
             "programa";
    case DetailRefusalReason::NoNominalBar:
      return std::string(FieldName(r.field)) + " " + Number(r.value) +
             " mm não é bitola da NBR 7480";
    case DetailRefusalReason::BarTooLong:
      // value is the bar's length in cm and limit the commercial length in cm; limit is divided by
      // 100 to print metres, so a limit of 900 prints "9".
      return "barra " + std::string(KindName(r.kind)) + " de " + Number(r.value) +
             " cm, mais longa que a barra comercial de " + Number(r.limit / 100) + " m";
  }
  return "";
}

}  // namespace detailing
