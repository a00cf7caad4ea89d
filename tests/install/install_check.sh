#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses it as a user would:
# the installed ribaso converts the examples in an empty folder with the
# installed data, the installed package typesets the result from its TEXMF
# tree, with RIBASO_DATA at an empty folder the run stops with exit 9, and
# the uninstall target takes everything away again. With "package", cpack
# builds the Debian package, its contents and dependencies are checked, and
# lintian finds no error in it.
#   usage: install_check.sh <source-dir> <build-dir> [package]
set -euo pipefail
source_dir=$1 build_dir=$2 mode=${3:-install}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

expect_files() {  # root, then paths below it
  local root=$1; shift
  for f in "$@"; do [ -e "$root/$f" ] || fail "$f is not installed"; done
}

installed=(bin/ribaso share/ribaso/data/kancom.ini share/ribaso/data/list/okuri.tbl
           share/ribaso/data/style/xb4w.hd share/texmf/tex/latex/ribaso/ribaso.sty
           share/texmf/tex/latex/ribaso/ribaso-outlines.lua share/texmf/tex/latex/ribaso/ribaso-structure.lua
           share/man/man1/ribaso.1.gz share/doc/ribaso/copyright share/doc/ribaso/changelog.gz)
frontend=()
if [ -x "$build_dir/frontend/ribasoUI" ]; then
  frontend=(bin/ribasoUI share/applications/ribasoUI.desktop share/man/man1/ribasoUI.1.gz
            share/icons/hicolor/scalable/apps/ribasoUI.svg)
fi

if [ "$mode" = package ]; then
  (cd "$tmp" && cpack -G DEB -B "$tmp" --config "$build_dir/CPackConfig.cmake" > cpack.log 2>&1) \
    || { cat "$tmp/cpack.log"; fail "cpack"; }
  deb=$(ls "$tmp"/*.deb)
  dpkg-deb -x "$deb" "$tmp/root"
  expect_files "$tmp/root/usr" "${installed[@]}" "${frontend[@]}"
  dpkg-deb -I "$deb" | grep -q "postinst" || fail "the package has no postinst"
  [ -z "$(find "$tmp/root" -name ls-R)" ] || fail "the package brings its own ls-R"
  depends=$(dpkg-deb -f "$deb" Depends) recommends=$(dpkg-deb -f "$deb" Recommends)
  if [ ${#frontend[@]} -gt 0 ]; then
    for needed in qt6-qpa-plugins fonts-noto-cjk; do
      grep -qw "$needed" <<< "$depends" || fail "the package does not depend on $needed: $depends"
    done
  fi
  for needed in texlive-luatex texlive-lang-japanese texlive-latex-extra; do
    grep -qw "$needed" <<< "$recommends" || fail "the package does not recommend $needed: $recommends"
  done
  if command -v lintian > /dev/null; then
    lintian --tag-display-limit 0 "$deb" > "$tmp/lintian.log" 2>&1 || true
    grep -q '^E: ' "$tmp/lintian.log" && { cat "$tmp/lintian.log"; fail "lintian reports errors"; }
  fi
  echo "package ok: $(basename "$deb")"
  exit 0
fi

prefix=$tmp/prefix
cmake --install "$build_dir" --prefix "$prefix" > "$tmp/install.log" || { cat "$tmp/install.log"; fail "install"; }
expect_files "$prefix" "${installed[@]}" "${frontend[@]}"
[ ! -e "$prefix/share/ribaso/data/ribaso.log" ] || fail "a log of a build-tree run was installed"

work=$tmp/work
mkdir "$work"
cp "$source_dir/examples/exam.txt" "$source_dir/examples/exam_kun.txt" "$work/"
cd "$work"
unset RIBASO_DATA
XDG_STATE_HOME=$tmp/state "$prefix/bin/ribaso" exam exam_kun xb4w > run.out 2>&1 || { cat run.out; fail "installed ribaso failed"; }
grep -qF "Data Dir = $prefix/share/ribaso/data (installation)" run.out || { cat run.out; fail "data not from the installation"; }
grep -q "開けません" run.out && { cat run.out; fail "a table was not found"; }
[ ! -e "$work/data" ] || fail "the run made a data folder in the working directory"
# The package's data folder receives no log, whoever runs: it goes to the user's state folder.
[ ! -e "$prefix/share/ribaso/data/ribaso.log" ] || fail "the run wrote a log into the installed data folder"
[ -s "$tmp/state/ribaso/ribaso.log" ] || fail "no log in the state folder"
grep -qF "ログファイルは$tmp/state/ribaso/の中に" run.out || { cat run.out; fail "the start does not name the log's folder"; }
grep -q '\\usepackage.*{ribaso}' exam.tex || fail "exam.tex has no preamble"

# The installed tree is a TEXMF tree: TeX finds the package there by name.
export TEXMFHOME=$prefix/share/texmf
[ "$(kpsewhich ribaso.sty)" = "$prefix/share/texmf/tex/latex/ribaso/ribaso.sty" ] \
  || fail "kpsewhich does not find the installed ribaso.sty"
lualatex -interaction=nonstopmode -halt-on-error exam.tex > tex.out 2>&1 || { tail -30 tex.out; fail "lualatex"; }
[ -s exam.pdf ] || fail "no PDF"

# The installed window starts, with the texts named as the desktop entry
# passes them, and keeps running until it is stopped.
if [ ${#frontend[@]} -gt 0 ]; then
  status=0
  QT_QPA_PLATFORM=offscreen HOME=$tmp timeout 3 "$prefix/bin/ribasoUI" "$work/exam.txt" "$work/exam_kun.txt" \
    > ui.out 2>&1 || status=$?
  [ "$status" = 124 ] || { cat ui.out; fail "the installed ribasoUI ended with status $status"; }
fi

mkdir "$tmp/empty"
status=0
RIBASO_DATA=$tmp/empty "$prefix/bin/ribaso" exam exam_kun xb4w > empty.out 2>&1 || status=$?
[ "$status" = 9 ] || { cat empty.out; fail "RIBASO_DATA at an empty folder gave status $status"; }
grep -qF "データフォルダが見つかりません。探した場所:" empty.out || { cat empty.out; fail "no message"; }
grep -qF "  $tmp/empty (RIBASO_DATA)" empty.out || { cat empty.out; fail "the place is not named"; }

# The uninstall target removes what the install wrote, and nothing else is left.
cmake --build "$build_dir" --target uninstall > "$tmp/uninstall.log" || { cat "$tmp/uninstall.log"; fail "uninstall"; }
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "the uninstall left files: $left"
[ ! -e "$prefix/share/texmf/tex/latex/ribaso" ] || fail "the uninstall left the TeX package's folder"
echo "install ok"
