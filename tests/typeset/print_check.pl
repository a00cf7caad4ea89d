#!/usr/bin/perl
# Two PDFs print the same: rendered by MuPDF at 200 dpi in grey, no square
# of 4 x 4 pixels (0.5 mm) differs in its mean grey by a quarter of the
# scale or more.  A glyph drawn as a path and the same glyph drawn from its
# font differ only in the grey of edge pixels; a glyph missing, moved or
# misdrawn changes whole squares.
#   usage: print_check.pl <expected.pdf> <actual.pdf>
use strict;
use warnings;

my ($expected, $actual) = @ARGV;
die "usage: print_check.pl <expected.pdf> <actual.pdf>\n" unless defined $actual;
my $block = 4;
my $limit = 255 / 4;

# Pages of a PDF as [width, height, grey bytes].
sub pages {
  my ($pdf) = @_;
  my $out = "$pdf-%d.pgm";
  system('sh', '-c', 'mutool draw -q -r 200 -c gray -o "$1" "$2" 2> /dev/null', 'sh', $out, $pdf) == 0
    or die "MuPDF cannot render $pdf\n";
  my @pages;
  for (my $n = 1; -e sprintf($out, $n); $n++) {
    my $file = sprintf($out, $n);
    open(my $in, '<:raw', $file) or die "$file: $!\n";
    local $/;
    my $data = <$in>;
    close $in;
    unlink $file;
    $data =~ s/\AP5\s+(\d+)\s+(\d+)\s+255\s//s or die "$file is not a grey PGM\n";
    push @pages, [$1, $2, $data];
  }
  return @pages;
}

my @want = pages($expected);
my @got = pages($actual);
die "$actual has " . scalar(@got) . " pages, $expected " . scalar(@want) . "\n" unless @got == @want;
my $failed = 0;
for my $p (0 .. $#want) {
  my ($w, $h, $a) = @{$want[$p]};
  my ($w2, $h2, $b) = @{$got[$p]};
  die "page " . ($p + 1) . " differs in size\n" unless $w == $w2 && $h == $h2;
  my ($worst, $wx, $wy) = (0, 0, 0);
  for (my $y = 0; $y + $block <= $h; $y += $block) {
    for (my $x = 0; $x + $block <= $w; $x += $block) {
      my $sum = 0;
      for my $row ($y .. $y + $block - 1) {
        my $at = $row * $w + $x;
        $sum += unpack('%32C*', substr($a, $at, $block)) - unpack('%32C*', substr($b, $at, $block));
      }
      my $diff = abs($sum) / ($block * $block);
      ($worst, $wx, $wy) = ($diff, $x, $y) if $diff > $worst;
    }
  }
  if ($worst >= $limit) {
    printf STDERR "FAIL: page %d differs by %.0f of 255 in the square at %d,%d px\n", $p + 1, $worst, $wx, $wy;
    $failed = 1;
  }
}
exit $failed;
