#!/usr/bin/env bash
# Runs ribaso on the example exam sheet with a LuaLaTeX and an upLaTeX style
# header, typesets both results and leaves in demo-out/:
#   exam-lualatex.pdf, exam-uplatex.pdf   the two sheets
#   exam-lualatex.png, exam-uplatex.png   their first pages, when pdftoppm is there
#   lualatex/, uplatex/                   the .tex files and the TeX logs
#   usage: scripts/demo.sh <build-dir>      (make demo builds first)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: scripts/demo.sh <build-dir>}
case $build in /*) ;; *) build="$repo/$build" ;; esac
ribaso="$build/src/ribaso"
[ -x "$ribaso" ] || ribaso="$build/ribaso"
[ -x "$ribaso" ] || { echo "ribaso not found in $build; run make build first" >&2; exit 1; }

out="$repo/demo-out"
export TEXINPUTS="$repo/tex//:"
cd "$repo"

run() {  # engine, style header
  local engine=$1 header=$2 dir="$out/$1"
  rm -rf "$dir" && mkdir -p "$dir"
  cp examples/exam.txt examples/exam_kun.txt "$dir/"
  # ribaso finds data/ below the working directory and names its output
  # after the plain text, so it runs here on the copies.
  "$ribaso" "demo-out/$engine/exam" "demo-out/$engine/exam_kun" "$header"
  ( cd "$dir"
    if [ "$engine" = lualatex ]; then
      lualatex -interaction=nonstopmode -halt-on-error exam.tex > /dev/null
    else
      uplatex -interaction=nonstopmode -halt-on-error exam.tex > /dev/null
      dvipdfmx -q exam.dvi
    fi ) || { echo "$engine failed; see $dir/exam.log" >&2; exit 1; }
  cp "$dir/exam.pdf" "$out/exam-$engine.pdf"
  if command -v pdftoppm > /dev/null; then
    pdftoppm -r 80 -png -f 1 -l 1 -singlefile "$out/exam-$engine.pdf" "$out/exam-$engine"
  fi
  echo "demo-out/exam-$engine.pdf"
}

run lualatex xb4w
run uplatex ub4w
