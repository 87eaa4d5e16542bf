#!/usr/bin/python3
"""summarize.py RAW.jsonl - the Markdown table of run.sh: the median of each
measure per program, and Velmora's ratio to each baseline (same run)."""
import json
import statistics
import sys
from collections import defaultdict

values = defaultdict(list)
with open(sys.argv[1]) as f:
    for line in f:
        if line.strip():
            r = json.loads(line)
            values[(r["program"], r["metric"])].append(r["value"])

PROGRAMS = ["raster", "widgets", "velmora"]
ROWS = [
    ("exec → first frame on the X server, self-exit (ms)", "first_frame_exit_ms", 1),
    ("exec → first content seen from outside (ms)", "first_content_ms", 1),
    ("resident memory 3 s after exec (MiB)", "rss_kb", 1 / 1024),
    ("proportional memory 3 s after exec (MiB)", "pss_kb", 1 / 1024),
    ("CPU over 10 s idle (ms)", "idle_cpu_us", 1 / 1000),
    ("CPU over 10 s, three menu levels open; raster: an empty 100 ms timer (ms)", "menu_cpu_us",
     1 / 1000),
]


def median(program, metric):
    v = values.get((program, metric))
    return (statistics.median(v), len(v)) if v else (None, 0)


def fmt(x):
    return "–" if x is None else (f"{x:.1f}" if x < 100 else f"{x:.0f}")


print("| measure | raster | widgets | velmora | velmora / widgets | velmora / raster |")
print("|---|---|---|---|---|---|")
for title, metric, scale in ROWS:
    cells, m = [], {}
    for p in PROGRAMS:
        v, n = median(p, metric)
        m[p] = None if v is None else v * scale
        cells.append(fmt(m[p]) + (f" (n={n})" if n else ""))
    ratio = []
    for base in ("widgets", "raster"):
        v, b = m["velmora"], m[base]
        ratio.append(f"{v / b:.2f}×" if v is not None and b else "–")
    print(f"| {title} | " + " | ".join(cells + ratio) + " |")
