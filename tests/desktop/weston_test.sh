#!/usr/bin/env bash
# The real game as a native Wayland client of weston. On the headless back
# end: the main window maps with its title and the desktop file's id, and a
# SIGTERM writes the store, the window's size unchanged over two runs; a
# stored full screen is asked of the compositor. The
# headless back end has no keyboard, so keys are tried on weston's X11 back
# end inside a private Xvfb: keys typed reach the game's menus.
# Argument: the game.
set -euo pipefail
GAME=$1
command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 77; }
source "$(dirname "$0")/desktop_common.sh"
[ -n "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' 2>/dev/null | head -1)" ] ||
  skip "Qt's Wayland platform (qt6-wayland) is not installed"

export XDG_RUNTIME_DIR="$WORK/runtime" XDG_CONFIG_HOME="$WORK/config"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=zonko-weston
unset DISPLAY
TITLE="Zonko Flarq v1.03"

# Starts weston with the back end given and waits for its socket.
start_weston() {
  weston --backend="$1" --socket="$WAYLAND_DISPLAY" --idle-time=0 --width=1280 --height=1024 \
    "${@:2}" >"$WORK/weston.log" 2>&1 &
  WESTON=$!
  PIDS+=("$WESTON")
  wait_for 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start"
}
stop_weston() {
  kill "$WESTON"
  wait "$WESTON" 2>/dev/null || true
}
# The protocol log shows what the game asked the compositor for.
logged() { grep -q -F "$1" "$WORK/protocol.log"; }
# The game draws on shared memory; with a Mesa EGL driver installed, Qt
# would still open EGL, and the driver, unloaded at exit, leaves a leak that
# the leak checker cannot name. No EGL vendor keeps the driver out of the
# game (weston's own renderer keeps it).
start_game() {
  WAYLAND_DEBUG=client __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent/egl_vendor.json \
    "$GAME" 2>"$WORK/protocol.log" &
  GAME_PID=$!
  PIDS+=("$GAME_PID")
  wait_for 20 logged "set_title(\"$TITLE\")" || fail "the main window was never titled"
}

start_weston headless-backend.so
write_store 6780 8625
for run in 1 2; do
  start_game
  logged 'set_app_id("org.zonkoflarq.ZonkoFlarq")' || fail "the application id is not the desktop file's name"
  # A buffer is attached once the window is drawn.
  wait_for 10 logged ".attach(wl_buffer@" || fail "nothing was drawn"
  stop_game "$GAME_PID"
  [ "$(stored InitWidth)x$(stored InitHeight)" = 6780x8625 ] ||
    fail "run $run: stored $(stored InitWidth) x $(stored InitHeight) twips, not 6780 x 8625"
done
echo "headless: titled \"$TITLE\", id org.zonkoflarq.ZonkoFlarq, store written on SIGTERM, size kept"
# A game that ended full screen asks the compositor for full screen again,
# and keeps the size its window returns to.
write_store 6780 8625
printf 'FullScreen=Yes\n' >>"$STORE"
start_game
wait_for 10 logged ".set_fullscreen(" || fail "the stored full screen was not asked for"
stop_game "$GAME_PID"
[ "$(stored FullScreen)" = Yes ] || fail "full screen was not stored"
[ "$(stored InitWidth)x$(stored InitHeight)" = 6780x8625 ] ||
  fail "full screen stored $(stored InitWidth) x $(stored InitHeight) twips, not 6780 x 8625"
echo "headless: full screen asked for at the start, window size kept"
stop_weston

command -v Xvfb >/dev/null && command -v xdotool >/dev/null || skip "no Xvfb or xdotool for the keyboard part"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$WORK/display" 2>"$WORK/xvfb.log" &
PIDS+=($!)
wait_for 10 test -s "$WORK/display" || fail "Xvfb did not start"
X_DISPLAY=":$(cat "$WORK/display")"
DISPLAY=$X_DISPLAY start_weston x11-backend.so --output-count=1
start_game
# The compositor gives the main window the keyboard once the splash is gone.
main_window_has_keyboard() {
  awk -v title="set_title(\"$TITLE\")" 'index($0, title) { titled = 1 }
    titled && /wl_keyboard@[0-9]+\.enter\(/ { found = 1 } END { exit !found }' "$WORK/protocol.log"
}
wait_for 20 main_window_has_keyboard || fail "the main window never got the keyboard"
# Options, Block Color, Kiwi, typed as on a keyboard (XTEST) into weston's
# window, which has the pointer and so the X focus; weston passes them on.
# Each key is held a moment, as a hand does: weston grants a menu's popup
# only for the latest key event, which a release sent at once would be.
weston_window=$(DISPLAY=$X_DISPLAY xwininfo -root -children |
  sed -n 's/^ *\(0x[0-9a-f]*\) "Weston Compositor.*/\1/p' | head -1)
[ -n "$weston_window" ] || fail "weston's window was not found"
DISPLAY=$X_DISPLAY xdotool mousemove --window "$weston_window" 5 5
for key in alt+o c k; do
  DISPLAY=$X_DISPLAY xdotool keydown "$key"
  sleep 0.3
  DISPLAY=$X_DISPLAY xdotool keyup "$key"
  sleep 0.3
done
stop_game "$GAME_PID"
[ "$(stored BlockColour)" = 3 ] || fail "the keys did not reach the game's menu (BlockColour=$(stored BlockColour))"
echo "x11 back end: Alt+O, C, K chose Kiwi through the compositor's keyboard"
