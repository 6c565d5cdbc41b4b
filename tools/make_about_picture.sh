#!/usr/bin/env bash
# make_about_picture.sh: draws the about dialog's picture (res/about.jpg) and the decoder's
# small test pictures (tests/ui/data/) with ImageMagick.
# The picture is a treasure chest spilling coins on a beach: flat sky, sea and sand, so the
# decoder test can check known colours well inside each area. The tests rely on these colours
# and places: change them together.
set -euo pipefail
cd "$(dirname "$0")/.."

# Baseline (not progressive), 8-bit, three components, no metadata, full-resolution colour so
# the flat areas keep their colour up to their edges.
jpeg_options=(-strip -interlace none -depth 8 -sampling-factor 1x1 -quality 92)

convert -size 200x160 xc:'rgb(120,190,235)' \
    -fill 'rgb(30,100,170)' -draw 'rectangle 0,48 199,87' \
    -fill 'rgb(225,195,125)' -draw 'rectangle 0,88 199,159' \
    -fill 'rgb(250,220,60)' -draw 'circle 170,22 170,8' \
    -stroke 'rgb(200,230,250)' -strokewidth 2 -fill none \
    -draw 'polyline 10,62 22,58 34,62 46,58 58,62' \
    -draw 'polyline 150,64 162,60 174,64 186,60 198,64' \
    -stroke none \
    -fill 'rgb(105,60,25)' -draw 'polygon 62,96 138,96 146,70 70,70' \
    -fill 'rgb(240,200,50)' -draw 'ellipse 100,97 38,8 180,360' \
    -fill 'rgb(130,75,30)' -draw 'rectangle 60,97 140,142' \
    -fill 'rgb(215,170,40)' -draw 'rectangle 96,97 104,142' \
    -draw 'rectangle 60,97 140,102' \
    -fill 'rgb(60,40,20)' -draw 'rectangle 98,108 102,116' \
    -fill 'rgb(240,200,50)' -stroke 'rgb(190,140,30)' -strokewidth 1 \
    -draw 'circle 30,136 36,136' -draw 'circle 43,146 49,146' -draw 'circle 20,150 25,150' \
    -draw 'circle 160,140 166,140' -draw 'circle 173,130 178,130' \
    -draw 'circle 150,152 155,152' -draw 'circle 118,150 123,150' \
    -type TrueColor "${jpeg_options[@]}" res/about.jpg

# A grey picture whose rows (13 pixels) do not fill whole 4-byte words once widened to RGB.
convert -size 13x24 gradient:'gray(20)-gray(230)' \( -size 13x24 gradient:black-white -rotate 90 \
    -resize 13x24! \) -compose multiply -composite -colorspace Gray -type Grayscale \
    "${jpeg_options[@]}" tests/ui/data/grey_odd_width.jpg

# A four-component (CMYK) picture, which the game does not show.
convert -size 16x16 xc:'rgb(200,120,40)' -colorspace CMYK "${jpeg_options[@]}" \
    tests/ui/data/cmyk.jpg
