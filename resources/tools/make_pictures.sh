#!/usr/bin/env bash
# Draws every picture the program embeds: the menu icons, the avatar, the
# label icon of the main window and the application icon. All of them are our
# own drawings, so they can be regenerated (and changed) at any time:
#
#   bash resources/tools/make_pictures.sh
#
# Needs ImageMagick 6 (`convert`). Output is 32-bit RGBA PNG.
set -euo pipefail
cd "$(dirname "$0")/.."

ICONS=icons/28
mkdir -p "$ICONS" icons/80 icons/app images

png() { convert "$@"; }

# A 28 x 28 transparent canvas with the given drawing commands, and the same
# at 56 x 56 ("@2x") for screens of twice the density; the drawings are made
# at 4x and scaled down for smooth edges.
icon28() {
  local out=$1
  shift
  png -size 112x112 xc:none "$@" -write mpr:drawing +delete \
    \( mpr:drawing -resize 28x28 -strip -write "PNG32:$ICONS/$out.png" +delete \) \
    mpr:drawing -resize 56x56 -strip "PNG32:$ICONS/$out@2x.png"
}

AQUA='#5fd3c6'
AQUA_DARK='#2a8f84'
PAPER='#f4f6f8'
INK='#3b4652'

# ---------------------------------------------------------------- menu icons

# Open: a folder with a sheet sticking out (drawn at 80 x 80 too).
open_folder=(-stroke "$AQUA_DARK" -strokewidth 4
  -fill "$AQUA_DARK" -draw "roundrectangle 8,24 104,96 8,8"
  -fill "$PAPER" -stroke "$INK" -draw "rectangle 26,10 86,70"
  -stroke "$INK" -strokewidth 3 -draw "line 36,26 76,26" -draw "line 36,38 76,38" -draw "line 36,50 64,50"
  -stroke "$AQUA_DARK" -strokewidth 4 -fill "$AQUA" -draw "polygon 4,50 108,50 98,102 14,102")
png -size 112x112 xc:none "${open_folder[@]}" -resize 80x80 -strip "PNG32:icons/80/document-open.png"

icon28 folder-new -stroke "$AQUA_DARK" -strokewidth 4 -fill "$AQUA" \
  -draw "roundrectangle 6,24 106,98 8,8" -fill "$AQUA_DARK" -draw "roundrectangle 6,14 48,30 6,6" \
  -stroke white -strokewidth 10 -draw "line 56,42 56,84" -draw "line 35,63 77,63"

icon28 document-save -stroke "$INK" -strokewidth 4 -fill '#4a7bd0' \
  -draw "roundrectangle 10,10 102,102 10,10" -fill "$PAPER" -draw "rectangle 28,10 84,44" \
  -fill "$INK" -draw "rectangle 66,16 76,38" -fill '#dfe6ee' -draw "rectangle 26,62 86,102"

icon28 visualization -stroke none -fill '#e0614f' -draw "rectangle 12,60 32,100" \
  -fill '#f2b134' -draw "rectangle 40,36 60,100" -fill '#4fb06d' -draw "rectangle 68,16 88,100" \
  -stroke "$INK" -strokewidth 4 -draw "line 6,102 106,102"

icon28 color-picker -stroke "$INK" -strokewidth 4 -fill '#9aa7b4' \
  -draw "polygon 70,14 98,42 84,56 56,28" -fill '#6ec1e4' -draw "polygon 60,40 72,52 30,94 18,82" \
  -fill '#6ec1e4' -draw "circle 16,96 22,96"

icon28 session-logout -fill none -stroke "$AQUA_DARK" -strokewidth 12 \
  -draw "arc 16,20 96,100 -60,240" -stroke "$AQUA" -draw "line 56,8 56,54"

icon28 help-faq -stroke none -fill '#3f7fd6' -draw "circle 56,56 56,4" \
  -fill white -font DejaVu-Sans-Bold -pointsize 78 -gravity center -annotate +0+2 '?'

icon28 bell -stroke '#a36f00' -strokewidth 4 -fill '#f5c542' \
  -draw "path 'M 56,12 C 28,12 28,40 26,70 L 14,84 L 98,84 L 86,70 C 84,40 84,12 56,12 Z'" \
  -fill '#a36f00' -draw "circle 56,94 56,102"

icon28 go-next -stroke '#2e7d32' -strokewidth 4 -fill '#5cc05f' \
  -draw "polygon 10,40 58,40 58,14 102,56 58,98 58,72 10,72"

icon28 application-exit -stroke none -fill '#d23b3b' -draw "circle 56,56 56,6" \
  -stroke white -strokewidth 14 -draw "line 34,34 78,78" -draw "line 78,34 34,78"

archive_box=(-stroke '#7a5a2b' -strokewidth 4 -fill '#d9a55b' -draw "rectangle 10,44 102,102"
  -fill '#b98540' -draw "rectangle 6,32 106,48")
icon28 add-folder-to-archive "${archive_box[@]}" -fill "$AQUA" -stroke "$AQUA_DARK" \
  -draw "roundrectangle 30,6 82,38 6,6" -stroke '#7a5a2b' -draw "line 44,66 68,66"
icon28 add-files-to-archive "${archive_box[@]}" -fill "$PAPER" -stroke "$INK" \
  -draw "rectangle 26,4 62,40" -draw "rectangle 50,10 86,42" -stroke '#7a5a2b' -draw "line 44,66 68,66"

gear=(-stroke none -fill '#7b8794' -draw "circle 56,56 56,14"
  -draw "rectangle 50,4 62,108" -draw "rectangle 4,50 108,62"
  -draw "polygon 20,28 28,20 92,84 84,92" -draw "polygon 84,20 92,28 28,92 20,84"
  -fill "$PAPER" -draw "circle 56,56 56,40")
icon28 preferences "${gear[@]}" -fill '#f2b134' -draw "circle 56,56 56,48"
icon28 system-run "${gear[@]}" -fill '#5cc05f' -draw "polygon 48,42 72,56 48,70"

icon28 tools-check-spelling -fill "#dfe6ee" -stroke none -font DejaVu-Sans-Bold -pointsize 40 \
  -gravity north -annotate +0+6 'abc' -gravity none -fill none -stroke '#2e9d45' -strokewidth 12 \
  -draw "polyline 22,74 44,96 94,52"

icon28 color-line -fill none -strokewidth 10 -stroke '#e0614f' -draw "line 10,24 102,24" \
  -stroke '#f2b134' -draw "line 10,48 102,48" -stroke '#4fb06d' -draw "line 10,72 102,72" \
  -stroke '#3f7fd6' -draw "line 10,96 102,96"

icon28 bookmark-new -stroke '#8c1d1d' -strokewidth 4 -fill '#e04848' \
  -draw "polygon 28,6 84,6 84,106 56,80 28,106" -stroke '#fff3b0' -strokewidth 6 \
  -draw "line 56,26 56,58" -draw "line 40,42 72,42"

icon28 contact-new -stroke none -fill '#3f7fd6' -draw "circle 48,34 48,12" \
  -draw "path 'M 8,100 C 8,64 88,64 88,100 Z'" \
  -stroke '#2e9d45' -strokewidth 10 -draw "line 88,42 88,78" -draw "line 70,60 106,60"

# The exit picture beside the main window's label: a door and an arrow.
icon28 exit -stroke "$INK" -strokewidth 4 -fill '#c9a27a' -draw "rectangle 14,8 62,104" \
  -fill "$INK" -draw "circle 52,58 52,64" -stroke '#d23b3b' -strokewidth 10 -draw "line 60,56 98,56" \
  -fill '#d23b3b' -stroke none -draw "polygon 88,38 108,56 88,74"

# ---------------------------------------------------------------- avatar

# 283 x 212: a head and shoulders on a sunset gradient; the title bar
# stretches it into a rounded 50 x 50 square. Drawn in the first frame, so
# its rows are stored unfiltered: undoing the filters ImageMagick picks by
# itself (Paeth, mostly) costs libpng twice the rest of the decoding, and
# this gradient even compresses better without them. (ImageMagick 6 writes
# unfiltered rows for png:compression-filter=1.)
png -size 283x212 gradient:'#ff9a62-#5b3f8c' \
  -fill '#2d2346' -draw "circle 141,86 141,40" \
  -draw "path 'M 56,212 C 60,150 222,150 226,212 Z'" \
  -fill '#ffd2a8' -draw "circle 141,88 141,50" \
  -fill '#2d2346' -draw "circle 127,84 127,89" -draw "circle 155,84 155,89" \
  -fill none -stroke '#2d2346' -strokewidth 4 -draw "arc 124,92 158,114 20,160" \
  -define png:compression-filter=1 -define png:compression-level=9 -strip PNG32:images/avatar.png

# ---------------------------------------------------------------- app icon

# A dark window with a translucent caption strip and the three caption
# glyphs, drawn at 512 and scaled to every size the desktop asks for.
convert -size 512x512 xc:none \
  -fill '#2f3340' -draw "roundrectangle 24,24 488,488 72,72" \
  -fill '#505a70' -draw "roundrectangle 24,24 488,160 72,72" -draw "rectangle 24,100 488,160" \
  -fill '#ffd700' -draw "circle 96,92 96,124" \
  -fill '#e0e0e0' -draw "rectangle 300,96 336,104" \
  -fill none -stroke '#e0e0e0' -strokewidth 8 -draw "rectangle 360,74 396,106" \
  -draw "line 420,74 452,106" -draw "line 452,74 420,106" \
  -stroke "#5fd3c6" -strokewidth 40 -fill none -draw "stroke-linejoin round stroke-linecap round polyline 150,230 256,420 362,230" \
  /tmp/velmora-icon-512.png
for size in 256 128 64 48 32 16; do
  convert /tmp/velmora-icon-512.png -resize ${size}x${size} -strip "PNG32:icons/app/velmora-$size.png"
done
rm -f /tmp/velmora-icon-512.png
