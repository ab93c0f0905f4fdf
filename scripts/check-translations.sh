#!/usr/bin/env bash
# Fails when a translation lags behind the sources: a text the game can
# show that a language's file lacks, an entry the code no longer asks for,
# or an entry still unfinished. lupdate runs over a copy of the files, with
# the options of the update_translations target, so the checkout stays as
# it is; the fix is that target, then translating what it added.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-$(command -v lupdate-qt6 || echo /usr/lib/qt6/bin/lupdate)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp translations/zonkoflarq_*.ts "$work/"
"$lupdate" -silent -no-obsolete -locations none src -ts "$work"/zonkoflarq_*.ts

# The source text of every entry whose translation is marked with a type
# (unfinished, obsolete, vanished), one a line.
marked() {
  awk '/<source>/ { source = $0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
       /<translation type="/ { print "  " source }' "$1"
}

status=0
for ts in translations/zonkoflarq_*.ts; do
  fresh="$work/$(basename "$ts")"
  if ! diff -u "$ts" "$fresh" >"$work/changes"; then
    echo "$ts differs from what lupdate makes of the sources (+ new, - gone):"
    grep '^[-+] *<source>' "$work/changes" | sed 's/<\/\?source>//g' || true
    status=1
  fi
  if [ -n "$(marked "$fresh")" ]; then
    echo "$ts has entries still to translate:"
    marked "$fresh"
    status=1
  fi
done
[ "$status" -eq 0 ] || echo "check-translations: run the update_translations target and translate" >&2
exit "$status"
