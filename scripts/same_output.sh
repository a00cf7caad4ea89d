#!/usr/bin/env bash
# Runs two ribaso binaries on the same clean inputs and compares the .tex
# files they write: the example sheet, the driver fixtures that have a
# reading text, and sheets built from the shared corpus (one passage per row,
# and passages of ten rows with document commands between them). A change
# that must not alter clean output is checked with the binary before it.
# With --without-readings, the lines that carry each passage's reading as
# typed (\ribasoreading{…}) are left out of both files before they are
# compared, for a binary before those lines were written.
#   usage: scripts/same_output.sh [--without-readings] OLD_RIBASO NEW_RIBASO
set -euo pipefail
without_readings=0
if [ "${1:-}" = --without-readings ]; then
  without_readings=1
  shift
fi
repo=$(cd "$(dirname "$0")/.." && pwd)
old=$(realpath "$1")
new=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
inputs="$work/inputs"
mkdir -p "$inputs"

cp "$repo/examples/exam.txt" "$inputs/exam.txt"
cp "$repo/examples/exam_kun.txt" "$inputs/exam_kun.txt"
for kun in "$repo"/tests/fixtures/driver/*_kun.txt; do
  base=$(basename "$kun" _kun.txt)
  cp "$repo/tests/fixtures/driver/$base.txt" "$inputs/$base.txt"
  cp "$kun" "$inputs/${base}_kun.txt"
done
corpus="$repo/../shared/corpus/prose-dev.tsv"
if [ -f "$corpus" ]; then
  awk -F'\t' -v dir="$inputs" 'NR > 1 {
    r = $3; if (r !~ /。$/) r = r "。"
    print "<" $2 ">" > (dir "/rows.txt"); print r > (dir "/rows_kun.txt")
    if ((NR - 2) % 10 == 0) print "#大問第" int((NR - 2) / 10) + 1 "問　次の文を読め。" > (dir "/sheet.txt")
    printf "<%s>\n", $2 > (dir "/sheet.txt"); print r > (dir "/sheet_kun.txt")
  }' "$corpus"
fi

differ=0
for plain in "$inputs"/*.txt; do
  name=$(basename "$plain" .txt)
  case "$name" in *_kun) continue ;; esac
  for which in old new; do
    dir="$work/$which"
    mkdir -p "$dir"
    cp -r "$repo/data" "$dir/" 2>/dev/null || true
    cp "$plain" "$dir/$name.txt"
    cp "$inputs/${name}_kun.txt" "$dir/${name}_kun.txt"
    bin=$old; [ "$which" = new ] && bin=$new
    (cd "$dir" && "$bin" "$name" "${name}_kun" minimal >/dev/null 2>&1) || true
  done
  if [ $without_readings = 1 ]; then
    for which in old new; do
      if [ -f "$work/$which/$name.tex" ]; then
        perl -0pi -e 's/\\ribasoreading\{[0-9A-F\n]*\}\n//g' "$work/$which/$name.tex"
      fi
    done
  fi
  if cmp -s "$work/old/$name.tex" "$work/new/$name.tex"; then
    echo "same:    $name.tex"
  else
    echo "differs: $name.tex"
    differ=1
  fi
done
exit $differ
