#!/usr/bin/env bash
# Ships Velmora the way a user gets it: checks the desktop entry and the
# AppStream metadata, builds the .deb with cpack, installs it with the
# dependencies it declares, and starts the installed program once on a
# private X server: it must draw its first frame and exit 0.
# DISPLAY_NUM picks the X display (default 99).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo

desktop-file-validate resources/velmora.desktop
appstreamcli validate --no-net resources/velmora.metainfo.xml

cmake --preset release >/dev/null
cmake --build --preset release
rm -f build/release/velmora_*.deb
(cd build/release && cpack -G DEB >/dev/null)
deb=$(ls build/release/velmora_*.deb)
echo "package: $deb"
dpkg-deb -f "$deb" Depends
DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
  --no-install-recommends "./$deb" >/dev/null

dpkg -L velmora | grep -qx /usr/share/velmora/styles/dark.style
appstreamcli validate --no-net /usr/share/metainfo/io.github.velmora.velmora.metainfo.xml
desktop-file-validate /usr/share/applications/velmora.desktop
/usr/bin/velmora --version
/usr/bin/velmora --help >/dev/null

display=":${DISPLAY_NUM:-99}"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
if DISPLAY=$display timeout 60 /usr/bin/velmora --exit-after-first-frame; then
  echo "installed velmora drew its first frame and exited 0"
else
  echo "installed velmora failed (exit $?)" >&2
  exit 1
fi
