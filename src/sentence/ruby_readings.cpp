#include "sentence/ruby_readings.h"

#include <algorithm>
#include <vector>

#include "text/utf_char.h"

namespace ribaso {

namespace {

// A kana that cannot begin a reading of its own: it belongs to the kana before it.
bool leans_back(const std::string &kana) {
  static const char *const kLeaning[] = {"ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ", "ー"};
  for (const char *k : kLeaning) {
    if (kana == k) return true;
  }
  return false;
}

bool stands_in_run(const char *c) { return is_utf_kanji(c) != 0 || is_utf_odori(c) != 0; }

}  // namespace

std::string ruby_as_readings(const std::string &base, const std::string &ruby) {
  const std::vector<std::string> chars = split_characters(base);
  const std::vector<std::string> kana = split_characters(ruby);
  std::size_t kanji = 0;
  for (const std::string &c : chars) kanji += is_utf_kanji(c.c_str()) != 0;
  if (kanji == 0 || kana.empty()) return base;

  std::string out;
  std::size_t next = 0;  // the first kana not yet given out
  std::size_t seen = 0;  // kanji met so far
  for (const std::string &c : chars) {
    out += c;
    if (is_utf_kanji(c.c_str()) == 0) continue;
    ++seen;
    // The kana that the kanji met so far share, leaning kana kept with theirs.
    std::size_t end = (kana.size() / kanji) * seen + std::min(seen, kana.size() % kanji);
    while (end < kana.size() && leans_back(kana[end])) ++end;
    if (end <= next) continue;
    out += '(';
    for (std::size_t i = next; i < end; ++i) out += kana[i];
    out += ')';
    next = end;
  }
  return out;
}

std::size_t kanji_run_start(const std::string &text, std::size_t end) {
  std::size_t start = end;
  while (start > 0) {
    std::size_t at = start - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    if (!stands_in_run(text.c_str() + at)) break;
    start = at;
  }
  return start;
}

}  // namespace ribaso
