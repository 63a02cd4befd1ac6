#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "calc/buildable.h"
#include "calc/fields.h"
#include "calc/numberformat.h"
#include "calc/parsesingle.h"
#include "calc/solvesection.h"

namespace modRun {

// The seven input texts of the window.
struct InputTexts {
  std::string fcdMPa;
  std::string fydMPa;
  std::string b;
  std::string d;
  std::string dl;
  std::string Nd;
  std::string As1;

  const std::string& of(Field field) const;
};

// What the window shows for a successful run.
struct Results {
  std::string Ro;    // for txtRo
  std::string MRdx;  // for txtMRdx
  Solution solution;
};

enum class Message { NoSolution, FillAllFields };

std::string_view MessageText(Message message);

// A field whose text is not a number.
struct Unreadable {
  Field field;
  std::string text;
  ParseError error;
};

// Only compression is designed: Nd must be positive.
struct NotCompression {
  float Nd;
};

// A division by zero or a value beyond float in the section's arithmetic.
struct ArithmeticFailure {};

// Every scan ended below Nd.
struct NotReached {};

using Problem =
    std::variant<Unreadable, BuildProblem, NotCompression, ArithmeticFailure, NotReached>;

// Why a run gave no results: the message the window shows, and exactly what went wrong
// for the command-line tool.
struct Failure {
  Message message;
  Problem problem;
};

// The Calculate command without the window: reads the texts in their fixed order,
// solves the section and formats the two results, or says why it cannot.
std::variant<Results, Failure> Calculate(const InputTexts& texts, const NumberFormat& format);

// Parses the seven texts in the fixed order, up to the first that is not a number.
std::variant<SectionInputs, Unreadable> ParseInputs(const InputTexts& texts,
                                                    const NumberFormat& format);

// The two output texts for a solved section.
std::string FormatRo(float Ro, const NumberFormat& format);
std::string FormatMRd(float MRd, const NumberFormat& format);

}  // namespace modRun
