#!/usr/bin/env bash
# Renders the game's icon at the sizes the desktop asks for, from its SVG.
# The PNGs are kept in the repository; run this after changing the SVG
# (needs rsvg-convert from librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../desktop/icons"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" org.zonkoflarq.ZonkoFlarq.svg -o "icon-$size.png"
done
