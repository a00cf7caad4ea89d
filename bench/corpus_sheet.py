#!/usr/bin/env python3
"""Writes a plain text and a reading text of `sentences` passages (one
sentence each) built from the rows of a corpus in the format of
../shared/corpus/prose-dev.tsv, repeated as often as needed. Only rows whose
reading holds the kanji of the plain text are taken, so that no row stops the
run as a mismatch of the two texts.
  usage: corpus_sheet.py CORPUS HAKU KUN sentences"""
import collections
import csv
import sys


def kanji(s):
    return [c for c in s if 0x3400 <= ord(c) <= 0x9FFF or ord(c) >= 0x20000]


def main():
    corpus, haku, kun, count = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    with open(corpus, encoding="utf-8") as f:
        rows = [(r["plain"], r["reading"].rstrip("。") + "。")
                for r in csv.DictReader(f, delimiter="\t")
                if collections.Counter(kanji(r["plain"])) == collections.Counter(kanji(r["reading"]))]
    with open(haku, "w", encoding="utf-8") as h, open(kun, "w", encoding="utf-8") as k:
        for i in range(count):
            plain, reading = rows[i % len(rows)]
            h.write("<" + plain + ">\n")
            k.write(reading + "\n")


if __name__ == "__main__":
    main()
