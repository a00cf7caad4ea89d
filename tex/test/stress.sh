#!/usr/bin/env bash
# Writes to standard output a long document body in the exact form ribaso
# writes (unit "zw"): passages at every size and line spacing, with every
# character macro, label, mark, hyphen, bracket and spacing, long readings
# that overhang, long okurigana, groups that cross line ends, and passages
# inside columns and question lists.
set -euo pipefail
awk '
function ch(mac, k, y, o, y2, o2, m, extra) {
  printf "%s{%s}{%s}{%s}{%s}{%s}{%s}%s", mac, k, y, o, y2, o2, m, extra
}
function sentence(n,   i, r) {
  for (i = 0; i < n; i++) {
    r = (n * 7 + i) % 16
    if (r == 0)  ch("\\KAN", "学", "まな", "ビテ", "", "", "", "")
    if (r == 1)  ch("\\KAN", "而", "", "", "", "", "", "")
    if (r == 2)  ch("\\BBKAN", "時", "とき", "ニ", "", "", "", "{\\nsujitoi{" i "}}")
    if (r == 3)  ch("\\BKAN", "習", "なら", "フ", "", "", "レ", "")
    if (r == 4)  ch("\\BKAN[1.5]", "之", "これ", "ヲ", "", "", "", "")
    if (r == 5)  ch("\\KAN", "、", "", "", "", "", "", "")
    if (r == 6)  ch("\\KAN", "未", "いま", "ダ", "", "ザル", "\\IR", "")
    if (r == 7)  ch("\\NBKAN", "観", "くわん", "", "", "", "二", "\\CL")
    if (r == 8)  ch("\\NBKAN", "察", "さつ", "セシメントスルモノナリ", "", "", "", "")
    if (r == 9)  ch("\\NKAN", "承", "うけたまは", "ル", "", "", "\\JR", "")
    if (r == 10) ch("\\NKAN", "\\NG", "", "", "", "", "", "")
    if (r == 11) ch("\\BQKAN", "有", "あ", "リ", "", "", "\\KR", "{\\marukaiutoi{ウ}}")
    if (r == 12) ch("\\QKAN", "朋", "とも", "", "", "", "\\TR", "")
    if (r == 13) ch("\\CKAN", "遠", "ゑん", "", "", "", "", "{\\kakkoeijitoi{b}}")
    if (r == 14) { ch("\\KAN", "「", "", "", "", "", "", ""); ch("\\KAN", "楽", "たの", "シカラ", "", "", "三", "\\kern0.2zw") }
    if (r == 15) { ch("\\KAN", "」", "", "", "", "", "", ""); ch("\\KAN", "。", "", "", "", "", "", "") }
  }
}
BEGIN {
  split("\\scriptsize \\small \\normalsize \\large \\Large \\LARGE \\huge \\Huge", size, " ")
  split("0.0 1.0 1.5 2.0", spread, " ")
  for (p = 1; p <= 24; p++) {
    if (p == 17) print "\\begin{multicols}{2}"
    if (p == 21) print "\\begin{enumerate}[label=問\\kansuji*]\n\\item 問いの文。"
    printf "\n%s\n\n\\begin{spacing}{%s}\n", size[(p - 1) % 8 + 1], spread[(p - 1) % 4 + 1]
    sentence(p + 9)
    if (p % 3 == 0) printf "\n\n\\vskip1zw"
    if (p % 4 == 0) printf "\\hskip1.70zw"
    sentence(12)
    printf "\n\\end{spacing}\n\\normalsize\n"
    if (p == 20) print "\\end{multicols}"
    if (p == 24) print "\\end{enumerate}"
  }
}'
