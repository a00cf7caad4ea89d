#!/usr/bin/env bash
# Times the reading analysis: ribaso over many sentences whose reading text
# writes every kanji as a kanji (so every sentence goes through the walk, the
# connection rules and the return marks), without the TeX run. Uses the rows
# of the shared corpus when it is next to the repository, else the examples.
#   usage: bench/analysis_bench.sh [copies] [ribaso binary]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
copies=${1:-40}
ribaso=${2:-$repo/build/src/ribaso}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$repo/data" "$work/"
corpus="$repo/../shared/corpus/prose-dev.tsv"

if [ -f "$corpus" ]; then
  # Rows whose reading holds the same kanji as the plain text.
  python3 - "$corpus" "$work" "$copies" <<'PY'
import csv, collections, sys
rows = list(csv.DictReader(open(sys.argv[1]), delimiter='\t'))
kanji = lambda s: [c for c in s if 0x3400 <= ord(c) <= 0x9fff or ord(c) >= 0x20000]
rows = [r for r in rows if collections.Counter(kanji(r['plain'])) == collections.Counter(kanji(r['reading']))]
copies = int(sys.argv[3])
with open(sys.argv[2] + '/haku.txt', 'w') as h, open(sys.argv[2] + '/kun.txt', 'w') as k:
    for _ in range(copies):
        for r in rows:
            h.write('<' + r['plain'] + '>\n')
            k.write(r['reading'] + ('' if r['reading'].endswith('。') else '。') + '\n')
PY
else
  for _ in $(seq "$copies"); do
    grep '<' "$repo/examples/exam.txt"
  done > "$work/haku.txt"
  for _ in $(seq "$copies"); do cat "$repo/examples/exam_kun.txt"; done > "$work/kun.txt"
fi

sentences=$(grep -o '。' "$work/kun.txt" | wc -l)
echo "sentences: $sentences"
cd "$work"
if command -v farm-bench > /dev/null; then
  farm-bench -n 5 -- "$ribaso" haku kun minimal
else
  time "$ribaso" haku kun minimal > /dev/null
fi
