"""What every DXF of the program must be, read back with ezdxf: R12, cm, no audit error,
its entities on the layers of a column's detail only."""

import os
import shutil
import subprocess

import ezdxf

LAYERS = {"PIL-FORMA", "PIL-ARMADURA", "PIL-ESTRIBOS", "PIL-COTAS", "PIL-TEXTO", "PIL-TABELA"}


def read(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    errors = [str(e.message) for e in auditor.errors]
    assert not auditor.has_errors, f"{path}: audit found {errors}"
    assert doc.dxfversion == "AC1009", doc.dxfversion
    assert doc.header.get("$INSUNITS") == 5, "units are not cm"
    names = {layer.dxf.name for layer in doc.layers}
    assert LAYERS <= names, f"layers missing: {LAYERS - names}"
    for e in doc.modelspace():
        assert e.dxf.layer in LAYERS, f"{e.dxftype()} on layer {e.dxf.layer}"
    return doc


def texts(doc):
    """The texts as CAD shows them (%%c as the diameter sign Ø)."""
    return [e.plain_text() for e in doc.modelspace().query("TEXT")]


def run(argv, expect=0):
    """Runs the command of a test's arguments (its work folder, then the command) in a new
    work folder, @OUT@ standing for it; returns the folder."""
    work, command = argv[1], argv[2:]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    command = [arg.replace("@OUT@", work) for arg in command]
    done = subprocess.run(command, capture_output=True, text=True)
    assert done.returncode == expect, (
        f"{command}: exit {done.returncode}, not {expect}\n{done.stdout}{done.stderr}")
    return work
