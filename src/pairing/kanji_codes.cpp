// The variant table is asked once per kanji: the folded form of each code is
// kept in a map that lives for the run (it holds at most the kanji the texts
// use).
#include "pairing/kanji_codes.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

#include "lexicon/lexicon.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

struct KanjiCodeState {
  std::unordered_map<KanjiCode, KanjiCode> folded;
};

KanjiCodeState &code_state() {
  static KanjiCodeState state;
  return state;
}

// Packs the UTF-8 bytes, first byte highest, so the code is not the Unicode code point: 一 (E4 B8
// 80) becomes 0xE4B880. Four bytes fill the 32 bits; a fifth would push the first out.
KanjiCode code_of(const char *p, std::size_t n) {
  KanjiCode c = 0;
  for (std::size_t i = 0; i < n; ++i) c = (c << 8) | static_cast<unsigned char>(p[i]);
  return c;
}

// The smallest code of the kanji's variant group stands for the group.
KanjiCode folded_code(const char *p, std::size_t n) {
  const KanjiCode own = code_of(p, n);
  auto &folded = code_state().folded;
  if (const auto it = folded.find(own); it != folded.end()) return it->second;
  // The zeroed tail ends the string for the lookup, so n must stay below 8.
  char kanji[8] = {};
  std::memcpy(kanji, p, n);
  KanjiCode least = own;
  if (const itai_node *start = find_itai(kanji); start != nullptr) {
    for (const itai_node *v = start->ring; v != nullptr && v != start; v = v->ring) {
      least = std::min(least, code_of(v->text, std::strlen(v->text)));
    }
  }
  // A kanji without variants is kept too, under its own code, so the table is not asked for it
  // again.
  folded.emplace(own, least);
  return least;
}

// Walks the characters of `text` outside brackets: visit(pointer, bytes).
// The plain text brackets labels in "( )" only; the reading brackets
// readings in both kinds.
template <typename Visit>
void for_each_char_outside_brackets(std::string_view text, TextSide side, Visit visit) {
  const bool square = side == TextSide::reading;
  int depth = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char *p = text.data() + at;
    const int span = char_span(p);
    // An unusable span counts as one byte, so the walk still moves on; the next line keeps a
    // character cut short within the text.
    std::size_t n = span > 0 ? static_cast<std::size_t>(span) : 1;
    n = std::min(n, text.size() - at);
    if (*p == '(' || (square && *p == '[')) ++depth;
    // Depth falls before the visit, so the closing bracket that brings it back to 0 is itself
    // visited, while the opening one is not.
    if ((*p == ')' || (square && *p == ']')) && depth > 0) --depth;
    if (depth == 0) visit(p, n);
    at += n;
  }
}

bool kanji_at(const char *p, std::size_t n) {
  char ch[8] = {};
  std::memcpy(ch, p, std::min<std::size_t>(n, 4));
  return is_utf_kanji(ch) != 0;
}

}  // namespace

KanjiCode kanji_code(std::string_view kanji) { return folded_code(kanji.data(), kanji.size()); }

bool is_iteration_mark(std::string_view ch) { return ch == "々" || ch == "〻"; }

std::vector<PlacedKanji> placed_kanji(std::string_view text, TextSide side) {
  std::vector<PlacedKanji> out;
  bool after_kanji = false;
  for_each_char_outside_brackets(text, side, [&](const char *p, std::size_t n) {
    if (kanji_at(p, n)) {
      out.push_back({folded_code(p, n), true});
      after_kanji = true;
      return;
    }
    // after_kanji is set only after a push, so out.back() exists. It stays true past a mark: 年々々
    // gives the code of 年 three times, with place true only for the first.
    if (side == TextSide::plain && after_kanji && is_iteration_mark(std::string_view(p, n))) {
      out.push_back({out.back().code, false});
      return;
    }
    after_kanji = false;
  });
  return out;
}

KanjiBag bag_of(const std::vector<PlacedKanji> &kanji) {
  KanjiBag bag;
  bag.reserve(kanji.size());
  for (const PlacedKanji &k : kanji) bag.push_back(k.code);
  std::sort(bag.begin(), bag.end());
  return bag;
}

KanjiBag bag_of(std::string_view text, TextSide side) { return bag_of(placed_kanji(text, side)); }

void add_to_bag(KanjiBag &bag, const KanjiBag &more) {
  // Kept as an index because the insert may move the storage. The merge needs both halves sorted
  // already.
  const std::size_t middle = bag.size();
  bag.insert(bag.end(), more.begin(), more.end());
  std::inplace_merge(bag.begin(), bag.begin() + static_cast<long>(middle), bag.end());
}

// Needs both bags sorted: the smaller code is stepped over and an equal pair is used up on both
// sides, so {1,1,2} and {1,2,2} share 2.
std::size_t common_kanji(const KanjiBag &a, const KanjiBag &b) {
  std::size_t n = 0;
  for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
    if (a[i] < b[j]) {
      ++i;
    } else if (b[j] < a[i]) {
      ++j;
    } else {
      ++n;
      ++i;
      ++j;
    }
  }
  return n;
}

// Must agree with the entries placed_kanji marks as places, since pair_and_analyse advances its
// position by this count.
int placed_count(std::string_view text) {
  int n = 0;
  for_each_char_outside_brackets(text, TextSide::plain, [&](const char *p, std::size_t bytes) {
    if (kanji_at(p, bytes)) ++n;
  });
  return n;
}

void reset_kanji_codes() { code_state().folded.clear(); }

}  // namespace ribaso
