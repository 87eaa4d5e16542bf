#!/usr/bin/env bash
# Builds Velmora for 64-bit Windows and its packages, in one command:
#
#   bash tools/windows/build.sh
#
# Qt for Windows comes from the cache (tools/windows/build-qt.sh builds it the
# first time). The results:
#   build/windows/dist/                       velmora.exe with every DLL and plugin it
#                                             loads beside it, and the sample styles
#   build/windows/velmora-<version>-win64.zip that folder, zipped
#   build/windows/velmora-<version>-win64.exe the installer (Start-menu entry, uninstaller)
# The test suites and the window probe are built too (build/windows/tests/*.exe)
# for test.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
started=$(date +%s)
log() { printf '[windows %s] %s\n' "$(date -u +%H:%M:%S)" "$*"; }

[ "${VELMORA_SKIP_DEPS:-}" = 1 ] || bash tools/windows/install-deps.sh
qt=$(bash tools/windows/build-qt.sh)
build=build/windows
jobs=${JOBS:-2}

log "configuring with the Qt in $qt"
mkdir -p "$build"
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DVELMORA_BENCHMARKS=OFF >"$build/configure.log" 2>&1 \
  || { cat "$build/configure.log" >&2; exit 1; }
log "building velmora.exe, the test suites and the window probe"
nice -n 10 cmake --build "$build" --parallel "$jobs" --target velmora fmx_tests velmora_tests probe

log "installing into $build/dist"
rm -rf "$build/dist"
cmake --install "$build" --prefix "$build/dist" | grep -v '^-- Installing\|^-- Up-to-date' || true
log "packaging (zip and installer)"
rm -f "$build"/velmora-*-win64.zip "$build"/velmora-*-win64.exe
(cd "$build" && cpack --config CPackConfig.cmake >cpack.log 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }

elapsed=$(( $(date +%s) - started ))
log "done in $((elapsed / 60))m$(printf '%02d' $((elapsed % 60)))s:"
ls -l "$build/dist" "$build"/velmora-*-win64.zip "$build"/velmora-*-win64.exe
