#!/usr/bin/env bash
# Builds Velmora for Windows (tools/windows/build.sh) and tests it under Wine
# on Xvfb:
#   1. the in-process suites, fmx_tests.exe and velmora_tests.exe, on Qt's
#      offscreen platform;
#   2. velmora.exe driven by real input under openbox and in Wine's own
#      desktop (100 % and 150 %), read from outside by the window probe
#      (build/windows/tests/probe.exe), and its installer run silently, the
#      program started through its Start-menu entry, then uninstalled
#      (tests/e2e/test_wine.py).
# Screenshots and logs go to build/e2e-wine/; the suites' output to
# build/windows/*.log. Ends with "N passed, N failed".
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/windows/build.sh
export VELMORA_SKIP_DEPS=1

root=$PWD
build=$root/build/windows
log() { printf '[windows-test %s] %s\n' "$(date -u +%H:%M:%S)" "$*"; }

# No Mono or Gecko prompts; no menu entries, icons or file types written into
# this machine's desktop for what gets installed in the prefix.
export WINEPREFIX=$build/wine-prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
cleanup() { wineserver -k >/dev/null 2>&1 || true; }
trap cleanup EXIT
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  log "making the Wine prefix $WINEPREFIX"
  xvfb-run -a wineboot -i >/dev/null 2>&1 || true
  wineserver -w
  [ -f "$WINEPREFIX/system.reg" ] || { echo "wineboot made no prefix in $WINEPREFIX" >&2; exit 1; }
fi

# ---------------------------------------------------------------- the suites
qt=$(bash tools/windows/build-qt.sh)
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
threads=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
passed=0
failed=0
for suite in fmx_tests velmora_tests; do
  log "running $suite.exe under Wine"
  # On Qt's own Windows platform, the one the program uses, on a screen of
  # the size the suites expect (on Linux they run on the offscreen platform;
  # under Wine its event loop misses the wake-up that ends a modal wait).
  # Paths without a drive letter are on Wine's drive Z:, the root of this
  # machine. Wine keeps PATH and every QT_ variable of this machine from its
  # programs and hands them WINE-prefixed ones instead.
  if WINEPATH="Z:$qt/bin;Z:$runtime;Z:$threads" \
     WINEQT_PLUGIN_PATH="$qt/plugins" \
     timeout 1800 xvfb-run -a -s "-screen 0 1280x800x24" wine "$build/tests/$suite.exe" --gtest_color=no \
       >"$build/$suite.log" 2>&1; then
    passed=$((passed + 1))
    grep -E '^\[  (PASSED|SKIPPED) ' "$build/$suite.log" || true
  else
    failed=$((failed + 1))
    grep -E '^\[  FAILED  \]|^\[  PASSED  \]' "$build/$suite.log" | tail -n 40 || tail -n 40 "$build/$suite.log"
    echo "$suite.exe failed under Wine (whole output: $build/$suite.log)"
  fi
done

# ---------------------------------------------------------------- the program
log "driving velmora.exe and its installer under Wine (tests/e2e/test_wine.py)"
set +e
VELMORA_WINDOWS_BUILD=$build python3 tests/e2e/run.py --out build/e2e-wine test_wine.
e2e=$?
set -e
# run.py says 77 when everything was skipped: that is a failure here.
if [ "$e2e" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi

echo "windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
