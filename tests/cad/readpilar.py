"""A pilar's detail read back: the three lances of writepilar.cpp, 20 × 50 (hx × hy), c 2,5,
C30, φt 5 c/19, L 290: 6 φ16 (2×3), 6 φ16, then 4 φ12,5 at the corners."""

import math
import os
import re
import sys

import dxfcheck

work = dxfcheck.run(sys.argv + ["@OUT@", "P1"])
doc = dxfcheck.read(os.path.join(work, "P1.dxf"))
msp = doc.modelspace()

# Every mark of the bar list is labelled on the drawing, and every mark labelled is listed.
listed = {t.plain_text() for t in msp.query("TEXT[layer=='PIL-TABELA']")
          if re.fullmatch(r"N\d+", t.plain_text())}
labelled = set()
for t in msp.query("TEXT[layer=='PIL-TEXTO']"):
    labelled |= set(re.findall(r"\bN\d+\b", t.plain_text()))
assert listed, "no bar list"
assert listed == labelled, f"listed {sorted(listed)}, labelled {sorted(labelled)}"

# The ground lance's labels, worked by hand: bars 290 + ℓ0 55 (C30, φ16, compression) = 345;
# ⌈290/19⌉ = 16 stirrups of 2·(20 − 5) + 2·(50 − 5) = 120 plus two hooks, 135.
texts = set(dxfcheck.texts(doc))
for label in ("6 N2 Ø16 C=345", "16 N3 Ø5 c/19 C=135", "6 N2 Ø16", "N3 Ø5 c/19"):
    assert label in texts, f"{label!r} not among {sorted(texts)}"
bar_label = re.compile(r"\d+ N\d+ Ø\d+(,\d)? C=\d+( \(espera\))?")
assert sum(1 for t in texts if bar_label.fullmatch(t)) >= 4

# The sections: 6 + 6 + 4 bars at their diameters.
radii = sorted(round(c.dxf.radius, 6) for c in msp.query("CIRCLE"))
assert radii == [0.625] * 4 + [0.8] * 12, radii

# Texts 2,5 mm high on paper: 6,25 cm for the sections (1:25), 12,5 for the rest (1:50).
heights = {round(t.dxf.height, 6) for t in msp.query("TEXT")}
assert heights == {6.25, 12.5}, heights

# A name that would leave the folder stays in it.
dxfcheck.run([sys.argv[0], os.path.join(work, "unsafe"), sys.argv[2], "@OUT@", "../x"])
assert os.listdir(os.path.join(work, "unsafe")) == ["_._x.dxf"]
assert not os.path.exists(os.path.join(work, "x.dxf"))
print(f"pilar read back: marks {sorted(listed)}")
