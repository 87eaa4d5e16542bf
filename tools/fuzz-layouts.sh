#!/usr/bin/env bash
# The stored-layout reader on arbitrary text, from the program's layouts
# (see tools/fuzz-target.sh for the settings).
set -euo pipefail
cd "$(dirname "$0")/.."
exec bash tools/fuzz-target.sh layout_fuzz tests/fuzz/layout.dict tests/fuzz/corpus-layout resources/layouts
