"""building --dxf FOLDER --drawings FILE.pdf: one DXF per pilar, its name made safe, every
mark of the pilar's bar list (--bars-list) labelled on its drawing and listed in its table."""

import csv
import os
import re
import subprocess
import sys

import dxfcheck

work, cli = sys.argv[1], sys.argv[2]
os.makedirs(work, exist_ok=True)
loads = os.path.join(work, "loads.csv")
with open(loads, "w", encoding="utf-8") as f:
    f.write("Pilar;Pavimento;L;hx;hy;Nd;Mx_topo;Mx_base;Combinação\n"
            "P1;Térreo;350;40;20;1200;0;0;ELU1\n"
            "P1;Térreo;350;40;20;950;3000;-3000;ELU2 vento\n"
            "P1;1º Pav;290;40;20;800;0;0;ELU1\n"
            "P1;1º Pav;290;40;20;600;2500;-2500;ELU2 vento\n"
            "P1;Cobertura;290;40;20;400;0;0;ELU1\n"
            "P2;Térreo;350;30;30;1500;0;0;ELU1\n"
            "P2;1º Pav;290;30;30;1000;0;0;ELU1\n"
            "../P3;Térreo;350;30;30;500;0;0;ELU1\n")
folder = os.path.join(work, "desenhos")
bars = os.path.join(work, "bars.csv")
sheets = os.path.join(work, "folhas.pdf")
done = subprocess.run([cli, "building", "--table", loads, "--locale", "C", "--csv",
                       os.path.join(work, "schedule.csv"), "--bars-list", bars, "--dxf", folder,
                       "--drawings", sheets, "--engineer", "Eng. Ana Lima"],
                      capture_output=True, text=True)
assert done.returncode in (0, 1), f"exit {done.returncode}: {done.stderr}"

files = {"P1": "P1.dxf", "P2": "P2.dxf", "../P3": "_._P3.dxf"}
assert sorted(os.listdir(folder)) == sorted(files.values()), os.listdir(folder)
assert not os.path.exists(os.path.join(work, "P3.dxf"))

with open(bars, encoding="utf-8-sig") as f:
    rows = list(csv.DictReader(f, delimiter=";"))
for pilar, name in files.items():
    doc = dxfcheck.read(os.path.join(folder, name))
    msp = doc.modelspace()
    marks = {r["marca"] for r in rows if r["Pilar"] == pilar}
    assert marks, f"{pilar}: no marks in the bar list"
    labelled = set()
    for t in msp.query("TEXT[layer=='PIL-TEXTO']"):
        labelled |= set(re.findall(r"\bN\d+\b", t.plain_text()))
    listed = {t.plain_text() for t in msp.query("TEXT[layer=='PIL-TABELA']")
              if re.fullmatch(r"N\d+", t.plain_text())}
    assert marks == labelled == listed, f"{pilar}: bar list {marks}, labelled {labelled}, table {listed}"

with open(sheets, "rb") as f:
    assert f.read(5) == b"%PDF-"
# The loads table is never written over: not by the sheets, nor by a pilar's drawing.
with open(loads, encoding="utf-8") as f:
    table = f.read()
own = os.path.join(work, "own")
os.makedirs(own, exist_ok=True)
named_as_drawing = os.path.join(own, "P1.dxf")
with open(named_as_drawing, "w", encoding="utf-8") as f:
    f.write(table)
for table_path, extra in ((loads, ["--drawings", loads]), (named_as_drawing, ["--dxf", own])):
    done = subprocess.run([cli, "building", "--table", table_path, "--locale", "C",
                           "--csv", os.path.join(work, "s.csv"), *extra],
                          capture_output=True, text=True)
    assert done.returncode == 2, f"{extra}: exit {done.returncode}"
    assert "próprio arquivo" in done.stderr, done.stderr
    with open(table_path, encoding="utf-8") as f:
        assert f.read() == table, f"{extra}: the table was written over"

print("building drawn:", ", ".join(files.values()))
