# Driving the real game with xdotool, shared by the scripts that play it.
# Source it after defining keys(), which sends its arguments as key presses.

# Waits up to twenty seconds for a visible window whose title matches $1
# and prints its id.
window_named() {
  local id
  for _ in $(seq 1 200); do
    if id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "no window named '$1' appeared" >&2
  return 1
}

# One block of the puzzle plan: turns, then moves (negative: to the left),
# then the drop, and time for it to land.
block() {
  local turns=$1 moves=$2 key=Right
  [ "$moves" -lt 0 ] && key=Left && moves=$((-moves))
  for _ in $(seq 1 "$turns"); do keys Up; sleep 0.05; done
  for _ in $(seq 1 "$moves"); do keys "$key"; sleep 0.05; done
  keys Control
  sleep 3
}
