// Reads the sentence tables into KuntenChar values. The roles follow the
// analysis: punctuation has the order -1; a kanji the alignment gave its
// reading is written in kana unless it is a re-read character; any other
// kanji without an order is left unread.
#include "kunten/kunten_char.h"

#include "kunten/kana_text.h"
#include "sentence/sentence_model.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

CharRole role_of(const kan_entry &e) {
  if (e.kunjun == -1) return CharRole::punctuation;
  if (e.saidoku == 1) return CharRole::kanji;
  if (e.reading_aligned) return CharRole::kana;
  return e.kunjun == 0 ? CharRole::unread : CharRole::kanji;
}

KuntenChar from_entry(const kan_entry &e, const kaeri_entry *k) {
  KuntenChar c;
  c.text = e.iteration_mark[0] != '\0' ? e.iteration_mark : e.kanji;
  c.role = role_of(e);
  (c.role == CharRole::kana ? c.kana : c.furigana) = as_hiragana(e.yomi);
  c.okuri = as_katakana(e.okuri);
  c.reread = e.saidoku == 1;
  if (c.reread) c.second = as_katakana(std::string(e.yomi2) + e.okuri2);
  c.mark = parse_return_mark(e.kaeri);
  c.joined = k != nullptr && k->juku == 1;
  return c;
}

// The tail holds the plain text as written; only its characters count.
void append_tail(std::vector<KuntenChar> &chars) {
  for (const char *at = read_kan_tail(); *at != '\0';) {
    const int length = char_span(at);
    if (length == 0) break;
    const int cls = length <= 2 ? 0 : is_utf_kan_or_yaku(at);
    if (cls != 0) {
      KuntenChar c;
      c.text = cls == kNakatenClass ? std::string("・") : std::string(at, static_cast<std::size_t>(length));
      c.role = is_utf_kanji(at) != 0 ? CharRole::unread : CharRole::punctuation;
      chars.push_back(c);
    }
    at += length;
  }
}

}  // namespace

std::vector<KuntenChar> sentence_characters() {
  std::vector<KuntenChar> chars;
  for (int i = 0; const kan_entry *e = get_kan_index(i); ++i)
    chars.push_back(from_entry(*e, get_kaeri_index(i)));
  append_tail(chars);
  return chars;
}

}  // namespace ribaso
