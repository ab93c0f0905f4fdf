#!/usr/bin/env bash
# Listens to the real game as a player hears it. Runs the game under Xvfb
# with a private PulseAudio server whose null sink is recorded, plays two
# scripted games with a fixed seed (an original game started over the intro
# track, with landings, pauses and a sound server that is killed and comes
# back; then a puzzle level played to its end and the next level's start),
# and lines the recording up with the game's sound log. Prints one
# key=value line a figure and, last:
#   listen: <requested> effects, <missed> missed, latency median <ms> ms max <ms> ms, <clipped> clipped
# Environment: BUILD (default build), SKIP_BUILD=1 to take the game already
# built there, LISTEN_DISPLAY (default 115), KEEP=folder to keep the
# recordings and the log.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
DISPLAY_NUMBER=${LISTEN_DISPLAY:-115}

if [ -z "${SKIP_BUILD:-}" ]; then
  bash scripts/install-deps.sh
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD" --target zonkoflarq >/dev/null
fi
GAME=$PWD/$BUILD/src/zonkoflarq

SCRATCH=$(mktemp -d)
PIDS=()
cleanup() {
  local pid
  for pid in "${PIDS[@]}"; do
    [ -n "$pid" ] || continue
    kill -CONT "$pid" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  if [ -n "${KEEP:-}" ]; then
    mkdir -p "$KEEP" && cp -r "$SCRATCH"/. "$KEEP"/
  fi
  rm -rf "$SCRATCH"
}
trap cleanup EXIT

cc -O2 -Wall -Wextra -o "$SCRATCH/recorder" scripts/listen/recorder.c $(pkg-config --cflags --libs libpulse-simple)
g++ -std=c++20 -O2 -Wall -Wextra -o "$SCRATCH/analyse" scripts/listen/analyse.cpp \
  $(pkg-config --cflags --libs libmpg123)

now_us() { python3 -c 'import time; print(int(time.monotonic() * 1e6))'; }

export XDG_RUNTIME_DIR=$SCRATCH/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset PULSE_SERVER
SERVER=
SERVER_UP=
start_server() {
  rm -f "$XDG_RUNTIME_DIR/pulse/native" # left by a server that was killed
  pulseaudio --daemonize=no --exit-idle-time=-1 --disable-shm=yes -n --log-level=0 \
    --load="module-null-sink sink_name=nullsink" \
    --load="module-native-protocol-unix auth-anonymous=1" &
  SERVER=$!
  PIDS+=("$SERVER")
  SERVER_UP=
  for _ in $(seq 200); do
    if [ -S "$XDG_RUNTIME_DIR/pulse/native" ]; then
      [ -n "$SERVER_UP" ] || SERVER_UP=$(now_us)
      pactl info >/dev/null 2>&1 && return 0
    fi
    sleep 0.02
  done
  echo "listen: the sound server did not start" >&2
  return 1
}
RECORDER=
record() {
  "$SCRATCH/recorder" "$SCRATCH/$1.raw" "$SCRATCH/$1.times" &
  RECORDER=$!
  PIDS+=("$RECORDER")
  sleep 0.3
}

Xvfb ":$DISPLAY_NUMBER" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
PIDS+=("$!")
export DISPLAY=":$DISPLAY_NUMBER"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# A settings store of its own: not the first run, sound and music on.
export XDG_CONFIG_HOME=$SCRATCH/config
mkdir -p "$XDG_CONFIG_HOME/ZonkoFlarq"
printf '[Options]\nFirstTime=No\nSound=Yes\nMusic=Yes\nControl=1\n' >"$XDG_CONFIG_HOME/ZonkoFlarq/ZonkoFlarq.ini"

export QT_LOGGING_RULES="zonkoflarq.sound.debug=true"
GAME_PID=
WINDOW=
start_game() {
  # The game finds its music in the folder it is started from.
  "$GAME" --seed 7 2>>"$SCRATCH/game.log" &
  GAME_PID=$!
  PIDS+=("$GAME_PID")
  WINDOW=$(window_named "Zonko Flarq v")
}
# A process that has been waited for leaves the list: its number may be
# another process's by the end.
forget() {
  local i
  for i in "${!PIDS[@]}"; do
    if [ "${PIDS[$i]}" = "$1" ]; then unset "PIDS[$i]"; fi
  done
}
end_game() {
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  forget "$GAME_PID"
}
keys() { xdotool key --window "$WINDOW" "$@"; }
pause_cycle() {
  keys p; sleep 1.2
  keys p; sleep 1.5
}
source scripts/lib/drive_game.sh

start_server
record before

# The original game, started while the intro track plays: a track change.
start_game
sleep 15
keys alt+g o; sleep 0.3
keys alt+g s; sleep 2
for _ in $(seq 1 8); do keys Right Up Control; sleep 0.7; done
pause_cycle
for _ in $(seq 1 4); do keys Left Control; sleep 0.7; done
pause_cycle
pause_cycle

# The sound server dies and comes back.
kill -9 "$SERVER"
wait "$SERVER" 2>/dev/null || true
forget "$SERVER"
kill "$RECORDER" 2>/dev/null || true
wait "$RECORDER" 2>/dev/null || true
forget "$RECORDER"
sleep 1
start_server
echo "restart $SERVER_UP" >>"$SCRATCH/events"
record after
sleep 4
for _ in $(seq 1 6); do keys Right Control; sleep 0.7; done
end_game

# A puzzle level played to its end (the plan of scripts/screenshots.sh),
# then the next level's start screen and its track.
start_game
sleep 12
keys alt+g p Return; sleep 0.3
keys alt+g; sleep 0.3
keys s; sleep 2.5
keys Return; sleep 1
block 0 -1
block 0 -2
pause_cycle
block 0 0
block 0 0
keys Return; sleep 3
end_game
kill "$RECORDER" 2>/dev/null || true
wait "$RECORDER" 2>/dev/null || true

touch "$SCRATCH/events"
"$SCRATCH/analyse" "$SCRATCH/game.log" "$SCRATCH/events" assets/sounds "$SCRATCH/before" "$SCRATCH/after"
