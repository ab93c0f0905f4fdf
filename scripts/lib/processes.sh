# Background processes of a script, and the X display it starts, stopped
# however the script ends. Source it, then:
#   start_bg CMD ARGS...     runs CMD in the background; its PID is in $BG_PID
#   forget_bg PID            after waiting for PID yourself: it is not signalled again
#   on_exit FUNCTION         runs FUNCTION (the script's own clean-up) after stop_all
#   start_xvfb [ARGS...]     Xvfb on a free display it picks itself (-displayfd);
#                            sets DISPLAY and XVFB_PID
#   display_free N           whether display :N looks unused
# The traps on EXIT, INT and TERM stop every recorded process (a stopped
# one is woken first), wait for them, run the script's clean-up and end
# with the script's status (130/143 for INT/TERM). Background jobs of a
# non-interactive shell ignore SIGINT, so Ctrl+C alone would leave them.

BG_PIDS=()
BG_PID=
BG_EXIT_HOOK=

start_bg() {
  "$@" &
  BG_PID=$!
  BG_PIDS+=("$BG_PID")
}

forget_bg() {
  local i
  for i in "${!BG_PIDS[@]}"; do
    if [[ ${BG_PIDS[$i]} == "$1" ]]; then unset "BG_PIDS[$i]"; fi
  done
}

stop_all() {
  local pid
  for pid in "${BG_PIDS[@]}"; do
    kill -CONT "$pid" 2>/dev/null || true
    kill -TERM "$pid" 2>/dev/null || true
  done
  for pid in "${BG_PIDS[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  BG_PIDS=()
}

on_exit() { BG_EXIT_HOOK=$1; }

_bg_exit() {
  local status=$?
  trap - EXIT INT TERM
  stop_all
  if [[ -n $BG_EXIT_HOOK ]]; then "$BG_EXIT_HOOK" || true; fi
  exit "$status"
}
_bg_signal() {
  exit "$1"
}
trap _bg_exit EXIT
trap '_bg_signal 130' INT
trap '_bg_signal 143' TERM

display_free() { [[ ! -e /tmp/.X$1-lock && ! -e /tmp/.X11-unix/X$1 ]]; }

start_xvfb() {
  local fifo number
  fifo=$(mktemp -u "${TMPDIR:-/tmp}/xvfb-display.XXXXXX")
  mkfifo -m 600 "$fifo"
  exec {XVFB_FD}<>"$fifo"
  rm -f "$fifo"
  start_bg Xvfb -displayfd "$XVFB_FD" -nolisten tcp "$@"
  XVFB_PID=$BG_PID
  if ! read -r -t 20 number <&"$XVFB_FD"; then
    exec {XVFB_FD}<&-
    echo "Xvfb did not start" >&2
    return 1
  fi
  exec {XVFB_FD}<&-
  export DISPLAY=:$number
}
