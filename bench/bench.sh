#!/usr/bin/env bash
# Times LuaLaTeX on a four-page B4 exam sheet of marked kanbun (about 2,000
# characters with readings, okurigana, return marks, hyphens and side lines,
# in the form ribaso writes) against plain vertical text with the same header
# and fonts: once the same kanji alone, once the kanji with their readings,
# okurigana and marks run into the text, so that every glyph of the marked
# sheet is set.  Prints the times (the best of several runs) and the ratios.
#   usage: bench/bench.sh [characters] [runs]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
chars=${1:-2000}
runs=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TEXINPUTS="$repo/tex//:"

# One passage per 100 characters; every sentence of ten characters cycles
# through the kinds of annotation a sheet carries.
generate() {
  awk -v chars="$chars" -v kind="$1" '
  BEGIN {
    split("学 而 時 習 之 不 亦 説 乎 有 朋 自 遠 方 来 人 知 慍 君 子", k, " ")
    split("まな|||なら|これ||ま|よろこ||あ|とも||ゑん|はう|きた|ひと|し|うら|くん|し", y, "|")
    split("ビテ||ニ|フ|ヲ|ズ|タ|バシカラ|ヤ|リ||リ|||ル||ラ|ミ||", o, "|")
    split("||||||||||||二||一|||レ||", m, "|")
    n = 0
    while (n < chars) {
      print "\n\\large\n\n\\begin{spacing}{1.5}"
      for (s = 0; s < 10 && n < chars; s++) {
        for (c = 0; c < 10 && n < chars; c++) {
          i = (n % 20) + 1
          if (kind == "marked") {
            mac = "\\KAN"
            if (s % 3 == 1 && c >= 2 && c <= 5) mac = "\\BKAN"
            if (s % 3 == 2 && c >= 6 && c <= 8) mac = "\\NKAN"
            printf "%s{%s}{%s}{%s}{}{}{%s}", mac, k[i], y[i], o[i], m[i]
            if (c == 4 && s % 2 == 0) printf "\\CL"
          } else if (kind == "glyphs") {
            printf "%s%s%s%s", k[i], y[i], o[i], m[i]
          } else {
            printf "%s", k[i]
          }
          n++
        }
        printf kind == "marked" ? "\\KAN{。}{}{}{}{}{}" : "。"
      }
      print "\n\\end{spacing}\n\\normalsize"
    }
  }'
}

for kind in marked plain glyphs; do
  { cat "$repo/data/style/xb4w.hd"
    generate "$kind"
    printf '\n\\end{document}\n'; } > "$work/$kind.tex"
done

best() {
  local doc=$1 bestms=
  for _ in $(seq "$runs"); do
    local t0 t1 ms
    t0=$(date +%s%N)
    (cd "$work" && lualatex -interaction=nonstopmode -halt-on-error "$doc.tex" > /dev/null) ||
      { echo "lualatex failed on $doc.tex" >&2; exit 1; }
    t1=$(date +%s%N)
    ms=$(( (t1 - t0) / 1000000 ))
    if [ -z "$bestms" ] || [ "$ms" -lt "$bestms" ]; then bestms=$ms; fi
  done
  echo "$bestms"
}

marked=$(best marked)
plain=$(best plain)
glyphs=$(best glyphs)
pages=$(grep -o '[0-9]* pages\?' "$work/marked.log" | tail -1 || true)
echo "characters: $chars ($pages)"
echo "marked sheet:               ${marked} ms"
echo "plain text, kanji only:     ${plain} ms"
echo "plain text, every glyph:    ${glyphs} ms"
awk -v a="$marked" -v b="$plain" -v c="$glyphs" 'BEGIN {
  printf "ratio to kanji only:        %.2f\n", a / b
  printf "ratio to every glyph:       %.2f\n", a / c }'
