#!/usr/bin/env bash
# Times the reading analysis: ribaso over the rows of the shared corpus
# repeated to 20,000 and 200,000 sentences (one passage per row,
# corpus_sheet.py), against two yardsticks run in turn with it:
#   the floor: the same run with the analysis left out (ribaso_floor, built
#     here with -DRIBASO_BENCH=ON), i.e. input and typesetting alone;
#   reading and checking the same bytes: cat of both texts into
#     iconv -f UTF-8 -t UTF-8.
# Prints sentences per second, the two ratios (medians of the pairwise
# ratios), the rate with -t and the peak memory.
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
ribaso="$build/src/ribaso"
floor="$build/bench/ribaso_floor"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$repo/data" "$work/"
cd "$work"

median() {  # the median of the timing line that starts with $1
  awk -v key="$1" 'index($0, key) == 1 { print $(NF-1) }'
}

for n in "${sizes[@]}"; do
  python3 "$repo/bench/corpus_sheet.py" "$corpus" haku.txt kun.txt "$n"
  runs=$([ "$n" -gt 50000 ] && echo 3 || echo 7)
  vs_floor=$(python3 "$repo/bench/time_runs.py" -n "$runs" --vs "$floor haku kun minimal" -- "$ribaso" haku kun minimal)
  vs_bytes=$(python3 "$repo/bench/time_runs.py" -n "$runs" \
    --vs "sh -c 'cat haku.txt kun.txt | iconv -f UTF-8 -t UTF-8 > /dev/null'" -- "$ribaso" haku kun minimal)
  with_t=$(python3 "$repo/bench/time_runs.py" -n "$runs" -- "$ribaso" -t haku kun minimal)
  wall=$(median "A wall s" <<< "$vs_floor")
  printf '%7d sentences  ribaso     median %6.3f s  %7.0f sentences/s  peak memory %s MiB\n' "$n" "$wall" \
    "$(awk -v n="$n" -v w="$wall" 'BEGIN { print n / w }')" "$(median "A peak MiB" <<< "$vs_floor")"
  printf '%7d sentences  ribaso -t  median %6.3f s  %7.0f sentences/s\n' "$n" "$(median "A wall s" <<< "$with_t")" \
    "$(awk -v n="$n" -v w="$(median "A wall s" <<< "$with_t")" 'BEGIN { print n / w }')"
  printf '%7d sentences  floor      median %6.3f s   ribaso / floor %5.2f\n' "$n" \
    "$(median "B wall s" <<< "$vs_floor")" "$(median "A/B wall" <<< "$vs_floor")"
  printf '%7d sentences  cat+iconv  median %6.3f s   ribaso / cat+iconv %5.1f\n' "$n" \
    "$(median "B wall s" <<< "$vs_bytes")" "$(median "A/B wall" <<< "$vs_bytes")"
done
