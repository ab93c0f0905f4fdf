#!/usr/bin/env bash
# Screenshots of the translated windows under a window manager: for each
# language given (default: de fr) the main window with its Game menu open,
# the three help pages, About, the high-score list and the Keys and Volume
# dialogs of the Options menu, saved into
# screenshots/languages/<lang>-<window>.png. The game runs on a private
# Xvfb display (the first free one) with openbox, from the build in $BUILD (default: build).
#   bash scripts/language-screenshots.sh [lang...]
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/processes.sh
. scripts/lib/processes.sh
BUILD=${BUILD:-build}
OUT=$(realpath -m "${OUT:-screenshots/languages}")
LANGS=("$@")
[ ${#LANGS[@]} -eq 0 ] && LANGS=(de fr)
mkdir -p "$OUT"

if [ -z "${SKIP_BUILD:-}" ]; then
  bash scripts/install-deps.sh
  command -v openbox >/dev/null || { echo "needs openbox (apt install openbox)" >&2; exit 1; }
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD" --target zonkoflarq >/dev/null
fi

# The access keys of each language's menu bar: Game, Highscores, Help.
declare -A GAME_KEY=([en]=g [de]=s [fr]=j [es]=j [it]=g [nl]=s [pl]=g [pt_BR]=j)
declare -A SCORES_KEY=([en]=h [de]=b [fr]=m [es]=r [it]=r [nl]=t [pl]=n [pt_BR]=r)
declare -A HELP_KEY=([en]=h [de]=h [fr]=a [es]=a [it]=a [nl]=h [pl]=p [pt_BR]=a)

CONFIG=$(mktemp -d)
cleanup() { rm -rf "$CONFIG"; }
on_exit cleanup
start_xvfb -screen 0 1280x1024x24
start_bg openbox >/dev/null 2>&1
sleep 1

source scripts/lib/drive_game.sh
shot() { import -window root "$OUT/$lang-$1.png"; }
# Opens a menu of the main window by its access key and picks the item
# that many places down.
menu() {
  xdotool windowactivate --sync "$MAIN"
  xdotool key --window "$MAIN" "alt+$1"
  sleep 0.4
  for _ in $(seq 1 "$2"); do xdotool key Down; sleep 0.1; done
  xdotool key Return
  sleep 1
}
close_dialog() { xdotool key alt+F4; sleep 0.7; }

for lang in "${LANGS[@]}"; do
  mkdir -p "$CONFIG/ZonkoFlarq"
  printf '[Options]\nFirstTime=No\nMusic=No\nSound=No\n' >"$CONFIG/ZonkoFlarq/ZonkoFlarq.ini"
  start_bg env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang.UTF-8" XDG_CONFIG_HOME="$CONFIG" \
    "./$BUILD/src/zonkoflarq" --seed 7
  GAME=$BG_PID
  MAIN=$(window_named "Zonko Flarq v")
  sleep 12 # the start-up screen plays out
  xdotool windowactivate --sync "$MAIN"
  xdotool key --window "$MAIN" "alt+${GAME_KEY[$lang]}"
  sleep 0.5
  shot main-menu
  xdotool key Escape
  sleep 0.3
  menu "${HELP_KEY[$lang]}" 0; shot about; close_dialog
  menu "${HELP_KEY[$lang]}" 1; shot help-game-play; close_dialog
  menu "${HELP_KEY[$lang]}" 2; shot help-key-control; close_dialog
  menu "${HELP_KEY[$lang]}" 3; shot help-scoring; close_dialog
  xdotool windowactivate --sync "$MAIN"
  xdotool key --window "$MAIN" "alt+${SCORES_KEY[$lang]}"
  sleep 1
  shot high-scores
  close_dialog
  # Options (O in every language): Keys... is its fourth item; Volume... the
  # last of Sound, its fifth (End reaches it past greyed-out items).
  menu o 3; shot keys; close_dialog
  xdotool windowactivate --sync "$MAIN"
  xdotool key --window "$MAIN" alt+o
  sleep 0.4
  for key in Down Down Down Down Right End Return; do xdotool key "$key"; sleep 0.1; done
  sleep 1
  shot volume
  close_dialog
  kill "$GAME"
  wait "$GAME" 2>/dev/null || true
  forget_bg "$GAME"
  rm -rf "${CONFIG:?}"/*
done
echo "screenshots in $OUT"
