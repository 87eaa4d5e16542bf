#!/usr/bin/env bash
# Installs what building Velmora for Windows and testing it under Wine needs
# on Debian 12, on top of what the Linux build needs. Safe to run again: it
# installs only what is missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/install-deps.sh
packages=(
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  googletest dpkg-dev nsis
  wine wine64 fonts-wine
  xvfb xauth
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
