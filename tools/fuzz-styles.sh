#!/usr/bin/env bash
# The style container reader on arbitrary bytes, from the sample styles
# (see tools/fuzz-target.sh for the settings).
set -euo pipefail
cd "$(dirname "$0")/.."
exec bash tools/fuzz-target.sh style_fuzz tests/fuzz/style.dict tests/fuzz/corpus resources/styles
