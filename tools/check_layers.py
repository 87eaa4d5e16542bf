#!/usr/bin/env python3
"""Checks that every #include of the program's own code points down the layers.

The table below is the one docs/ARCHITECTURE.md shows: each layer, the files
it holds, and the layers its files may include (besides their own). Qt may be
included only in the platform layer. Tests and benchmarks may include
anything and are not checked.

Usage: check_layers.py [ROOT]   (ROOT defaults to the folder above tools/)
"""
import pathlib
import re
import sys

# (layer, files it holds, layers it may include), most specific match first.
LAYERS = [
    ("app", "app/", ["titlebar", "stdctrls", "styles", "shapes", "reader", "core"]),
    ("titlebar", "titlebar/", ["stdctrls", "styles", "shapes", "reader", "core"]),
    ("stdctrls", "fmx/stdctrls/", ["styles", "shapes", "reader", "core"]),
    ("styles", "fmx/styles/", ["shapes", "reader", "core"]),
    ("shapes", "fmx/shapes/", ["reader", "core"]),
    ("reader", "fmx/reader/", ["core"]),
    # The Qt implementation of the core's platform interfaces.
    ("platform", "fmx/platform/Qt", ["reader", "core"]),
    # The core with the platform interfaces it declares (no Qt in them).
    ("core", "fmx/", []),
]
QT_LAYER = "platform"
SOURCE_SUFFIXES = {".h", ".cpp"}
OWN_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
QT_INCLUDE = re.compile(r"^\s*#\s*include\s*<(Q[A-Za-z]*|Qt[A-Za-z]*/[^>]*)>", re.M)


def layer_of(relative):
    for name, prefix, _ in LAYERS:
        if relative.startswith(prefix):
            return name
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
        if layer != QT_LAYER and QT_INCLUDE.search(text):
            yield f"{relative}: includes Qt outside fmx/platform"
        for included in OWN_INCLUDE.findall(text):
            target = layer_of(included)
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
