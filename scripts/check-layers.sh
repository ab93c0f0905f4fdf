#!/usr/bin/env bash
# Includes between the folders of src/ run one way, from the top of this
# list down; a folder may include itself and the folders named after it.
# Fails on every include against that direction, printing it.
#   bash scripts/check-layers.sh           the check
#   bash scripts/check-layers.sh --graph   which folder includes which, and how often
set -euo pipefail
cd "$(dirname "$0")/.."

# folder: the folders below it that it may include
ALLOWED='
shell:            (everything)
desktop:          desktop/widgets desktop/sound desktop/launching desktop/files platform formats
desktop/widgets:  platform formats
desktop/sound:    platform formats
desktop/launching: platform formats
desktop/files:    platform formats
render:           dialogs engine platform formats
menu:             dialogs engine platform formats
audio:            dialogs engine platform formats
settings:         dialogs engine platform formats
web:              dialogs engine platform formats
dialogs:          engine platform formats
engine:           platform formats
platform:         formats
formats:
'

# One line per include of a header of the tree: file, line, from-folder, to-folder, header.
includes() {
  git ls-files 'src/*.cpp' 'src/*.h' | while read -r file; do
    from=$(dirname "${file#src/}")
    { grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true; } | while IFS=: read -r line text; do
      header=$(sed -E 's/.*"([^"]+)".*/\1/' <<<"$text")
      # A header beside the file, named without its folder, stays in the folder.
      [[ $header == */* ]] || header="$from/$header"
      echo "$file $line $from $(dirname "$header") $header"
    done
  done
}

if [[ ${1:-} == --graph ]]; then
  includes | awk '$3 != $4 { print $3 " -> " $4 }' | sort | uniq -c | awk '{ printf "%-20s -> %-18s %3d\n", $2, $4, $1 }'
  exit 0
elif [[ $# -gt 0 ]]; then
  echo "usage: bash scripts/check-layers.sh [--graph]" >&2
  exit 2
fi

declare -A below
while IFS=: read -r folder allowed; do
  [[ -n $folder ]] && below[$folder]=" $(echo $allowed) "
done <<<"$ALLOWED"

failures=0
while read -r file line from to header; do
  [[ $from == "$to" ]] && continue
  if [[ -z ${below[$from]+set} ]]; then
    echo "$file:$line: folder $from is not in the layer table of scripts/check-layers.sh"
  elif [[ ${below[$from]} == *" (everything) "* || ${below[$from]} == *" $to "* ]]; then
    continue
  elif [[ -z ${below[$to]+set} ]]; then
    echo "$file:$line: $from includes $header from $to, a folder not in the layer table"
  else
    echo "$file:$line: $from includes $header from $to, which is not below it"
  fi
  failures=$((failures + 1))
done < <(includes)

# The file formats read what the player's files hold with the core library
# only: no widget, picture or sound class of the toolkit.
qt_core=$(pkg-config --variable=includedir Qt6Core 2>/dev/null || true)/QtCore
if [[ -d $qt_core ]]; then
  while IFS=: read -r file line text; do
    header=$(sed -E 's/.*<([^>]+)>.*/\1/' <<<"$text")
    if [[ ! -e $qt_core/${header#QtCore/} ]]; then
      echo "$file:$line: formats include <$header>, which is not part of Qt's core library"
      failures=$((failures + 1))
    fi
  done < <(git ls-files 'src/formats/*' | xargs -r grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q')
fi

if ((failures > 0)); then
  echo "check-layers: $failures include(s) against the direction of the folders"
  exit 1
fi
echo "check-layers: every include runs down the folders"
