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
#          examples  ribaso run on examples/exam.txt and typeset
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
#                    MuPDF copy it, measured by copy_check.pl, and its print
#                    the same as with the readings set as text (print_check.pl)
#          refs      \ref to items of a label=問\kansuji* list gives each
#                    item's number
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
    typeset exam ;;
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
    small_header "$work/copy.hd" 40mm ''
    small_header "$work/copyall.hd" 40mm copyall
    printf '%s\n' '\large' '\begin{spacing}{1.5}' \
      '\KAN{子}{し}{}{}{}{}\KAN{曰}{いは}{ク}{}{}{}\KAN{、}{}{}{}{}{}\BBKAN{学}{まな}{ビテ}{}{}{}{\nsujitoi{1}}\BKAN{而}{}{}{}{}{}\BKAN{時}{とき}{ニ}{}{}{}\BKAN{習}{なら}{フ}{}{}{レ}\BKAN[1.5]{之}{これ}{ヲ}{}{}{}\KAN{、}{}{}{}{}{}\BNKAN{不}{}{}{}{}{二}{\kaiutoi{ア}}\NKAN{亦}{ま}{タ}{}{}{}\NKAN{説}{よろこ}{バシカラ}{}{}{一}\NKAN{乎}{}{}{}{}{}\KAN{。}{}{}{}{}{}\kern0.1zw' \
      '\KAN{我}{われ}{}{}{}{}\CKAN{欲}{ほつ}{ス}{}{}{三}{\marusujitoi{2}}\KAN{観}{くわん}{}{}{}{二}\CL\KAN{察}{さつ}{セント}{}{}{}\KAN{之}{これ}{ヲ}{}{}{一}\KAN{。}{}{}{}{}{}\BNBKAN{使}{し}{ム}{}{}{二}{\marukaiutoi{イ}}\NBKAN{人}{ひと}{ヲシテ}{}{}{}\NBKAN{読}{よ}{マ}{}{}{\IR}\NBKAN{書}{しよ}{ヲ}{}{}{}\KAN{。}{}{}{}{}{}' \
      '\end{spacing}' > "$work/copy.body"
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
    perl "$repo/tests/typeset/print_check.pl" "$work/truetypeall.pdf" "$work/truetype.pdf" ||
      fail "the TrueType passage does not print as its readings and marks set as text" ;;
  refs)
    small_header "$work/refs.hd" 60mm ''
    printf '%s\n' '\begin{enumerate}[label=問\kansuji*]' '\item 甲\label{first}' '\item 乙\label{second}' \
      '\item 丙' '\end{enumerate}' '参照\ref{first}と\ref{second}。' | assemble refs "$work/refs.hd"
    typeset refs && typeset refs
    text=$(pdftotext -raw "$work/refs.pdf" - | tr -d ' \n\f')
    [[ $text == *'問一甲問二乙問三丙'* && $text == *'参照問一と問二'* ]] || fail "the page reads $text" ;;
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
