// The memorial of a whole table in bounded memory: the tool's peak resident memory,
// measured on the child process, must not grow with the rows. (By hand, 10,000 rows;
// here two small tables, so that it runs in seconds.)
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tests/cli/runcommand.h"

namespace {

#ifdef TALPEX24_SANITIZED
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// A check table of `rows` columns, each one different, some failing.
std::string Table(int rows) {
  const std::string path = clitest::TempPath("memory-" + std::to_string(rows) + ".csv");
  std::ofstream out(path);
  out << "pilar;b;d;As1;Nd;Md;fck\n";
  for (int i = 0; i < rows; ++i) {
    out << "P" << i + 1 << ';' << 20 + 5 * (i % 3) << ';' << 40 + 5 * (i % 4) << ';'
        << 1 + 0.5 * (i % 5) << ';' << 300 + 37 * (i % 31) << ';' << 1000 + 613 * (i % 29)
        << ";25\n";
  }
  return path;
}

// A building of `pilares` pilares over three floors, each lance under two combinations.
std::string Building(int pilares) {
  const std::string path = clitest::TempPath("memory-building-" + std::to_string(pilares) + ".csv");
  std::ofstream out(path);
  out << "Pilar;Pavimento;L;hx;hy;Nd;Mx_topo;Mx_base;Combinação;fck\n";
  for (int p = 0; p < pilares; ++p) {
    for (int floor = 0; floor < 3; ++floor) {
      const int nd = 300 * (3 - floor) + 20 * (p % 7);
      const int m = 1500 + 100 * (p % 5);
      const std::string lance =
          "P" + std::to_string(p + 1) + ";Pav " + std::to_string(floor) + ";290;40;20;";
      out << lance << nd << ";0;0;ELU1;30\n";
      out << lance << nd * 4 / 5 << ';' << m << ";-" << m << ";ELU2;30\n";
    }
  }
  return path;
}

// The peak resident memory in KiB of `talpex24-cli COMMAND --table TABLE --pdf PDF`, or -1.
long PeakKiB(const std::string& table, const std::string& pdf,
             const std::string& command = "check") {
  const pid_t child = ::fork();
  if (child == 0) {
    if (std::freopen("/dev/null", "w", stdout) == nullptr) ::_exit(127);
    ::execl(TALPEX24_CLI_PATH, TALPEX24_CLI_PATH, command.c_str(), "--locale", "pt_BR", "--table",
            table.c_str(), "--pdf", pdf.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (child < 0) return -1;
  int status = 0;
  rusage usage{};
  if (::wait4(child, &status, 0, &usage) != child) return -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return -1;
  return usage.ru_maxrss;
}

TEST(MemorialMemory, DoesNotGrowWithTheTable) {
  if (kSanitized) GTEST_SKIP() << "the sanitizers' allocator holds memory the tool does not";
  const long few = PeakKiB(Table(30), clitest::TempPath("memory-30.pdf"));
  const long many = PeakKiB(Table(150), clitest::TempPath("memory-150.pdf"));
  ASSERT_GT(few, 0);
  ASSERT_GT(many, 0);
  // Kept for the whole table, each section took about 190 KiB: 120 more rows, 22 MiB.
  // What each row keeps now (its answer and its line of the listing) is a few KiB.
  EXPECT_LT(many - few, 6 * 1024) << "30 rows: " << few << " KiB; 150 rows: " << many << " KiB";
}

// A building's memorial makes its parts one at a time too: what grows with the building is
// its tables (a row per lance and per mark), not its pages.
TEST(MemorialMemory, DoesNotGrowWithTheBuilding) {
  if (kSanitized) GTEST_SKIP() << "the sanitizers' allocator holds memory the tool does not";
  const long few = PeakKiB(Building(2), clitest::TempPath("memory-building-2.pdf"), "building");
  const long many = PeakKiB(Building(10), clitest::TempPath("memory-building-10.pdf"), "building");
  ASSERT_GT(few, 0);
  ASSERT_GT(many, 0);
  // 24 more lances, about 150 more pages: kept, a member's pages took about 190 KiB, as a
  // table's memorial measured, some 4,5 MiB; made one part at a time, well under 1 MiB.
  EXPECT_LT(many - few, 4 * 1024) << "2 pilares: " << few << " KiB; 10 pilares: " << many << " KiB";
}

}  // namespace
