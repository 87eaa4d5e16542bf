#!/usr/bin/env bash
# Start-up, memory and CPU of Velmora beside its two baselines, measured from
# outside the processes in one run on a private Xvfb (no window manager):
#   raster   a Qt raster window that paints one colour (our platform's floor)
#   widgets  a frameless Qt Widgets window with a menu bar and a few widgets
#   velmora  the program
# Every figure is a median over the runs; compare the ratios, which come from
# the same run, not absolute times across runs (the machine is shared).
#
# Usage: bench/startup/run.sh [options]
#   --build DIR      build tree holding the programs (default build/release)
#   --velmora PATH   the program to measure (default DIR/velmora)
#   --display N      Xvfb display number (default 71)
#   --runs N         start-up runs per program after 3 warm-ups (default 10)
#   --mem-runs N     memory runs (default 5)
#   --cpu-runs N     CPU runs, idle and with menus open (default 3)
#   --cpu-secs S     length of a CPU window (default 10)
#   --out DIR        where raw.jsonl and table.md go (default DIR/startup-results)
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
BUILD=$ROOT/build/release
VELMORA=""
DISPLAY_NUM=71
RUNS=10
WARMUP=3
MEM_RUNS=5
CPU_RUNS=3
CPU_SECS=10
OUT=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) BUILD=$(cd "$2" && pwd); shift 2 ;;
    --velmora) VELMORA=$2; shift 2 ;;
    --display) DISPLAY_NUM=$2; shift 2 ;;
    --runs) RUNS=$2; shift 2 ;;
    --mem-runs) MEM_RUNS=$2; shift 2 ;;
    --cpu-runs) CPU_RUNS=$2; shift 2 ;;
    --cpu-secs) CPU_SECS=$2; shift 2 ;;
    --out) OUT=$2; shift 2 ;;
    -h|--help) sed -n '2,/^set -euo/{/^set -euo/!p}' "$0"; exit 0 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
VELMORA=${VELMORA:-$BUILD/velmora}
OUT=${OUT:-$BUILD/startup-results}
XWAIT=$BUILD/bench/xwait
PROCTREE=$HERE/proctree.py
for f in "$XWAIT" "$BUILD/bench/velmora_baseline_raster" "$BUILD/bench/velmora_baseline_widgets" "$VELMORA"; do
  [ -x "$f" ] || { echo "missing $f: build the release preset (libxdamage-dev for xwait)" >&2; exit 1; }
done
for c in Xvfb xdotool xdpyinfo python3; do
  command -v "$c" >/dev/null || { echo "missing $c (xvfb, xdotool, x11-utils, python3)" >&2; exit 1; }
done
if [ -e "/tmp/.X${DISPLAY_NUM}-lock" ]; then
  echo "display :$DISPLAY_NUM is in use; pass --display N" >&2
  exit 1
fi

# name|command|file menu|open item|cut item (window-relative x,y; '-' = no menu)
PROGRAMS=(
  "raster|$BUILD/bench/velmora_baseline_raster|-|-|-"
  "widgets|$BUILD/bench/velmora_baseline_widgets|152,31|175,52|310,74"
  "velmora|$VELMORA|88,47|116,81|277,115"
)
field() { local IFS='|'; local a; read -r -a a <<<"$1"; echo "${a[$(($2 - 1))]}"; }
kv() { tr ' ' '\n' <<<"$1" | sed -n "s/^$2=//p" | head -1; }

mkdir -p "$OUT"
RAW=$OUT/raw.jsonl
: >"$RAW"
emit() { [ -n "$3" ] && [ "$3" != "-" ] && printf '{"program":"%s","metric":"%s","value":%s}\n' "$1" "$2" "$3" >>"$RAW" || true; }

Xvfb ":$DISPLAY_NUM" -screen 0 1280x800x24 -nolisten tcp -noreset >"$OUT/xvfb.log" 2>&1 &
XVFB_PID=$!
WORK=$(mktemp -d /tmp/velmora-startup.XXXXXX)
trap 'kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; rm -rf "$WORK"' EXIT
export DISPLAY=":$DISPLAY_NUM"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
mkdir -m 700 "$WORK/xdg"
export XDG_RUNTIME_DIR=$WORK/xdg LC_ALL=C.UTF-8

# Launches a program under the external timer; extra xwait options in "$@".
launch() { # launch SPEC ARGS-FOR-PROGRAM -- XWAIT-OPTIONS...
  local spec=$1 args=$2; shift 2
  xdotool mousemove 5 5
  # shellcheck disable=SC2086
  "$XWAIT" --color 383838 --tol 3 --min-pixels 20000 --timeout 60 "$@" -- "$(field "$spec" 2)" $args 2>>"$OUT/stderr.log"
}
SLEEP_TO_3S='s=$(awk -v t="$XWAIT_T0_MS" "BEGIN{d=(3000-t)/1000; if(d<0)d=0; print d}"); sleep $s'
at() { echo "xdotool mousemove \$((XWAIT_X+${1%,*})) \$((XWAIT_Y+${1#*,}))"; }

# exec -> exit of a program told to exit once its first frame is on the X
# server (process start to reaped, with the same small python overhead for all).
timed_exit() { # timed_exit SPEC
  xdotool mousemove 5 5
  python3 -c 'import subprocess, sys, time
t = time.perf_counter(); r = subprocess.run(sys.argv[1:], stderr=subprocess.DEVNULL)
print(f"exit_ms={(time.perf_counter() - t) * 1000:.1f} rc={r.returncode}")' "$(field "$1" 2)" --exit-after-first-frame
}

echo "start-up: $WARMUP warm-up + $RUNS runs each, round robin" >&2
for i in $(seq $((WARMUP + RUNS))); do
  for spec in "${PROGRAMS[@]}"; do
    n=$(field "$spec" 1)
    line=$(timed_exit "$spec")
    ext=$(launch "$spec" "")
    [ "$i" -le "$WARMUP" ] && continue
    if [ "$(kv "$line" rc)" = 0 ]; then
      emit "$n" first_frame_exit_ms "$(kv "$line" exit_ms)"
    else
      echo "  $n run $i: $line" >&2
    fi
    if [ "$(kv "$ext" status)" = ok ]; then
      emit "$n" first_content_ms "$(kv "$ext" paint_ms)"
    else
      echo "  $n run $i (external): $ext" >&2
    fi
  done
done

echo "memory: $MEM_RUNS runs each, 3 s after exec" >&2
for i in $(seq "$MEM_RUNS"); do
  for spec in "${PROGRAMS[@]}"; do
    n=$(field "$spec" 1)
    line=$(launch "$spec" "" --then "$SLEEP_TO_3S; python3 $PROCTREE mem \$XWAIT_PID")
    emit "$n" rss_kb "$(kv "$line" rss_kb)"
    emit "$n" pss_kb "$(kv "$line" pss_kb)"
  done
done

echo "CPU: $CPU_RUNS runs each of ${CPU_SECS} s idle and with three menu levels open" >&2
for i in $(seq "$CPU_RUNS"); do
  for spec in "${PROGRAMS[@]}"; do
    n=$(field "$spec" 1)
    line=$(launch "$spec" "" --then "$SLEEP_TO_3S; python3 $PROCTREE cpuns \$XWAIT_PID $CPU_SECS")
    emit "$n" idle_cpu_us "$(kv "$line" cpu_us)"
    fm=$(field "$spec" 3)
    if [ "$fm" = - ]; then
      # No menus: the same window with an empty 100 ms timer, the floor of
      # any program that keeps the menus' 100 ms timer running.
      args="--tick-ms 100" open=""
    else
      args="" open="$(at "$fm") click 1; sleep 0.4; $(at "$(field "$spec" 4)"); sleep 0.4; $(at "$(field "$spec" 5)"); sleep 0.6; "
    fi
    line=$(launch "$spec" "$args" --then "$SLEEP_TO_3S; ${open}python3 $PROCTREE cpuns \$XWAIT_PID $CPU_SECS")
    emit "$n" menu_cpu_us "$(kv "$line" cpu_us)"
  done
done

python3 "$HERE/summarize.py" "$RAW" | tee "$OUT/table.md"
