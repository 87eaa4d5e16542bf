#!/usr/bin/env python3
"""Checks that every #include of the program's own code points down the layers.

The layers are those of tools/layers.txt (the table docs/ARCHITECTURE.md
shows): each layer, the files it holds, and the layers its files may include
(besides their own). Qt may be included only in a layer that names it. Tests
and benchmarks may include anything and are not checked.

This is the fast check, on the text. The build checks the same layers as the
linker sees them (CMakeLists.txt, "layer checks"): each layer's library is
linked with only the layers below it.

Includes are read in every spelling the compiler takes: "fmx/Form.h" and
<fmx/Form.h> from the project's root, and "Form.h" or "../Form.h" from the
including file's own folder first.

Usage: check_layers.py [ROOT]   (ROOT defaults to the folder above tools/)
"""
import pathlib
import posixpath
import re
import sys

TABLE = pathlib.Path(__file__).parent / "layers.txt"
QT = "Qt"


def read_layers(table=TABLE):
    """(layer, library, folder, what it may use) for each line of the table,
    in its order."""
    layers = []
    for line in table.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        name, library, folder, *uses = line.split()
        layers.append((name, library, folder, uses))
    return layers


# (layer, files it holds, layers it may include), most specific folder first.
LAYERS = sorted(((name, folder, uses) for name, _, folder, uses in read_layers()),
                key=lambda layer: -len(layer[1]))
QT_LAYERS = {name for name, _, uses in LAYERS if QT in uses}
SOURCE_SUFFIXES = {".h", ".cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)', re.M)
# Qt's headers: <QWindow>, <QtGui/QWindow>, <QtGui/private/...>, <qpa/...>,
# and the lower-case ones (<qglobal.h>).
QT_HEADER = re.compile(r"^(Q[A-Za-z0-9_]*|Qt[A-Za-z]*/.*|qpa/.*|q[a-z0-9_]*\.h)$")


def layer_of(relative):
    for name, prefix, _ in LAYERS:
        if relative.startswith(prefix):
            return name
    return None


def resolve(root, including, text, quoted):
    """The project-relative path an include names, or None when it names
    nothing of ours (a system or Qt header)."""
    candidates = []
    if quoted:
        candidates.append(posixpath.normpath(posixpath.join(posixpath.dirname(including), text)))
    candidates.append(posixpath.normpath(text))
    for candidate in candidates:
        if not candidate.startswith("../") and (root / candidate).is_file():
            return candidate
    # A file that does not exist (yet) still names a layer by its folder.
    for candidate in candidates:
        if layer_of(candidate) is not None and not candidate.startswith("../"):
            return candidate
    return None


def violations(root):
    allowed = {name: set(below) | {name} for name, _, below in LAYERS}
    folders = {prefix.split("/")[0] for _, prefix, _ in LAYERS}
    paths = sorted(p for folder in folders for p in (root / folder).rglob("*"))
    for path in paths:
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        relative = path.relative_to(root).as_posix()
        layer = layer_of(relative)
        if layer is None:
            continue
        text = path.read_text(encoding="utf-8")
        for quoted, angled in INCLUDE.findall(text):
            included = quoted or angled
            if layer not in QT_LAYERS and angled and QT_HEADER.match(angled):
                yield f"{relative}: includes Qt ({included}) outside fmx/platform"
                continue
            target_path = resolve(root, relative, included, bool(quoted))
            if target_path is None:
                continue
            target = layer_of(target_path)
            if target is not None and target not in allowed[layer]:
                yield f"{relative}: {layer} includes {included} ({target})"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    found = list(violations(root.resolve()))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) against the layers")
        return 1
    print("layers ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
