#!/usr/bin/python3
"""proctree.py - memory and CPU of a process and everything it started.

The set of processes measured is: PID, all its descendants (by PPid), every
process whose process group is PID (the harness starts each peer in its own
process group), and - when run from `xwait --then` (env XWAIT_SELF) - every
other child of xwait and its descendants, except this script and the shell
that runs it: xwait is a child subreaper, so helpers that left the process
group (e.g. chrome_crashpad_handler, which calls setsid) end up there.

  proctree.py mem PID            -> one line: procs=N rss_kb=SUM pss_kb=SUM
                                    uss_kb=SUM names=comm,comm,...
  proctree.py cpu PID SECONDS    -> CPU time (user+system) used by the set
                                    during the next SECONDS seconds:
                                    cpu_ms=X user_ms=U sys_ms=S procs=N
  proctree.py cpuns PID SECONDS  -> the same from the scheduler's nanosecond
                                    counters of every thread (schedstat):
                                    cpu_us=X procs=N
  proctree.py maps PID [LIST]    -> distinct files mapped by the set:
                                    mapped_files=N mapped_bytes=B
                                    (and their paths written to LIST)
"""
import os
import sys
import time

CLK = os.sysconf("SC_CLK_TCK")


def read_stat(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            s = f.read()
    except OSError:
        return None
    rp = s.rindex(")")
    comm = s[s.index("(") + 1:rp]
    f = s[rp + 2:].split()
    # fields after comm: state(0) ppid(1) pgrp(2) session(3) ... utime(11) stime(12)
    return {"comm": comm, "ppid": int(f[1]), "pgrp": int(f[2]),
            "utime": int(f[11]), "stime": int(f[12])}


def all_stats():
    out = {}
    for d in os.listdir("/proc"):
        if d.isdigit():
            st = read_stat(int(d))
            if st:
                out[int(d)] = st
    return out


def tree(root):
    stats = all_stats()
    sel = {p for p, s in stats.items() if p == root or s["pgrp"] == root}
    xw = int(os.environ.get("XWAIT_SELF", "0") or 0)
    if xw:
        mine = set()  # this script and its ancestors up to xwait
        p = os.getpid()
        while p > 1 and p != xw and p in stats:
            mine.add(p)
            p = stats[p]["ppid"]
        sel |= {p for p, s in stats.items() if s["ppid"] == xw and p not in mine}
    changed = True
    while changed:
        changed = False
        for p, s in stats.items():
            if p not in sel and s["ppid"] in sel:
                sel.add(p)
                changed = True
    return {p: stats[p] for p in sel}


def kb_field(path, key):
    try:
        with open(path) as f:
            for line in f:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def mem(root):
    t = tree(root)
    rss = pss = uss = 0
    for p in t:
        rss += kb_field(f"/proc/{p}/status", "VmRSS")
        pss += kb_field(f"/proc/{p}/smaps_rollup", "Pss")
        uss += kb_field(f"/proc/{p}/smaps_rollup", "Private_Clean") + \
            kb_field(f"/proc/{p}/smaps_rollup", "Private_Dirty")
    names = ",".join(sorted(s["comm"] for s in t.values()))
    print(f"procs={len(t)} rss_kb={rss} pss_kb={pss} uss_kb={uss} names={names}")


def cpu(root, secs):
    a = tree(root)
    time.sleep(secs)
    b = tree(root)
    u = s = 0
    for p, st in b.items():
        if p in a and a[p]["comm"] == st["comm"]:
            u += st["utime"] - a[p]["utime"]
            s += st["stime"] - a[p]["stime"]
        else:  # started during the window: all of its time counts
            u += st["utime"]
            s += st["stime"]
    ms = 1000.0 / CLK
    print(f"cpu_ms={(u + s) * ms:.0f} user_ms={u * ms:.0f} sys_ms={s * ms:.0f} procs={len(b)}")


def run_ns(pids):
    total = 0
    for p in pids:
        try:
            tasks = os.listdir(f"/proc/{p}/task")
        except OSError:
            continue
        for t in tasks:
            try:
                with open(f"/proc/{p}/task/{t}/schedstat") as f:
                    total += int(f.read().split()[0])
            except (OSError, ValueError, IndexError):
                pass
    return total


def cpuns(root, secs):
    # Threads that end inside the window are not counted; the programs
    # measured here keep theirs.
    a = run_ns(tree(root))
    time.sleep(secs)
    b = tree(root)
    print(f"cpu_us={(run_ns(b) - a) / 1000:.0f} procs={len(b)}")


def maps(root, listfile=None):
    files = {}
    for p in tree(root):
        try:
            with open(f"/proc/{p}/maps") as f:
                for line in f:
                    parts = line.split(None, 5)
                    if len(parts) == 6 and parts[5].startswith("/"):
                        path = parts[5].strip()
                        if path.endswith(" (deleted)"):
                            continue
                        files[path] = 1
        except OSError:
            pass
    total = 0
    for path in files:
        try:
            total += os.path.getsize(path)
        except OSError:
            pass
    if listfile:
        with open(listfile, "w") as f:
            f.write("\n".join(sorted(files)) + "\n")
    print(f"mapped_files={len(files)} mapped_bytes={total}")


if __name__ == "__main__":
    cmd = sys.argv[1]
    pid = int(sys.argv[2])
    if cmd == "mem":
        mem(pid)
    elif cmd == "cpu":
        cpu(pid, float(sys.argv[3]))
    elif cmd == "cpuns":
        cpuns(pid, float(sys.argv[3]))
    elif cmd == "maps":
        maps(pid, sys.argv[3] if len(sys.argv) > 3 else None)
    else:
        sys.exit(__doc__)
