// One character of an analysed sentence as the kunten writer sees it: the
// character, its readings and okurigana, its return mark as a series and a
// place in it, and whether it is read. Taken from the sentence tables once,
// so that the notation and the read-back work on plain values.
#pragma once

#include <string>
#include <vector>

#include "kunten/return_mark.h"

namespace ribaso {

enum class CharRole {
  punctuation,  // never read
  unread,       // a kanji left unread (置字)
  kanji,        // a kanji read as a kanji
  kana,         // a kanji the reading writes in kana (不 as ず)
};

struct KuntenChar {
  std::string text;  // the character (・ for the middle dot)
  CharRole role = CharRole::kanji;
  std::string furigana;  // a reading the reading text gives the kanji, hiragana
  std::string kana;      // what the reading writes for a kana-written kanji, hiragana
  std::string okuri;     // katakana
  bool reread = false;   // a re-read character: `second` is its second reading
  std::string second;    // the second reading and its okurigana, katakana
  ReturnMark mark;
  bool joined = false;  // a hyphen joins it to the next character
};

// The characters of the sentence in the sentence tables, in text order, and
// those past the last slot, which are neither read nor marked.
std::vector<KuntenChar> sentence_characters();

}  // namespace ribaso
