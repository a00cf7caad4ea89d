#!/usr/bin/env bash
# Checks that a change left ribaso's output as it was: runs two binaries on
# the example sheet, a sheet of 20,000 corpus sentences and a set of hard
# sentences (pathological_text.py), each without and with -t, and compares
# the .tex, the report, the console output, the log and the exit status byte
# for byte. Prints one line per case and exits 1 on any difference.
#   usage: bench/same_output.sh OLD_RIBASO NEW_RIBASO
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
old=$(realpath "${1:?usage: bench/same_output.sh OLD_RIBASO NEW_RIBASO}")
new=$(realpath "${2:?usage: bench/same_output.sh OLD_RIBASO NEW_RIBASO}")
corpus="$repo/../shared/corpus/prose-dev.tsv"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/inputs"
cp "$repo/examples/exam.txt" "$work/inputs/exam.txt"
cp "$repo/examples/exam_kun.txt" "$work/inputs/exam_kun.txt"
cases=("exam exam_kun xb4w")
if [ -f "$corpus" ]; then
  python3 "$repo/bench/corpus_sheet.py" "$corpus" "$work/inputs/corpus.txt" "$work/inputs/corpus_kun.txt" 20000
  cases+=("corpus corpus_kun minimal")
fi
# Hard sentences: few distinct kanji (deep retries) to many (long rings of choices).
for distinct in 2 5 10 13 16 20 25; do
  python3 "$repo/bench/pathological_text.py" "$work/inputs/hard$distinct.txt" "$work/inputs/hard${distinct}_kun.txt" \
    8 99 "$distinct" "$distinct"
  cases+=("hard$distinct hard${distinct}_kun minimal")
done

# One run in a fresh folder of the same name for both binaries (the console
# names it); the outputs are then kept in $work/<label>/<case>/.
run() {  # label, binary, option or "", case words…
  local label=$1 bin=$2 opt=$3 haku=$4 kun=$5 style=$6
  local dir="$work/run" keep="$work/$label/$haku${opt:+-t}"
  rm -rf "$dir" && mkdir -p "$dir" "$work/$label"
  cp -r "$repo/data" "$dir/data"
  cp "$work/inputs/$haku.txt" "$work/inputs/$kun.txt" "$dir/"
  local status=0
  (cd "$dir" && "$bin" $opt "$haku" "$kun" "$style" > console.txt 2>&1) || status=$?
  echo "$status" > "$dir/status"
  mv "$dir/data/ribaso.log" "$dir/ribaso.log" 2> /dev/null || true
  rm -rf "$dir/data"
  mv "$dir" "$keep"
}

differs=0
for c in "${cases[@]}"; do
  set -- $c
  for opt in "" "-t"; do
    run old "$old" "$opt" "$@"
    run new "$new" "$opt" "$@"
    name="$1${opt:+-t}"
    if diff -r "$work/old/$name" "$work/new/$name" > "$work/diff" 2>&1; then
      printf 'same       %-14s (%s)\n' "$name" "$(ls "$work/new/$name" | tr '\n' ' ')"
    else
      printf 'DIFFERENT  %-14s\n' "$name"
      head -20 "$work/diff"
      differs=1
    fi
  done
done
exit "$differs"
