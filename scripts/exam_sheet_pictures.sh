#!/usr/bin/env bash
# Renews the pictures of the README's exam sheet: runs ribaso -a on
# examples/exam_sheet.txt, typesets the question sheet and the answer sheet
# with LuaLaTeX and renders their pages into docs/.
#   usage: scripts/exam_sheet_pictures.sh <build-dir>
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
ribaso=$(realpath "${1:-build}/src/ribaso")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$repo/examples/exam_sheet.txt" "$repo/examples/exam_sheet_kun.txt" "$work/"
(cd "$work" && RIBASO_DATA="$repo/data" "$ribaso" -a exam_sheet exam_sheet_kun xb4w > ribaso.out) ||
  { cat "$work/ribaso.out" >&2; exit 1; }
for sheet in exam_sheet exam_sheet_answer; do
  (cd "$work" && TEXINPUTS="$repo/tex//:" lualatex -interaction=nonstopmode -halt-on-error "$sheet.tex" > /dev/null)
  pdftoppm -r 60 -png -singlefile "$work/$sheet.pdf" "$repo/docs/${sheet//_/-}"
done
