#!/usr/bin/env bash
# Makes docs/card-designs.png, the README's picture of the six face sheets, from the GIFs a build
# has generated: tools/card-designs-picture.sh [build-dir] [output.png]
# The key colour of each sheet (its bottom-left pixel) is shown as the green of the table, as in
# the game. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
out=${2:-docs/card-designs.png}
cards="$build/resources/generated/cards"
if [ ! -f "$cards/K1.gif" ]; then
    echo "no generated sheets in $cards: build first (scripts/build)" >&2
    exit 1
fi

names=("Paris (KDE)" "Dondorf (KDE)" "Classic" "Four colours" "Standard (KDE)" "Hidden")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
table='#1f6b35'
for n in 1 2 3 4 5 6; do
    sheet="$cards/K$n.gif"
    height=$(identify -format '%h' "$sheet")
    key=$(convert "$sheet" -format "%[pixel:p{0,$((height - 1))}]" info:)
    convert "$sheet" -fill "$table" -opaque "$key" -background "$table" \
        -fill white -font DejaVu-Sans -pointsize 16 -gravity north \
        -splice 0x26 -annotate +0+4 "$n: ${names[$((n - 1))]}" "$work/$n.png"
done
montage "$work"/{1,2,3,4,5,6}.png -tile 2x3 -geometry +6+6 -background "$table" \
    -colors 256 -define png:exclude-chunks=date,time -strip "PNG8:$out"
echo "wrote $out"
