#!/usr/bin/env python3
"""Writes the two 400-row tables that time the design's search.

    tools/make_design_tables.py sections > secoes.csv
    tools/make_design_tables.py members > pilares.csv
    talpex24-cli design --locale pt_BR --jobs 1 --table secoes.csv > /dev/null

`sections`: sections from 25 x 20 to 80 x 80 cm with both moments, C25 to C50, Nd and the
eccentricities spread so that most designs search many candidates (and a few find none).
`members`: storey members 20..60 x 19..40 cm, le 280..400 cm both ways, moments at both
ends in both directions. The rows are the same on every run (no random numbers).
"""
import sys


def sections(rows: int) -> None:
    out = sys.stdout
    out.write("hx;hy;Nd;Mx;My;fck\n")
    sides = [20, 25, 30, 35, 40, 45, 50, 60, 70, 80]
    for i in range(rows):
        hx = sides[2 + i % 8]
        hy = sides[(i // 8) % 10]
        fck = (25, 30, 40, 50)[i // 80 % 4]
        fcd = fck / 14
        # 15 % to 75 % of the concrete's crushing force, eccentricities 5 % to 35 % of h.
        nd = round((0.15 + 0.6 * (i * 7919 % 997) / 996) * 0.85 * fcd * hx * hy)
        ex = 0.05 + 0.3 * (i * 613 % 101) / 100
        ey = 0.05 + 0.3 * (i * 389 % 103) / 102
        out.write(f"{hx};{hy};{nd};{round(nd * ex * hx)};{round(nd * ey * hy)};{fck}\n")


def members(rows: int) -> None:
    out = sys.stdout
    out.write("hx;hy;Nd;lex;ley;Mx_topo;Mx_base;My_topo;My_base\n")
    for i in range(rows):
        hx = 20 + 5 * (i % 9)
        hy = 19 + (i // 9) % 22
        nd = round((0.1 + 0.6 * (i * 7919 % 997) / 996) * 0.85 * 25 / 14 * hx * hy)
        lex = 280 + (i * 37 % 121)
        ley = 280 + (i * 53 % 121)
        mx = round(nd * hx * (0.02 + 0.2 * (i * 613 % 101) / 100))
        my = round(nd * hy * (0.02 + 0.2 * (i * 389 % 103) / 102))
        out.write(f"{hx};{hy};{nd};{lex};{ley};{mx};{-mx // 2};{my};{my // 3}\n")


def main() -> None:
    kind = sys.argv[1] if len(sys.argv) > 1 else "sections"
    rows = int(sys.argv[2]) if len(sys.argv) > 2 else 400
    {"sections": sections, "members": members}[kind](rows)


if __name__ == "__main__":
    main()
