#!/usr/bin/env bash
# The real game under a window manager: openbox on a private Xvfb. The
# window's stored size comes back as it was saved, start after start; the
# fixed dialogs offer only a close button, and come back with the game when
# openbox minimizes them anyway; F1 opens the Game Play page, over the
# middle of a maximised game; F11 and Escape go to full screen and back; the
# name box opens over a game the player moved; every dialog holds its controls (tst_framed_windows under the same window
# manager).
# Arguments: the game, the tst_framed_windows test.
set -euo pipefail
GAME=$1
FRAMED=$2
for tool in Xvfb openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/desktop_common.sh"
# Every program started here is stopped however the test ends, Ctrl+C too;
# then the common clean-up removes the work folder.
# shellcheck source=scripts/lib/processes.sh
source "$(dirname "$0")/../../scripts/lib/processes.sh"
on_exit finish

start_xvfb -screen 0 1280x1024x24 2>"$WORK/xvfb.log" || fail "Xvfb did not start"
start_bg openbox --sm-disable >"$WORK/openbox.log" 2>&1
has_property() { xprop -id "$1" "$2" | grep -q "$3"; }
wait_for 10 has_property "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')" \
  _NET_SUPPORTING_WM_CHECK "window id" || fail "openbox did not start"

export XDG_CONFIG_HOME="$WORK/config" QT_QPA_PLATFORM=xcb
TITLE="Zonko Flarq v1.03"

# Outer size of a window: its client area and the frame openbox reports.
outer_size() {
  local id=$1 width height left right top bottom
  width=$(xwininfo -id "$id" | sed -n 's/^ *Width: //p')
  height=$(xwininfo -id "$id" | sed -n 's/^ *Height: //p')
  read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((width + left + right))x$((height + top + bottom))"
}
size_is() { [ "$(outer_size "$1")" = "$2" ]; }
# The first visible window whose title matches, if any.
window_named() { xdotool search --onlyvisible --name "$1" | head -1 | grep .; }

# The size the issue saw grow by the frame at every start: 452 x 575 pixels.
write_store 6780 8625
for run in 1 2 3 4; do
  start_bg "$GAME"
  game=$BG_PID
  wait_for 20 window_named "^$TITLE\$" || fail "run $run: the main window did not appear"
  id=$(window_named "^$TITLE\$")
  wait_for 10 has_property "$id" _NET_FRAME_EXTENTS = || fail "run $run: never framed"
  # The size is made good once the frame is known.
  wait_for 10 size_is "$id" 452x575 || true
  echo "run $run: outer size $(outer_size "$id")"
  if [ "$run" -eq 1 ]; then
    # A fixed dialog (F1: the Game Play page) asks for a close button only:
    # its Motif hints (flags, functions, decorations) offer no minimize
    # (functions 0x08, decorations 0x20) and no maximize (0x10, 0x40).
    # openbox keeps a minimize button on every dialog whatever the hints
    # say, so only maximize and resize are asked of openbox itself.
    xdotool key --window "$id" F1
    wait_for 10 window_named '^Game Play$' || fail "F1 did not open the Game Play page"
    page=$(window_named '^Game Play$')
    wait_for 10 has_property "$page" _NET_WM_ALLOWED_ACTIONS CLOSE || fail "the page has no actions"
    read -r _ functions decorations _ < <(xprop -id "$page" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
    echo "Game Play page: Motif functions $functions, decorations $decorations"
    [ $((functions & 0x18)) -eq 0 ] && [ $((functions & 0x20)) -ne 0 ] ||
      fail "the page asks for functions $functions"
    [ $((decorations & 0x60)) -eq 0 ] || fail "the page asks for decorations $decorations"
    actions=$(xprop -id "$page" _NET_WM_ALLOWED_ACTIONS)
    for unwanted in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
      case "$actions" in *"_NET_WM_ACTION_$unwanted"*) fail "the page offers $unwanted" ;; esac
    done
    # openbox minimizes the whole game with the page, and a player without a
    # panel would have no way back: both come back at once.
    xdotool windowminimize "$page"
    sleep 1
    shown() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
    wait_for 10 shown "$page" || fail "the minimized page did not come back"
    wait_for 10 shown "$id" || fail "the game did not come back with its page"
    echo "Game Play page: minimized, and back with the game"
    xdotool key Escape
    page_closed() { ! window_named '^Game Play$'; }
    wait_for 10 page_closed || fail "the page did not close"
    # F11 and Escape: full screen and back, to the size the window had.
    full_screen() { xprop -id "$id" _NET_WM_STATE | grep -q FULLSCREEN; }
    windowed() { ! full_screen; }
    xdotool key --window "$id" F11
    wait_for 10 full_screen || fail "F11 did not make the game full screen"
    wait_for 10 size_is "$id" 1280x1024 || fail "full screen is $(outer_size "$id")"
    xdotool key --window "$id" Escape
    wait_for 10 windowed || fail "Escape did not leave full screen"
    wait_for 10 size_is "$id" 452x575 || fail "back from full screen at $(outer_size "$id")"
    echo "F11 made the game full screen, Escape brought it back at $(outer_size "$id")"
  fi
  stop_game "$game"
  forget_bg "$game"
  [ "$(stored InitWidth)x$(stored InitHeight)" = 6780x8625 ] ||
    fail "run $run: stored $(stored InitWidth) x $(stored InitHeight) twips, not 6780 x 8625"
done
echo "stored size unchanged over 4 runs: 6780 x 8625 twips"

# Over a maximised game a help page opens in the game's middle.
write_store 6780 8625
printf 'InitMaximized=Yes\n' >>"$STORE"
"$GAME" &
game=$!
PIDS+=("$game")
wait_for 20 window_named "^$TITLE\$" || fail "the maximised game did not appear"
id=$(window_named "^$TITLE\$")
maximised() { xprop -id "$id" _NET_WM_STATE | grep -q MAXIMIZED_VERT; }
wait_for 10 maximised || fail "the game did not start maximised"
sleep 0.5
xdotool key --window "$id" F1
wait_for 10 window_named '^Game Play$' || fail "F1 did not open the Game Play page"
page=$(window_named '^Game Play$')
middle() { xwininfo -id "$1" | awk '/Absolute upper-left Y/ { y = $NF } /Height:/ { h = $NF } END { print int(y + h / 2) }'; }
game_middle=$(middle "$id")
page_middle=$(middle "$page")
echo "maximised game: its middle at y $game_middle, the page's at y $page_middle"
[ $((game_middle - page_middle)) -le 30 ] && [ $((page_middle - game_middle)) -le 30 ] ||
  fail "the page is not over the middle of the maximised game"
xdotool key Escape
wait_for 10 page_closed || fail "the page did not close"
stop_game "$game"
PIDS=("${PIDS[@]/$game}")

# A game moved by the player (Alt and a drag, as openbox moves windows) and
# then ended in the list: the name box opens over the game where it now is.
write_store 6780 8625
printf 'gameMode=0\n' >>"$STORE"
"$GAME" --seed 7 &
game=$!
PIDS+=("$game")
wait_for 20 window_named "^$TITLE\$" || fail "the game did not appear"
id=$(window_named "^$TITLE\$")
sleep 0.5
xdotool key --window "$id" Return
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$id")"
xdotool mousemove $((X + 200)) $((Y + 200)) keydown alt mousedown 1
for _ in 1 2 3 4 5 6 7 8 9 10; do xdotool mousemove_relative -- -30 -15; sleep 0.05; done
xdotool mouseup 1 keyup alt
moved() { [ "$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')" -lt "$X" ]; }
wait_for 10 moved || fail "the game was not moved"
# Blocks dropped score enough for the list; Q ends the game.
for _ in 1 2 3 4 5 6; do xdotool key --window "$id" Control_L; sleep 0.5; done
xdotool key --window "$id" q
wait_for 15 window_named '^Highscores$' || fail "the game did not end in the list"
list=$(window_named '^Highscores$')
centre() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Width:/ { w = $NF } END { print int(x + w / 2) }'; }
top() { xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p'; }
echo "moved game: centre x $(centre "$id"), top $(top "$id"); name box: centre x $(centre "$list"), top $(top "$list")"
[ $(($(centre "$id") - $(centre "$list"))) -le 3 ] && [ $(($(centre "$list") - $(centre "$id"))) -le 3 ] &&
  [ "$(top "$list")" -gt "$(top "$id")" ] && [ "$(top "$list")" -lt $(($(top "$id") + 100)) ] ||
  fail "the name box is not over the moved game"
xdotool key Escape
stop_game "$game"
PIDS=("${PIDS[@]/$game}")

ZONKO_EXPECT_FRAMES=1 "$FRAMED"
