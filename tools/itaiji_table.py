#!/usr/bin/env python3
"""Writes data/list/itaiji.tbl from the Unihan variant data of Debian's
unicode-data package.

A group joins a Japanese standard form (a jōyō or jinmeiyō kanji) with the
characters whose standard form it is: the old forms (舊字體) that the
jinmeiyō list names, the glyph variants (kZVariant) of the standard form,
and its traditional form where the standard form is also the
simplification of exactly one character of JIS X 0208 and the two share a
Japanese reading (学 of 學, 当 of 當; not 御 of 禦). Chinese
simplifications that Japanese does not use (为) and semantic variants stay
out, so that distinct words are never merged.

    usage: itaiji_table.py [UNIHAN_DIR] > data/list/itaiji.tbl
"""
import bz2
import os
import sys

HEADER = """\
% 異体字の組。同じ組の字は、白文と書き下し文とで同じ字として扱う（學と学、爲と為）。
% 書式: 字?異体字?異体字…   一行に一組。最初の字が日本の標準の字体（常用漢字・人名用漢字）。
%   tools/itaiji_table.py が Unicode の Unihan データ（Debian の unicode-data）から作る。手で書き換えない。
%   「%」から行末は注記。
"""


def code(field):
    """U+5B78<kLau → '學'."""
    return chr(int(field.split("<")[0][2:], 16))


def fields(directory, name):
    path = os.path.join(directory, name)
    opener = bz2.open if path.endswith(".bz2") else open
    with opener(path, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("U+"):
                char, key, value = line.rstrip("\n").split("\t")
                yield code(char), key, value


def read_unihan(directory):
    standard, jis, old_forms, variants, kun = set(), set(), {}, {}, {}
    for char, key, value in fields(directory, "Unihan_Readings.txt.bz2"):
        if key == "kJapaneseKun":
            kun[char] = set(value.split())
    for char, key, value in fields(directory, "Unihan_OtherMappings.txt.bz2"):
        if key == "kJis0":
            jis.add(char)
        elif key == "kJoyoKanji":
            # A code point as value names the standard form this one stands for.
            if value.startswith("U+"):
                old_forms.setdefault(code(value), set()).add(char)
            standard.add(char)
        elif key == "kJinmeiyoKanji":
            for item in value.split():
                if ":" in item:
                    old_forms.setdefault(code(item.split(":")[1]), set()).add(char)
                else:
                    standard.add(char)
    for char, key, value in fields(directory, "Unihan_Variants.txt.bz2"):
        for other in value.split():
            variants.setdefault(char, set()).add((key, code(other)))
    return standard, jis, old_forms, variants, kun


def pairs(standard, jis, old_forms, variants, kun):
    """(standard form, variant) pairs."""
    out = set()
    for new, olds in old_forms.items():
        out.update((new, old) for old in olds if old != new)
    traditional = {}
    for new in standard:
        for key, other in variants.get(new, ()):
            if key == "kZVariant" and other not in standard:
                out.add((new, other))
            if key == "kTraditionalVariant" and other in jis and other not in standard:
                traditional.setdefault(new, set()).add(other)
    # A simplified form that stands for several JIS characters (台 for 臺 and
    # 颱) merges words Japanese keeps apart, and so does one that took over a
    # different word (御 for 禦, 松 for 鬆): the old form must be the only one
    # and share a Japanese reading with the new.
    for new, olds in traditional.items():
        old = next(iter(olds))
        if len(olds) == 1 and kun.get(new, set()) & kun.get(old, set()):
            out.add((new, old))
    # A standard form that the jinmeiyō list pairs with an old form stays the
    # only standard form of that old form.
    named = {old: new for new, olds in old_forms.items() for old in olds}
    # The lexicon stores a character in three bytes of UTF-8: the BMP only.
    return {(new, old) for new, old in out if named.get(old, new) == new and max(ord(new), ord(old)) <= 0xFFFF}


def groups(found):
    parent = {}

    def root(c):
        while parent.setdefault(c, c) != c:
            parent[c] = parent[parent[c]]
            c = parent[c]
        return c

    for new, old in sorted(found):
        parent[root(old)] = root(new)
    members = {}
    for c in parent:
        members.setdefault(root(c), set()).add(c)
    heads = {new for new, _ in found}
    out = []
    for group in members.values():
        head = min((c for c in group if c in heads), key=ord)
        out.append([head] + sorted(group - {head}, key=ord))
    return sorted(out, key=lambda g: ord(g[0]))


def main():
    directory = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode"
    sys.stdout.write(HEADER)
    for group in groups(pairs(*read_unihan(directory))):
        sys.stdout.write("?".join(group) + "\n")


if __name__ == "__main__":
    main()
