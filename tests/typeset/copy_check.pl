#!/usr/bin/perl
# The text that poppler, pdfminer and MuPDF copy from a typeset passage.
#   usage: copy_check.pl <engine> <pdf> <plain text> <annotation characters>
# engine: uplatex, lualatex, or lualatex-truetype for a passage in a
# TrueType font.
# The plain text is the passage's characters in order; the annotation
# characters are those of its readings, okurigana, marks and labels.
#
# What each reader can give (see tex/README.md, "Copying text from the PDF"):
# - On LuaLaTeX the annotation glyphs are drawn as paths where their font
#   has outlines, and come from fonts whose glyphs map to a zero-width space
#   where not (TrueType): all three readers give the plain text, pdfminer
#   and MuPDF with a U+200B for each glyph of a font without outlines.
# - On upLaTeX poppler honours /ActualText: the plain text.  pdfminer takes
#   no notice of /ActualText, and as dvipdfmx writes no ToUnicode map for a
#   font of a standard Adobe collection (HaranoAji is Adobe-Japan1) and
#   Debian's pdfminer has no table of the collection, it gives (cid:N);
#   read with the collection's table of poppler-data, they are the passage
#   with its annotations among it.  MuPDF 1.21 takes no notice of
#   /ActualText and gives a character for every glyph drawn as text: the
#   passage with its annotations among it.
use strict;
use warnings;
use utf8;
use open qw(:std :encoding(UTF-8));

my ($engine, $pdf, $plain, $annotations) = map { utf8::decode($_); $_ } @ARGV;
die "usage: copy_check.pl <engine> <pdf> <plain> <annotations>\n" unless defined $annotations;
my $collection_table = '/usr/share/poppler/cidToUnicode/Adobe-Japan1';
my $failed = 0;

sub reader_text {
  my @command = @_;
  open(my $out, '-|', @command) or die "cannot run $command[0]: $!\n";
  local $/;
  my $text = <$out> // '';
  close $out;
  die "$command[0] failed on $pdf\n" if $? != 0;
  $text =~ s/[ \n\f]//g;
  return $text;
}

sub check {
  my ($reader, $ok, $text) = @_;
  return if $ok;
  print STDERR "FAIL: $reader reads $text\n";
  $failed = 1;
}

sub sorted_chars { join '', sort split //, $_[0] }

# The text holds the plain text in order and, among it, exactly the
# annotation characters.
sub interleaved {
  my ($text) = @_;
  my $in_order = join '.*', map { quotemeta } split //, $plain;
  return $text =~ /$in_order/s && sorted_chars($text) eq sorted_chars($plain . $annotations);
}

# (cid:N) of pdfminer read with the Adobe-Japan1 table (one code a line,
# line N+1 for CID N), vertical forms of punctuation as their common forms.
sub decode_cids {
  my ($text) = @_;
  open(my $table, '<', $collection_table) or die "no table of Adobe-Japan1 at $collection_table: $!\n";
  chomp(my @unicode = <$table>);
  my $char = sub { my $code = $unicode[$_[0]] // ''; $code =~ /^[0-9a-fA-F]+$/ ? chr(hex $code) : "(cid:$_[0])" };
  $text =~ s/\(cid:(\d+)\)/$char->($1)/ge;
  $text =~ tr/\x{FE11}\x{FE12}\x{FE41}\x{FE42}\x{FE43}\x{FE44}/、。「」『』/;
  return $text;
}

my $poppler = reader_text('pdftotext', '-raw', $pdf, '-');
check('poppler', $poppler eq $plain, $poppler);

# The text without zero-width spaces, and whether there is one for each
# annotation character.
sub plain_with_spaces {
  my ($text) = @_;
  (my $kept = $text) =~ s/\x{200B}//g;
  my $spaces = () = $text =~ /\x{200B}/g;
  return $kept eq $plain && $spaces == length $annotations;
}

my $pdfminer = reader_text('pdf2txt', '-n', $pdf);
if ($engine eq 'lualatex') {
  check('pdfminer', $pdfminer eq $plain, $pdfminer);
} elsif ($engine eq 'lualatex-truetype') {
  check('pdfminer', plain_with_spaces($pdfminer), $pdfminer);
} else {
  check('pdfminer (its CIDs)', interleaved(decode_cids($pdfminer)), decode_cids($pdfminer));
}

my $mupdf = reader_text('sh', '-c', 'mutool draw -q -F txt "$1" 2> /dev/null', 'sh', $pdf);
if ($engine eq 'lualatex') {
  check('MuPDF', $mupdf eq $plain, $mupdf);
} elsif ($engine eq 'lualatex-truetype') {
  check('MuPDF', plain_with_spaces($mupdf), $mupdf);
} else {
  check('MuPDF', interleaved($mupdf), $mupdf);
}
exit $failed;
