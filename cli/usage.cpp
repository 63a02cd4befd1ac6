#include "cli/usage.h"

namespace cli {

const std::string_view kToolHelp = R"(Usage: talpex24-cli COMMAND [OPTIONS]

Straight flexure with compression of rectangular reinforced-concrete columns
(NBR 6118:2014): the resisting moment MRd at which the resisting axial force
NRd reaches the design force Nd, with four equal corner bars.

Commands:
  calc      one section: ro, MRdx, x, NRd, domain
  batch     a table of sections, one per row
  diagram   the N-M interaction curve of a section, as a table and an SVG plot

Options:
  --help     show this text (each command has its own --help)
  --version  show the version

Numbers are read and written in the user's locale (LC_ALL, LC_NUMERIC, LANG);
--locale NAME (e.g. pt_BR, C) overrides it. Units: cm, cm², kN, MPa, kN·cm.
Exit codes: 0 done, 1 no solution (calc), 2 bad usage or input.
)";

const std::string_view kCalcHelp =
    R"(Usage: talpex24-cli calc --b B --d D --as1 AS1 --nd ND [OPTIONS]

Solves one section as the window's Calculate does and prints one line each:
ro (%), MRdx (kN·cm), x (cm, depth of the solving step), NRd (kN), domain.

Section:
  --b B        width (cm)
  --d D        effective depth (cm)
  --as1 AS1    area of one of the four bars (cm²)
  --nd ND      design axial compression (kN)
  --fcd FCD    concrete design strength (MPa), default 10.7
  --fyd FYD    steel design strength (MPa), default 434.8
  --dl DL      cover to the bar centres d' (cm), default 5
Output:
  --trace        also the quantities of the solving step and the steps per scan
  --exact        also x_exact and MRd_exact, where NRd = Nd exactly (bisection
                 in double between the two grid steps around Nd)
  --report FILE  also write the results file of this calculation to FILE
  --locale NAME  read and write numbers in this locale (e.g. pt_BR, C)
  --help         show this text

Exit codes: 0 solved, 1 no solution, 2 bad usage or input.
)";

const std::string_view kBatchHelp = R"(Usage: talpex24-cli batch [FILE] [OPTIONS]

Solves every row of a table read from FILE (standard input when FILE is left
out or is -) and writes the table to standard output with the columns
ro, MRdx, x, NRd, domain, status appended (then util with an Md column, then
x_exact and MRd_exact with --exact).

The first non-empty line names the columns, in any order:
  b, d, As1, Nd    required (cm, cm, cm², kN)
  fcd, fyd, dl     optional (MPa, MPa, cm); 10.7, 434.8 and 5 when absent
  Md               optional design moment (kN·cm): util = Md/MRd for solved rows
Names are matched without regard to case. status is "ok" or the message the
window would show, or what is wrong with the row; a bad row never stops the
table. Empty lines are skipped; CR LF line ends and a UTF-8 byte-order mark
are accepted.

Options:
  --sep SEP      column separator, default ";" (must differ from the decimal
                 separator)
  --exact        also x_exact and MRd_exact for solved rows
  --locale NAME  read and write numbers in this locale (e.g. pt_BR, C)
  --help         show this text

Exit codes: 0 table written (whatever the rows' statuses), 2 bad usage, an
unreadable file or a bad header.
)";

const std::string_view kDiagramHelp = R"(Usage: talpex24-cli diagram --b B --d D --as1 AS1 [OPTIONS]

Runs the three scans of the section to their ends without stopping at Nd and
writes every step (columns x, NRd, MRd, domain): the section's N-M
interaction curve.

Section:
  --b B, --d D, --as1 AS1, --fcd FCD, --fyd FYD, --dl DL   as for calc
  --nd ND        mark the design point (Nd, MRd of the solving step)
Output:
  --csv FILE     write the table to FILE
  --svg FILE     write a plot of MRd (kN·cm) against NRd (kN) to FILE
                 (the table goes to standard output when neither is given)
  --sep SEP      column separator of the table, default ";"
  --locale NAME  read and write numbers in this locale (e.g. pt_BR, C)
  --help         show this text

Exit codes: 0 done, 2 bad usage or input.
)";

}  // namespace cli
