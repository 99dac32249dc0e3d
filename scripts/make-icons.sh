#!/usr/bin/env bash
# Renders data/icons/set/*.svg into data/icons/orvane-icons.ico: the icons in
# file-name order, each as 16, 32 and 48 pixel pictures in a row. Needs
# rsvg-convert (librsvg2-bin) and ImageMagick; the .ico is committed, so
# building never runs this.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pictures=()
for svg in "$root"/data/icons/set/*.svg; do
  name=$(basename "$svg" .svg)
  for size in 16 32 48; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$work/$name-$size.png"
    pictures+=("$work/$name-$size.png")
  done
done
convert "${pictures[@]}" "$root/data/icons/orvane-icons.ico"
