#!/usr/bin/env bash
# The speed figures of the real game under Xvfb, each the median of several
# runs, one key=value line a figure:
#   start_first_window_s   process start to its first window mapped
#   start_main_window_s    process start to the main window mapped
#   idle_cpu_percent, idle_wakeups_per_s    on the start screen once its demo has played out
#   play_450x550_cpu_percent, play_1280x1000_cpu_percent   two keys a second
#   rss_kb, pss_kb         after a minute of play
#   sound_*                the game again with music and effects on, playing
#                          into a private PulseAudio server's null sink
#   bench_*_ms             the drawing benchmarks (one run, not a median)
#
#   bash scripts/perf.sh                       the game alone
#   bash scripts/perf.sh --compare 'COMMAND'   also COMMAND, measured the same
#       way in interleaved runs, then other_* figures and ratio_* = game / other
# Environment: PERF_RUNS (5), PERF_DEMO_WAIT (25 s), PERF_IDLE_SECONDS (10),
# PERF_PLAY_SECONDS (20 per window size; play lasts three of them before the
# memory is read), COMPARE_TITLE (text in the other program's main window
# title, default "Tetrix"), COMPARE_START_KEYS (keys that start its game,
# default "alt+s"), BUILD_DIR (build-rel).
set -euo pipefail
cd "$(dirname "$0")/.."

COMPARE=""
if [[ ${1:-} == --compare ]]; then
  COMPARE=${2:?usage: bash scripts/perf.sh [--compare COMMAND]}
elif [[ $# -gt 0 ]]; then
  echo "usage: bash scripts/perf.sh [--compare 'COMMAND']" >&2
  exit 2
fi

RUNS=${PERF_RUNS:-5}
DEMO_WAIT=${PERF_DEMO_WAIT:-25}
IDLE_SECONDS=${PERF_IDLE_SECONDS:-10}
PLAY_SECONDS=${PERF_PLAY_SECONDS:-20}
COMPARE_TITLE=${COMPARE_TITLE:-Tetrix}
COMPARE_START_KEYS=${COMPARE_START_KEYS:-alt+s}
BUILD_DIR=${BUILD_DIR:-build-rel}

for tool in Xvfb xdotool cc pulseaudio; do
  command -v "$tool" >/dev/null || { echo "perf: $tool is missing (scripts/install-deps.sh)" >&2; exit 2; }
done

if [[ ! -f $BUILD_DIR/CMakeCache.txt ]]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD_DIR" --target zonkoflarq bench_drawing >/dev/null
GAME=$PWD/$BUILD_DIR/src/zonkoflarq

SCRATCH=$(mktemp -d)
XVFB_PID=""
PULSE_PID=""
cleanup() {
  [[ -n $PULSE_PID ]] && kill "$PULSE_PID" 2>/dev/null || true
  [[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$SCRATCH"
}
trap cleanup EXIT

cc -O2 -o "$SCRATCH/map_watch" scripts/perf/map_watch.c -lX11

# One X server for every run, with no window manager.
for n in $(seq 91 140); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=":$n"
  break
done
for _ in $(seq 100); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.05
done

export QT_QPA_PLATFORM=xcb

# A private sound server with a null sink, as a desktop would have one: the
# game checks for an output device at start-up, and plays into it with sound on.
export XDG_RUNTIME_DIR=$SCRATCH/run
unset PULSE_SERVER
mkdir -m 700 "$XDG_RUNTIME_DIR"
pulseaudio --daemonize=no --exit-idle-time=-1 --disable-shm=yes -n --log-level=0 \
  --load="module-null-sink sink_name=nullsink" \
  --load="module-native-protocol-unix auth-anonymous=1" >/dev/null 2>&1 &
PULSE_PID=$!
for _ in $(seq 200); do
  [[ -S $XDG_RUNTIME_DIR/pulse/native ]] && break
  sleep 0.05
done
[[ -S $XDG_RUNTIME_DIR/pulse/native ]] || { echo "perf: the sound server did not start" >&2; exit 2; }

# ---- measuring one process ----
# Per thread: "tid cpu_ns context_switches", for every thread alive now.
thread_counts() {
  local task
  for task in /proc/"$1"/task/*; do
    [[ -r $task/schedstat ]] || continue
    awk -v tid="${task##*/}" 'FNR == NR {cpu = $1; next}
      /^(non)?voluntary_ctxt_switches/ {s += $2}
      END {if (cpu != "") print tid, cpu, s + 0}' "$task/schedstat" "$task/status" 2>/dev/null || true
  done
}
# CPU percent and wake-ups a second of pid $1 over $2 seconds, while $3 (a
# command, may be empty) runs beside. Counted per thread: a thread that
# starts in the window counts from zero; one that ends in it (Qt's pooled
# threads end after half a minute idle) takes its last counts with it.
measure_cpu() {
  local pid=$1 seconds=$2 during=${3:-}
  local t0 t1
  thread_counts "$pid" >"$SCRATCH/threads.0"
  t0=$(date +%s.%N)
  if [[ -n $during ]]; then $during "$seconds"; else sleep "$seconds"; fi
  thread_counts "$pid" >"$SCRATCH/threads.1"
  t1=$(date +%s.%N)
  awk -v t0="$t0" -v t1="$t1" '
    FNR == NR {cpu[$1] = $2; sw[$1] = $3; next}
    {c += $2 - ($1 in cpu ? cpu[$1] : 0); s += $3 - ($1 in sw ? sw[$1] : 0)}
    END {d = t1 - t0; printf "%.3f %.1f\n", 100 * c / 1e9 / d, s / d}' \
    "$SCRATCH/threads.0" "$SCRATCH/threads.1"
}
memory_kb() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/smaps_rollup"; }

# Two keys a second at the window, for the given seconds.
play_keys() {
  local seconds=$1 keys=(Left Right Up Down Left Right) i
  for ((i = 0; i < seconds * 2; i++)); do
    xdotool key "${keys[RANDOM % ${#keys[@]}]}" 2>/dev/null || true
    sleep 0.5
  done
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

# measure_program OUT SOUND TITLE START_KEYS COMMAND...: one run, figures
# into OUT; SOUND (Yes or No) is what the game's store says of music and effects.
measure_program() {
  local out=$1 sound=$2 title=$3 start_keys=$4
  shift 4
  fresh_home "$sound"
  local line pid first main wid
  line=$(cd "$SCRATCH/home" && HOME=$SCRATCH/home XDG_CONFIG_HOME=$SCRATCH/home/config \
    "$SCRATCH/map_watch" "$title" 30 "$@")
  pid=$(sed -n 's/.*pid=\([0-9]*\).*/\1/p' <<<"$line")
  first=$(sed -n 's/.*first=\([-0-9.]*\).*/\1/p' <<<"$line")
  main=$(sed -n 's/.*main=\([-0-9.]*\).*/\1/p' <<<"$line")
  {
    echo "start_first_window_s $first"
    echo "start_main_window_s $main"
  } >"$out"
  wid=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1 || true)
  if [[ -z $wid || $main == -1* ]]; then
    echo "perf: no window titled '$title' appeared" >&2
    kill "$pid" 2>/dev/null || true
    return 1
  fi
  xdotool windowsize "$wid" 450 550 windowfocus "$wid" 2>/dev/null || true

  sleep "$DEMO_WAIT"
  read -r cpu wakeups < <(measure_cpu "$pid" "$IDLE_SECONDS")
  echo "idle_cpu_percent $cpu" >>"$out"
  echo "idle_wakeups_per_s $wakeups" >>"$out"

  # Start a game (twice: a puzzle level waits for Enter once more).
  xdotool windowfocus "$wid" key "$start_keys" 2>/dev/null || true
  sleep 3
  xdotool key "$start_keys" 2>/dev/null || true
  read -r cpu _ < <(measure_cpu "$pid" "$PLAY_SECONDS" play_keys)
  echo "play_450x550_cpu_percent $cpu" >>"$out"
  xdotool windowsize "$wid" 1280 1000 2>/dev/null || true
  read -r cpu _ < <(measure_cpu "$pid" "$PLAY_SECONDS" play_keys)
  echo "play_1280x1000_cpu_percent $cpu" >>"$out"
  xdotool windowsize "$wid" 450 550 2>/dev/null || true
  play_keys "$PLAY_SECONDS"
  echo "rss_kb $(memory_kb "$pid" Rss)" >>"$out"
  echo "pss_kb $(memory_kb "$pid" Pss)" >>"$out"
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
}

median() { sort -g | awk '{a[NR] = $1} END {if (NR == 0) print "nan"; else if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

for ((run = 1; run <= RUNS; run++)); do
  measure_program "$SCRATCH/game.$run" No "Zonko Flarq v" Return "$GAME" ||
    echo "perf: run $run of the game failed" >&2
  measure_program "$SCRATCH/sound.$run" Yes "Zonko Flarq v" Return "$GAME" ||
    echo "perf: run $run of the game with sound failed" >&2
  if [[ -n $COMPARE ]]; then
    # shellcheck disable=SC2086 # the command is given as words
    measure_program "$SCRATCH/other.$run" No "$COMPARE_TITLE" "$COMPARE_START_KEYS" $COMPARE ||
      echo "perf: run $run of '$COMPARE' failed" >&2
  fi
done

KEYS=(start_first_window_s start_main_window_s idle_cpu_percent idle_wakeups_per_s
  play_450x550_cpu_percent play_1280x1000_cpu_percent rss_kb pss_kb)
figure() { cat "$SCRATCH/$1".* 2>/dev/null | awk -v k="$2" '$1 == k {print $2}' | median; }

echo "machine=$(nproc) cores, $(awk '/MemTotal/ {printf "%.0f GiB", $2 / 1048576}' /proc/meminfo), $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"
echo "runs=$RUNS"
for key in "${KEYS[@]}"; do
  echo "$key=$(figure game "$key")"
done
for key in "${KEYS[@]:2}"; do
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
    ratio "$key" "$(figure game "$key")" "$(figure other "$key")"
  done
  # The other program has no music: the game with sound against it without.
  for key in rss_kb pss_kb; do
    ratio "sound_$key" "$(figure sound "$key")" "$(figure other "$key")"
  done
fi

# The drawing benchmarks, on the offscreen platform of the optimised build.
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/benchmarks/bench_drawing" 2>/dev/null |
  awk '/^RESULT/ {
         line = $0; sub(/^RESULT : DrawingBenchmark::/, "", line)
         name = line; sub(/\(\).*/, "", name)
         if (match(line, /"[^"]*"/)) { tag = substr(line, RSTART + 1, RLENGTH - 2); gsub(/[^A-Za-z0-9]+/, "_", tag); name = name "_" tag }
         getline; printf "bench_%s_ms=%s\n", name, $1 }'
