#!/usr/bin/env bash
# The reliability figures: seeded random play on the headless toolkit under
# AddressSanitizer and UndefinedBehaviorSanitizer with the game's rules
# checked after every tick and event, then the settings-store rounds.
#   bash scripts/stress.sh            the full run (10^6 ticks)
#   bash scripts/stress.sh --short    the CI run, well under a minute
# Environment: BUILD_DIR (default build-check), SOAK_TICKS, SOAK_SEED, STORES,
# KILLS, FUZZ_SECONDS, FUZZ_BUILD_DIR (default build-fuzz).
# The last line: stress: <ticks> ticks, <stores> stores, <kills> kills, <failures> failures
set -euo pipefail
cd "$(dirname "$0")/.."

SHORT=0
if [[ ${1:-} == --short ]]; then
  SHORT=1
elif [[ $# -gt 0 ]]; then
  echo "usage: bash scripts/stress.sh [--short]" >&2
  exit 2
fi

BUILD_DIR=${BUILD_DIR:-build-check}
if [[ ! -f $BUILD_DIR/CMakeCache.txt ]]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DZONKO_SANITIZE=ON -DZONKO_WERROR=ON
fi
cmake --build "$BUILD_DIR" --target stress_soak stress_stores stress_save >/dev/null

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
# Nothing here may touch the player's own settings or scores.
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
export XDG_CONFIG_HOME=$SCRATCH/config XDG_DATA_HOME=$SCRATCH/data XDG_RUNTIME_DIR=$SCRATCH/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

failures=0
ticks=0
stores=0
kills=0

# Reads "<name>: <n> ticks, ..., <m> failures" from a tool's last line.
field() { sed -n "s/.* \([0-9][0-9]*\) $1.*/\1/p" <<<"$2" | tail -n 1; }

# ---- Soak: seeded random play with every rule checked after every event ----
run_soak() {
  local wanted=$1 seed=${SOAK_SEED:-1} out status=0
  out=$("$BUILD_DIR/tests/stress_soak" --ticks "$wanted" --seed "$seed" 2>"$SCRATCH/soak.err") || status=$?
  head -n 50 "$SCRATCH/soak.err" >&2
  echo "$out"
  local played broken
  played=$(field ticks "$out")
  broken=$(field failures "$out")
  ticks=$((ticks + ${played:-0}))
  if [[ $status -ne 0 && $status -ne 1 ]] || [[ -z $broken ]]; then
    # A crash or a sanitizer report ends the soak without its summary.
    echo "soak: ended with status $status" >&2
    tail -n 30 "$SCRATCH/soak.err" >&2
    failures=$((failures + 1))
  else
    failures=$((failures + broken))
  fi
}

# ---- Damaged stores ----
# Generated settings files (every truncation of a real store, junk bytes,
# huge and negative numbers, wrong types, duplicated and case-varied keys,
# long values, invalid UTF-8), loaded one by one: each must load to valid
# values, keep a damaged file aside unchanged and save a store that loads
# back to the same values.
run_damaged_stores() {
  local wanted=$1 out status=0
  out=$("$BUILD_DIR/tests/stress_stores" --stores "$wanted" 2>"$SCRATCH/stores.err") || status=$?
  head -n 30 "$SCRATCH/stores.err" >&2
  echo "$out"
  local loaded broken
  loaded=$(field stores "$out")
  broken=$(field failures "$out")
  stores=$((stores + ${loaded:-0}))
  if [[ $status -ne 0 && $status -ne 1 ]] || [[ -z $broken ]]; then
    echo "stores: ended with status $status" >&2
    tail -n 30 "$SCRATCH/stores.err" >&2
    failures=$((failures + 1))
  else
    failures=$((failures + broken))
  fi
}

# ---- Store reader under libFuzzer (full run only) ----
# The store reader fed libFuzzer's inputs for a fixed time, built with
# Debian's clang in its own folder (-fsanitize=fuzzer,address,undefined).
# A crash, a sanitizer report or a store that does not read back as it was
# written is one failure; the input that did it is kept in that folder.
run_store_fuzzer() {
  local seconds=$1 dir=${FUZZ_BUILD_DIR:-build-fuzz} status=0
  if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ is missing (bash scripts/install-deps.sh)" >&2
    failures=$((failures + 1))
    return
  fi
  if [[ ! -f $dir/CMakeCache.txt ]]; then
    CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZONKO_FUZZ=ON -DZONKO_WERROR=ON -DZONKO_BENCHMARKS=OFF >/dev/null
  fi
  cmake --build "$dir" --target fuzz_store >/dev/null
  # Seeds: a real store, and one with every kind of line the reader knows.
  local corpus=$SCRATCH/fuzz-corpus
  mkdir -p "$corpus"
  printf '[Options]\nGameMode=1\nControl=2\nBlockColour=3\nSoundEffects=Yes\n\n[HighScores]\nName1=Anna\nScore1=12000\n' \
    >"$corpus/store.ini"
  printf '; kept by hand\n\n[Options]\nName="two\\nlines \\"quoted\\" \\u00e9\\t"  \n  Key = spaced value  \n[options]\nkey=again\n' \
    >"$corpus/kinds.ini"
  "$dir/tests/fuzz_store" -max_total_time="$seconds" -max_len=4096 -artifact_prefix="$dir/" \
    "$corpus" 2>"$SCRATCH/fuzz.err" || status=$?
  local runs
  runs=$(sed -n 's/^Done \([0-9][0-9]*\) runs.*/\1/p' "$SCRATCH/fuzz.err" | tail -n 1)
  if [[ $status -ne 0 ]]; then
    tail -n 40 "$SCRATCH/fuzz.err" >&2
    echo "fuzz: ${runs:-?} inputs in $seconds s, 1 failures (status $status)"
    failures=$((failures + 1))
  else
    echo "fuzz: ${runs:-?} inputs in $seconds s, 0 failures"
  fi
}

# ---- Crash safety ----
# The game's own store code saving in a loop, killed with SIGKILL at a
# random moment of each round: the store on disk must be byte for byte one
# of the two stores it alternates between, never one cut short or mixed. A
# temporary file left beside it by a save cut short is harmless.
run_kill_loop() {
  local rounds=$1 saver=$BUILD_DIR/tests/stress_save
  local store=$XDG_CONFIG_HOME/ZonkoFlarq/ZonkoFlarq.ini known=$SCRATCH/known
  local round pid status broken=0 leftovers=0 file
  rm -rf "$XDG_CONFIG_HOME/ZonkoFlarq"
  mkdir -p "$known"
  if ! "$saver" --write a || ! cp "$store" "$known/a.ini" \
    || ! "$saver" --write b || ! cp "$store" "$known/b.ini" \
    || ! "$saver" --write a || ! cmp -s "$store" "$known/a.ini"; then
    echo "kills: cannot write the two stores to compare with" >&2
    failures=$((failures + 1))
    return
  fi
  for ((round = 1; round <= rounds; ++round)); do
    : >"$SCRATCH/save.out"
    "$saver" --loop >"$SCRATCH/save.out" 2>"$SCRATCH/save.err" &
    pid=$!
    # The random moment counts from its first save on.
    while [[ ! -s $SCRATCH/save.out ]] && kill -0 "$pid" 2>/dev/null; do
      sleep 0.002
    done
    sleep "0.$(printf %02d $((RANDOM % 39 + 2)))"
    kill -KILL "$pid" 2>/dev/null || true
    status=0
    # (braces: no "Killed" notice from the shell)
    { wait "$pid"; } 2>/dev/null || status=$?
    kills=$((kills + 1))
    if [[ $status -ne 137 ]]; then
      echo "kills: round $round: the saver ended by itself with status $status" >&2
      head -n 5 "$SCRATCH/save.err" >&2
      broken=$((broken + 1))
    elif ! cmp -s "$store" "$known/a.ini" && ! cmp -s "$store" "$known/b.ini"; then
      echo "kills: round $round: the store is neither the old one nor the new one" \
        "($(stat -c %s "$store" 2>/dev/null || echo no) bytes)" >&2
      broken=$((broken + 1))
    fi
    for file in "$store".*; do
      [[ -e $file ]] || continue
      leftovers=$((leftovers + 1))
      rm -f "$file"
    done
    # Every round starts from a sound store, whatever the last one left.
    cmp -s "$store" "$known/b.ini" || cp "$known/a.ini" "$store"
  done
  echo "kills: $rounds kills ($leftovers temporary files left beside the store), $broken failures"
  failures=$((failures + broken))
}

if [[ $SHORT -eq 1 ]]; then
  run_soak "${SOAK_TICKS:-30000}"
  run_damaged_stores "${STORES:-400}"
  run_kill_loop "${KILLS:-20}"
else
  run_soak "${SOAK_TICKS:-1000000}"
  run_damaged_stores "${STORES:-10000}"
  run_kill_loop "${KILLS:-200}"
  run_store_fuzzer "${FUZZ_SECONDS:-60}"
fi

echo "stress: $ticks ticks, $stores stores, $kills kills, $failures failures"
[[ $failures -eq 0 ]]
