#!/usr/bin/env python3
"""Writes a plain text and a reading text of hard sentences for the
benchmarks and the output check: each sentence has `entries` kanji drawn from
a few distinct ones (many repeats), and its reading takes the same kanji in a
shuffled order, each with a kana or two after it and some in a variant form,
so that the walk has to choose among many occurrences and retry.
  usage: pathological_text.py HAKU KUN [sentences] [entries] [distinct] [seed]"""
import random
import sys

# Kanji the lexicon knows in several roles (return-reading, particles,
# pronouns, prepositions, negations, causatives, variants) and plain ones.
ALPHABET = "之不人子學而時習說有朋自遠方來知以於為使無非其者也"
KANA = ["ヲ", "ニ", "ハ", "ノ", "ト", "モ", "", "シテ", "ルニ", "ヨリ"]
# Forms of the variant table that a reading may write instead.
VARIANT = {"學": "学", "說": "説", "來": "来", "為": "爲"}


def sentence(rng, entries, distinct):
    kanji = rng.sample(ALPHABET, distinct)
    plain = [rng.choice(kanji) for _ in range(entries)]
    reading = plain[:]
    rng.shuffle(reading)
    written = [VARIANT.get(c, c) if rng.random() < 0.3 else c for c in reading]
    return "".join(plain) + "。", "".join(c + rng.choice(KANA) for c in written) + "。"


def main():
    haku, kun = sys.argv[1], sys.argv[2]
    count, entries, distinct, seed = (int(a) for a in (sys.argv[3:] + ["1", "99", "10", "1"][len(sys.argv) - 3:]))
    rng = random.Random(seed)
    with open(haku, "w", encoding="utf-8") as h, open(kun, "w", encoding="utf-8") as k:
        for _ in range(count):
            p, r = sentence(rng, entries, distinct)
            h.write("<" + p + ">\n")
            k.write(r + "\n")


if __name__ == "__main__":
    main()
