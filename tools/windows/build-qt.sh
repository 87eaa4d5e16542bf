#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (MinGW-w64, posix threads) from Debian's own
# qt6-base source, the same version as the host's Qt, and installs it into a
# cache outside the tree. A later run finds the installed Qt and does nothing.
#
#   bash tools/windows/build-qt.sh          # prints the prefix (progress on stderr)
#   VELMORA_CACHE=/some/dir JOBS=4 bash tools/windows/build-qt.sh
#
# Only what Velmora and its tests use is built: Core, Gui and Test, drawn in
# software (no OpenGL, no widgets), with the windows and offscreen platform
# plugins; pictures are PNG only, which Gui reads itself. The system's apt configuration is left alone:
# the source package comes through a private configuration with a deb-src
# entry of its own.
set -euo pipefail

cache=${VELMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmora}
jobs=${JOBS:-2}
prefix=$cache/qt6-mingw64
stamp=$prefix/.complete
# What it does goes to standard error; standard output carries the prefix alone.
log() { printf '[build-qt %s] %s\n' "$(date -u +%H:%M:%S)" "$*" >&2; }

if [ -f "$stamp" ]; then
  log "Qt for Windows already in $prefix ($(cat "$stamp"))"
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
# One build at a time: a second run waits for the first and then finds its Qt.
exec 9>"$cache/build-qt.lock"
if ! flock -n 9; then
  log "another build of Qt for Windows is running; waiting for it"
  flock 9
fi
if [ -f "$stamp" ]; then
  log "Qt for Windows already in $prefix ($(cat "$stamp"))"
  echo "$prefix"
  exit 0
fi
started=$(date +%s)

# --- source: apt-get source through a private apt configuration -------------
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
src_root=$cache/qt6-base-src
aptdir=$cache/apt
if ! ls -d "$src_root"/qtbase-*/ >/dev/null 2>&1 && ! ls -d "$src_root"/qt6-base-*/ >/dev/null 2>&1; then
  log "fetching Debian's qt6-base source (host Qt ${host_version:-unknown})"
  mkdir -p "$aptdir/lists/partial" "$aptdir/cache/archives/partial" "$aptdir/etc/preferences.d" "$src_root"
  cat > "$aptdir/etc/sources.list" <<'EOF'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
EOF
  apt_opts=(
    -o "Dir::Etc::SourceList=$aptdir/etc/sources.list"
    -o "Dir::Etc::SourceParts=$aptdir/etc/sources.list.d"
    -o "Dir::Etc::PreferencesParts=$aptdir/etc/preferences.d"
    -o "Dir::State::Lists=$aptdir/lists"
    -o "Dir::Cache=$aptdir/cache"
    -o "Dir::State::Status=/var/lib/dpkg/status"
    -o "APT::Sandbox::User=$(id -un)"
  )
  mkdir -p "$aptdir/etc/sources.list.d"
  apt-get "${apt_opts[@]}" update -qq >&2
  want=qt6-base
  if [ -n "$host_version" ] && apt-cache "${apt_opts[@]}" showsrc qt6-base | grep -qx "Version: $host_version"; then
    want="qt6-base=$host_version"
  fi
  (cd "$src_root" && apt-get "${apt_opts[@]}" source -qq "$want") >&2
fi
src=$(ls -d "$src_root"/*/ | head -n1)
src=${src%/}
log "source: $src"

# --- toolchain ---------------------------------------------------------------
for tool in x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres cmake ninja; do
  command -v "$tool" >/dev/null || { echo "build-qt: $tool is missing (bash tools/windows/install-deps.sh)" >&2; exit 1; }
done
# The installed Qt remembers the toolchain file it was built with (its
# qt-cmake loads it again), so it lives in the cache, not in a work tree.
toolchain=$cache/mingw-w64.cmake
cp "$(dirname "$0")/mingw-w64.cmake" "$toolchain"

# --- configure, build, install -----------------------------------------------
# Qt 6.4.2 builds its DirectWrite 3 font database into Gui only together with
# Direct2D, which we leave out, while the windows plugin asks for it whenever
# DirectWrite 3 is on: so it is off too, and the plugin uses the GDI font
# database.
build=$cache/qt6-mingw64-build
mkdir -p "$build"
log "configuring into $build (prefix $prefix)"
cmake -S "$src" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
  -DFEATURE_tabletevent=OFF \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
  -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF \
  -DFEATURE_directwrite3=OFF \
  -DFEATURE_testlib=ON -DFEATURE_widgets=OFF -DFEATURE_gui=ON \
  -DFEATURE_opengl=OFF -DINPUT_opengl=no \
  -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=OFF \
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
  -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF \
  > "$build/configure.log" 2>&1 || { tail -n 60 "$build/configure.log" >&2; exit 1; }
log "configured; building with $jobs jobs (log: $build/build.log)"
# A line of progress a minute from the build's log.
(
  while sleep 60; do
    step=$(grep -o '^\[[0-9]*/[0-9]*\]' "$build/build.log" 2>/dev/null | tail -n 1)
    [ -n "$step" ] && log "building: step ${step//[\[\]]/}"
  done
) &
progress=$!
trap 'kill $progress 2>/dev/null || true' EXIT
cmake --build "$build" --parallel "$jobs" > "$build/build.log" 2>&1 || { tail -n 60 "$build/build.log" >&2; exit 1; }
kill $progress 2>/dev/null || true
log "installing"
cmake --install "$build" > "$build/install.log" 2>&1 || { tail -n 40 "$build/install.log" >&2; exit 1; }

elapsed=$(( $(date +%s) - started ))
printf 'built %s from %s in %dm%02ds with %s jobs\n' "$(date -u +%F)" "$(basename "$src")" $((elapsed / 60)) $((elapsed % 60)) "$jobs" > "$stamp"
log "done: $(cat "$stamp")"
echo "$prefix"
