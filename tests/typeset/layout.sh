#!/usr/bin/env bash
# Writes to standard output the pages that layout_check.pl measures, in the
# form ribaso writes (unit "zw"), one case a page; the pages after the fixed
# ones hold passages whose columns end at every kind of character.
set -euo pipefail
passage() { printf '\n\\large\n\n\\begin{spacing}{%s}\n%s\n\\end{spacing}\n\\normalsize\n\\newpage\n' "$1" "$2"; }

# 1: a kanji and a half-size kana at the head of a column, to place the text
#    boxes that pdftotext reports on the em boxes of the glyphs.
printf '\\large\n\\noindent 漢\\par\\noindent{\\fontsize{7.2}{7.2}\\selectfont あ}\\par\\normalsize\\newpage\n'
# 2: a closing bracket after its kanji.
passage 1.5 '\KAN{焉}{いづ}{クンゾ}{}{}{}\KAN{死}{し}{ヲ}{}{}{}\KAN{」}{}{}{}{}{}'
# 3 and 4: a combined mark and a single re mark.
passage 1.5 '\KAN{使}{し}{ム}{}{}{二}\KAN{読}{よ}{マ}{}{}{\IR}\KAN{書}{しよ}{ヲ}{}{}{}'
passage 1.5 '\KAN{使}{し}{ム}{}{}{二}\KAN{読}{よ}{マ}{}{}{レ}\KAN{書}{しよ}{ヲ}{}{}{}'
# 5: kana of two characters that would touch.
passage 1.5 '\KAN{不}{}{ズ}{}{}{二}\NKAN{亦}{ま}{タ}{}{}{}\NKAN{説}{よろこ}{バシカラ}{}{}{一}\KAN{乎}{}{}{}{}{}'
# 6: kana before and after a comma that stands in the gap, and a label
#    without a side line.
passage 1.5 '\KAN{曰}{いは}{ク}{}{}{}\KAN{、}{}{}{}{}{}\KAN{承}{うけたまは}{ル}{}{}{}\CKAN{亦}{}{}{}{}{}{\kaiutoi{ア}}'
# 7 to 9: five columns with a labelled group, at three line-spacing factors;
#    the last without an indent.
columns=$(awk 'BEGIN {
  for (i = 0; i < 50; i++) {
    if (i == 20) printf "\\BBKAN{時}{とき}{ニ}{}{}{}{\\nsujitoi{1}}\\BKAN{習}{なら}{フ}{}{}{レ}"
    else if (i % 7 == 6) printf "\\KAN{。}{}{}{}{}{}"
    else printf "\\KAN{学}{まな}{ビテ}{}{}{}"
  } }')
passage 1.0 "$columns"
passage 1.5 "$columns"
printf '\\renewcommand\\ribasoindentzw{0}\n'
passage 2.0 "$columns"
# 10: lines of three groups, each in a justified first column, across a
#     kana push (承 after ビテ), a typed space and a comma inside the
#     group; each group runs from a
#     marker kanji (壱 参 伍) to another (弐 肆 陸).
fill=$(awk 'BEGIN { for (i = 0; i < 10; i++) printf "\\KAN{学}{まな}{ブ}{}{}{}" }')
lines=
for group in 'BKAN 壱 弐' 'NBKAN 参 肆' 'NKAN 伍 陸'; do
  set -- $group
  lines="$lines\\$1{$2}{}{}{}{}{}\\$1{習}{まな}{ビテ}{}{}{}\\$1{承}{うけたまは}{ル}{}{}{レ}\\kern0.2zw\\$1{之}{これ}{ヲ}{}{}{}\\$1{、}{}{}{}{}{}\\$1{時}{とき}{ニ}{}{}{}\\$1{$3}{}{}{}{}{}$fill\\par
"
done
passage 1.5 "$(printf '%b' "$lines")"
# 11: a paragraph after \noindent, starting with a reading that overhangs.
passage 1.5 "\\noindent\\KAN{承}{うけたまは}{ル}{}{}{}$fill"
# 12: labels without lines beside kanji without readings, and a reading ア
#     at the size of the kana of every reading.
passage 1.5 '\CKAN{亦}{}{}{}{}{}{\nsujitoi{ア}}\KAN{説}{ア}{}{}{}{}\CKAN{楽}{}{}{}{}{}{\nsujitoi{1}}\CKAN{不}{}{}{}{}{}{\nsujitoi{甲}}\CKAN{乎}{}{}{}{}{}{\kaiutoi{イ}}\CKAN{我}{}{}{}{}{}{\Eimojitoi{B}}'
# 13: one column with what reaches furthest to either side: a label beyond
#     a double line on the right, a second reading on the left.
passage 1.0 '\BNBKAN{使}{し}{ム}{}{}{二}{\kakkosujitoi{1}}\NBKAN{人}{ひと}{ヲシテ}{}{}{}\KAN{将}{まさ}{ニ}{まさ}{ニス}{}\KAN{読}{よ}{マ}{}{}{\IR}\KAN{書}{しよ}{ヲ}{}{}{}'
# 14 on: columns of 60 mm end at every place of these sentences in turn.
awk 'BEGIN {
  n = split("\\KAN{子}{し}{}{}{}{}|\\KAN{曰}{いは}{ク}{}{}{}|\\KAN{、}{}{}{}{}{}|\\KAN{「}{}{}{}{}{}|\\KAN{堯}{げう}{}{}{}{}|\\KAN{承}{うけたまは}{ル}{}{}{レ}|\\KAN{\\NG}{}{}{}{}{}|\\KAN{舜}{しゆん}{}{}{}{}\\kern0.1zw|\\KAN{」}{}{}{}{}{}|\\KAN{。}{}{}{}{}{}|\\KAN{『}{}{}{}{}{}|\\KAN{観}{くわん}{}{}{}{二}\\CL|\\KAN{察}{さつ}{セント}{}{}{}|\\KAN{之}{これ}{ヲ}{}{}{一}|\\KAN{』}{}{}{}{}{}|\\KAN{、}{}{}{}{}{}", piece, "|")
  for (p = 0; p < 24; p++) {
    printf "\n\\large\n\n\\begin{spacing}{1.5}\n"
    for (i = 0; i < p; i++) printf "\\KAN{学}{まな}{ブ}{}{}{}"
    for (r = 0; r < 6; r++) for (i = 1; i <= n; i++) printf "%s", piece[i]
    printf "\n\\end{spacing}\n\\normalsize\n"
  }
}'
