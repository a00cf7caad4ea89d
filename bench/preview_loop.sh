#!/usr/bin/env bash
# What bounds the save-to-preview loop of the window on the example sheet:
# the window runs ribaso on the saved text and typesets the .tex it writes.
# Times each step as a whole process (farm-bench, medians of warm runs) and
# LuaLaTeX's start-up in parts: the LaTeX format alone, with the LuaTeX-ja
# class, with the package, and the whole sheet; upLaTeX + dvipdfmx for the
# same sheet beside it.  Then pairs the whole sheet with its empty preamble
# (A/B), which says what is left for the sheet once start-up is paid.
#   usage: bench/preview_loop.sh [build-dir] [runs]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build}
case $build in /*) ;; *) build="$PWD/$build" ;; esac
runs=${2:-7}
ribaso="$build/src/ribaso"
[ -x "$ribaso" ] || { echo "no ribaso in $build; run make build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TEXINPUTS="$repo/tex//:"
cp -r "$repo/data" "$work/data"
cp "$repo/examples/exam.txt" "$repo/examples/exam_kun.txt" "$work/"
cd "$work"
"$ribaso" exam exam_kun xb4w > /dev/null
cp exam.tex sheet.tex
"$ribaso" exam exam_kun ub4w > /dev/null
cp exam.tex usheet.tex
sed -n '/\\begin{document}/q;p' sheet.tex > preamble.tex
printf '%s\n' '\begin{document}' '\end{document}' >> preamble.tex
sed -n '/\\usepackage{ribaso}/!p;/\\begin{document}/q' sheet.tex | sed '/\\ribasopage/d;/\\begin{document}/d' > class.tex
printf '%s\n' '\begin{document}' '\end{document}' >> class.tex

median() {  # label, command...
  local label=$1; shift
  printf '%-44s %s s\n' "$label" "$(farm-bench -n "$runs" -- "$@" 2>&1 | awk '/^A wall s/ { print $5 }')"
}
median "ribaso on the example text" "$ribaso" exam exam_kun xb4w
median "lualatex: the LaTeX format alone (\\stop)" lualatex -interaction=batchmode '\stop'
median "lualatex: + the LuaTeX-ja class" lualatex -interaction=batchmode class.tex
median "lualatex: + ribaso.sty (empty preamble)" lualatex -interaction=batchmode preamble.tex
median "lualatex: the example sheet" lualatex -interaction=batchmode sheet.tex
median "uplatex + dvipdfmx: the example sheet" sh -c 'uplatex -interaction=batchmode usheet.tex && dvipdfmx -q usheet.dvi'
echo "paired, the sheet against its empty preamble:"
farm-bench -n "$runs" --vs 'lualatex -interaction=batchmode preamble.tex' -- \
  lualatex -interaction=batchmode sheet.tex 2>&1 | grep -E '^(A|B) wall s|^A/B wall'
