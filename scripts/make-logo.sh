#!/usr/bin/env bash
# Draws data/about/logo.jpg, the About box's logo, from its source logo.svg.
# The JPEG is committed: its pixels should not depend on the fonts of the
# machine that builds the program.
set -euo pipefail
dir=$(cd "$(dirname "$0")/../data/about" && pwd)
tmp=$(mktemp --suffix=.png)
trap 'rm -f "$tmp"' EXIT
rsvg-convert -w 332 -h 63 "$dir/logo.svg" -o "$tmp"
convert "$tmp" -background white -flatten -strip -sampling-factor 4:2:0 -quality 92 "$dir/logo.jpg"
