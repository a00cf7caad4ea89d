#!/usr/bin/env perl
# Measures the pages of layout.sh from the text boxes of `pdftotext -bbox`
# and from their ink (the pages rendered by pdftoppm), and prints one line
# for every rule broken; exits 1 if any is.
#   usage: layout_check.pl layout.pdf
#
# pdftotext reports words, not glyphs: a run of glyphs with no gap joins
# into one word.  Its box is the em box of the glyphs shifted and stretched
# by amounts that depend on the engine, proportional to the glyph size t
# (the width of the box across the column); page 1 gives them.
use strict;
use warnings;
use List::Util qw(max);
use utf8;
use File::Temp ();
binmode STDOUT, ':utf8';

my $pdf = shift // die "usage: layout_check.pl layout.pdf\n";
open(my $bbox, '-|:utf8', 'pdftotext', '-bbox', $pdf, '-') or die "pdftotext: $!\n";
my @pages;
while (<$bbox>) {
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
# Pages 7 to 9: equal pitch within a page, 1.75 + max(1.3, 0.55 + 0.5 f) zw
# (the room on the left and the white at factor 1, or the marks' room and
# the factor's white); the indent.
for my $case ([6, 1.0, 1], [7, 1.5, 1], [8, 2.0, 0]) {
  my ($index, $factor, $indent_zw) = @$case;
  my @cols = columns($pages[$index]);
  fault("factor %.1f: %d columns", $factor, scalar @cols) if @cols < 4;
  for my $i (1 .. $#cols) {
    my $pitch = ($cols[$i - 1][0]{x0} - $cols[$i][0]{x0}) / $zw;
    fault("factor %.1f: pitch %.3f zw after column %d", $factor, $pitch, $i)
      unless near($pitch, 1.75 + max(1.3, 0.55 + 0.5 * $factor), 0.01);
  }
  my $indent = (top($cols[0][0]) - $head) / $zw;
  fault("factor %.1f: indent %.3f zw", $factor, $indent) unless near($indent, $indent_zw, 0.01);
}
# Ink of a page rendered at $dpi: ink($page, $x, $y) in points from the
# top left says whether the pixel there is dark.
my $dpi = 400;
my $scratch = File::Temp::tempdir(CLEANUP => 1);
my %rendered;
sub ink {
  my ($index, $x, $y) = @_;
  my $page = $rendered{$index} //= do {
    my $n = $index + 1;
    system('pdftoppm', '-gray', '-r', $dpi, '-f', $n, '-l', $n, '-singlefile', $pdf, "$scratch/page") == 0
      or die "pdftoppm failed on page $n\n";
    open(my $pgm, '<:raw', "$scratch/page.pgm") or die "no page image: $!\n";
    local $/;
    my $data = <$pgm>;
    $data =~ s/\AP5\s+(\d+)\s+(\d+)\s+\d+\s//s or die "pdftoppm gave no PGM\n";
    { w => $1, h => $2, data => $data };
  };
  my ($px, $py) = (int($x * $dpi / 72), int($y * $dpi / 72));
  return 0 if $px < 0 || $py < 0 || $px >= $page->{w} || $py >= $page->{h};
  return ord(substr($page->{data}, $py * $page->{w} + $px, 1)) < 128;
}
my $pixel = 72 / $dpi;
# Longest run without ink, in points, along y from $y0 to $y1 at some x of
# [$x0, $x1].
sub longest_gap_along {
  my ($index, $x0, $x1, $y0, $y1) = @_;
  my ($gap, $longest) = (0, 0);
  for (my $y = $y0; $y <= $y1; $y += $pixel) {
    my $dark = 0;
    for (my $x = $x0; $x <= $x1 && !$dark; $x += $pixel) { $dark = ink($index, $x, $y) }
    $gap = $dark ? 0 : $gap + $pixel;
    $longest = $gap if $gap > $longest;
  }
  return $longest;
}
# The ink box [x0, y0, x1, y1] inside a region, or undef when it holds none.
sub ink_box {
  my ($index, $x0, $y0, $x1, $y1) = @_;
  my @box;
  for (my $y = $y0; $y <= $y1; $y += $pixel) {
    for (my $x = $x0; $x <= $x1; $x += $pixel) {
      next unless ink($index, $x, $y);
      @box = ($x, $y, $x, $y) unless @box;
      $box[0] = $x if $x < $box[0]; $box[2] = $x if $x > $box[2];
      $box[1] = $y if $y < $box[1]; $box[3] = $y if $y > $box[3];
    }
  }
  return @box ? \@box : undef;
}
# The text box of a glyph lies off its ink by an amount of the engine in
# proportion to the glyph size: the ink of 漢 on page 1 gives it.
my ($ink_dx, $ink_dy) = do {
  my $k = $head_kanji;
  my $box = ink_box(0, $k->{x0} - 0.6 * $s, $k->{y0} - $s, $k->{x1} + 0.6 * $s, $k->{y1} + $s)
    or die "no ink of 漢 on page 1\n";
  ((($box->[0] + $box->[2]) - ($k->{x0} + $k->{x1})) / 2 / $s,
   (($box->[1] + $box->[3]) - ($k->{y0} + $k->{y1})) / 2 / $s);
};
# The axis of the column of a glyph, and the ink of the glyphs of a word.
sub axis { ($_[0]{x0} + $_[0]{x1}) / 2 + $ink_dx * $_[0]{t} }
sub word_ink {
  my ($index, $w) = @_;
  my ($dx, $dy, $m) = ($ink_dx * $w->{t}, $ink_dy * $w->{t}, 0.05 * $w->{t});
  ink_box($index, $w->{x0} + $dx - $m, $w->{y0} + $dy - $m, $w->{x1} + $dx + $m, $w->{y1} + $dy + $m);
}

# Page 10: each group's line is one run of ink from its first kanji to its
# last, beyond the readings on the right (the wavy line within its waves).
for my $group (['壱', '弐', 'side line'], ['参', '肆', 'double line'], ['伍', '陸', 'wavy line']) {
  my ($first, $last, $name) = @$group;
  my $start = word_with($pages[9], qr/^$first/);
  my $end = word_with($pages[9], qr/$last$/);
  fault("%s: %s and %s in different columns", $name, $first, $last)
    unless near(axis($start), axis($end), $s / 4);
  my ($from, $to) = (word_ink(9, $start), word_ink(9, $end));
  unless ($from && $to) { fault("%s: no ink of %s or %s", $name, $first, $last); next }
  my $x = axis($start);
  my $gap = longest_gap_along(9, $x + 1.04 * $zw, $x + 1.21 * $zw, $from->[1], $to->[3]);
  fault("%s: a hole of %.2f pt between %s and %s", $name, $gap, $first, $last) if $gap > 0.3;
}
# Page 12: labels at the size of the kana of a reading (ア beside 説),
# whichever form they take.
{
  my $beside = sub {
    my $k = word_with($pages[11], qr/^$_[0]/);
    my $x = axis($k);
    my $y = ($k->{y0} + $k->{y1}) / 2 + $ink_dy * $s;
    ink_box(11, $x + 0.55 * $zw, $y - 0.6 * $zw, $x + 2 * $zw, $y + 0.6 * $zw);
  };
  my $reading = $beside->('説');
  for my $case (['亦', 'ア', 1], ['楽', '1', 0], ['不', '甲', 0], ['乎', 'イ', 0], ['我', 'B', 0]) {
    my ($kanji, $label, $as_reading) = @$case;
    my $box = $beside->($kanji);
    unless ($box && $reading) { fault("label %s: no ink", $label); next }
    my ($across, $along) = ($box->[2] - $box->[0], $box->[3] - $box->[1]);
    fault("label %s: ink %.2f x %.2f zw, more than half a kanji", $label, $across / $zw, $along / $zw)
      if $across > 0.5 * $zw || $along > 0.5 * $zw;
    if ($as_reading) {
      my ($r_across, $r_along) = ($reading->[2] - $reading->[0], $reading->[3] - $reading->[1]);
      fault("label %s: ink %.2f x %.2f pt, the reading ア %.2f x %.2f pt", $label,
            $across, $along, $r_across, $r_along)
        if abs($across - $r_across) > 0.5 || abs($along - $r_along) > 0.5;
    }
  }
}
# Page 13 and the pitch at factor 1 (page 7): what reaches furthest right
# of one column and furthest left of the next keep 2 pt apart.
{
  my ($column) = columns($pages[12]);
  my $x = axis($column->[0]);
  my $box = ink_box(12, $x - 3 * $zw, $column->[0]{y0} - 2 * $zw, $x + 3 * $zw, $column->[-1]{y1} + 2 * $zw);
  my @cols = columns($pages[6]);
  my $pitch = @cols > 1 ? axis($cols[0][0]) - axis($cols[1][0]) : 0;
  my $room = $pitch - ($box->[2] - $x) - ($x - $box->[0]);
  fault("factor 1.0: %.2f pt between columns", $room) if $room < 2;
}

# Pages 11 and 14 on: break rules on every column, and no kana above the
# head, also after \noindent, where the kanji under an overhanging reading
# moves down by the overhang (0.75 zw for 5 kana) as at the head of any
# column.
{
  my $kanji = word_with($pages[10], qr/^承/);
  my ($ink, $head_ink) = (word_ink(10, $kanji), word_ink(0, $head_kanji));
  my $down = $ink && $head_ink ? ($ink->[1] - $head_ink->[1]) / $zw : 0;
  fault("after \\noindent the first kanji is %.2f zw below the head, not 0.75", $down)
    unless near($down, 0.75, 0.05);
}
my ($columns, $pushed) = (0, 0);
for my $p (10, 13 .. $#pages) {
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
