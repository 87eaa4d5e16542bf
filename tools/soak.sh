#!/usr/bin/env bash
# Builds the soak and runs it: the real main window under a seeded random mix
# of input, the title bar's invariants checked after every event.
#   EVENTS (default 1000000), SEED (default: the clock), PRESET (default
#   debug-asan: the long run belongs under the sanitizers).
# Extra arguments go to velmora_soak (--keep-going, --run-length N).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${PRESET:-debug-asan}
events=${EVENTS:-1000000}
seed=${SEED:-$(date +%s)}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target velmora_soak -- -j"${JOBS:-2}"
case "$preset" in
  debug-asan) build=build/asan ;;
  *) build=build/$preset ;;
esac
export QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/support/offscreen.json"
export QT_QPA_FONTDIR=/usr/share/fonts LC_ALL=C.UTF-8
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp"
exec "$build/tests/soak/velmora_soak" --events "$events" --seed "$seed" "$@"
