#!/usr/bin/env bash
# Shows that the size of the variant table does not slow the analysis: times
# ribaso (Release) on a sheet of corpus sentences (corpus_sheet.py) with the
# shipped data/list/itaiji.tbl and, run in turn with it, with the same table
# grown by N further groups of two unused kanji each; prints the ratio.
#   usage: bench/variant_table_size.sh [groups] [sentences]   (default: 3000 20000)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
groups=${1:-3000}
sentences=${2:-20000}
corpus="$repo/../shared/corpus/prose-dev.tsv"
[ -f "$corpus" ] || { echo "no corpus at $corpus" >&2; exit 2; }
build="$repo/build-bench"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRIBASO_BENCH=ON -DRIBASO_FRONTEND=OFF \
  -DBUILD_TESTING=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" --target ribaso > /dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/shipped" "$work/grown"
cp -r "$repo/data" "$work/shipped/"
cp -r "$repo/data" "$work/grown/"
python3 "$repo/bench/corpus_sheet.py" "$corpus" "$work/haku.txt" "$work/kun.txt" "$sentences"
for d in shipped grown; do cp "$work/haku.txt" "$work/kun.txt" "$work/$d/"; done
python3 - "$work/grown/data/list/itaiji.tbl" "$groups" <<'PY'
import random, sys
path, groups = sys.argv[1], int(sys.argv[2])
used = set(open(path, encoding="utf-8").read())
free = [chr(c) for c in range(0x4E00, 0x9FA0) if chr(c) not in used]
random.Random(1).shuffle(free)
with open(path, "a", encoding="utf-8") as f:
    for g in range(min(groups, len(free) // 2)):
        f.write(free[2 * g] + "?" + free[2 * g + 1] + "\n")
PY
cd "$work/grown"
result=$(python3 "$repo/bench/time_runs.py" -n 7 --vs "sh -c 'cd ../shipped && exec $build/src/ribaso haku kun minimal'" -- \
  "$build/src/ribaso" haku kun minimal)
lines=$(wc -l < "$work/grown/data/list/itaiji.tbl")
printf 'itaiji.tbl of %d lines against the shipped one: median %s s against %s s, ratio %s\n' "$lines" \
  "$(awk '/^A wall s/ { print $(NF-1) }' <<< "$result")" "$(awk '/^B wall s/ { print $(NF-1) }' <<< "$result")" \
  "$(awk '/^A\/B wall/ { print $(NF-1) }' <<< "$result")"
