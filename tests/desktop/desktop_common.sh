# Shared by the desktop tests: a private settings store, waiting with a
# limit, and ending what a test started. Sourced, not run.

# Everything started goes into PIDS and is ended on exit, and WORK goes.
WORK=$(mktemp -d)
PIDS=()
finish() {
  local pid
  for pid in "${PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${PIDS[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$WORK"
}
trap finish EXIT

skip() {
  echo "SKIP: $*"
  exit 77
}
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs a command until it succeeds, every tenth of a second, for at most the
# seconds given: the window system answers in its own time.
wait_for() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  until "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# A store with no first-run help page, no sound and the window size given
# in twips.
STORE_DIR="$WORK/config/ZonkoFlarq"
STORE="$STORE_DIR/ZonkoFlarq.ini"
write_store() {
  mkdir -p "$STORE_DIR"
  printf '[Options]\nFirstTime=No\nSound=No\nMusic=No\nInitWidth=%s\nInitHeight=%s\n' "$1" "$2" >"$STORE"
}
stored() {
  sed -n "s/^$1=//p" "$STORE" | tr -d '\r'
}

# Ends the game as the session does at logout and waits for it.
stop_game() {
  kill -TERM "$1"
  local code=0
  wait "$1" || code=$?
  [ "$code" -eq 0 ] || fail "the game ended with $code after SIGTERM"
}
