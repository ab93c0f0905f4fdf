#!/usr/bin/env bash
# Listens to the real game as a player hears it. Runs the game under Xvfb
# with a private PulseAudio server whose null sink is recorded, plays two
# scripted games with a fixed seed (an original game started over the intro
# track, with landings, pauses, a server that stops answering for 20 s and
# one that is killed and comes back; then a puzzle level played to its end
# and the next level's start), and lines the recording up with the game's
# sound log. A bare client plays a reference sound every two seconds; the
# game's latency is counted over that one's. Everything runs twice: with
# the output held at 20 ms by another client, and with the output left
# free (the recorder and a client playing silence at default buffers, so
# the game alone sets the latency). Prints one key=value line a figure for
# each, and last:
#   listen (held 20 ms): N effects, M missed, K cut, latency median X ms max Y ms, C clipped
#   listen (free): N effects, M missed, K cut, latency median X ms max Y ms, C clipped
# "cut": heard with its first millisecond or more missing.
# Environment: BUILD (default build), SKIP_BUILD=1 to take the game already
# built there, KEEP=folder to keep the recordings and the logs.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}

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
# Ctrl+C and a polite end run the clean-up too; background jobs of a
# script ignore SIGINT, so each is ended by its number.
trap 'exit 130' INT
trap 'exit 143' TERM

cc -O2 -Wall -Wextra -o "$SCRATCH/recorder" scripts/listen/recorder.c $(pkg-config --cflags --libs libpulse-simple)
cc -O2 -Wall -Wextra -o "$SCRATCH/bare" scripts/listen/bare.c $(pkg-config --cflags --libs libpulse) -lm
g++ -std=c++20 -O2 -Wall -Wextra -o "$SCRATCH/analyse" scripts/listen/analyse.cpp \
  $(pkg-config --cflags --libs libmpg123)

now_us() { python3 -c 'import time; print(int(time.monotonic() * 1e6))'; }

export XDG_RUNTIME_DIR=$SCRATCH/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset PULSE_SERVER
SERVER=
SERVER_UP=
# LISTEN_SERVER=pipewire runs PipeWire's pulse server (with pipewire and
# wireplumber under it) in place of PulseAudio.
SERVER_KIND=${LISTEN_SERVER:-pulseaudio}
GRAPH=()
start_server() {
  rm -f "$XDG_RUNTIME_DIR/pulse/native" # left by a server that was killed
  if [ "$SERVER_KIND" = pipewire ]; then
    if [ ${#GRAPH[@]} -eq 0 ]; then
      pipewire >/dev/null 2>&1 &
      GRAPH+=("$!"); PIDS+=("$!")
      sleep 0.5
      wireplumber >/dev/null 2>&1 &
      GRAPH+=("$!"); PIDS+=("$!")
    fi
    pipewire-pulse >/dev/null 2>&1 &
  else
    pulseaudio --daemonize=no --exit-idle-time=-1 --disable-shm=yes -n --log-level=0 \
      --load="module-null-sink sink_name=nullsink" \
      --load="module-native-protocol-unix auth-anonymous=1" &
  fi
  SERVER=$!
  PIDS+=("$SERVER")
  SERVER_UP=
  for _ in $(seq 200); do
    if [ -S "$XDG_RUNTIME_DIR/pulse/native" ]; then
      [ -n "$SERVER_UP" ] || SERVER_UP=$(now_us)
      if pactl info >/dev/null 2>&1; then
        if [ "$SERVER_KIND" = pipewire ] && ! pactl list short sinks | grep -q nullsink; then
          pactl load-module module-null-sink sink_name=nullsink >/dev/null
          pactl set-default-sink nullsink
        fi
        return 0
      fi
    fi
    sleep 0.02
  done
  echo "listen: the sound server did not start" >&2
  return 1
}
stop_graph() {
  local pid
  for pid in "${GRAPH[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    forget "$pid"
  done
  GRAPH=()
}
RECORDER=
BARE=
record() {
  "$SCRATCH/recorder" "$OUT/$1.raw" "$OUT/$1.times" "$MODE" &
  RECORDER=$!
  PIDS+=("$RECORDER")
  "$SCRATCH/bare" "$OUT/events" &
  BARE=$!
  PIDS+=("$BARE")
  sleep 0.3
}
stop_recording() {
  local pid
  for pid in "$RECORDER" "$BARE"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    forget "$pid"
  done
}

# A display of its own, on a number the server finds free.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$SCRATCH/display" >/dev/null 2>&1 &
PIDS+=("$!")
DISPLAY_NUMBER=
for _ in $(seq 100); do
  DISPLAY_NUMBER=$(head -n1 "$SCRATCH/display")
  [ -n "$DISPLAY_NUMBER" ] && break
  sleep 0.1
done
if [ -z "$DISPLAY_NUMBER" ]; then
  echo "listen: Xvfb did not start" >&2
  exit 1
fi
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
  "$GAME" --seed 7 2>>"$OUT/game.log" &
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

# One listening run: the two games on a fresh server, then the analysis.
session() {
  MODE=$1
  OUT=$SCRATCH/$MODE
  mkdir -p "$OUT"
  touch "$OUT/events"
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

  # The server stops answering for 20 s while blocks land.
  kill -STOP "$SERVER"
  echo "stall $(now_us)" >>"$OUT/events"
  for _ in $(seq 1 6); do keys Right Control; sleep 0.7; done
  sleep 15
  echo "resume $(now_us)" >>"$OUT/events"
  kill -CONT "$SERVER"
  sleep 3
  for _ in $(seq 1 4); do keys Left Control; sleep 0.7; done

  # The sound server dies and comes back.
  kill -9 "$SERVER"
  wait "$SERVER" 2>/dev/null || true
  forget "$SERVER"
  stop_recording
  sleep 1
  start_server
  echo "restart $SERVER_UP" >>"$OUT/events"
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
  stop_recording
  kill "$SERVER" 2>/dev/null || true
  wait "$SERVER" 2>/dev/null || true
  forget "$SERVER"
  stop_graph

  LISTEN_LABEL=$2 "$SCRATCH/analyse" "$OUT/game.log" "$OUT/events" assets/sounds "$OUT/before" "$OUT/after" \
    >"$OUT/summary"
  grep -v '^listen ' "$OUT/summary" | sed "s/^/$MODE./"
}

session held "held 20 ms"
session free "free"
grep -h '^listen ' "$SCRATCH/held/summary" "$SCRATCH/free/summary"
