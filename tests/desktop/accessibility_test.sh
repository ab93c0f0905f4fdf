#!/usr/bin/env bash
# The real game as a screen reader reads it: on a private Xvfb, with a
# private session bus and accessibility bus, the accessibility tree is read
# through pyatspi (accessibility_check.py) while keys are typed with
# xdotool. Skips when a tool is missing.
# Argument: the game.
set -euo pipefail
GAME=$1
HERE=$(cd "$(dirname "$0")" && pwd)
PYTHON=/usr/bin/python3 # pyatspi belongs to the system's Python
LAUNCHER=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-launch xdotool "$PYTHON" "$LAUNCHER"; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
"$PYTHON" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: pyatspi is not installed"; exit 77; }
source "$HERE/desktop_common.sh"

Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$WORK/display" 2>"$WORK/xvfb.log" &
PIDS+=($!)
wait_for 10 test -s "$WORK/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$WORK/display")"

eval "$(dbus-launch --sh-syntax)"
PIDS+=("$DBUS_SESSION_BUS_PID")
"$LAUNCHER" --launch-immediately >"$WORK/at-spi.log" 2>&1 &
PIDS+=($!)

export XDG_CONFIG_HOME="$WORK/config" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export LANGUAGE= LANG=C.UTF-8 LC_ALL=C.UTF-8 # the English texts

# The original game, then the puzzle game (stored as the mode to start in).
for mode in 0 1; do
  write_store 6780 8625
  printf 'gameMode=%s\n' "$mode" >>"$STORE"
  "$PYTHON" "$HERE/accessibility_check.py" "$GAME" "$mode" || fail "game mode $mode: see above"
done
echo "PASS: names, board description and announcements read through the accessibility bus"
