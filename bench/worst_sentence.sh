#!/usr/bin/env bash
# Times ribaso (Release) on hard sentences: 99 kanji and a full stop, drawn
# from 2 to 25 distinct kanji and read in a shuffled order
# (pathological_text.py), one sentence per run, several seeds each; prints
# each kind's slowest median and the worst sentence overall, start-up
# included. Then documents of 10, 100 and 500 such sentences: the time per
# sentence and the peak memory, which stay flat when the run is linear.
#   usage: bench/worst_sentence.sh [seeds per kind]      (default 4)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
seeds=${1:-4}
build="$repo/build-bench"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRIBASO_BENCH=ON -DRIBASO_FRONTEND=OFF \
  -DBUILD_TESTING=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" --target ribaso > /dev/null
bin="$build/src/ribaso"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$repo/data" "$work/"
cd "$work"

median() {  # the median wall seconds of the timing report on stdin
  awk '/wall s/ { print $(NF-1) }'
}

worst=0
worst_case=
for distinct in 2 5 10 13 16 20 25; do
  slowest=0
  for seed in $(seq "$seeds"); do
    python3 "$repo/bench/pathological_text.py" haku.txt kun.txt 1 99 "$distinct" "$seed"
    wall=$(python3 "$repo/bench/time_runs.py" -n 5 -- "$bin" haku kun minimal | median)
    slowest=$(awk -v a="$wall" -v b="$slowest" 'BEGIN { print (a > b) ? a : b }')
    if awk -v a="$wall" -v b="$worst" 'BEGIN { exit !(a > b) }'; then
      worst=$wall
      worst_case="$distinct distinct kanji, seed $seed"
    fi
  done
  printf '%2d distinct kanji: slowest median %6.1f ms\n' "$distinct" "$(awk -v w="$slowest" 'BEGIN { print w * 1000 }')"
done
printf 'worst sentence: %.1f ms (%s)\n' "$(awk -v w="$worst" 'BEGIN { print w * 1000 }')" "$worst_case"

for n in 10 100 500; do
  python3 "$repo/bench/pathological_text.py" haku.txt kun.txt "$n" 99 20 1
  result=$(python3 "$repo/bench/time_runs.py" -n 3 -- "$bin" haku kun minimal)
  wall=$(median <<< "$result")
  mem=$(awk '/peak MiB/ { print $(NF-1) }' <<< "$result")
  printf '%5d hard sentences: %7.2f s, %6.2f ms per sentence, peak memory %s MiB\n' "$n" "$wall" \
    "$(awk -v w="$wall" -v n="$n" 'BEGIN { print w * 1000 / n }')" "$mem"
done
