#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Without a
# display it starts a virtual one (Xvfb with openbox) on :99 first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target velmora
if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:99
  if ! xdpyinfo >/dev/null 2>&1; then
    Xvfb :99 -screen 0 1920x1080x24 >/dev/null 2>&1 &
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    openbox >/dev/null 2>&1 &
    echo "No display was set: Velmora runs on the virtual display :99."
  fi
fi
exec build/release/velmora "$@"
