#!/usr/bin/env bash
# Installs what building Velmora for Windows and testing it under Wine needs
# on Debian 12, on top of what the Linux build needs. Safe to run again: it
# installs only what is missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
packages=(
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  googletest dpkg-dev nsis
  wine wine64 fonts-wine
  xvfb xauth
)
bash tools/install-deps.sh "${packages[@]}"
