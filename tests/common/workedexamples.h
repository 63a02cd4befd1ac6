#pragma once

// The worked examples of the window's calculation, typed once: each test layer checks
// its own concern on them (the scan's steps, the window's texts, the tables' cells).

#include <array>
#include <charconv>
#include <string>

#include "calc/domain.h"
#include "calc/sectionstate.h"

namespace testdata {

struct WorkedExample {
  const char* name;
  // b, d, As1 and Nd as typed with a decimal point; the materials are the window's.
  std::array<const char*, 4> texts;
  bool solved;
  // The scan of the last step, the steps of each scan, and x, NRd, MRd at that step
  // to the digits the examples give.
  modRun::Domain domain;
  std::array<int, 3> steps;
  double x, NRd, MRd;
  // What the window shows under a comma locale; empty without a solution.
  const char* Ro;
  const char* MRdx;
};

inline constexpr WorkedExample kWorkedExamples[] = {
    {"Nd700",
     {"20", "45", "2", "700"},
     true,
     modRun::Domain::ThreeFour,
     {117, 276, 0},
     39.19,
     700.59,
     9668,
     "0,80",
     "9668"},
    {"Nd150",
     {"20", "45", "2", "150"},
     true,
     modRun::Domain::Two,
     {115, 0, 0},
     11.40,
     151.97,
     10069,
     "0,80",
     "10069"},
    {"Nd1000",
     {"20", "45", "2", "1000"},
     true,
     modRun::Domain::FourAFive,
     {117, 334, 87},
     53.60,
     1001.08,
     5312,
     "0,80",
     "5312"},
    // The last step of scan 3 lies just below h/0.8 = 62.5: the float accumulation of x.
    {"Nd1200",
     {"20", "45", "2", "1200"},
     false,
     modRun::Domain::FourAFive,
     {117, 334, 176},
     62.4997,
     1165.74,
     1832,
     "",
     ""},
    {"Nd1165_7",
     {"20", "45", "2", "1165.7"},
     true,
     modRun::Domain::FourAFive,
     {117, 334, 176},
     62.4997,
     1165.74,
     1832,
     "0,80",
     "1832"},
    {"Nd1165_8",
     {"20", "45", "2", "1165.8"},
     false,
     modRun::Domain::FourAFive,
     {117, 334, 176},
     62.4997,
     1165.74,
     1832,
     "",
     ""},
    {"PlainConcrete",
     {"20", "45", "0", "50"},
     true,
     modRun::Domain::Two,
     {36, 0, 0},
     3.50,
     50.93,
     1202,
     "0,00",
     "1202"},
    // NRd equals Nd exactly here: reaching Nd counts as solved.
    {"EqualityNd2551",
     {"26.6", "81.8", "5.323", "2551"},
     true,
     modRun::Domain::FourAFive,
     {213, 606, 187},
     100.40,
     2551,
     18504,
     "0,92",
     "18504"},
    {"Nd2550_9",
     {"26.6", "81.8", "5.323", "2550.9"},
     true,
     modRun::Domain::FourAFive,
     {213, 606, 187},
     100.40,
     2551,
     18504,
     "0,92",
     "18504"},
    {"Nd2551_1",
     {"26.6", "81.8", "5.323", "2551.1"},
     true,
     modRun::Domain::FourAFive,
     {213, 606, 188},
     100.50,
     2553.57,
     18409,
     "0,92",
     "18409"},
};

// A text with a decimal point, whatever the process locale.
inline float FloatOf(const char* text) {
  float value = 0;
  std::from_chars(text, text + std::char_traits<char>::length(text), value);
  return value;
}

// The section with the window's fixed materials and cover.
inline modRun::SectionInputs InputsOf(const WorkedExample& e) {
  return {10.7f,
          434.8f,
          FloatOf(e.texts[0]),
          FloatOf(e.texts[1]),
          5.0f,
          FloatOf(e.texts[3]),
          FloatOf(e.texts[2])};
}

// "b;d;As1;Nd" with the given separator, as a table row.
inline std::string RowOf(const WorkedExample& e, const std::string& separator = ";") {
  return std::string(e.texts[0]) + separator + e.texts[1] + separator + e.texts[2] + separator +
         e.texts[3];
}

}  // namespace testdata
