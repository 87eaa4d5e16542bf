#!/usr/bin/env bash
# Builds one libFuzzer target with clang and runs it for a bounded time.
#   tools/fuzz-target.sh TARGET DICT SEED_DIR...
# FUZZ_SECONDS (default 30) bounds the run; FUZZ_JOBS runs that many workers
# (default 1). The working corpus lives in $BUILD_DIR/corpus-TARGET and
# starts from the seed folders; undefined behaviour stops the run as a crash
# does (built with -fno-sanitize-recover, UBSAN_OPTIONS=halt_on_error=1);
# findings are left in $BUILD_DIR/findings and
# make the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
target=$1
dict=$2
shift 2
build=${BUILD_DIR:-build/fuzz}
seconds=${FUZZ_SECONDS:-30}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON -DVELMORA_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target "$target" -- -j"${JOBS:-2}"
corpus="$build/corpus-$target"
mkdir -p "$corpus" "$build/findings"
for seeds in "$@"; do
  cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
done
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp"
# Undefined behaviour is a finding: the first report ends the run.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
args=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=200000
      -dict="$dict" -artifact_prefix="$build/findings/$target-" -print_final_stats=1)
if [[ ${FUZZ_JOBS:-1} -gt 1 ]]; then
  args+=(-jobs="$FUZZ_JOBS" -workers="$FUZZ_JOBS")
fi
"$build/tests/fuzz/$target" "${args[@]}" "$corpus"
