#!/usr/bin/env bash
# Renews docs/ribasoUI.png: the window after 作成 has run ribaso and lualatex
# on the examples, with the sheet in the preview. Drawn on an X server of its
# own (Xvfb) when xvfb-run is there, else on the offscreen platform, with the
# Japanese labels in Noto Sans CJK (fonts-noto-cjk).
#   usage: scripts/screenshot.sh <build-dir>      (after make build)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: scripts/screenshot.sh <build-dir>}
case $build in /*) ;; *) build="$repo/$build" ;; esac
test_program="$build/tests/frontend/frontend_end_to_end_test"
[ -x "$test_program" ] || { echo "$test_program not found; run make build first" >&2; exit 1; }
fc-list :lang=ja family | grep -q . || { echo "no Japanese font: apt install fonts-noto-cjk" >&2; exit 1; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
run=(env RIBASO_SCREENSHOT="$repo/docs/ribasoUI.png" "$test_program" oneClickGivesTheSheetAndEditsGiveTheNext)
if command -v xvfb-run > /dev/null; then
  xvfb-run -a -s "-screen 0 1600x1000x24" env QT_QPA_PLATFORM=xcb "${run[@]}" > "$log" 2>&1 || { cat "$log"; exit 1; }
else
  QT_QPA_PLATFORM=offscreen "${run[@]}" > "$log" 2>&1 || { cat "$log"; exit 1; }
fi
echo "docs/ribasoUI.png"
