#!/usr/bin/env bash
# make_icons.sh: draws the game's icon (an "X marks the spot" on a treasure map grid) with ImageMagick.
# Writes res/quorvale.png (32 x 32), res/quorvale-256.png and res/quorvale.ico (one 32 x 32 image);
# the results are committed, so run this only after changing the picture.
set -euo pipefail
cd "$(dirname "$0")/../res"

# The picture on a 32 x 32 design grid; each size is drawn from it, not scaled down from a bitmap,
# so the small icon keeps crisp lines (ImageMagick centres pixels on whole coordinates, so the
# one-unit grid lines sit on whole numbers to cover exactly one pixel at 32 x 32).
picture() {
    local scale=$1
    cat <<MVG
scale $scale,$scale
stroke-linecap round
stroke-linejoin round
fill #f3deaa stroke #7a4a1e stroke-width 1.5
roundrectangle 1.75,1.75 30.25,30.25 4,4
fill none stroke #c49a5a stroke-width 1
line 9,3 9,29
line 16,3 16,29
line 23,3 23,29
line 3,9 29,9
line 3,16 29,16
line 3,23 29,23
stroke #5a1010 stroke-width 5.5
line 13,13 25,25
line 25,13 13,25
stroke #d32f2f stroke-width 3.5
line 13,13 25,25
line 25,13 13,25
MVG
}

draw() {
    local size=$1 out=$2
    convert -size "${size}x${size}" xc:none -draw "$(picture "$(awk "BEGIN { print $size / 32 }")")" \
        -define png:exclude-chunks=date,time "PNG32:$out"
}

draw 32 quorvale.png
draw 256 quorvale-256.png
# A single image at 32 bits per pixel: the BMP form that every Windows version reads.
convert quorvale.png -define icon:auto-resize=32 -type TrueColorAlpha quorvale.ico
