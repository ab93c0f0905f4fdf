#!/usr/bin/env bash
# The screenshots' tour of the game on a desktop, run by scripts/screenshots.sh
# inside its Xvfb: under openbox, or as a Wayland client of weston.
# Arguments: openbox|weston, the folder for the pictures, the build folder.
set -euo pipefail
DESKTOP=$1
OUT=$2
BUILD=$3
WORK=$(mktemp -d)
# shellcheck source=scripts/lib/processes.sh
. scripts/lib/processes.sh
finish() { rm -rf "$WORK"; }
on_exit finish
X_DISPLAY=$DISPLAY
TITLE="Zonko Flarq v1.03"

source scripts/lib/drive_game.sh

if [ "$DESKTOP" = openbox ]; then
  start_bg openbox --sm-disable >"$WORK/openbox.log" 2>&1
  sleep 1
  # The whole screen, frames and all.
  shot() { import -window root "$OUT/openbox-$1.png"; }
  # Keys go to the window that has the focus, as typed.
  keys() { xdotool key --delay 80 "$@"; }
  await() { window_named "^$1" >/dev/null; }
  start_game() {
    start_bg env PATH=/nonexistent "$PWD/$BUILD/src/zonkoflarq" --seed 7
    GAME=$BG_PID
  }
else
  # The headless back end first: the start-up screen, taken by weston itself.
  export XDG_RUNTIME_DIR="$WORK/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  export WAYLAND_DISPLAY=zonko-shots
  unset DISPLAY
  start_bg weston --backend=headless-backend.so --use-pixman --debug --socket="$WAYLAND_DISPLAY" \
    --idle-time=0 --width=1024 --height=768 >"$WORK/weston-headless.log" 2>&1
  WESTON=$BG_PID
  sleep 1
  start_bg env QT_QPA_PLATFORM=wayland "$PWD/$BUILD/src/zonkoflarq" --seed 7
  HEADLESS_GAME=$BG_PID
  sleep 6
  (cd "$WORK" && weston-screenshooter >/dev/null 2>&1) || true
  if shot_file=$(ls "$WORK"/wayland-screenshot*.png 2>/dev/null | head -1) && [ -n "$shot_file" ]; then
    cp "$shot_file" "$OUT/weston-headless-start-up.png"
  else
    echo "weston's screenshooter took no picture on the headless back end" >&2
  fi
  kill "$HEADLESS_GAME" "$WESTON" 2>/dev/null || true
  wait "$HEADLESS_GAME" "$WESTON" 2>/dev/null || true
  forget_bg "$HEADLESS_GAME"
  forget_bg "$WESTON"

  # Then weston inside the Xvfb, whose window gets the keys and the pictures.
  start_bg env DISPLAY="$X_DISPLAY" weston --backend=x11-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    --width=1024 --height=768 >"$WORK/weston.log" 2>&1
  sleep 2
  WESTON_WINDOW=$(DISPLAY=$X_DISPLAY xwininfo -root -children |
    sed -n 's/^ *\(0x[0-9a-f]*\) "Weston Compositor.*/\1/p' | head -1)
  # The pointer in weston's window gives it the X focus, so it gets the keys.
  DISPLAY=$X_DISPLAY xdotool mousemove --window "$WESTON_WINDOW" 5 5
  shot() { DISPLAY=$X_DISPLAY import -window "$WESTON_WINDOW" "$OUT/weston-$1.png"; }
  # Each key held a moment, as a hand does: weston grants a menu's popup
  # only for the latest key event, which a release sent at once would be.
  keys() {
    local key
    for key in "$@"; do
      DISPLAY=$X_DISPLAY xdotool keydown "$key"
      sleep 0.15
      DISPLAY=$X_DISPLAY xdotool keyup "$key"
      sleep 0.1
    done
  }
  # No window list on Wayland: the protocol log tells which titles were set.
  await() {
    for _ in $(seq 1 100); do
      grep -q "set_title(\"$1" "$WORK/protocol.log" 2>/dev/null && return 0
      sleep 0.1
    done
    echo "no window titled $1" >&2
    return 1
  }
  start_game() {
    start_bg env PATH=/nonexistent QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
      "$PWD/$BUILD/src/zonkoflarq" --seed 7 2>"$WORK/protocol.log"
    GAME=$BG_PID
  }
fi

start_game
await "Zonko Flarq"
sleep 0.5
shot splash
await "$TITLE"
sleep 2
shot main-window
keys alt+g o
keys alt+g s
sleep 1
for _ in $(seq 1 6); do keys Right Up Control; sleep 0.6; done
shot game
keys alt+o l
sleep 0.5
shot menu-start-level
keys Escape Escape Escape
keys alt+g
sleep 0.5
shot menu-game
keys Escape Escape
# The first of the two items with the access key H: Highscores.
keys alt+h
sleep 1
shot highscores
keys Escape
sleep 0.5
keys F1
sleep 1
shot help-game-play
keys Escape
sleep 0.5
# About, through the menu bar: the Game menu, then left round to Help.
keys alt+g
sleep 0.3
keys Left
sleep 0.3
keys a
sleep 1
shot about
# Its web link with no browser to be found: the fallback window over About.
if [ "$DESKTOP" = openbox ]; then
  about=$(window_named '^About ')
  eval "$(xdotool getwindowgeometry --shell "$about")"
  xdotool mousemove --window "$about" $((WIDTH / 2)) 171 click 1
else
  # The compositor places the About window: its link is clicked where the
  # picture of it shows it, over the middle of the game.
  DISPLAY=$X_DISPLAY xdotool mousemove --window "$WESTON_WINDOW" ${ABOUT_LINK:-512 363} click 1
fi
sleep 2
shot browser-error-over-about
keys Escape
sleep 0.5
keys Escape
sleep 0.5
# Options > Sound > Volume...: Sound is the fifth item and has no access
# key, Volume... the submenu's last. The music slider has the focus; five
# steps to the left show 85 %.
keys alt+o Down Down Down Down Right End Return
sleep 1
keys Left Left Left Left Left
sleep 0.3
shot volume
# On weston the first key after a dialog closes is lost: a second Escape,
# as after About, takes its place.
keys Escape
sleep 0.5
keys Escape
sleep 0.5
# Options > Keys..., by its access key.
keys alt+o k
sleep 1
shot keys
keys Escape
sleep 0.5
keys Escape
sleep 0.5
keys p
sleep 0.5
shot paused
kill "$GAME"
wait "$GAME" 2>/dev/null || true
forget_bg "$GAME"
