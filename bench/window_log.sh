#!/usr/bin/env bash
# Times a long run in the window against the same run in a terminal: ribaso
# on a plain text of N sentences (default 100,000; each with the note on an
# unread 而, so that every sentence prints), once started by ribasoUI's
# button with the log, the problem list and the status filled (window_run,
# offscreen), once with its output read through a pipe. Prints farm-bench's
# figures and the ratio window / terminal.
#   usage: bench/window_log.sh [sentences]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
sentences=${1:-100000}
build="$repo/build-bench"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRIBASO_BENCH=ON -DBUILD_TESTING=OFF > /dev/null
cmake --build "$build" -j 4 --target ribaso window_run > /dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work" "$sentences" <<'PY'
import sys
work, n = sys.argv[1], int(sys.argv[2])
per_passage = 100
with open(f"{work}/p.txt", "w", encoding="utf-8") as h, open(f"{work}/k.txt", "w", encoding="utf-8") as k:
    for start in range(0, n, per_passage):
        count = min(per_passage, n - start)
        h.write("<" + "学而時習之、不亦説乎。" * count + ">\n")
        k.write("学びて時に之を習ふ、亦説ばしからずや。\n" * count)
PY
export RIBASO_DATA="$repo/data" QT_QPA_PLATFORM=offscreen
farm-bench -n 5 --timeout 600 --vs "sh -c '\"$build/src/ribaso\" $work/p.txt $work/k.txt xb4w | cat > /dev/null'" \
  -- "$build/bench/window_run" "$build/src/ribaso" "$work/p.txt" "$work/k.txt"
