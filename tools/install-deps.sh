#!/usr/bin/env bash
# Installs what building, running and testing Velmora needs on Debian 12.
# Safe to run again: it installs only what is missing. Packages given as
# arguments are installed beside these (the Windows stage passes its own).
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache clang libclang-rt-14-dev python3
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-qpa-plugins libgl-dev libxkbcommon-dev libfontconfig-dev
  qt6-xdgdesktopportal-platformtheme xdg-desktop-portal xdg-desktop-portal-gtk
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei fonts-symbola fonts-dejavu-core
  xvfb openbox xdotool x11-utils x11-apps imagemagick
  xfwm4 dbus-daemon weston qt6-wayland mutter kwin-wayland sway
  at-spi2-core python3-pyatspi dbus-x11 orca speech-dispatcher
  libx11-dev libxdamage-dev libxcb1-dev libwayland-dev wayland-protocols
  appstream desktop-file-utils dpkg-dev file
  "$@"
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
