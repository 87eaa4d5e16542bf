#!/usr/bin/env python3
"""Works on style files (FMX_STYLE 2.5 containers) by hand.

    stylepack.py list FILE            names and byte sizes of the entries
    stylepack.py unpack FILE DIR      one file per entry: DIR/001-buttonstyle.fmx, ...
    stylepack.py pack DIR FILE        the reverse, in the order of the numbers
    stylepack.py reindex FILE         rewrites the index after the entries were
                                      edited in place (each entry is one top-level
                                      'object ... end' block, in index order)
"""

import os
import re
import sys

SIGNATURE = "FMX_STYLE 2.5"


def read(path):
    data = open(path, "rb").read()
    head, sep, body = data.partition(b"\n\n")
    lines = head.decode("ascii").split("\n")
    if not sep or lines[0] != SIGNATURE:
        sys.exit(f"{path}: not a style container")
    index = [(n, int(s)) for n, s in (line.split(" ") for line in lines[1:])]
    return index, body


def write(path, entries):
    head = SIGNATURE + "\n" + "".join(f"{n} {len(b)}\n" for n, b in entries) + "\n"
    with open(path, "wb") as f:
        f.write(head.encode("ascii") + b"".join(b for _, b in entries))


def split_sized(index, body, path):
    if sum(s for _, s in index) != len(body):
        sys.exit(f"{path}: the entry sizes do not add up; try 'reindex'")
    out, at = [], 0
    for name, size in index:
        out.append((name, body[at:at + size]))
        at += size
    return out


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    cmd, args = argv[1], argv[2:]
    if cmd == "list" and len(args) == 1:
        index, _ = read(args[0])
        for name, size in index:
            print(f"{size:8d}  {name}")
    elif cmd == "unpack" and len(args) == 2:
        index, body = read(args[0])
        os.makedirs(args[1], exist_ok=True)
        for i, (name, text) in enumerate(split_sized(index, body, args[0]), 1):
            with open(os.path.join(args[1], f"{i:03d}-{name}.fmx"), "wb") as f:
                f.write(text)
    elif cmd == "pack" and len(args) == 2:
        files = sorted(f for f in os.listdir(args[0]) if re.match(r"\d+-.+\.fmx$", f))
        entries = [(f.split("-", 1)[1][:-4], open(os.path.join(args[0], f), "rb").read()) for f in files]
        write(args[1], entries)
    elif cmd == "reindex" and len(args) == 1:
        index, body = read(args[0])
        # A top-level block starts with 'object' at the start of a line.
        starts = [m.start() for m in re.finditer(rb"(?m)^object\b", body)]
        if len(starts) != len(index):
            sys.exit(f"{args[0]}: {len(starts)} top-level blocks for {len(index)} index entries")
        bounds = starts[1:] + [len(body)]
        write(args[0], [(n, body[a:b]) for (n, _), a, b in zip(index, starts, bounds)])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
