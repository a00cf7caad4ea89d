// The entry a reading-text kanji stands for, with the variant fall-back that
// rewrites the rest of the reading text, and the kanokuri records. Reads the
// sentence model and the variant table; find_kan may rewrite the reading text.
#include "analysis/reading_lookup.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "analysis/sentence_analysis.h"
#include "lexicon/lexicon.h"
#include "sentence/sentence_model.h"
#include "text/kana_string.h"
#include "text/utf_char.h"

namespace ribaso {
namespace {

int first_entry_with(SentenceAnalysis &sa, const char *kanji, bool marked) {
  const std::uint32_t key = kanji_key(kanji);
  if (key == 0) return -1;
  // The view is copied, so that the loop keeps the table in a register.
  const SentenceTables sentence = sa.sentence;
  for (int i = 0; const kan_entry *e = sentence.kan_at(i); ++i) {
    // The key first: it rarely matches, so this branch is well predicted.
    if (e->key == key && (marked ? e->kunjun < -1 : e->kunjun == 0)) return i;
  }
  return -1;
}

// Bytes the reading text from `p` grows by when `from` becomes `to`.
std::size_t growth_of(const char *p, const char *from, const char *to) {
  const std::size_t from_len = std::strlen(from);
  const std::size_t to_len = std::strlen(to);
  if (to_len <= from_len) return 0;
  std::size_t count = 0;
  for (const char *at = std::strstr(p, from); at != nullptr; at = std::strstr(at + from_len, from)) ++count;
  return count * (to_len - from_len);
}

// Rewrites `from` into `to` from `p` on, when the reading buffer has room.
void rewrite_variant(ReadingBuffer &reading, char *p, const char *from, const char *to) {
  if (!reading.holds(p)) return;
  const std::size_t used = static_cast<std::size_t>(p - reading.data()) + std::strlen(p) + 1;
  if (used + growth_of(p, from, to) > ReadingBuffer::kCapacity) {
    std::printf("異体字 %s を %s に置き換えると訓読文が長くなりすぎるため、置き換えません\n", from, to);
    return;
  }
  replace_kan(p, from, to);
}

// Rare: kept out of line, so that the common lookup stays small enough for
// the walk and the connection rules to take in.
__attribute__((noinline)) int find_in_variants(SentenceAnalysis &sa, char *p, bool marked) {
  const itai_node *self = find_itai(p);
  if (self == nullptr) return -1;
  char kanji[kTempCharSize];
  std::strcpy(kanji, mb_strn(p));
  for (const itai_node *n = self->ring; n != nullptr && n != self; n = n->ring) {
    const int pos = first_entry_with(sa, n->text, marked);
    if (pos < 0) continue;
    char plain_form[kKanjiSize];
    std::strcpy(plain_form, sa.sentence.kan_at(pos)->kanji);
    rewrite_variant(sa.reading, p, kanji, plain_form);
    return pos;
  }
  return -1;
}

int find_entry(SentenceAnalysis &sa, char *p, bool marked) {
  if (p == nullptr || is_utf_kanji(p) == 0) return -1;
  const int pos = first_entry_with(sa, p, marked);
  return pos >= 0 ? pos : find_in_variants(sa, p, marked);
}

}  // namespace

int find_kan(SentenceAnalysis &sa, char *p) { return find_entry(sa, p, false); }

int find_kan_marked(SentenceAnalysis &sa, char *p) {
  const int pos = find_entry(sa, p, true);
  if (pos >= 0) sa.sentence.kan_at(pos)->kunjun = 0;
  return pos;
}

int preceeding_kan(SentenceAnalysis &sa, int order, int back) {
  if (back >= order) return -1;
  for (int i = 0; const kan_entry *e = sa.sentence.kan_at(i); ++i) {
    if (e->kunjun == order - back) return i;
  }
  return -1;
}

bool make_kanokuri(char *text, kanokuri *out) {
  if (text == nullptr || *text == '\0') return false;
  const int len = is_utf_kanji(text);
  if (len == 0) return false;
  // Four bytes whatever the length, so the copy needs no call: after a whole
  // kanji of three bytes the fourth is the next byte of the text or its NUL.
  static_assert(kKanokuriKanSize >= 5, "a kanji of four bytes and a NUL");
  std::memcpy(out->kan, text, 4);
  out->kan[len] = '\0';
  out->at = text;
  // Copied as it is scanned; a longer run is cut at a whole kana.
  std::size_t n = 0;
  for (const char *at = skip_yomi(text + len); n + 3 < kKanokuriOkuriSize && is_utf_kana(at) != 0; at += 3) {
    std::memcpy(out->okuri + n, at, 3);
    n += 3;
  }
  out->okuri[n] = '\0';
  return true;
}

bool succeeding_kan(char *text, kanokuri *out) {
  if (text == nullptr) return false;
  const char *next = next_kanji(del_kanji(text));
  if (next == nullptr) return false;
  return make_kanokuri(const_cast<char *>(next), out);  // next points into the caller's writable text
}

}  // namespace ribaso
