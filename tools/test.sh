#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
# PRESET=debug-asan runs the suite under the sanitizers instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
preset=${PRESET:-release}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
command -v Xvfb >/dev/null || echo "Xvfb is not installed: ctest skips the end-to-end scenarios (tests/e2e)."
ctest --preset "$preset"
