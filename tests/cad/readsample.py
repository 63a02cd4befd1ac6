"""Reads back the sample of writesample.cpp: each primitive where it was put."""

import math
import sys

import dxfcheck

path = dxfcheck.run(sys.argv) + "/sample.dxf"
doc = dxfcheck.read(path)
msp = doc.modelspace()
layers = {layer.dxf.name: layer.dxf.color for layer in doc.layers}
assert layers["PIL-ARMADURA"] == 1 and layers["PIL-FORMA"] == 7, layers

outline = msp.query("POLYLINE[layer=='PIL-FORMA']")
assert len(outline) == 1 and outline[0].is_closed
assert [tuple(v.dxf.location)[:2] for v in outline[0].vertices] == [(0, 0), (20, 0), (20, 50), (0, 50)]

(bar,) = msp.query("CIRCLE")
assert bar.dxf.layer == "PIL-ARMADURA"
assert tuple(bar.dxf.center)[:2] == (4, 4) and math.isclose(bar.dxf.radius, 0.8)

(stirrup,) = msp.query("POLYLINE[layer=='PIL-ESTRIBOS']")
assert not stirrup.is_closed and len(stirrup) == 2

assert len(msp.query("LINE[layer=='PIL-COTAS']")) == 1
assert len(msp.query("LINE[layer=='PIL-TABELA']")) == 1

by_text = {t.plain_text(): t for t in msp.query("TEXT")}
assert set(by_text) == {"20", "6 N1 Ø16 C=345", "Seção"}, set(by_text)
for t in by_text.values():
    assert math.isclose(t.dxf.height, 6.25), t.dxf.height
dimension = by_text["20"]
assert dimension.dxf.layer == "PIL-COTAS"
assert (dimension.dxf.halign, dimension.dxf.valign) == (1, 3)
assert tuple(dimension.dxf.align_point)[:2] == (10, -12)
title = by_text["Seção"]
assert math.isclose(title.dxf.rotation, 90) and (title.dxf.halign, title.dxf.valign) == (1, 1)
assert len(msp.query("LINE[layer=='PIL-FORMA']")) == 0
with open(path, encoding="cp1252") as f:
    assert "nan" not in f.read().lower()
print("sample read back")
