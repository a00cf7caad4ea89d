#!/usr/bin/perl
# Measures the exam sheet of fixtures/typeset/exam_sheet.txt from the
# characters MuPDF finds in the PDF (their boxes, and whether they stand
# upright: written in a vertical font, or in a line that runs across the
# page) and from its ink; prints one line for every rule broken and exits 1
# if any is.
#   usage: exam_check.pl exam_sheet.pdf
use strict;
use warnings;
use utf8;
binmode STDOUT, ':utf8';
binmode STDERR, ':utf8';

my $pdf = shift // die "usage: exam_check.pl exam_sheet.pdf\n";
open(my $st, '-|:utf8', 'mutool', 'draw', '-q', '-F', 'stext', '-o', '-', $pdf) or die "mutool: $!\n";
my (@chars, $upright);
while (<$st>) {
  if (/<line [^>]*wmode="(\d)" dir="([-\d.]+) ([-\d.]+)"/) {
    $upright = $1 == 1 || ($2 == 1 && $3 == 0);
  } elsif (/<char quad="([-\d. ]+)" x="([-\d.]+)" y="([-\d.]+)".* c="([^"]*)"/) {
    my ($quad, $x, $y, $c) = ($1, $2, $3, $4);
    $c =~ s/&#x([0-9a-f]+);/chr(hex $1)/ge;
    my @q = split ' ', $quad;
    my ($x0, $x1) = (sort { $a <=> $b } @q[0, 2, 4, 6])[0, 3];
    push @chars, { c => $c, x => $x, y => $y, x0 => $x0, x1 => $x1, upright => $upright };
  }
}
close $st;

my @faults;
sub fault { push @faults, sprintf(shift, @_) }
sub all_of { my $c = shift; grep { $_->{c} eq $c } @chars }
sub one_of {
  my @found = all_of(@_);
  die "no $_[0] on the page\n" unless @found;
  return $found[0];
}

my $toki = one_of('時');
my $s = $toki->{x1} - $toki->{x0};    # the kanji size across the column
die "no kanji size\n" unless $s > 0;

# Full-width digits stand upright like the kanji; two half-width digits
# stand upright side by side in the room of one character.
for my $d (map { one_of($_) } '４', '５', '０') {
  fault('full-width %s lies on its side', $d->{c}) unless $d->{upright};
}
my ($one, $two) = (one_of('1'), one_of('2'));
fault('the digits of 12 are not upright') unless $one->{upright} && $two->{upright};
fault('the digits of 12 do not stand side by side') unless abs($one->{y} - $two->{y}) < 0.1 * $s && $two->{x} > $one->{x};
fault('12 is wider than one character') if $two->{x1} - $one->{x0} > 1.1 * $s;

# A line typed on its own line begins a column of its own.
my ($ko, $ni) = (one_of('個'), one_of('二'));
fault('the second text line runs on in the column of the first') if abs($ko->{x} - $ni->{x}) < 0.5 * $s;

# A full-width space in a passage is one character of room more.
my ($akatsuki, $sho1, $sho2) = (one_of('暁'), all_of('処'));
my $pitch = $sho2->{y} - $sho1->{y};
my $gap = $sho1->{y} - $akatsuki->{y};
fault('the full-width space is %.2f characters, not one', ($gap - $pitch) / $s) if abs($gap - $pitch - $s) > 0.25 * $s;

# The blank with its answer: 時 and 之 are two pitches apart, and a frame
# one character square stands between them; the answer is not on the sheet.
my $kore = one_of('之');
fault('the blank takes %.2f pitches, not one', ($kore->{y} - $toki->{y}) / $pitch - 1)
  if abs($kore->{y} - $toki->{y} - 2 * $pitch) > 0.15 * $pitch;
fault('the answer 習 is printed') if all_of('習');
my $cx = ($toki->{x0} + $toki->{x1}) / 2;

my $dpi = 288;
my $scale = $dpi / 72;
my $pgm = "$pdf.pgm";
system('mutool', 'draw', '-q', '-r', $dpi, '-c', 'gray', '-o', $pgm, $pdf, '1') == 0 or die "MuPDF cannot render $pdf\n";
open(my $in, '<:raw', $pgm) or die "$pgm: $!\n";
my $data = do { local $/; <$in> };
close $in;
unlink $pgm;
$data =~ s/\AP5\s+(\d+)\s+(\d+)\s+255\s//s or die "not a grey PGM\n";
my ($w, $h) = ($1, $2);
sub dark { my ($px, $py) = @_; ord(substr($data, $py * $w + $px, 1)) < 128 }
# Runs of rows with ink in the middle of the column, from the head of the
# column on: the kanji 学 而 時, then the frame's two edges across the
# column, then 之.
my ($left, $right) = (int(($cx - 0.15 * $s) * $scale), int(($cx + 0.15 * $s) * $scale));
my ($top, $bottom) = (int((one_of('学')->{y} - 2 * $pitch) * $scale), int(($kore->{y} + $pitch) * $scale));
my @runs;
my $in_run = 0;
for my $py ($top .. $bottom) {
  my $ink = grep { dark($_, $py) } $left .. $right;
  if ($ink && !$in_run) { push @runs, [$py, $py] }
  $runs[-1][1] = $py if $ink;
  $in_run = $ink;
}
# Ink across the column in rows from..to, as [leftmost, rightmost] pixel.
sub across {
  my ($from, $to) = @_;
  my ($l, $r);
  for my $py ($from .. $to) {
    for my $px (int(($cx - 0.7 * $s) * $scale) .. int(($cx + 0.7 * $s) * $scale)) {
      next unless dark($px, $py);
      $l = $px if !defined $l || $px < $l;
      $r = $px if !defined $r || $px > $r;
    }
  }
  return defined $l ? $r - $l : 0;
}
my $thin = 0.1 * $s * $scale;
my @frames;
for my $k (0 .. $#runs - 1) {
  my ($a, $b) = @runs[$k, $k + 1];
  next if $a->[1] - $a->[0] > $thin || $b->[1] - $b->[0] > $thin || $b->[0] - $a->[1] < 0.4 * $s * $scale;
  next if $a->[0] < ($toki->{y} - 0.1 * $pitch) * $scale || $b->[1] > $kore->{y} * $scale;
  # A frame's sides stand across its middle row.
  push @frames, [$a->[0], $b->[1]] if across(int(($a->[0] + $b->[1]) / 2), int(($a->[0] + $b->[1]) / 2)) > 0.5 * $s * $scale;
}
if (@frames != 1) {
  fault('%d frames between 時 and 之, not one', scalar @frames);
} else {
  my ($from, $to) = @{ $frames[0] };
  my $along = $to - $from;
  my $wide = across(int(($from + $to) / 2), int(($from + $to) / 2));
  # 而 has neither okurigana nor a mark beside it.
  my $ji = one_of('而');
  my $kanji = across(int(($ji->{y} - 0.5 * $pitch) * $scale), int($ji->{y} * $scale));
  fault('the frame is not square: %.0f along, %.0f across', $along, $wide) if abs($wide - $along) > 0.1 * $along;
  fault('the frame is %.2f of a kanji across', $wide / $kanji) if $kanji == 0 || abs($wide / $kanji - 1) > 0.15;
  my @inside = grep { $_->[0] > $from && $_->[1] < $to } @runs;
  fault('ink inside the frame') if @inside;
}

print "$_\n" for @faults;
exit(@faults ? 1 : 0);
