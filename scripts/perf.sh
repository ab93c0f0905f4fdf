#!/usr/bin/env bash
# The speed figures of the real game under Xvfb, each the median of several
# runs, one key=value line a figure:
#   start_first_frame_s    process start to the first frame drawn in its
#                          first window (the game's splash)
#   start_main_frame_s     process start to the first frame drawn in the main window
#   idle_*                 on the start screen once its demo has played out
#   play_<size>_*          a minute of play at 450 x 550 and at 1280 x 1000
#   rss_<size>_kb, pss_<size>_kb   memory after that minute
#   *_cpu_percent          the process's own CPU time (all its threads, those
#                          that ended included) per wall-clock time
#   *_wakeups_per_s        voluntary context switches of all its threads
#   *_switches_per_s       all context switches (the involuntary ones come
#                          from other load on the machine)
#   x_*_cpu_percent        the X server's CPU over the same time
#   sound_*                the game again with music and effects on, playing
#                          into a private PulseAudio server's null sink
#   bench_*_ms             the drawing benchmarks
#
#   bash scripts/perf.sh [--display :N] [--compare 'COMMAND']
#       --compare: COMMAND too, measured the same way in interleaved runs,
#       then other_* figures and ratio_* = game / other
#       --display: the X display to start Xvfb on (default: the first free
#       one from :119)
# Environment: PERF_RUNS (5), PERF_DEMO_WAIT (25 s), PERF_IDLE_SECONDS (10),
# PERF_PLAY_SECONDS (60 per window size), PERF_SETTLE_SECONDS (3, after each
# resize and game start before anything is measured), PERF_SEED (19, the key
# sequence), PERF_BUILD_DIR (${XDG_CACHE_HOME:-~/.cache}/zonkoflarq/perf-build),
# COMPARE_TITLE (text in the other program's main window title, default
# "Tetrix"), COMPARE_START_KEYS (keys that start its game, default "alt+s").
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: bash scripts/perf.sh [--display :N] [--compare 'COMMAND']" >&2
  exit 2
}
COMPARE=""
DISPLAY_CHOICE=""
while [[ $# -gt 0 ]]; do
  case $1 in
    --compare) COMPARE=${2:-}; [[ -n $COMPARE ]] || usage; shift 2 ;;
    --display) DISPLAY_CHOICE=${2:-}; [[ $DISPLAY_CHOICE == :[0-9]* ]] || usage; shift 2 ;;
    *) usage ;;
  esac
done

RUNS=${PERF_RUNS:-5}
DEMO_WAIT=${PERF_DEMO_WAIT:-25}
IDLE_SECONDS=${PERF_IDLE_SECONDS:-10}
PLAY_SECONDS=${PERF_PLAY_SECONDS:-60}
SETTLE_SECONDS=${PERF_SETTLE_SECONDS:-3}
SEED=${PERF_SEED:-19}
# In the user's own cache, not under a name anyone could take first in the
# shared temporary folder.
BUILD_DIR=${PERF_BUILD_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zonkoflarq/perf-build}
COMPARE_TITLE=${COMPARE_TITLE:-Tetrix}
COMPARE_START_KEYS=${COMPARE_START_KEYS:-alt+s}

for tool in Xvfb xdotool cc pulseaudio; do
  command -v "$tool" >/dev/null || { echo "perf: $tool is missing (scripts/install-deps.sh)" >&2; exit 2; }
done

# The build the README ships: Release, no tests. A build folder made from
# another checkout is made again from this one.
if [[ -f $BUILD_DIR/CMakeCache.txt ]] &&
  ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "$BUILD_DIR/CMakeCache.txt"; then
  rm -rf "$BUILD_DIR"
fi
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BUILD_DIR" --target zonkoflarq bench_drawing >/dev/null
GAME=$BUILD_DIR/src/zonkoflarq

SCRATCH=$(mktemp -d)
XVFB_PID=""
PULSE_PID=""
cleanup() {
  [[ -n $PULSE_PID ]] && kill "$PULSE_PID" 2>/dev/null || true
  [[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$SCRATCH"
}
trap cleanup EXIT

cc -O2 -o "$SCRATCH/frame_watch" scripts/perf/frame_watch.c -lX11 -lXdamage
cc -O2 -o "$SCRATCH/proc_counts" scripts/perf/proc_counts.c

# One X server for every run, with no window manager.
display_free() { [[ ! -e /tmp/.X$1-lock && ! -e /tmp/.X11-unix/X$1 ]]; }
if [[ -n $DISPLAY_CHOICE ]]; then
  display_free "${DISPLAY_CHOICE#:}" || { echo "perf: display $DISPLAY_CHOICE is taken" >&2; exit 2; }
else
  for n in $(seq 119 199); do
    display_free "$n" && { DISPLAY_CHOICE=:$n; break; }
  done
fi
Xvfb "$DISPLAY_CHOICE" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
export DISPLAY=$DISPLAY_CHOICE
for _ in $(seq 100); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.05
done
export QT_QPA_PLATFORM=xcb

# A private sound server with a null sink and shared memory, as on a
# desktop: the game checks for an output device at start-up, and plays into
# it with sound on.
export XDG_RUNTIME_DIR=$SCRATCH/run
unset PULSE_SERVER
mkdir -m 700 "$XDG_RUNTIME_DIR"
pulseaudio --daemonize=no --exit-idle-time=-1 -n --log-level=0 \
  --load="module-null-sink sink_name=nullsink" \
  --load="module-native-protocol-unix auth-anonymous=1" >/dev/null 2>&1 &
PULSE_PID=$!
for _ in $(seq 200); do
  [[ -S $XDG_RUNTIME_DIR/pulse/native ]] && break
  sleep 0.05
done
[[ -S $XDG_RUNTIME_DIR/pulse/native ]] || { echo "perf: the sound server did not start" >&2; exit 2; }

# One fixed key sequence for every program, the same in each: moves and
# turns only (Up turns in both; Down would drop the game's block and turn
# the other's), a key every half second.
KEY_SEQUENCE=()
RANDOM=$SEED
for ((i = 0; i < 2 * PLAY_SECONDS * 2; i++)); do
  keys=(Left Right Up)
  KEY_SEQUENCE+=("${keys[RANDOM % 3]}")
done
# play_keys FIRST COUNT: that part of the sequence, at the focused window.
play_keys() {
  xdotool key --delay 500 "${KEY_SEQUENCE[@]:$1:$2}" 2>/dev/null || true
}

# measure PID SECONDS PREFIX OUT [COMMAND...]: CPU and switches of PID and
# of the X server over SECONDS, while COMMAND (if any) runs beside.
measure() {
  local pid=$1 seconds=$2 prefix=$3 out=$4 helper
  shift 4
  if [[ $# -gt 0 ]]; then "$@" & helper=$!; fi
  "$SCRATCH/proc_counts" "$seconds" "$pid" "$XVFB_PID" >"$SCRATCH/counts"
  [[ -n ${helper:-} ]] && wait "$helper"
  awk -v p="$prefix" -v x="$XVFB_PID" '
    $1 == x {printf "x_%s_cpu_percent %s\n", p, $2; next}
    {printf "%s_cpu_percent %s\n%s_wakeups_per_s %s\n%s_switches_per_s %.1f\n", p, $2, p, $3, p, $3 + $4}' \
    "$SCRATCH/counts" >>"$out"
}

# Memory is read with only the main window up: a dialog would count its own.
memory() {
  local pid=$1 size=$2 out=$3 run=$4 windows
  # Top-level windows only: a program's own native child windows are no
  # dialog.
  windows=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null |
    while read -r id; do xwininfo -tree -id "$id" 2>/dev/null | grep -c "Parent window id: .*(the root window)" || true; done |
    awk '{n += $1} END {print n + 0}')
  if [[ $windows -gt 1 ]]; then
    echo "perf: $windows windows of pid $pid were up when memory was read (run $run, $size)" >&2
    echo "dialog_open_$size 1" >>"$out"
  fi
  awk -v s="$size" '$1 == "Rss:" {r = $2} $1 == "Pss:" {p = $2}
    END {printf "rss_%s_kb %s\npss_%s_kb %s\n", s, r, s, p}' "/proc/$pid/smaps_rollup" >>"$out"
}

# A fresh settings store for the game: not its first run (no help page),
# keyboard, the original game; music and effects as $1 says (Yes or No). The
# game finds its music in the folder it is started from.
fresh_home() {
  rm -rf "$SCRATCH/home"
  mkdir -p "$SCRATCH/home/config/ZonkoFlarq"
  printf '[Options]\nFirstTime=No\nSound=%s\nMusic=%s\nGameMode=0\nControl=1\n' "$1" "$1" \
    >"$SCRATCH/home/config/ZonkoFlarq/ZonkoFlarq.ini"
  ln -s "$PWD/music" "$SCRATCH/home/music"
}

# measure_program OUT RUN SOUND TITLE START_KEYS COMMAND...: one run, figures
# into OUT; SOUND (Yes or No) is what the game's store says of music and effects.
measure_program() {
  local out=$1 run=$2 sound=$3 title=$4 start_keys=$5
  shift 5
  fresh_home "$sound"
  local line pid first main wid half=$PLAY_SECONDS
  line=$(cd "$SCRATCH/home" && HOME=$SCRATCH/home XDG_CONFIG_HOME=$SCRATCH/home/config \
    "$SCRATCH/frame_watch" "$title" 30 "$@")
  pid=$(sed -n 's/.*pid=\([0-9]*\).*/\1/p' <<<"$line")
  first=$(sed -n 's/.*first=\([-0-9.]*\).*/\1/p' <<<"$line")
  main=$(sed -n 's/.*main=\([-0-9.]*\).*/\1/p' <<<"$line")
  # A frame never seen is no figure: it stays out of the medians.
  : >"$out"
  [[ $first == [0-9]* ]] && echo "start_first_frame_s $first" >>"$out"
  [[ $main == [0-9]* ]] && echo "start_main_frame_s $main" >>"$out"
  wid=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1 || true)
  if [[ -z $wid || $main != [0-9]* ]]; then
    echo "perf: no window titled '$title' was drawn" >&2
    kill "$pid" 2>/dev/null || true
    rm -f "$out"
    return 1
  fi
  xdotool windowsize "$wid" 450 550 windowfocus "$wid" 2>/dev/null || true

  sleep "$DEMO_WAIT"
  measure "$pid" "$IDLE_SECONDS" idle "$out"

  # Start a game (twice: a puzzle level waits for Enter once more).
  xdotool windowfocus "$wid" key "$start_keys" 2>/dev/null || true
  sleep "$SETTLE_SECONDS"
  xdotool key "$start_keys" 2>/dev/null || true
  sleep "$SETTLE_SECONDS"
  measure "$pid" "$PLAY_SECONDS" play_450x550 "$out" play_keys 0 $((2 * half))
  memory "$pid" 450x550 "$out" "$run"
  xdotool windowsize "$wid" 1280 1000 2>/dev/null || true
  sleep "$SETTLE_SECONDS"
  measure "$pid" "$PLAY_SECONDS" play_1280x1000 "$out" play_keys $((2 * half)) $((2 * half))
  memory "$pid" 1280x1000 "$out" "$run"
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
}

median() { sort -g | awk '{a[NR] = $1} END {if (NR == 0) print "nan"; else if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# The drawing benchmarks, on the offscreen platform, once a round.
bench() {
  QT_QPA_PLATFORM=offscreen "$BUILD_DIR/benchmarks/bench_drawing" 2>/dev/null |
    awk '/^RESULT/ {
           line = $0; sub(/^RESULT : DrawingBenchmark::/, "", line)
           name = line; sub(/\(\).*/, "", name)
           if (match(line, /"[^"]*"/)) { tag = substr(line, RSTART + 1, RLENGTH - 2); gsub(/[^A-Za-z0-9]+/, "_", tag); name = name "_" tag }
           getline; printf "bench_%s_ms %s\n", name, $1 }' >"$1"
}

for ((run = 1; run <= RUNS; run++)); do
  measure_program "$SCRATCH/game.$run" "$run" No "Zonko Flarq v" Return "$GAME" ||
    echo "perf: run $run of the game failed" >&2
  measure_program "$SCRATCH/sound.$run" "$run" Yes "Zonko Flarq v" Return "$GAME" ||
    echo "perf: run $run of the game with sound failed" >&2
  if [[ -n $COMPARE ]]; then
    # shellcheck disable=SC2086 # the command is given as words
    measure_program "$SCRATCH/other.$run" "$run" No "$COMPARE_TITLE" "$COMPARE_START_KEYS" $COMPARE ||
      echo "perf: run $run of '$COMPARE' failed" >&2
  fi
  bench "$SCRATCH/bench.$run"
done

figure() { cat "$SCRATCH/$1".* 2>/dev/null | awk -v k="$2" '$1 == k {print $2}' | median; }
keys_of() { cat "$SCRATCH/$1".* 2>/dev/null | awk '!seen[$1]++ {print $1}'; }

echo "machine=$(nproc) cores, $(awk '/MemTotal/ {printf "%.0f GiB", $2 / 1048576}' /proc/meminfo), $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"
echo "load_at_end=$(cut -d ' ' -f 1-3 /proc/loadavg)"
echo "runs=$RUNS"
mapfile -t KEYS < <(keys_of game)
for key in "${KEYS[@]}"; do
  echo "$key=$(figure game "$key")"
done
for key in "${KEYS[@]}"; do
  echo "sound_$key=$(figure sound "$key")"
done
ratio() {
  awk -v a="$2" -v b="$3" -v k="$1" \
    'BEGIN {if (b + 0 == 0) printf "ratio_%s=n/a\n", k; else printf "ratio_%s=%.2f\n", k, a / b}'
}
if [[ -n $COMPARE ]]; then
  for key in "${KEYS[@]}"; do
    echo "other_$key=$(figure other "$key")"
  done
  for key in "${KEYS[@]}"; do
    [[ $key == x_* || $key == dialog_* ]] || ratio "$key" "$(figure game "$key")" "$(figure other "$key")"
  done
  # The other program has no music: the game with sound against it without.
  for key in rss_450x550_kb pss_450x550_kb rss_1280x1000_kb pss_1280x1000_kb; do
    ratio "sound_$key" "$(figure sound "$key")" "$(figure other "$key")"
  done
fi
while read -r key; do
  echo "${key}=$(figure bench "$key")"
done < <(keys_of bench)
