#!/usr/bin/env bash
# Times the pairing of the two texts: a sheet of corpus rows (one passage a
# row, corpus_sheet.py) whose reading text is reversed, so that nearly no
# reading fits its plain sentence and the aligner searches all the while,
# against the same sheet with its reading in order, run in turn with it;
# then the peak memory of both at every size, which must not grow with it.
#   usage: bench/pairing_bench.sh [sizes…]     (default: 2000 200000; the
#   first size is timed in pairs, the others once each)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
corpus="$repo/../shared/corpus/prose-dev.tsv"
[ -f "$corpus" ] || { echo "no corpus at $corpus" >&2; exit 2; }
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(2000 200000)
build="$repo/build-bench"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRIBASO_FRONTEND=OFF -DBUILD_TESTING=OFF > /dev/null
cmake --build "$build" -j 4 --target ribaso > /dev/null
ribaso="$build/src/ribaso"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$repo/data" "$work/"
cd "$work"

median() {  # the median of the timing line that starts with $1
  awk -v key="$1" 'index($0, key) == 1 { print $(NF-1) }'
}

printf '%-9s %-14s %-14s %-10s %-15s %-15s\n' sentences "clean s" "reversed s" "rev/clean" "clean peak MiB" "rev. peak MiB"
first=1
for n in "${sizes[@]}"; do
  python3 "$repo/bench/corpus_sheet.py" "$corpus" haku.txt kun.txt "$n"
  tac kun.txt > rev.txt
  runs=$([ "$first" = 1 ] && echo 9 || echo 1)
  out=$(python3 "$repo/bench/time_runs.py" -n "$runs" --vs "$ribaso haku kun minimal" -- "$ribaso" haku rev minimal)
  printf '%-9s %-14s %-14s %-10s %-15s %-15s\n' "$n" "$(median "B wall s" <<< "$out")" \
    "$(median "A wall s" <<< "$out")" "$(median "A/B wall" <<< "$out")" \
    "$(median "B peak MiB" <<< "$out")" "$(median "A peak MiB" <<< "$out")"
  first=0
done
