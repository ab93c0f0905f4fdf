#!/usr/bin/env bash
# Plays the real game with keys and saves screenshots into the folder given
# (default: screenshots/).
#
#   bash scripts/screenshots.sh [folder] [--desktop bare|openbox|weston]
#
# bare (the default): Xvfb with no window manager; an original game at two
# window sizes, then a puzzle game chosen from the menu with the keyboard:
# the fill of level 1, its announcement, four blocks that clear its target,
# "Level Completed" and the next level. Both games run with a fixed seed, so
# every run gets the same blocks and the same keys clear the level.
# openbox: the same Xvfb with the openbox window manager, whole-screen
# pictures with the frames: the splash, the game, menus with their marks,
# every dialog (the Keys and Volume dialogs among them), the browser-error
# window over About, and a pause.
# weston: the game as a native Wayland client of weston (its X11 back end
# inside Xvfb, whose window takes the keys), the same tour; and the start-up
# on weston's headless back end, taken by its screenshooter.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/processes.sh
. scripts/lib/processes.sh
OUT=screenshots
DESKTOP=bare
while [ $# -gt 0 ]; do
  case "$1" in
    --desktop) DESKTOP=$2; shift 2 ;;
    --desktop=*) DESKTOP=${1#--desktop=}; shift ;;
    *) OUT=$1; shift ;;
  esac
done
case "$DESKTOP" in bare | openbox | weston) ;; *) echo "unknown desktop: $DESKTOP" >&2; exit 2 ;; esac
OUT=$(realpath -m "$OUT")
BUILD=${BUILD:-build}
# SKIP_BUILD=1 takes the game already built in $BUILD as it is.
mkdir -p "$OUT"

if [ -z "${SKIP_BUILD:-}" ]; then
  bash scripts/install-deps.sh
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD" --target zonkoflarq >/dev/null
fi

# A settings store of its own: no first-run help page, the player's own
# options untouched.
CONFIG=$(mktemp -d)
cleanup() { rm -rf "$CONFIG"; }
on_exit cleanup
mkdir -p "$CONFIG/ZonkoFlarq"
printf '[Options]\nFirstTime=No\nMusic=No\n' >"$CONFIG/ZonkoFlarq/ZonkoFlarq.ini"

if [ "$DESKTOP" != bare ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" env XDG_CONFIG_HOME="$CONFIG" \
    bash scripts/screenshots-desktop.sh "$DESKTOP" "$OUT" "$BUILD"
  echo "screenshots in $OUT"
  exit 0
fi

xvfb-run -a -s "-screen 0 1280x1024x24" env XDG_CONFIG_HOME="$CONFIG" bash -s "$OUT" "$BUILD" <<'PLAY'
set -euo pipefail
OUT=$1
BUILD=$2
. scripts/lib/processes.sh

shot() { import -window "$WINDOW" "$OUT/$1.png"; }
keys() { xdotool key --window "$WINDOW" "$@"; }
source scripts/lib/drive_game.sh

# The original game at two sizes.
start_bg "./$BUILD/src/zonkoflarq" --seed 7
GAME=$BG_PID
WINDOW=$(window_named "Zonko Flarq v")
sleep 2
shot start-up
xdotool key --window "$WINDOW" alt+g o
sleep 0.3
xdotool key --window "$WINDOW" alt+g s
sleep 1
for _ in $(seq 1 12); do keys Right Up Control; sleep 0.6; done
shot game-450x550
xdotool windowmove "$WINDOW" 0 0
xdotool windowsize "$WINDOW" 700 950
sleep 1
for _ in $(seq 1 4); do keys Left Control; sleep 0.6; done
shot game-700x950
keys p
sleep 0.5
shot paused
kill "$GAME"
wait "$GAME" || true
forget_bg "$GAME"

# The puzzle game, chosen with Alt and the access keys after the start-up
# screen has played out.
start_bg "./$BUILD/src/zonkoflarq" --seed 7
GAME=$BG_PID
WINDOW=$(window_named "Zonko Flarq v")
sleep 12
xdotool key --window "$WINDOW" alt+g p Return
sleep 0.3
xdotool key --window "$WINDOW" alt+g
sleep 0.3
shot menu-game
xdotool key --window "$WINDOW" s
sleep 0.15
shot puzzle-fill
sleep 2
shot puzzle-level-1
keys Return
sleep 1
# With seed 7 the target has a lower and a left section: two blocks beside
# it shoot the lower one away, two on top of it the left one.
block 0 -1
block 0 -2
block 0 0
shot puzzle-play
block 0 0
shot puzzle-completed
keys Return
sleep 2.5
shot puzzle-level-2
kill "$GAME"
wait "$GAME" || true
forget_bg "$GAME"
PLAY
echo "screenshots in $OUT"
