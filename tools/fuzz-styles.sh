#!/usr/bin/env bash
# Builds the style reader's fuzz target with clang and runs it for a bounded
# time (FUZZ_SECONDS, default 30) from the sample styles. Findings are left
# in $BUILD_DIR/findings and make the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build/fuzz}
seconds=${FUZZ_SECONDS:-30}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON -DVELMORA_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target style_fuzz -- -j"${JOBS:-2}"
corpus="$build/corpus"
mkdir -p "$corpus" "$build/findings"
cp -n tests/fuzz/corpus/* resources/styles/*.style "$corpus"/ 2>/dev/null || true
export QT_QPA_PLATFORM=offscreen
"$build/tests/fuzz/style_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=100000 -artifact_prefix="$build/findings/" "$corpus"
