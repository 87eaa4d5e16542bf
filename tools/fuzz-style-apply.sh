#!/usr/bin/env bash
# A style applied to the real main window, painted, hovered and pressed,
# from the sample styles (see tools/fuzz-target.sh for the settings).
set -euo pipefail
cd "$(dirname "$0")/.."
exec bash tools/fuzz-target.sh style_apply_fuzz tests/fuzz/style.dict tests/fuzz/corpus resources/styles
