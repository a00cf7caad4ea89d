#!/usr/bin/env bash
# TeX tests of the macro package: typesets documents in the form ribaso
# writes with LuaLaTeX or upLaTeX + dvipdfmx and fails on any TeX error,
# undefined control sequence, missing glyph or overfull box.
#   usage: tex_check.sh <case> <engine> <repo> <ribaso binary>
# cases:   handmade  the hand-written page of tex/test/kunten.body; its
#                    passages carry the marks, okurigana and labels that
#                    ribaso writes for tex/test/kunten.txt (furigana are
#                    added by hand)
#          stress    the long page of tex/test/stress.sh
#          headers   a short page under each header of the engine
#          examples  ribaso run on examples/exam.txt and typeset; no code of
#                    a ToUnicode map of its PDF maps to no text; on LuaLaTeX
#                    its structure tree gives each passage's reading as typed
#          contract  every macro, environment and key the writer's tables
#                    name is defined once the package is loaded
#          forms     old forms, 々 and ruby through ribaso: the page shows the
#                    plain text as written and the ruby among the readings
#          exam      blanks, numbers, lines and spaces of an exam sheet
#                    through ribaso, measured by exam_check.pl
#          escaping  TeX written into the plain text is printed as written,
#                    and never run, even with shell escape on
#          layout    the pages of layout.sh in columns of 60 mm, measured by
#                    layout_check.pl
#          copy      the text of a typeset passage as poppler, pdfminer and
#                    MuPDF copy it, measured by copy_check.pl, its print
#                    the same as with the readings set as text (print_check.pl),
#                    and on LuaLaTeX no code that maps to no text and the
#                    passage's reading in the structure tree (structure_check.py)
#          refs      \ref to items of a label=問\kansuji* list gives each
#                    item's number
#          keep      a heading, or a question, at the foot of a page goes to
#                    the next page with its passage, or its choices
#          room      long passages at factors 1.5 and 2.0 take the pages
#                    they took before second readings had room of their own
#          sidelines on upLaTeX, the PDF of a sheet with side lines of the
#                    three kinds on a third of its characters, against the
#                    same sheet without them: at most 1.5 times the bytes
#          other     the package leaves LaTeX's \NG as it is, and under
#                    another engine (pdfLaTeX beside LuaLaTeX, pLaTeX beside
#                    upLaTeX) stops with one error that names the two
# engine:  lualatex or uplatex
set -euo pipefail
case_name=$1 engine=$2 repo=$3 ribaso=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TEXINPUTS="$repo/tex//:"

fail() { echo "FAIL: $*" >&2; exit 1; }

case $engine in
  lualatex) headers="xb4w xb5w xa4h" class=ltjtarticle ;;
  uplatex)  headers="ub4w ub5w ua4h" class=utarticle ;;
  *) fail "unknown engine $engine" ;;
esac
main_header=${headers%% *}

# The unit ribaso writes for this engine: "\zw" under a LuaLaTeX header.
to_unit() {
  if [ "$engine" = lualatex ]; then sed 's/\([0-9]\)zw/\1\\zw/g'; else cat; fi
}

# Writes <name>.tex in the work folder: header file, body from stdin, ending.
assemble() {
  { cat "$2"; to_unit; printf '\n\\end{document}\n'; } > "$work/$1.tex"
}
style() { echo "$repo/data/style/$1.hd"; }

# Writes a header of the engine's class to <file>: columns of length $2,
# package options $3, no page numbers.
small_header() {
  printf '%s\n' "\\documentclass[12pt]{$class}" "\\usepackage[$3]{ribaso}" \
    "\\ribasopage{$2}{150mm}" '\pagestyle{empty}' '\begin{document}' > "$1"
}

# Typesets <name>.tex and checks its log.
typeset() {
  local name=$1 log="$work/$1.log"
  ( cd "$work"
    if [ "$engine" = lualatex ]; then
      lualatex -interaction=nonstopmode -halt-on-error ${tex_options:-} "$name.tex" > /dev/null
    else
      uplatex -interaction=nonstopmode -halt-on-error ${tex_options:-} "$name.tex" > /dev/null &&
        dvipdfmx -q "$name.dvi" 2> "$name.dvipdfmx"
    fi ) || { grep -A5 '^!' "$log" >&2 || true; fail "$engine stopped on $name.tex"; }
  [ -s "$work/$name.pdf" ] || fail "$name.pdf not written"
  local bad
  bad=$(grep -E '^!|Undefined control sequence|Missing character|Overfull \\[hv]box|LaTeX Error' "$log" || true)
  if [ -n "$bad" ]; then echo "$bad" >&2; fail "problems in $name.log"; fi
  if [ -s "$work/$name.dvipdfmx" ]; then cat "$work/$name.dvipdfmx" >&2; fail "dvipdfmx warned on $name"; fi
}

case $case_name in
  handmade)
    [ -x "$ribaso" ] || fail "no ribaso binary at $ribaso"
    cp -r "$repo/data" "$work/data"
    cp "$repo/tex/test/kunten.txt" "$repo/tex/test/kunten_kun.txt" "$work/"
    ( cd "$work" && "$ribaso" kunten kunten_kun "$main_header" > ribaso.out 2>&1 ) ||
      { cat "$work/ribaso.out" >&2; fail "ribaso failed on kunten.txt"; }
    # Each character of the passages: macro, character, okurigana, second
    # reading and okurigana, marks and label, the furigana left out.
    marks() {
      perl -0777 -ne 'my $g = qr/(\{(?:[^{}]++|(?-1))*\})/;
        while (/\\begin\{spacing\}(.*?)\\end\{spacing\}/sg) { my $p = $1;
          while ($p =~ /\\([A-Z]*KAN)(?:\[[^]]*\])?$g$g$g$g$g$g((??{ $1 =~ m{^(?:CKAN|BBKAN|BNBKAN|BNKAN|BQKAN)$} ? $g : "" }))/g) {
            print "$1 $2 $4 $5 $6 $7 $8\n" } }' "$1"
    }
    expected=$(marks "$work/kunten.tex")
    [ -n "$expected" ] || fail "no characters in ribaso's kunten.tex"
    diff <(echo "$expected") <(marks "$repo/tex/test/kunten.body") >&2 ||
      fail "the marks of kunten.body are not those ribaso writes"
    assemble handmade "$(style "$main_header")" < "$repo/tex/test/kunten.body"
    typeset handmade ;;
  stress)
    "$repo/tex/test/stress.sh" | assemble stress "$(style "$main_header")"
    typeset stress ;;
  headers)
    for h in $headers; do
      printf '%s\n' '\noindent{\large 表題}' '' '\large' '' '\begin{spacing}{1.5}' \
        '\KAN{学}{まな}{ビテ}{}{}{}\BBKAN{習}{なら}{フ}{}{}{レ}{\nsujitoi{1}}\BKAN{之}{これ}{ヲ}{}{}{}\KAN{。}{}{}{}{}{}\kern0.1zw' \
        '\end{spacing}' '\normalsize' | assemble "page-$h" "$(style "$h")"
      typeset "page-$h"
    done ;;
  examples)
    [ -x "$ribaso" ] || fail "no ribaso binary at $ribaso"
    cp -r "$repo/data" "$work/data"
    cp "$repo/examples/exam.txt" "$repo/examples/exam_kun.txt" "$work/"
    ( cd "$work" && "$ribaso" exam exam_kun "$main_header" > ribaso.out 2>&1 ) ||
      { cat "$work/ribaso.out" >&2; fail "ribaso failed on the examples"; }
    typeset exam
    "$repo/tests/typeset/tounicode_check.py" "$work/exam.pdf" || fail "a code of exam.pdf maps to no text"
    [ "$engine" = lualatex ] || { echo "ok: $case_name with $engine"; exit 0; }
    # Each passage is read as its lines of the reading text, as typed.
    expected=$(awk 'NR % 2 { first = $0; next } { print first $0 }' "$repo/examples/exam_kun.txt")
    alts=$("$repo/tests/typeset/structure_check.py" "$work/exam.pdf") || fail "exam.pdf is not tagged"
    [ "$alts" = "$expected" ] || fail "the structure tree reads the passages as: $alts" ;;
  contract)
    # Control sequences in the string literals of the writer's units, the
    # environments of its table, and the enumerate keys it writes.
    names=$(perl -ne 'while (/"((?:[^"\\]|\\.)*)"/g) { my $s = $1; $s =~ s/\\(.)/$1 eq "n" ? "\n" : $1/ge;
                        print "$1\n" while $s =~ /\\([A-Za-z]+)/g }' "$repo"/src/tex/*.cpp | sort -u)
    envs=$(perl -ne 'if (/env_name\[\d+\]\s*=\s*\{(.*)\}/) { print "$1\n" while /"([a-z]+)"/g }' \
              "$repo/src/tex/tex_tables.cpp" | sort -u)
    keys=$(perl -ne 'while (/"\[([a-z]{2})[,\]"]/g) { print "$1\n" } while (/"\[([a-z]{2})"/g) { print "$1\n" }' \
              "$repo/src/tex/tex_tables.cpp" | sort -u)
    [ -n "$names" ] && [ -n "$envs" ] && [ -n "$keys" ] || fail "no names found in src/tex"
    { echo '\makeatletter'
      for n in $names; do
        case $engine:$n in uplatex:zw|uplatex:zh) continue ;; esac  # units there, not macros
        echo "\\ifdefined\\$n\\else\\typeout{UNDEFINED: \\string\\$n}\\fi"
      done
      for e in $envs; do
        echo "\\ifcsname $e\\endcsname\\else\\typeout{UNDEFINED ENVIRONMENT: $e}\\fi"
      done
      for k in $keys; do
        echo "\\begin{enumerate}[$k,itemsep=0pt]\\item 選択肢\\end{enumerate}"
      done
      echo '\makeatother'; } | assemble contract "$(style "$main_header")"
    typeset contract
    if grep -q 'UNDEFINED' "$work/contract.log"; then
      grep 'UNDEFINED' "$work/contract.log" >&2; fail "names the writer uses are not defined"
    fi
    echo "checked $(echo "$names" | wc -l) control sequences, $(echo "$envs" | wc -l) environments, $(echo "$keys" | wc -l) keys" ;;
  forms)
    [ -x "$ribaso" ] || fail "no ribaso binary at $ribaso"
    cp -r "$repo/data" "$work/data"
    cp "$repo/tests/fixtures/typeset/forms.txt" "$repo/tests/fixtures/typeset/forms_kun.txt" "$work/"
    ( cd "$work" && "$ribaso" forms forms_kun "$main_header" > ribaso.out 2>&1 ) ||
      { cat "$work/ribaso.out" >&2; fail "ribaso failed on forms.txt"; }
    typeset forms
    plain=$(sed 's/[<>]//g' "$work/forms.txt" | tr -d '\n')
    text=$(pdftotext -raw "$work/forms.pdf" - | tr -d ' \n\f')
    [[ $text == *"$plain"* ]] || { echo "$text" >&2; fail "the page does not show $plain"; }
    { printf '%s\n' '\PassOptionsToPackage{copyall}{ribaso}'; cat "$work/forms.tex"; } > "$work/formsall.tex"
    typeset formsall
    text=$(pdftotext -raw "$work/formsall.pdf" - | tr -d ' \n\f')
    [[ $text == *'がく學'* && $text == *'もんヲ問'* ]] || { echo "$text" >&2; fail "the ruby is not among the readings"; } ;;
  exam)
    [ -x "$ribaso" ] || fail "no ribaso binary at $ribaso"
    cp -r "$repo/data" "$work/data"
    cp "$repo/tests/fixtures/typeset/exam_sheet.txt" "$repo/tests/fixtures/typeset/exam_sheet_kun.txt" "$work/"
    ( cd "$work" && "$ribaso" exam_sheet exam_sheet_kun "$main_header" > ribaso.out 2>&1 ) ||
      { cat "$work/ribaso.out" >&2; fail "ribaso failed on exam_sheet.txt"; }
    typeset exam_sheet
    perl "$repo/tests/typeset/exam_check.pl" "$work/exam_sheet.pdf" || fail "the exam sheet is not as typed" ;;
  escaping)
    [ -x "$ribaso" ] || fail "no ribaso binary at $ribaso"
    cp -r "$repo/data" "$work/data"
    cp "$repo/tests/fixtures/typeset/escaping.txt" "$repo/tests/fixtures/typeset/escaping_kun.txt" "$work/"
    ( cd "$work" && "$ribaso" escaping escaping_kun "$main_header" > ribaso.out 2>&1 ) ||
      { cat "$work/ribaso.out" >&2; fail "ribaso failed on escaping.txt"; }
    # Labels are left out of the copied text unless the package is told to keep them.
    { printf '%s\n' '\PassOptionsToPackage{copyall}{ribaso}'; cat "$work/escaping.tex"; } > "$work/escaping.new"
    mv "$work/escaping.new" "$work/escaping.tex"
    tex_options=-shell-escape typeset escaping
    for f in pwned1.txt pwned2.txt pwned3.txt; do [ ! -e "$work/$f" ] || fail "TeX from the plain text wrote $f"; done
    text=$(pdftotext "$work/escaping.pdf" - | tr -d ' \n')
    if [ -s /etc/hostname ] && [[ $text == *"$(tr -d ' \n' < /etc/hostname)"* ]]; then
      fail "TeX from the plain text read /etc/hostname"
    fi
    for expected in '\input{/etc/hostname}' '\directlua{io.output' '\immediate\openout5=pwned2.txt' \
                    '\write18{touchpwned3.txt}&' '%#' '1%' '$a' 'a>b|c'; do
      [[ $text == *"$expected"* ]] || { echo "$text" >&2; fail "the page does not show $expected"; }
    done
    # The 50 of the subtitle stands upright across the column, and poppler
    # gives such a number after the column's text.
    [[ $text == *'50'* ]] || fail "the page does not show 50" ;;
  layout)
    # Readings are kept in the PDF text, so that their places can be read.
    small_header "$work/layout.hd" 60mm copyall
    "$repo/tests/typeset/layout.sh" | assemble layout "$work/layout.hd"
    typeset layout
    perl "$repo/tests/typeset/layout_check.pl" "$work/layout.pdf" || fail "layout rules broken" ;;
  copy)
    plain='子曰、学而時習之、不亦説乎。我欲観察之。使人読書。'
    reading='子曰はく、学びて時に之を習ふ、亦説ばしからずや。我之を観察せんと欲す。人をして書を読ましむ。'
    small_header "$work/copy.hd" 40mm ''
    small_header "$work/copyall.hd" 40mm copyall
    printf '%s\n' '\large' '\begin{spacing}{1.5}' \
      '\KAN{子}{し}{}{}{}{}\KAN{曰}{いは}{ク}{}{}{}\KAN{、}{}{}{}{}{}\BBKAN{学}{まな}{ビテ}{}{}{}{\nsujitoi{1}}\BKAN{而}{}{}{}{}{}\BKAN{時}{とき}{ニ}{}{}{}\BKAN{習}{なら}{フ}{}{}{レ}\BKAN[1.5]{之}{これ}{ヲ}{}{}{}\KAN{、}{}{}{}{}{}\BNKAN{不}{}{}{}{}{二}{\kaiutoi{ア}}\NKAN{亦}{ま}{タ}{}{}{}\NKAN{説}{よろこ}{バシカラ}{}{}{一}\NKAN{乎}{}{}{}{}{}\KAN{。}{}{}{}{}{}\kern0.1zw' \
      '\KAN{我}{われ}{}{}{}{}\CKAN{欲}{ほつ}{ス}{}{}{三}{\marusujitoi{2}}\KAN{観}{くわん}{}{}{}{二}\CL\KAN{察}{さつ}{セント}{}{}{}\KAN{之}{これ}{ヲ}{}{}{一}\KAN{。}{}{}{}{}{}\BNBKAN{使}{し}{ム}{}{}{二}{\marukaiutoi{イ}}\NBKAN{人}{ひと}{ヲシテ}{}{}{}\NBKAN{読}{よ}{マ}{}{}{\IR}\NBKAN{書}{しよ}{ヲ}{}{}{}\KAN{。}{}{}{}{}{}' \
      '\end{spacing}' "\\ribasoreading{$(printf '%s' "$reading" | iconv -f UTF-8 -t UTF-16BE | od -An -tx1 | tr -d ' \n' | tr a-f A-F)}" \
      > "$work/copy.body"
    assemble copy "$work/copy.hd" < "$work/copy.body"
    typeset copy
    # The readings and marks print as they do when they are set as text.
    assemble copyall "$work/copyall.hd" < "$work/copy.body"
    typeset copyall
    perl "$repo/tests/typeset/print_check.pl" "$work/copyall.pdf" "$work/copy.pdf" ||
      fail "the passage does not print as its readings and marks set as text"
    # The characters of the readings, okurigana, marks (\IR is 一レ) and labels above.
    annotations='しいはクまなビテ1ときニならフレこれヲ二アまタよろこバシカラ一われほつス三②くわん二さつセントこれヲ一しム二㋑ひとヲシテよマ一レしよヲ'
    perl "$repo/tests/typeset/copy_check.pl" "$engine" "$work/copy.pdf" "$plain" "$annotations" ||
      fail "copied text is not what the readers can give"
    [ "$engine" = lualatex ] || { echo "ok: $case_name with $engine"; exit 0; }
    "$repo/tests/typeset/tounicode_check.py" "$work/copy.pdf" || fail "a code of copy.pdf maps to no text"
    # The structure tree gives the passage as its reading.
    alts=$("$repo/tests/typeset/structure_check.py" "$work/copy.pdf") || fail "copy.pdf is not tagged"
    [ "$alts" = "$reading" ] || fail "the structure tree reads the passage as: $alts"
    # A TrueType font has no outlines to draw: its annotation glyphs come
    # from twins without text, one for each size (上 of 上レ is smaller).
    { printf '%s\n' '\documentclass[12pt]{ltjtarticle}' '\usepackage{luatexja-fontspec}' \
        '\setmainjfont{IPAexMincho}' '\usepackage{ribaso}' '\ribasopage{40mm}{150mm}' \
        '\pagestyle{empty}' '\begin{document}'; } > "$work/truetype.hd"
    sed 's/{ribaso}/[copyall]{ribaso}/' "$work/truetype.hd" > "$work/truetypeall.hd"
    printf '%s\n' '\large' '\begin{spacing}{1.5}' \
      '\KAN{不}{}{}{}{}{下}\KAN{以}{もつ}{テ}{}{}{二}\KAN{其}{その}{}{}{}{}\KAN{道}{みち}{ヲ}{}{}{一}\KAN{得}{う}{}{}{}{\JR}\KAN{之}{これ}{ヲ}{}{}{}\KAN{。}{}{}{}{}{}' \
      '\end{spacing}' > "$work/truetype.body"
    assemble truetype "$work/truetype.hd" < "$work/truetype.body"
    assemble truetypeall "$work/truetypeall.hd" < "$work/truetype.body"
    typeset truetype
    typeset truetypeall
    perl "$repo/tests/typeset/copy_check.pl" lualatex-truetype "$work/truetype.pdf" '不以其道得之。' \
      '下もつテ二そのみちヲ一う上レこれヲ' || fail "copied text of a TrueType passage is not what the readers can give"
    "$repo/tests/typeset/tounicode_check.py" "$work/truetype.pdf" || fail "a code of truetype.pdf maps to no text"
    perl "$repo/tests/typeset/print_check.pl" "$work/truetypeall.pdf" "$work/truetype.pdf" ||
      fail "the TrueType passage does not print as its readings and marks set as text" ;;
  refs)
    small_header "$work/refs.hd" 60mm ''
    printf '%s\n' '\begin{enumerate}[label=問\kansuji*]' '\item 甲\label{first}' '\item 乙\label{second}' \
      '\item 丙' '\end{enumerate}' '参照\ref{first}と\ref{second}。' | assemble refs "$work/refs.hd"
    typeset refs && typeset refs
    text=$(pdftotext -raw "$work/refs.pdf" - | tr -d ' \n\f')
    [[ $text == *'問一甲問二乙問三丙'* && $text == *'参照問一と問二'* ]] || fail "the page reads $text" ;;
  keep)
    # Trials with 0 to 9 columns of text before a heading and its passage,
    # and before two questions and their choices, each on pages of its own,
    # so that in some trial the heading, or the last question, falls on the
    # last column of a page.
    small_header "$work/keep.hd" 60mm ''
    sed -i 's/{150mm}/{40mm}/' "$work/keep.hd"
    for k in $(seq 0 9); do
      filler=$(for i in $(seq 1 "$k"); do printf '\\noindent 前文の行%d\n\n' "$i"; done)
      printf '%s\n' '\clearpage' "$filler" '' '\noindent\hskip1zw{\large 第三問　次を読め。}' '' '' '\large' '' \
        '\begin{spacing}{1.5}' \
        '\KAN{学}{まな}{ビテ}{}{}{}\KAN{而}{}{}{}{}{}\KAN{時}{とき}{ニ}{}{}{}\KAN{習}{なら}{フ}{}{}{レ}\KAN{之}{これ}{ヲ}{}{}{}\KAN{。}{}{}{}{}{}' \
        '\end{spacing}' '\normalsize' '' '\clearpage' "$filler" '' \
        '\begin{enumerate}[label=問\kansuji*]' '\item 一つ目の問い。' '\item 意味を選べ。' '\end{enumerate}' '' \
        '\begin{description}' '\item[\rm 答え]\myitemaiu 友人\hskip2zw\myitemaiu 師匠' '' '' \
        '\setcounter{myitem}{0}\end{description}'
    done | assemble keep "$work/keep.hd"
    typeset keep
    pages=$(pdfinfo "$work/keep.pdf" | awk '/^Pages:/ { print $2 }')
    for p in $(seq 1 "$pages"); do
      text=$(pdftotext -raw -f "$p" -l "$p" "$work/keep.pdf" - | tr -d ' \n\f')
      if [[ $text == *第三問* && $text != *学而* ]] || [[ $text == *意味を選べ* && $text != *答え* ]]; then
        fail "page $p ends before what it asks about: $text"
      fi
    done ;;
  room)
    # Pages of a B4 sheet of 1,000 characters at factor 1.5 and of 900 at
    # 2.0, as they were before second readings had room of their own.
    for case in '1.5 1000 2' '2.0 900 2'; do
      set -- $case
      awk -v factor="$1" -v chars="$2" 'BEGIN {
        printf "\\large\n\n\\begin{spacing}{%s}\n", factor
        for (i = 1; i <= chars; i++) printf (i % 10 ? "\\KAN{学}{まな}{ビテ}{}{}{}" : "\\KAN{。}{}{}{}{}{}")
        printf "\n\\end{spacing}\n" }' | assemble "room-$1" "$(style "$main_header")"
      typeset "room-$1"
      pages=$(pdfinfo "$work/room-$1.pdf" | awk '/^Pages:/ { print $2 }')
      [ "$pages" = "$3" ] || fail "$2 characters at factor $1 take $pages pages, not $3"
    done ;;
  sidelines)
    # 4,000 characters, in sentences of ten: four with a side line in one,
    # three with a wavy line in the next, three with a double line in the third.
    awk 'BEGIN {
      split("学 而 時 習 之 不 亦 説 乎 有 朋 自 遠 方 来 人 知 慍 君 子", k, " ")
      split("まな|||なら|これ||ま|よろこ||あ|とも||ゑん|はう|きた|ひと|し|うら|くん|し", y, "|")
      split("ビテ||ニ|フ|ヲ|ズ|タ|バシカラ|ヤ|リ||リ|||ル||ラ|ミ||", o, "|")
      for (n = 0; n < 4000; n++) {
        if (n % 100 == 0) printf "%s\n\\large\n\n\\begin{spacing}{1.5}\n", n ? "\n\\end{spacing}\n\\normalsize\n" : ""
        s = int(n / 10) % 3; c = n % 10; i = n % 20 + 1
        mac = "KAN"
        if (s == 1 && c >= 2 && c <= 5) mac = "BKAN"
        if (s == 2 && c >= 6 && c <= 8) mac = "NKAN"
        if (s == 0 && c >= 1 && c <= 3) mac = "NBKAN"
        printf "\\%s{%s}{%s}{%s}{}{}{}%s", mac, k[i], y[i], o[i], c == 9 ? "\\KAN{。}{}{}{}{}{}" : ""
      }
      printf "\n\\end{spacing}\n\\normalsize\n" }' > "$work/lines.body"
    assemble lines "$(style "$main_header")" < "$work/lines.body"
    sed 's/\\[A-Z]*KAN{/\\KAN{/g' "$work/lines.body" | assemble nolines "$(style "$main_header")"
    typeset lines
    typeset nolines
    size() { stat -c %s "$work/$1.pdf"; }
    ratio=$(( 100 * $(size lines) / $(size nolines) ))
    echo "side lines: $(size lines) bytes against $(size nolines), $ratio %"
    [ "$ratio" -le 150 ] || fail "the side lines take $ratio % of the sheet without them" ;;
  other)
    # The meaning of \NG with and without the package.
    for with in no yes; do
      { echo "\\documentclass{$class}"; [ $with = no ] || echo '\usepackage{ribaso}'
        printf '%s\n' '\begin{document}\typeout{NG=\meaning\NG=}x\end{document}'; } > "$work/ng-$with.tex"
      typeset "ng-$with"
    done
    [ "$(grep '^NG=' "$work/ng-yes.log")" = "$(grep '^NG=' "$work/ng-no.log")" ] ||
      fail "the package changes \\NG: $(grep '^NG=' "$work/ng-yes.log")"
    case $engine in lualatex) other=pdflatex other_class=article ;; *) other=platex other_class=jarticle ;; esac
    printf '%s\n' "\\documentclass{$other_class}" '\usepackage{ribaso}' '\begin{document}' \
      '\KAN{学}{まな}{ブ}{}{}{}' '\end{document}' > "$work/other.tex"
    ( cd "$work" && $other -interaction=nonstopmode other.tex > /dev/null ) || true
    errors=$(grep '^!' "$work/other.log" || true)
    [ "$errors" = '! Package ribaso Error: ribaso needs LuaLaTeX or upLaTeX (with dvipdfmx).' ] ||
      fail "$other gives: $errors" ;;
  *) fail "unknown case $case_name" ;;
esac
echo "ok: $case_name with $engine"
