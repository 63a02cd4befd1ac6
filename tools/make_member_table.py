#!/usr/bin/env python3
"""Writes a building's table of N column lances for timing the member memorial.

    tools/make_member_table.py 10000 > predio.csv
    /usr/bin/time -v talpex24-cli design --locale pt_BR --table predio.csv \\
        --pdf predio.pdf --title "Edifício" > /dev/null

Rows cycle through storeys and columns as an office types them: the storey, the
column, hx 40..70 cm, hy 20..30 cm, Nd 400..2400 kN, le 280 cm both ways and moments at
both ends in both directions (kN·cm), so that some lances have second order in y.
"""
import sys


def main() -> None:
    rows = int(sys.argv[1]) if len(sys.argv) > 1 else 10_000
    out = sys.stdout
    out.write("Pavimento;Pilar;hx;hy;Nd;lex;ley;Mx_topo;Mx_base;My_topo;My_base\n")
    for i in range(rows):
        storey = f"{i // 40 + 1}º"
        hx = 40 + (i % 4) * 10
        hy = 20 + (i // 4 % 3) * 5
        nd = 400 + (i * 7919 % 2001)
        mx = 500 + (i * 613 % 4000)
        my = 200 + (i * 389 % 1500)
        out.write(f"{storey};P{i % 40 + 1};{hx};{hy};{nd};280;280;{mx};{-mx // 2};{my};{my // 3}\n")


if __name__ == "__main__":
    main()
