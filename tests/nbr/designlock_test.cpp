// A regression lock on the design: a few hundred varied columns, sections alone and storey
// members, designed and written down to the bits (the bars, the outcome, the governing
// numbers, the candidates checked) and compared with a file written by the code before the
// design's search was made faster. The search may only get cheaper, never choose otherwise.
//
// To write the file again (only when a change of the answers is meant):
//   TALPEX24_WRITE_DESIGN_LOCK=$PWD/tests/nbr/data/designlock.txt
//   build/tests/nbr/designlock_tests  (with that variable set)

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "nbr/code/design.h"
#include "nbr/member/membercolumn.h"

#ifndef TALPEX24_DESIGN_LOCK
#error "TALPEX24_DESIGN_LOCK must name the lock file"
#endif

namespace {

// A small deterministic generator: the same columns on every compiler and library.
struct Draw {
  std::uint64_t state;
  double Unit() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) / 9007199254740992.0;
  }
  int Pick(int n) { return static_cast<int>(Unit() * n) % n; }
  double Between(double low, double high) { return low + (high - low) * Unit(); }
};

std::string Number(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

std::string Number(const std::optional<double>& v) { return v ? Number(*v) : "-"; }

// The bars and the numbers that decide them; the failed rules by number.
void WriteBars(std::ostringstream& out, const std::optional<nbr::DesignedBars>& bars) {
  if (!bars) return;
  out << " bars " << bars->layout.nx << "x" << bars->layout.ny << " phi "
      << Number(bars->diameterMm) << " As " << Number(bars->As) << " AsCalc "
      << Number(bars->AsCalc) << " cost " << Number(bars->cost) << " u "
      << Number(bars->check.utilisation);
  for (const nbr::RuleOutcome& o : bars->check.outcomes) {
    out << " r" << static_cast<int>(o.rule) << (o.holds ? "+" : "-") << Number(o.value) << "/"
        << Number(o.limit);
  }
}

void WriteShortfall(std::ostringstream& out, const std::optional<nbr::DesignShortfall>& s) {
  if (!s) return;
  out << " shortfall " << static_cast<int>(s->reason) << " " << Number(s->value) << " "
      << Number(s->limit) << " " << Number(s->area);
}

const char* const kSteels[] = {"CA-50", "CA-50", "CA-60", "CA-25"};
const double kFck[] = {20, 25, 30, 35, 40, 50, 60, 70, 90};
const double kSides[] = {20, 25, 30, 35, 40, 50, 60, 70, 80, 100, 120, 150, 200};

nbr::ColumnInput RandomColumn(Draw& draw) {
  nbr::ColumnInput in;
  const int largest = draw.Unit() < 0.85 ? 9 : 13;  // the very large ones are few: slow
  in.hx = kSides[draw.Pick(largest)];
  in.hy = kSides[draw.Pick(largest)];
  // Sections past 5:1 are refused; they still lock the refusal.
  in.environmentalClass = 1 + draw.Pick(4);
  in.materials.fckMPa = kFck[draw.Pick(9)];
  in.materials.steel = kSteels[draw.Pick(4)];
  if (draw.Unit() < 0.3) in.materials.diagram = "parábola-retângulo";
  // Nd from light to near the crushing of the concrete with much steel.
  const double fcd = *in.materials.fckMPa / 14;  // kN/cm²
  in.Nd = std::round(draw.Between(0.05, 0.9) * 0.85 * fcd * in.hx * in.hy);
  // Eccentricities up to 0.4 h, signed; My left out, zero or given.
  in.Mx = std::round(in.Nd * in.hx * draw.Between(-0.4, 0.4));
  const double kind = draw.Unit();
  if (kind < 0.7) {
    in.My = std::round(in.Nd * in.hy * draw.Between(-0.4, 0.4));
  } else if (kind < 0.8) {
    in.My = 0.0;
  }
  if (draw.Unit() < 0.15) in.interaction = nbr::Interaction::Approximate;
  return in;
}

std::string SectionLine(int i, const nbr::ColumnInput& in, double barCost) {
  std::ostringstream out;
  out << "section " << i;
  const auto designed = nbr::Design(in, barCost);
  if (const auto* refusal = std::get_if<nbr::Refusal>(&designed)) {
    out << " refused " << static_cast<int>(refusal->reason) << " "
        << static_cast<int>(refusal->field);
    return out.str();
  }
  const nbr::DesignResult& r = std::get<nbr::DesignResult>(designed);
  out << " ok " << r.ok << " checked " << r.candidatesChecked;
  WriteBars(out, r.bars);
  WriteShortfall(out, r.shortfall);
  return out.str();
}

nbr::MemberColumnInput RandomMember(Draw& draw) {
  nbr::MemberColumnInput in;
  nbr::ColumnInput& c = in.column;
  c.hx = 20 + 5 * draw.Pick(9);
  c.hy = 19 + draw.Pick(22);
  if (c.hx * c.hy < 360) c.hy = 20;
  c.environmentalClass = 1 + draw.Pick(3);
  c.materials.fckMPa = kFck[draw.Pick(6)];
  c.materials.steel = kSteels[draw.Pick(3)];
  if (draw.Unit() < 0.3) c.materials.diagram = "parábola-retângulo";
  if (draw.Unit() < 0.1) c.interaction = nbr::Interaction::Approximate;
  const double fcd = *c.materials.fckMPa / 14;
  c.Nd = std::round(draw.Between(0.1, 0.9) * 0.85 * fcd * c.hx * c.hy);
  const auto direction = [&](double h) {
    nbr::DirectionInput d;
    d.le = std::round(draw.Between(280, 400));
    d.top = std::round(c.Nd * h * draw.Between(-0.3, 0.3));
    d.base = std::round(c.Nd * h * draw.Between(-0.3, 0.3));
    return d;
  };
  in.x = direction(c.hx);
  in.y = direction(c.hy);
  if (draw.Unit() < 0.1) in.method = nbr::SecondOrderMethod::Stiffness;
  return in;
}

std::string MemberLine(int i, const nbr::MemberColumnInput& in) {
  std::ostringstream out;
  out << "member " << i;
  const auto designed = nbr::DesignMemberColumn(in);
  if (std::holds_alternative<nbr::MemberRefusals>(designed)) {
    out << " refused";
    return out.str();
  }
  const nbr::MemberDesignResult& r = std::get<nbr::MemberDesignResult>(designed);
  out << " ok " << r.ok << " checked " << r.candidatesChecked;
  WriteBars(out, r.bars);
  if (r.answer) {
    out << " governing " << static_cast<int>(r.answer->member.governing);
    for (const nbr::SituationResult& s : r.answer->member.situations) {
      out << " s" << static_cast<int>(s.kind) << " " << Number(s.utilisation) << " "
          << Number(s.demand.Mx) << " " << Number(s.demand.My);
    }
  }
  WriteShortfall(out, r.shortfall);
  return out.str();
}

std::vector<std::string> Lines() {
  std::vector<std::string> lines;
  Draw draw{20261214};
  for (int i = 0; i < 300; ++i) {
    const nbr::ColumnInput in = RandomColumn(draw);
    const double barCost = draw.Unit() < 0.2 ? 0.0 : nbr::kDefaultBarCost;
    lines.push_back(SectionLine(i, in, barCost));
  }
  for (int i = 0; i < 200; ++i) lines.push_back(MemberLine(i, RandomMember(draw)));
  return lines;
}

TEST(DesignLock, EveryDesignAsBefore) {
  const std::vector<std::string> lines = Lines();
  if (const char* path = std::getenv("TALPEX24_WRITE_DESIGN_LOCK")) {
    std::ofstream out(path);
    for (const std::string& line : lines) out << line << "\n";
    GTEST_SKIP() << "written to " << path;
  }
  std::ifstream in(TALPEX24_DESIGN_LOCK);
  ASSERT_TRUE(in) << TALPEX24_DESIGN_LOCK;
  std::vector<std::string> locked;
  for (std::string line; std::getline(in, line);) locked.push_back(line);
  ASSERT_EQ(locked.size(), lines.size());
  int differences = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == locked[i]) continue;
    if (++differences <= 10) ADD_FAILURE() << "was: " << locked[i] << "\nnow: " << lines[i];
  }
  EXPECT_EQ(differences, 0);
}

}  // namespace
