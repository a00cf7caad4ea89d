#!/usr/bin/env bash
# The window's save-to-preview loop on the example sheet (examples/exam.txt
# with exam_kun.txt, layout B4 landscape, LuaLaTeX): the plain text saved in
# its document window until the preview shows the new PDF, typeset by the
# LuaLaTeX that waits with the preamble read, paired with a normal run
# (preview_save, offscreen). Prints each pair and the medians.
#   usage: bench/preview_save.sh [pairs]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
pairs=${1:-11}
build="$repo/build-bench"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRIBASO_BENCH=ON -DBUILD_TESTING=OFF > /dev/null
cmake --build "$build" -j 4 --target ribaso preview_save > /dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$repo/examples/exam.txt" "$repo/examples/exam_kun.txt" "$work/"
export RIBASO_DATA="$repo/data" TEXINPUTS="$repo/tex//:" QT_QPA_PLATFORM=offscreen
# The window echoes each run's log on its standard output; only the figures are kept.
"$build/bench/preview_save" "$build/src/ribaso" "$(command -v lualatex)" "$work/exam.txt" "$work/exam_kun.txt" "$pairs" | grep -E '^(pair|median)'
