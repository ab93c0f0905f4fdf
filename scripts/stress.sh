#!/usr/bin/env bash
# The reliability figures: seeded random play on the headless toolkit under
# AddressSanitizer and UndefinedBehaviorSanitizer with the game's rules
# checked after every tick and event, then the settings-store rounds.
#   bash scripts/stress.sh            the full run (10^6 ticks)
#   bash scripts/stress.sh --short    the CI run, well under a minute
# Environment: BUILD_DIR (default build-check), SOAK_TICKS, SOAK_SEED, STORES.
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
cmake --build "$BUILD_DIR" --target stress_soak stress_stores >/dev/null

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
# Hook: a libFuzzer target over the store reader, built with Debian's clang
# (-fsanitize=fuzzer,address,undefined), run for a fixed time; a crash adds
# to `failures`.
run_store_fuzzer() { :; }

# ---- Crash safety (full run only) ----
# Hook: the real program killed with SIGKILL at random moments while it
# saves, 200 times; the store on disk must always be the complete old one
# or the complete new one. Adds to `kills` and `failures`.
run_kill_loop() { :; }

if [[ $SHORT -eq 1 ]]; then
  run_soak "${SOAK_TICKS:-30000}"
  run_damaged_stores "${STORES:-400}"
else
  run_soak "${SOAK_TICKS:-1000000}"
  run_damaged_stores "${STORES:-10000}"
  run_store_fuzzer
  run_kill_loop
fi

echo "stress: $ticks ticks, $stores stores, $kills kills, $failures failures"
[[ $failures -eq 0 ]]
