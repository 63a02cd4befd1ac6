#pragma once

// The sections the memorial tests describe, typed once: a check and a design of the
// 20 × 50 cm column in C25 and CA-50, the same in C70 with the parabola-rectangle, a
// check that fails and a refusal.

#include <QDate>
#include <algorithm>
#include <string>
#include <vector>

#include "calc/numberformat.h"
#include "memorial/memorial.h"
#include "nbr/nbr.h"
#include "tests/common/memberanchor.h"

namespace memorialtest {

inline const modRun::NumberFormat kComma{",", "."};
inline const modRun::NumberFormat kPoint{".", ","};

// b 20, d 45, d' 5 (h 50), Nd 700 kN, Md 9000 kN·cm.
inline nbr::ColumnInput Column(double fck = 25, const std::string& diagram = "") {
  nbr::ColumnInput input;
  input.hx = 50;
  input.hy = 20;
  input.dl = 5;
  input.Nd = 700;
  input.Mx = 9000;
  input.materials.fckMPa = fck;
  input.materials.steel = "CA-50";
  input.materials.diagram = diagram;
  return input;
}

inline memorial::MemorialSection CheckSection(const std::string& title,
                                              const nbr::ColumnInput& input, double As1) {
  return {title, input, nbr::AnswerOf(nbr::Check(input, As1))};
}

inline memorial::MemorialSection DesignSection(const std::string& title,
                                               const nbr::ColumnInput& input) {
  return {title, input, nbr::AnswerOf(nbr::Design(input))};
}

inline memorial::MemorialHeader Header(const modRun::NumberFormat& format = kComma) {
  return {"Pilares do edifício Aurora", "Eng. Joana Silva", QDate(2026, 12, 13), "talpex24 1.0.0",
          format};
}

// The check of the brief's worked section: As1 = 2 cm² per bar.
inline memorial::MemorialSection C25Check() {
  return CheckSection("Pilar P1 – térreo", Column(), 2);
}
inline memorial::MemorialSection C25Design() {
  return DesignSection("Pilar P2 – térreo", Column());
}
inline memorial::MemorialSection C70ParabolaCheck() {
  return CheckSection("Pilar P3 – C70", Column(70, "parábola-retângulo"), 2);
}
// Four bars of 0.5 cm² cannot carry Md 20000 kN·cm and stay below As,min.
inline memorial::MemorialSection FailingCheck() {
  nbr::ColumnInput input = Column();
  input.Mx = 20000;
  return CheckSection("Pilar P4 – armadura fraca", input, 0.5);
}
// d' = 45 cm, past half the smaller side (10 cm): refused before any calculation.
inline memorial::MemorialSection RefusedSection() {
  nbr::ColumnInput input = Column();
  input.dl = 45;
  return CheckSection("Pilar P5 – dados errados", input, 2);
}

using testdata::AnchorMember;

inline memorial::MemorialSection MemberDesignSection(const std::string& title,
                                                     const nbr::MemberColumnInput& input) {
  return memorial::MemberSection(title, input, nbr::AnswerOf(nbr::DesignMemberColumn(input)));
}

inline memorial::MemorialSection MemberCheckSection(const std::string& title,
                                                    const nbr::MemberColumnInput& input,
                                                    const nbr::BarSize& bars) {
  return memorial::MemberSection(title, input, nbr::AnswerOf(nbr::CheckMemberColumn(input, bars)));
}

inline memorial::MemorialSection AnchorDesign() {
  return MemberDesignSection("Pilar P6 – intermediário", AnchorMember());
}

// λy = 600·√12/20 = 103,9 > 90: refused.
inline memorial::MemorialSection RefusedMember() {
  nbr::MemberColumnInput input = AnchorMember();
  input.y.le = 600;
  return MemberDesignSection("Pilar P7 – esbelto demais", input);
}

// The memorial's text, line by line, as the tests read it.
inline std::vector<std::string> Lines(const std::vector<memorial::MemorialSection>& sections,
                                      const modRun::NumberFormat& format = kComma) {
  return memorial::MemorialLines(sections, Header(format));
}

inline bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline bool HasText(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace memorialtest
