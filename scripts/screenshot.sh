#!/usr/bin/env bash
# Renews docs/ribasoUI.png: the window after it has run ribaso and lualatex on
# the examples, with the PDF in the preview. Drawn on the offscreen platform;
# the Japanese labels use the HaranoAji fonts that TeX Live brings.
#   usage: scripts/screenshot.sh <build-dir>      (after make build)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: scripts/screenshot.sh <build-dir>}
case $build in /*) ;; *) build="$repo/$build" ;; esac
test_program="$build/tests/frontend/frontend_end_to_end_test"
[ -x "$test_program" ] || { echo "$test_program not found; run make build first" >&2; exit 1; }

fonts=$(mktemp -d)
trap 'rm -rf "$fonts"' EXIT
haranoaji=$(dirname "$(kpsewhich HaranoAjiGothic-Regular.otf)")
cat > "$fonts/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$haranoaji</dir>
  <cachedir>$fonts/cache</cachedir>
</fontconfig>
CONF
FONTCONFIG_FILE="$fonts/fonts.conf" QT_QPA_PLATFORM=offscreen RIBASO_SCREENSHOT="$repo/docs/ribasoUI.png" \
  "$test_program" > "$fonts/test.log" 2>&1 || { cat "$fonts/test.log"; exit 1; }
echo "docs/ribasoUI.png"
