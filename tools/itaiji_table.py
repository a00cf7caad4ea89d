#!/usr/bin/env python3
"""Writes data/list/itaiji.tbl from the Unihan variant data of Debian's
unicode-data package and the cross-references of KANJIDIC2 (Debian's
kanjidic-xml; EDRDG, Creative Commons Attribution-ShareAlike).

A group joins a Japanese standard form (a jōyō or jinmeiyō kanji) with the
characters whose standard form it is: the old forms (舊字體) that the
jinmeiyō list names, the glyph variants (kZVariant) of the standard form,
and its traditional form where the standard form is also the
simplification of exactly one character of JIS X 0208 or JIS X 0213
(Unihan's kIRG_JSource) and the two share a
Japanese reading (学 of 學, 当 of 當; not 御 of 禦). Chinese
simplifications that Japanese does not use (为) and semantic variants stay
out, so that distinct words are never merged.

Unihan records no link for many old forms of the jōyō list (讀 読, 觀 観,
對 対, 經 経). KANJIDIC2 links them by their JIS codes, among glyph variants
(弌 一, 夲 本, 夛 多) and neighbouring characters (賡 続, 鋨 鉄). A KANJIDIC2
pair joins a standard form with an old or traditional form when
  - the two entries name each other (a one-sided link is a loose relation),
  - the old form is a character of printed traditional Chinese (CNS 11643
    plane 1 or 2) or of Korean hanja (KS X 1001), which print the Kangxi
    forms (擧 鬪 竝, in CNS plane 3 only): glyph variants lie outside both,
  - the two share an on reading: they are one character in two forms,
  - the old form is in JIS X 0208, the old forms Japanese printing has
    always had; a standard form without such a link, and that Chinese
    does not print as it is, takes one that shares an English meaning with
    it in KANJIDIC2 (衆 眾, 麺 麵; not 桌 of 卓, a word of its own).
An old form claimed by two standard forms (碕 of 崎 and 埼) joins neither,
so that a group never merges two standard forms. Last, a standard form that
traditional Chinese prints in another form outside JIS X 0208 (歳 歲, 内 內,
査 查) gets that form from Unihan (see chinese_form_pairs).
A few old forms that no data source links (淸 of 清) are named in
UNRECORDED_OLD_FORMS.

Some standard forms are also characters of their own in classical texts
(予 I, me, beside 豫; 弁 beside 辨 辯 瓣; 余 beside 餘): the
group still pairs them, because the analysis looks for the reading's form
as written before it tries the group, so 予 in both texts pairs as 予. Such
lines carry the note "% 別字" so that a reader of the table, and the test
that turns texts into old forms, can tell them.

    usage: itaiji_table.py [UNIHAN_DIR [KANJIDIC2_XML]] > data/list/itaiji.tbl
"""
import bz2
import gzip
import os
import sys
import xml.etree.ElementTree as ElementTree

HEADER = """\
% 異体字の組。同じ組の字は、白文と書き下し文とで同じ字として扱う（學と学、讀と読、爲と為）。
% 書式: 字?異体字?異体字…   一行に一組。最初の字が日本の標準の字体（常用漢字・人名用漢字）。
%   tools/itaiji_table.py が Unicode の Unihan データ（Debian の unicode-data）と
%   KANJIDIC2（Debian の kanjidic-xml、EDRDG、CC BY-SA）から作る。手で書き換えない。
%   「%」から行末は注記。「% 別字」の組の最初の字は、古典では別の字としても使われる（予と豫）。
"""

# A group whose standard form is also a character of its own in classical texts.
OWN_CHARACTER_NOTE = "% 別字"

# The prefixes of kIRG_JSource for JIS X 0213: levels 3 and 4 (J3, J4), the
# 2004 additions (J3A), and the level 3 and 4 characters that Unihan files
# under JIS X 0212 otherwise (J13, J13A, J14).
JIS_X_0213_SOURCES = ("J3", "J3A", "J4", "J13", "J13A", "J14")

# Old forms of jōyō kanji that editions of classical texts print (淸 of 清)
# but that neither data source links with their standard form: they lie
# outside JIS X 0208 and 0213, so KANJIDIC2 has no entry for them, and Unihan
# records no variant of either character. They are the Kangxi dictionary's
# forms, printed in traditional Chinese or Korean hanja.
UNRECORDED_OLD_FORMS = {("清", "淸"), ("既", "旣"), ("青", "靑"), ("産", "產"), ("姫", "姬")}

# Compatibility ideographs: duplicates of a unified character, never another word.
COMPATIBILITY = range(0xF900, 0xFB00)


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


class Unihan:
    def __init__(self, directory):
        self.standard, self.jis, self.old_forms, self.variants, self.kun = set(), set(), {}, {}, {}
        self.chinese = set()  # printed traditional Chinese: CNS 11643 planes 1 and 2
        self.korean = set()  # the hanja of KS X 1001, which Korea prints in traditional forms
        self.jis213 = set()  # JIS X 0213 planes 1 and 2 (levels 3 and 4)
        for char, key, value in fields(directory, "Unihan_Readings.txt.bz2"):
            if key == "kJapaneseKun":
                self.kun[char] = set(value.split())
        for char, key, value in fields(directory, "Unihan_OtherMappings.txt.bz2"):
            if key == "kJis0":
                self.jis.add(char)
            elif key == "kCNS1992" and value.split("-")[0] in ("1", "2"):
                self.chinese.add(char)
            elif key == "kKSC0":
                self.korean.add(char)
            elif key == "kJoyoKanji":
                # A code point as value names the standard form this one stands for.
                if value.startswith("U+"):
                    self.old_forms.setdefault(code(value), set()).add(char)
                self.standard.add(char)
            elif key == "kJinmeiyoKanji":
                for item in value.split():
                    if ":" in item:
                        self.old_forms.setdefault(code(item.split(":")[1]), set()).add(char)
                    else:
                        self.standard.add(char)
        for char, key, value in fields(directory, "Unihan_IRGSources.txt.bz2"):
            if key == "kIRG_JSource" and value.split("-")[0] in JIS_X_0213_SOURCES:
                self.jis213.add(char)
        for char, key, value in fields(directory, "Unihan_Variants.txt.bz2"):
            for other in value.split():
                self.variants.setdefault(char, set()).add((key, code(other)))

    def in_jis(self, c):
        """A character of JIS X 0208 or JIS X 0213, the sets Japanese printing has."""
        return c in self.jis or c in self.jis213

    def printed_traditional(self, c):
        """A standard character of traditional Chinese or Korean printing."""
        return c in self.chinese or c in self.korean

    def same_word(self, a, b):
        """Unihan calls the two one word in two forms (a simplification alone is not)."""
        kinds = ("kZVariant", "kSemanticVariant", "kSpecializedSemanticVariant")
        return any((kind, b) in self.variants.get(a, ()) or (kind, a) in self.variants.get(b, ()) for kind in kinds)


def unihan_pairs(u):
    """(standard form, variant) pairs."""
    out = set()
    for new, olds in u.old_forms.items():
        out.update((new, old) for old in olds if old != new)
    traditional = {}
    for new in u.standard:
        for key, other in u.variants.get(new, ()):
            if key == "kZVariant" and other not in u.standard:
                out.add((new, other))
            if key == "kTraditionalVariant" and u.in_jis(other) and other not in u.standard:
                traditional.setdefault(new, set()).add(other)
    # A simplified form that stands for several JIS characters (台 for 臺 and
    # 颱) merges words Japanese keeps apart, and so does one that took over a
    # different word (御 for 禦, 松 for 鬆): the old form must be the only one
    # and share a Japanese reading with the new.
    for new, olds in traditional.items():
        old = next(iter(olds))
        if len(olds) == 1 and u.kun.get(new, set()) & u.kun.get(old, set()):
            out.add((new, old))
    return out


class Kanjidic:
    def __init__(self, path):
        self.grade, self.links, self.on, self.meanings = {}, {}, {}, {}
        by_code, coded_links = {}, {}
        with gzip.open(path) if path.endswith(".gz") else open(path, "rb") as f:
            for entry in ElementTree.parse(f).getroot().iter("character"):
                char = entry.findtext("literal")
                for value in entry.find("codepoint"):
                    by_code[(value.get("cp_type"), value.text)] = char
                grade = entry.findtext("misc/grade")
                self.grade[char] = int(grade) if grade else None
                coded_links[char] = [
                    (v.get("var_type"), v.text) for v in entry.find("misc").findall("variant")
                    if v.get("var_type").startswith("jis")
                ]
                self.on[char] = {r.text for r in entry.iter("reading") if r.get("r_type") == "ja_on"}
                self.meanings[char] = {m.text.lower() for m in entry.iter("meaning") if m.get("m_lang") is None}
        for char, coded in coded_links.items():
            self.links[char] = {by_code[c] for c in coded if c in by_code and by_code[c] != char}


def kanjidic_pairs(k, u):
    """(standard form, old or traditional form) pairs that KANJIDIC2 links."""
    def standard(c):
        return (k.grade.get(c) or 99) <= 9 or c in u.standard

    candidates = {}
    for new, olds in k.links.items():
        if not standard(new):
            continue
        for old in olds:
            if (not standard(old) and new in k.links.get(old, ()) and u.printed_traditional(old)
                    and k.on[new] & k.on.get(old, set())):
                candidates.setdefault(new, set()).add(old)
    out = set()
    for new, olds in candidates.items():
        in_jis = {old for old in olds if old in u.jis}
        if in_jis:
            out.update((new, old) for old in in_jis)
        elif new not in u.chinese:
            out.update((new, old) for old in olds if k.meanings[new] & k.meanings[old])
    return out


def pairs(u, k):
    """Every (standard form, variant) pair of the table."""
    from_unihan = unihan_pairs(u) | UNRECORDED_OLD_FORMS
    found = from_unihan | kanjidic_pairs(k, u)
    # A standard form that the jinmeiyō list pairs with an old form stays the
    # only standard form of that old form; otherwise an old form claimed by
    # two standard forms keeps the one Unihan gives, or joins neither.
    named = {old: new for new, olds in u.old_forms.items() for old in olds}
    heads = {}
    for new, old in found:
        heads.setdefault(old, set()).add(new)
    for new, old in from_unihan:
        named.setdefault(old, new)

    def kept(new, old):
        return named.get(old, new) == new if old in named else len(heads[old]) == 1

    found = {(new, old) for new, old in found if kept(new, old)}
    found |= chinese_form_pairs(u, found)
    # The jinmeiyō list names a compatibility ideograph (猪 U+FA16) as the
    # standard form of a character that is itself a standard form now (猪
    # U+732A, with 豬): the unified character heads the one group.
    heads = {new for new, _ in found}
    found = {(old, new) if ord(new) in COMPATIBILITY and old in heads else (new, old) for new, old in found}
    # The lexicon stores a character in three bytes of UTF-8: the BMP only.
    return {(new, old) for new, old in found if max(ord(new), ord(old)) <= 0xFFFF}


def chinese_form_pairs(u, found):
    """The form Chinese sources print for a standard form that has none yet.

    A Japanese form that traditional Chinese does not print (歳, 内, 査) is
    printed there in another form (歲, 內, 查) that is often outside JIS X 0208
    and so outside KANJIDIC2's links: Unihan's traditional variant, or else
    its one semantic or glyph variant, when that form is printed in
    traditional Chinese, is outside JIS X 0208 (a JIS character is a word
    Japanese keeps apart, as 鯰 beside 鮎) and belongs to no group yet.
    """
    group = {}
    for new, old in found:
        group.setdefault(new, {new}).add(old)
    taken = {old for _, old in found}
    out = set()
    for new in u.standard:
        if new in u.chinese or group.get(new, set()) & u.chinese:
            continue
        for kinds in (("kTraditionalVariant",), ("kSemanticVariant", "kZVariant")):
            forms = {other for kind, other in u.variants.get(new, ()) if kind in kinds and other in u.chinese
                     and other not in u.jis and other not in u.standard and other not in taken}
            if forms:
                if len(forms) == 1:
                    out.add((new, forms.pop()))
                break
    claims = {}
    for new, old in out:
        claims[old] = claims.get(old, 0) + 1
    return {(new, old) for new, old in out if claims[old] == 1}


def groups(found):
    members = {}
    for new, old in found:
        members.setdefault(new, set()).add(old)
    seen = [c for new, olds in members.items() for c in [new, *olds]]
    if len(seen) != len(set(seen)):
        # The loader finds a character's first group only: a second one would never pair.
        twice = sorted({c for c in seen if seen.count(c) > 1})
        sys.exit("itaiji_table.py: in two groups: " + " ".join(twice))
    return [[new] + sorted(olds, key=ord) for new, olds in sorted(members.items(), key=lambda m: ord(m[0]))]


def own_character(group, u):
    """The standard form is printed in Chinese too, as another word than one of its variants."""
    head = group[0]
    return head in u.chinese and any(ord(old) not in COMPATIBILITY and not u.same_word(head, old)
                                  and (head, old) not in UNRECORDED_OLD_FORMS for old in group[1:])


def main():
    directory = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode"
    kanjidic = sys.argv[2] if len(sys.argv) > 2 else "/usr/share/edict/kanjidic2.xml.gz"
    u = Unihan(directory)
    k = Kanjidic(kanjidic)
    sys.stdout.write(HEADER)
    for group in groups(pairs(u, k)):
        sys.stdout.write("?".join(group) + (OWN_CHARACTER_NOTE if own_character(group, u) else "") + "\n")


if __name__ == "__main__":
    main()
