#!/usr/bin/env bash
# Times the reading analysis: ribaso over the rows of the shared corpus
# repeated to 20,000 and 200,000 sentences (one passage per row), with and
# without -t, against the floor: the same run with the analysis left out
# (ribaso_floor, built here with -DRIBASO_BENCH=ON), i.e. input and
# typesetting alone. Prints sentences per second and peak memory.
#   usage: bench/analysis_bench.sh [sizes…]     (default: 20000 200000)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
corpus="$repo/../shared/corpus/prose-dev.tsv"
[ -f "$corpus" ] || { echo "no corpus at $corpus" >&2; exit 2; }
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(20000 200000)
build="$repo/build-bench"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRIBASO_BENCH=ON -DRIBASO_FRONTEND=OFF \
  -DBUILD_TESTING=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" --target ribaso ribaso_floor > /dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$repo/data" "$work/"

# Rows whose reading holds the kanji of the plain text, so that no row stops
# the run as a mismatch of the two texts.
python3 - "$corpus" "$work/rows.tsv" <<'PY'
import csv, collections, sys
kanji = lambda s: [c for c in s if 0x3400 <= ord(c) <= 0x9fff or ord(c) >= 0x20000]
with open(sys.argv[2], 'w') as out:
    for r in csv.DictReader(open(sys.argv[1]), delimiter='\t'):
        if collections.Counter(kanji(r['plain'])) == collections.Counter(kanji(r['reading'])):
            out.write(r['plain'] + '\t' + r['reading'].rstrip('。') + '。\n')
PY

cd "$work"
for n in "${sizes[@]}"; do
  awk -F'\t' -v n="$n" '{ p[NR] = $1; k[NR] = $2 }
    END { for (i = 0; i < n; i++) { j = i % NR + 1; print "<" p[j] ">" > "haku.txt"; print k[j] > "kun.txt" } }' rows.tsv
  runs=$([ "$n" -gt 50000 ] && echo 3 || echo 5)
  for variant in "ribaso" "ribaso -t" "ribaso_floor"; do
    set -- $variant
    bin="$build/src/$1"
    [ "$1" = ribaso_floor ] && bin="$build/bench/ribaso_floor"
    shift
    result=$(farm-bench -n "$runs" --timeout 900 -- "$bin" "$@" haku kun minimal)
    wall=$(awk '/wall s/ { print $(NF-1) }' <<< "$result")
    mem=$(awk '/peak MiB/ { print $(NF-1) " MiB" }' <<< "$result")
    rate=$(awk -v n="$n" -v w="$wall" 'BEGIN { printf "%.0f", n / w }')
    printf '%7d sentences  %-13s median %6.2f s  %8s sentences/s  peak memory %s\n' "$n" "$variant" "$wall" "$rate" "$mem"
  done
done
