#!/usr/bin/env bash
# Plays a little of the real game under Xvfb with keys and saves screenshots
# at two window sizes into the folder given (default: screenshots/).
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=$(realpath -m "${1:-screenshots}")
mkdir -p "$OUT"

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target zonkoflarq >/dev/null

xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$OUT" <<'PLAY'
OUT=$1
./build/src/zonkoflarq &
GAME=$!
sleep 3
WINDOW=$(xdotool search --name "Zonko Flarq" | head -1)
import -window "$WINDOW" "$OUT/start-up.png"
xdotool key --window "$WINDOW" Return
sleep 1
for _ in $(seq 1 12); do xdotool key --window "$WINDOW" Right Up Control; sleep 0.6; done
import -window "$WINDOW" "$OUT/game-450x550.png"
xdotool windowmove "$WINDOW" 0 0
xdotool windowsize "$WINDOW" 700 950
sleep 1
for _ in $(seq 1 4); do xdotool key --window "$WINDOW" Left Control; sleep 0.6; done
import -window "$WINDOW" "$OUT/game-700x950.png"
xdotool key --window "$WINDOW" p
sleep 0.5
import -window "$WINDOW" "$OUT/paused.png"
kill "$GAME"
PLAY
echo "screenshots in $OUT"
