#!/usr/bin/env bash
# Setup's pictures, composed with ImageMagick from real screenshots of Calculator and Matrix
# and the suite's logo (the program icon drawn large by orvelle_artwork):
#   resources/setup/background.jpg  1600 x 900, the full-screen background behind the pages
#   resources/setup/banner.bmp      320 x 70, 24-bit, the banner at the top of every page
# The screenshots are docs/images/calculator_sine.png and docs/images/matrix_complex8.png,
# which tools/calculator_demo/screenshots.sh and tools/matrix_demo/screenshots.sh take of the
# real programs under Wine; --fresh takes them again first. Run by hand; commit the results.
#   tools/artwork/setup_pictures.sh [--fresh]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"

if [ "${1:-}" = "--fresh" ]; then
  tools/calculator_demo/screenshots.sh
  tools/matrix_demo/screenshots.sh
fi

build=build/artwork-host
[ -f "$build/CMakeCache.txt" ] ||
  cmake --preset host -B "$build" -DORVELLE_TESTS=OFF -DORVELLE_BENCH=OFF >/dev/null
cmake --build "$build" -j2 --target orvelle_artwork
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/artwork/orvelle_artwork" --logo 256 "$work/logo.ico" >/dev/null
convert "$work/logo.ico" "$work/logo.png"

title_font=Carlito-Bold  # Calibri's metrics, as the programs' own texts
text_font=Carlito
title_colour=white
subtitle_colour='#9fc0ff'
note_colour='#8090b0'

# A program's screenshot, scaled, dimmed and given a soft shadow.
dimmed_view() {  # SOURCE SCALE BRIGHTNESS OUTPUT
  convert "$1" -resize "$2" -modulate 100,70 -evaluate multiply "$3" \
    \( +clone -background black -shadow 70x14+10+10 \) +swap -background none -layers merge \
    +repage "$4"
}
dimmed_view docs/images/matrix_complex8.png 58% 0.5 "$work/matrix.png"
dimmed_view docs/images/calculator_sine.png 90% 0.56 "$work/calculator.png"

# Dark navy from top to bottom; the logo and the name across the top, the two views left and
# right, and the middle left dark for the pages, which Setup centres on the screen.
convert -size 1600x900 gradient:'#0f2250-#02050d' \
  "$work/calculator.png" -geometry +70+300 -composite \
  "$work/matrix.png" -geometry +1010+310 -composite \
  \( "$work/logo.png" -resize 128x128 \) -geometry +72+72 -composite \
  -font "$title_font" -pointsize 100 -fill "$title_colour" -annotate +228+168 'Orvelle Math' \
  -font "$text_font" -pointsize 38 -fill "$subtitle_colour" \
  -annotate +234+222 'Calculator  ·  Matrix' \
  -font "$text_font" -pointsize 28 -fill "$note_colour" -annotate +1380+130 'Version 1.41' \
  -font "$text_font" -pointsize 24 -fill "$note_colour" -annotate +1380+165 "Tervane's Lab" \
  -strip -quality 90 resources/setup/background.jpg

convert -size 70x320 gradient:'#17306e-#050b1c' -rotate -90 \
  \( "$work/logo.png" -resize 54x54 \) -geometry +9+8 -composite \
  -font "$title_font" -pointsize 36 -fill "$title_colour" -annotate +74+39 'Orvelle Math' \
  -font "$text_font" -pointsize 16 -fill "$subtitle_colour" \
  -annotate +76+60 'Calculator  ·  Matrix  ·  1.41' \
  -alpha off -type TrueColor BMP3:resources/setup/banner.bmp

identify resources/setup/background.jpg resources/setup/banner.bmp
