#!/usr/bin/env bash
# The reliability figures: seeded random play on the headless toolkit under
# AddressSanitizer and UndefinedBehaviorSanitizer with the game's rules
# checked after every tick and event, then the settings-store rounds.
#   bash scripts/stress.sh            the full run (10^6 ticks)
#   bash scripts/stress.sh --short    the CI run, well under a minute
# Environment: BUILD_DIR (default build-check), SOAK_TICKS, SOAK_SEED, STORES,
# KILLS, COPY_SAVES, FUZZ_SECONDS, FUZZ_BUILD_DIR (default build-fuzz).
# The last line: stress: <ticks> ticks, <stores> stores, <kills> kills,
# <saves> saves by two copies, <n> failing saves, <failures> failures
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/processes.sh
. scripts/lib/processes.sh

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
cmake --build "$BUILD_DIR" --target stress_soak stress_stores stress_save stress_copies >/dev/null

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
# Nothing here may touch the player's own settings or scores.
SCRATCH=$(mktemp -d)
# The full-disk stage mounts a small tmpfs in here: never leave it behind.
# It runs after every background program has been stopped, and the run's
# status is kept (processes.sh ends with it).
cleanup() {
  { findmnt -rn -o TARGET | grep "^$SCRATCH/" | sort -r | xargs -r umount; } 2>/dev/null || true
  rm -rf "$SCRATCH" || true
}
on_exit cleanup
export XDG_CONFIG_HOME=$SCRATCH/config XDG_DATA_HOME=$SCRATCH/data XDG_RUNTIME_DIR=$SCRATCH/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

failures=0
ticks=0
stores=0
kills=0
copy_saves=0
failed_saves=0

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
    start_bg "$saver" --loop >"$SCRATCH/save.out" 2>"$SCRATCH/save.err"
    pid=$BG_PID
    # The random moment counts from its first save on.
    while [[ ! -s $SCRATCH/save.out ]] && kill -0 "$pid" 2>/dev/null; do
      sleep 0.002
    done
    sleep "0.$(printf %02d $((RANDOM % 39 + 2)))"
    kill -KILL "$pid" 2>/dev/null || true
    status=0
    # (braces: no "Killed" notice from the shell)
    { wait "$pid"; } 2>/dev/null || status=$?
    forget_bg "$pid"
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

# ---- Two copies on one store ----
# Two copies of the game (the real file store, the game's own saving and
# merging) list random ranking games into one store at the same time, each
# game saved twice (as "anon", then under its typed name); now and then
# one of them is killed with SIGKILL and started again. At the end every
# game either copy listed must be in the store under its name, unless ten
# better games pushed it out.
run_copies() {
  local wanted=$1 tool=$BUILD_DIR/tests/stress_copies dir=$SCRATCH/copies
  local round=0 copy_kills=0 status=0 out saved victim
  rm -rf "$XDG_CONFIG_HOME/ZonkoFlarq" "$dir"
  mkdir -p "$dir"
  start_copy() { # letter -> pid
    round=$((round + 1))
    start_bg "$tool" --play "$1$round" 100000 "$((RANDOM * 32768 + RANDOM))" "$dir/$1.log" \
      2>>"$dir/$1.err"
    echo "$BG_PID" >"$dir/$1.pid"
  }
  end_copy() { # letter
    local pid
    pid=$(cat "$dir/$1.pid")
    kill -KILL "$pid" 2>/dev/null || true
    { wait "$pid"; } 2>/dev/null || true
    forget_bg "$pid"
  }
  saves_so_far() { cat "$dir"/*.log 2>/dev/null | grep -c '^save$' || true; }
  start_copy A; start_copy B
  while :; do
    sleep "0.$(printf %02d $((RANDOM % 60 + 20)))"
    saved=$(saves_so_far)
    [[ $saved -ge $wanted ]] && break
    for letter in A B; do
      if ! kill -0 "$(cat "$dir/$letter.pid")" 2>/dev/null; then
        echo "copies: copy $letter ended by itself" >&2
        tail -n 5 "$dir/$letter.err" >&2
        failures=$((failures + 1))
        end_copy "$letter"
        start_copy "$letter"
      fi
    done
    # Now and then one of them dies mid-game and starts again.
    if ((RANDOM % 3 == 0)); then
      victim=$([[ $((RANDOM % 2)) -eq 0 ]] && echo A || echo B)
      end_copy "$victim"
      copy_kills=$((copy_kills + 1))
      start_copy "$victim"
    fi
  done
  for letter in A B; do
    end_copy "$letter"
  done
  out=$("$tool" --check "$dir/A.log" "$dir/B.log" 2>"$dir/check.err") || status=$?
  head -n 20 "$dir/check.err" >&2
  local listed broken
  saved=$(field saves "$out")
  listed=$(field "games listed" "$out")
  broken=$(field failures "$out")
  copy_saves=$((copy_saves + ${saved:-0}))
  if [[ -z $broken ]]; then
    echo "copies: the check ended with status $status" >&2
    broken=1
  fi
  echo "copies: ${saved:-0} saves by two copies, ${listed:-0} games listed, $copy_kills kills, $broken failures"
  failures=$((failures + broken))
}

# ---- Saves that fail ----
# The store's place made unusable in every way a desktop can: a file where
# its folder belongs, a folder where the store belongs, the folder a
# dangling link, a full disk (a file-size limit, and a full tmpfs where one
# can be mounted), a read-only folder (saved by an unprivileged user when
# run as root, as root writes into any folder). Each save must fail, the
# player must be told once with the store's place and the reason, and a
# store already there must stay byte for byte as it was, with nothing left
# beside it.
run_failing_saves() {
  local tool=$BUILD_DIR/tests/stress_copies base=$SCRATCH/failing
  local tried=0 said=0 torn=0 skipped=() name
  rm -rf "$base"
  mkdir -p "$base"
  chmod 755 "$SCRATCH" "$base"

  # Each case: setup_<name> <config> <folder>, the save, the checks, then
  # undo_<name>. A case named with an old store has a sound one there first.
  one_case() {
    local name=$1 with_old=$2 config=$base/$1 status=0 out
    local folder=$config/ZonkoFlarq
    mkdir -p "$config"
    if [[ $with_old == old ]]; then
      if ! XDG_CONFIG_HOME=$config "$tool" --save-once >/dev/null 2>"$base/$name.err"; then
        echo "failing saves: $name: the first save failed" >&2
        torn=$((torn + 1))
        return
      fi
      cp "$folder/ZonkoFlarq.ini" "$base/$name.before"
    fi
    if ! "setup_$name" "$config" "$folder"; then
      skipped+=("$name (cannot be set up here)")
      return
    fi
    out=$(XDG_CONFIG_HOME=$config "save_$name" "$tool" --save-once 2>>"$base/$name.err") || status=$?
    tried=$((tried + 1))
    if [[ $status -eq 3 && $out == "Zonko Flarq: Your scores and options could not be saved: $config"* ]]; then
      said=$((said + 1))
    else
      echo "failing saves: $name: status $status, said: ${out:-nothing}" >&2
      tail -n 5 "$base/$name.err" >&2
    fi
    if [[ $with_old == old ]] && { ! cmp -s "$folder/ZonkoFlarq.ini" "$base/$name.before" \
      || [[ -n $(find "$folder" -mindepth 1 -not -name ZonkoFlarq.ini -print -quit) ]]; }; then
      echo "failing saves: $name: the old store did not stay as it was" >&2
      ls -la "$folder" >&2
      torn=$((torn + 1))
    fi
    "undo_$name" "$config" "$folder" || true
  }
  plain() { "$@"; }

  setup_file_for_folder() { echo "not a folder" >"$2"; }
  setup_folder_for_store() { mkdir -p "$2/ZonkoFlarq.ini" && echo mine >"$2/ZonkoFlarq.ini/keep"; }
  setup_dangling_link() { ln -s "$1/gone" "$2"; }
  setup_file_size_limit() { :; }
  # Writing beyond 1 KiB fails as on a full disk; the signal is ignored so
  # that the write itself fails.
  save_file_size_limit() { (trap '' XFSZ; ulimit -f 1; exec "$@"); }
  setup_full_tmpfs() {
    [[ $(id -u) -eq 0 ]] && mount -t tmpfs -o size=64k tmpfs "$1" 2>/dev/null || return 1
    mkdir -p "$2" && cp "$base/full_tmpfs.before" "$2/ZonkoFlarq.ini"
    dd if=/dev/zero of="$1/filler" bs=4k 2>/dev/null || true
  }
  undo_full_tmpfs() { umount "$1"; }
  setup_read_only() {
    if [[ $(id -u) -eq 0 ]]; then
      command -v setpriv >/dev/null || return 1
      chown -R nobody:nogroup "$1"
      setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$tool" || return 1
    fi
    chmod 555 "$2"
  }
  save_read_only() {
    if [[ $(id -u) -eq 0 ]]; then
      setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
    else
      "$@"
    fi
  }
  undo_read_only() { chmod 755 "$2"; }
  for name in file_for_folder folder_for_store dangling_link file_size_limit full_tmpfs read_only; do
    declare -F "save_$name" >/dev/null || eval "save_$name() { plain \"\$@\"; }"
    declare -F "undo_$name" >/dev/null || eval "undo_$name() { :; }"
  done

  one_case file_for_folder none
  one_case folder_for_store none
  one_case dangling_link none
  one_case file_size_limit old
  one_case full_tmpfs old
  one_case read_only old

  local note
  for note in "${skipped[@]}"; do
    echo "failing saves: skipped: $note" >&2
  done
  local broken=$(((tried - said) + torn))
  echo "failing saves: $tried failing saves, $said said, $torn old stores torn, $broken failures"
  failed_saves=$((failed_saves + tried))
  failures=$((failures + broken))
}

if [[ $SHORT -eq 1 ]]; then
  run_soak "${SOAK_TICKS:-30000}"
  run_damaged_stores "${STORES:-400}"
  run_kill_loop "${KILLS:-20}"
  run_copies "${COPY_SAVES:-1000}"
  run_failing_saves
else
  run_soak "${SOAK_TICKS:-1000000}"
  run_damaged_stores "${STORES:-10000}"
  run_kill_loop "${KILLS:-200}"
  run_copies "${COPY_SAVES:-4000}"
  run_failing_saves
  run_store_fuzzer "${FUZZ_SECONDS:-60}"
fi

echo "stress: $ticks ticks, $stores stores, $kills kills, $copy_saves saves by two copies," \
  "$failed_saves failing saves, $failures failures"
[[ $failures -eq 0 ]]
