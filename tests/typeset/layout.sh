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
# 10 on: columns of 60 mm end at every place of these sentences in turn.
awk 'BEGIN {
  n = split("\\KAN{子}{し}{}{}{}{}|\\KAN{曰}{いは}{ク}{}{}{}|\\KAN{、}{}{}{}{}{}|\\KAN{「}{}{}{}{}{}|\\KAN{堯}{げう}{}{}{}{}|\\KAN{承}{うけたまは}{ル}{}{}{レ}|\\KAN{\\NG}{}{}{}{}{}|\\KAN{舜}{しゆん}{}{}{}{}\\kern0.1zw|\\KAN{」}{}{}{}{}{}|\\KAN{。}{}{}{}{}{}|\\KAN{『}{}{}{}{}{}|\\KAN{観}{くわん}{}{}{}{二}\\CL|\\KAN{察}{さつ}{セント}{}{}{}|\\KAN{之}{これ}{ヲ}{}{}{一}|\\KAN{』}{}{}{}{}{}|\\KAN{、}{}{}{}{}{}", piece, "|")
  for (p = 0; p < 24; p++) {
    printf "\n\\large\n\n\\begin{spacing}{1.5}\n"
    for (i = 0; i < p; i++) printf "\\KAN{学}{まな}{ブ}{}{}{}"
    for (r = 0; r < 6; r++) for (i = 1; i <= n; i++) printf "%s", piece[i]
    printf "\n\\end{spacing}\n\\normalsize\n"
  }
}'
