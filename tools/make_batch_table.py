#!/usr/bin/env python3
"""Writes a batch table of N sections for timing talpex24-cli batch and check --table.

    tools/make_batch_table.py 1000000 > big.csv
    /usr/bin/time -v talpex24-cli batch --locale pt_BR big.csv > /dev/null
    tools/make_batch_table.py 1000000 md > cheque.csv
    talpex24-cli check --locale pt_BR --table cheque.csv > /dev/null

Rows cycle through realistic sections (b 15..60 cm, d 25..95 cm, As1 0.5..8 cm²,
Nd 50..5000 kN) in the pt_BR notation, so most rows solve in one of the three scans and
some have no solution, as a real table would. With `md` a moment Md (0..3990 kN·cm)
follows, so check computes every row instead of finding its moment missing.
"""
import sys


def main() -> None:
    rows = int(sys.argv[1]) if len(sys.argv) > 1 else 1_000_000
    with_md = len(sys.argv) > 2 and sys.argv[2] == "md"
    out = sys.stdout
    out.write("b;d;As1;Nd;Md\n" if with_md else "b;d;As1;Nd\n")
    for i in range(rows):
        b = 15 + (i % 10) * 5
        d = 25 + (i // 10 % 15) * 5
        as1 = 0.5 + (i // 150 % 16) * 0.5
        nd = 50 + (i * 7919 % 4951)
        md = f";{(i + 2) * 37 % 400 * 10}" if with_md else ""
        out.write(f"{b};{d};{as1:.1f}".replace(".", ",") + f";{nd}{md}\n")


if __name__ == "__main__":
    main()
