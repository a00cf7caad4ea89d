#!/usr/bin/env perl
# Measures the pages of layout.sh from the text boxes of `pdftotext -bbox`
# and prints one line for every rule broken; exits 1 if any is.
#
# pdftotext reports words, not glyphs: a run of glyphs with no gap joins
# into one word.  Its box is the em box of the glyphs shifted and stretched
# by amounts that depend on the engine, proportional to the glyph size t
# (the width of the box across the column); page 1 gives them.
use strict;
use warnings;
use utf8;
binmode $_, ':utf8' for *STDIN, *STDOUT;

my @pages;
while (<STDIN>) {
  push @pages, [] if /<page /;
  if (/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)<\/word>/) {
    push @{ $pages[-1] }, { x0 => $1, y0 => $2, x1 => $3, y1 => $4, text => $5, t => $3 - $1 };
  }
}
my @faults;
sub fault { push @faults, sprintf(shift, @_) }
sub near { abs($_[0] - $_[1]) < $_[2] }

# Page 1: a kanji (size s) and a kana (s/2), each at the head of a column.
my ($head_kanji) = grep { $_->{text} eq '漢' } @{ $pages[0] };
my ($head_kana) = grep { $_->{text} eq 'あ' } @{ $pages[0] };
die "no reference glyphs on page 1\n" unless $head_kanji && $head_kana;
my $s = $head_kanji->{t};
my $shift = ($head_kanji->{y0} - $head_kana->{y0}) / ($s - $head_kana->{t});
my $stretch = ($head_kanji->{y1} - $head_kanji->{y0}) / $s;
sub top { $_[0]{y0} + $shift * $_[0]{t} }
sub bottom { $_[0]{y1} + ($shift + 1 - $stretch) * $_[0]{t} }
my $head = top($head_kanji);
my $zw = $s;

sub kanji { grep { near($_->{t}, $s, 0.5) } @{ $_[0] } }
sub kana { grep { near($_->{t}, $s / 2, 0.5) } @{ $_[0] } }
sub word_with {
  my ($page, $re) = @_;
  my @w = grep { $_->{text} =~ $re } @$page;
  fault("page with %s: %d words match", $re, scalar @w) unless @w == 1;
  return $w[0] // { x0 => 0, y0 => 0, x1 => 0, y1 => 0, t => 0 };
}
# Columns of a page, right to left, each a list of its kanji words from the head.
sub columns {
  my @cols;
  for my $w (sort { $b->{x0} <=> $a->{x0} } kanji($_[0])) {
    push @cols, [] unless @cols && near($cols[-1][0]{x0}, $w->{x0}, $s / 4);
    push @{ $cols[-1] }, $w;
  }
  return map { [sort { $a->{y0} <=> $b->{y0} } @$_] } @cols;
}

# Page 2: 」 starts where the gap after 死 starts.
{
  my $end = word_with($pages[1], qr/[」﹂]$/);
  my $start = word_with($pages[1], qr/^死/);
  my $gap = (bottom($end) - top($start)) / $zw - 2;
  fault("」 starts %.2f zw after 死", $gap) if $gap > 0.15;
}
# Pages 3 and 4: the gap after 読 with 一レ and with レ.
{
  my @gap = map {
    my $page = $pages[$_];
    (top(word_with($page, qr/^書/)) - bottom(word_with($page, qr/読$/))) / $zw
  } 2, 3;
  fault("gap after 読 with 一レ %.2f zw, with レ %.2f zw", @gap) if abs($gap[0] - $gap[1]) > 0.1;
}
# Pages 5 and 6: kana of neighbouring characters keep the default
# clearance of 0.1 zw, also across a comma.
for my $case ([4, 'タ', 'よ'], [5, 'ク', 'う']) {
  my ($index, $before, $after) = @$case;
  my $room = (top(word_with($pages[$index], qr/^$after/)) - bottom(word_with($pages[$index], qr/$before$/))) / $zw;
  fault("%s and %s %.3f zw apart", $before, $after, $room) if $room < 0.099;
}
# Page 6: a label without a side line stands where a reading would.
{
  my $beside = sub { ($_[0]{x0} - $_[1]{x1}) / $zw };
  my $label = $beside->(word_with($pages[5], qr/^ア$/), word_with($pages[5], qr/^亦$/));
  my $reading = $beside->(word_with($pages[5], qr/^い/), word_with($pages[5], qr/^曰/));
  fault("label ア %.2f zw beside its kanji, a reading %.2f zw", $label, $reading)
    unless near($label, $reading, 0.05);
}
# Pages 7 to 9: equal pitch within a page, (2.3 + 0.5 f) zw; the indent.
for my $case ([6, 1.0, 1], [7, 1.5, 1], [8, 2.0, 0]) {
  my ($index, $factor, $indent_zw) = @$case;
  my @cols = columns($pages[$index]);
  fault("factor %.1f: %d columns", $factor, scalar @cols) if @cols < 4;
  for my $i (1 .. $#cols) {
    my $pitch = ($cols[$i - 1][0]{x0} - $cols[$i][0]{x0}) / $zw;
    fault("factor %.1f: pitch %.3f zw after column %d", $factor, $pitch, $i)
      unless near($pitch, 2.3 + 0.5 * $factor, 0.01);
  }
  my $indent = (top($cols[0][0]) - $head) / $zw;
  fault("factor %.1f: indent %.3f zw", $factor, $indent) unless near($indent, $indent_zw, 0.01);
}
# Pages 10 on: break rules on every column, and no kana above the head.
my ($columns, $pushed) = (0, 0);
for my $p (9 .. $#pages) {
  my $page = $pages[$p];
  for my $col (columns($page)) {
    $columns++;
    my $first = substr($col->[0]{text}, 0, 1);
    my $last = substr($col->[-1]{text}, -1);
    fault("page %d: a column starts with %s", $p + 1, $first) if $first =~ /[、。」』・︑︒﹂﹄察]/;
    fault("page %d: a column ends with %s", $p + 1, $last) if $last =~ /[「『﹁﹃]/;
    $pushed++ if top($col->[0]) > $head + 0.1 && $first eq '承';
  }
  for my $w (kana($page)) {
    fault("page %d: kana %s %.2f zw above the head", $p + 1, $w->{text}, ($head - top($w)) / $zw)
      if top($w) < $head - 0.01 * $zw;
  }
}
fault("only %d columns to check", $columns) if $columns < 40;
fault("no column starts with an overhanging reading") unless $pushed;

print "$_\n" for @faults;
printf "checked %d columns\n", $columns;
exit(@faults ? 1 : 0);
