#!/usr/bin/env bash
# Renders the game's icon at the sizes the desktop asks for, and the maker's logo, from their SVGs.
# The PNGs are kept in the repository; run this after changing the SVG
# (needs rsvg-convert from librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../desktop/icons"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" org.zonkoflarq.ZonkoFlarq.svg -o "icon-$size.png"
done

# The maker's logo for the splash (on black) and the About window (on its grey).
cd ../../assets
rsvg-convert -w 344 -h 128 maker_logo.svg -o splash_logo.png
sed 's/fill="#000000"/fill="#484848"/' maker_logo.svg | rsvg-convert -w 195 -h 58 -o about_logo.png
