"""check/design --dxf: the section read back. The bars' positions and the ties are worked
by hand below; the drawing puts the section's bottom-left corner at the origin, hy across
and hx upwards, so a bar at x (along hx) and y (along hy) from the centroid is drawn at
(hy/2 + y, hx/2 + x)."""

import math
import os
import subprocess
import sys

import dxfcheck

work, cli = sys.argv[1], sys.argv[2]


def draw(name, args, expect):
    path = os.path.join(work, name + ".dxf")
    done = subprocess.run([cli, *args, "--dxf", path], capture_output=True, text=True)
    assert done.returncode in expect, f"{name}: exit {done.returncode}\n{done.stderr}"
    return path, done


def near(a, b):
    return abs(a - b) < 1e-6


def corners(values):
    """Every pair of the two lists: the bars of a rectangle's faces."""
    return {(x, y) for x in values[0] for y in values[1]}


# (name, arguments, exit codes, bar φ in mm, bar centres, ties: (across hy, CAD coordinate),
#  stirrup centreline inset, labels)
ROWS = [
    # 3x2 φ16, c = 2,5, φt 5: d' = 2,5 + 0,5 + 0,8 = 3,8. Across (hy = 20): 3,8 and 16,2;
    # up (hx = 50): 3,8, 25 and 46,2. The middle bars are 21,2 cm from the corners, past
    # 20·φt = 10 cm: one tie across hy, passing over them at 25 + 0,8 + 0,25 = 26,05.
    ("check-3x2",
     ["check", "--hx", "50", "--hy", "20", "--bars", "3x2", "--phi", "16", "--cover", "2.5",
      "--stirrup", "5", "--nd", "700", "--mx", "9000"],
     (0, 1), 16,
     corners([[3.8, 16.2], [3.8, 25, 46.2]]),
     [(True, 26.05)], 2.5 + 0.25, {"6 Ø16", "20", "50", "Seção 20 × 50", "escala 1:25"}),
    # The README's design: 4 φ12,5 at d' = 5 cm. The stirrup's outer face where d' puts it,
    # 5 − 0,625 − 0,5 = 3,875, its centreline 0,25 further in.
    ("design-readme",
     ["design", "--hx", "50", "--hy", "20", "--nd", "700", "--mx", "9000"],
     (0,), 12.5,
     corners([[5, 15], [5, 45]]),
     [], 3.875 + 0.25, {"4 Ø12,5", "estribo Ø5 c/15"}),
    # 4x4 φ10 in 60 × 60, c = 3: d' = 4, rows at 4, 21,333, 38,667, 56 on every face,
    # 17,33 cm apart, past 10 cm: two ties each way, over the bars by 0,5 + 0,25.
    ("check-4x4",
     ["check", "--hx", "60", "--hy", "60", "--bars", "4x4", "--phi", "10", "--cover", "3",
      "--stirrup", "5", "--nd", "700", "--mx", "9000"],
     (0, 1), 10,
     {p for p in corners([[4, 4 + 52 / 3, 4 + 104 / 3, 56]] * 2) if 4 in p or 56 in p},
     [(True, 4 + 52 / 3 + 0.75), (True, 4 + 104 / 3 + 0.75),
      (False, 4 + 52 / 3 + 0.75), (False, 4 + 104 / 3 + 0.75)],
     3 + 0.25, {"12 Ø10", "grampos Ø5 c/12"}),
]

os.makedirs(work, exist_ok=True)
for name, args, expect, phi, bars, ties, inset, labels in ROWS:
    path, _ = draw(name, args, expect)
    doc = dxfcheck.read(path)
    msp = doc.modelspace()
    circles = msp.query("CIRCLE")
    assert all(c.dxf.layer == "PIL-ARMADURA" for c in circles), name
    found = sorted((round(c.dxf.center.x, 6), round(c.dxf.center.y, 6)) for c in circles)
    wanted = sorted((round(x, 6), round(y, 6)) for x, y in bars)
    assert found == wanted, f"{name}: bars at {found}, not {wanted}"
    for c in circles:
        assert near(c.dxf.radius, phi / 20), f"{name}: radius {c.dxf.radius}"

    # The outline and the stirrup: closed rectangles.
    (outline,) = msp.query("POLYLINE[layer=='PIL-FORMA']")
    hy, hx = max(x for x, _ in bars) + min(x for x, _ in bars), max(y for _, y in bars) + min(y for _, y in bars)
    assert outline.is_closed
    assert [tuple(v.dxf.location)[:2] for v in outline.vertices] == [(0, 0), (hy, 0), (hy, hx), (0, hx)]
    stirrups = [p for p in msp.query("POLYLINE[layer=='PIL-ESTRIBOS']") if p.is_closed]
    assert len(stirrups) == 1, name
    xs = [v.dxf.location.x for v in stirrups[0].vertices]
    ys = [v.dxf.location.y for v in stirrups[0].vertices]
    assert near(min(xs), inset) and near(max(xs), hy - inset), f"{name}: stirrup {xs}"
    assert near(min(ys), inset) and near(max(ys), hx - inset), f"{name}: stirrup {ys}"

    # Each tie runs from stirrup to stirrup at its place.
    open_ones = [p for p in msp.query("POLYLINE[layer=='PIL-ESTRIBOS']") if not p.is_closed]
    drawn = []
    for tie in open_ones:
        (a, b) = [tuple(v.dxf.location)[:2] for v in tie.vertices][1:3]
        if near(a[1], b[1]):
            assert near(a[0], inset) and near(b[0], hy - inset), f"{name}: tie {a} {b}"
            drawn.append((True, round(a[1], 6)))
        else:
            assert near(a[1], inset) and near(b[1], hx - inset), f"{name}: tie {a} {b}"
            drawn.append((False, round(a[0], 6)))
    assert sorted(drawn) == sorted((k, round(v, 6)) for k, v in ties), f"{name}: ties {drawn}"

    shown = set(dxfcheck.texts(doc))
    assert labels <= shown, f"{name}: {labels - shown} not among {shown}"
    for t in msp.query("TEXT"):
        assert near(t.dxf.height, 6.25), f"{name}: text {t.plain_text()} {t.dxf.height} high"

# A design without bars draws nothing, and says so.
path, done = draw("no-bars", ["design", "--hx", "20", "--hy", "20", "--nd", "5000", "--mx", "100"], (1,))
assert not os.path.exists(path) and "não há barras para desenhar" in done.stderr, done.stderr
# A table has many sections: --dxf draws one, and is refused there.
table = os.path.join(work, "table.csv")
with open(table, "w", encoding="utf-8") as f:
    f.write("hx;hy;nd;mx\n50;20;700;9000\n")
path, done = draw("table", ["design", "--table", table], (2,))
assert not os.path.exists(path) and "--dxf desenha uma seção só" in done.stderr, done.stderr
print(f"{len(ROWS)} sections read back")
