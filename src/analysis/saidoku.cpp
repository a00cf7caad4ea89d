// Marking and settling of re-read characters. Reads saidoku.tbl and the
// okurigana of the sentence model; writes saidoku, the reading fields and
// yomi_entry of the characters it marks.
#include "analysis/saidoku.h"

#include <cstring>

#include "analysis/kana_field.h"
#include "analysis/sentence_analysis.h"
#include "lexicon/lexicon_index.h"
#include "sentence/sentence_model.h"
#include "text/kana_string.h"

namespace ribaso {
namespace {

// The first-reading okurigana and furigana wait in the second fields until
// the alignment has put the second reading into the first ones.
void park(kan_entry &e) {
  e.saidoku = 1;
  swap_kana(e, e.okuri, sizeof e.okuri, &e.okuri_len, e.okuri2, sizeof e.okuri2, &e.okuri2_len);
  swap_kana(e, e.yomi, sizeof e.yomi, nullptr, e.yomi2, sizeof e.yomi2, nullptr);
}

bool okuri_fits(const kan_entry &e, const saidoku_entry &s) {
  return std::strncmp(e.okuri, s.okuri, static_cast<std::size_t>(s.okuri_len)) == 0;
}

// Lines of other kanji never match, so the walk starts at the first of this
// one; the parser noted it for the lexicon's own table.
const saidoku_entry *first_line_of(const kan_entry &e, const saidoku_entry *list) {
  return list == find_root_saidoku() ? e.saidoku_node : first_keyed(list, e.kanji);
}

}  // namespace

void saidoku_identify(SentenceAnalysis &sa, const saidoku_entry *list) {
  int a = 0;
  while (kan_entry *head = sa.sentence.kan_at(a)) {
    int next = a + 1;
    if (head->key != 0) {  // a kanji: only kanji head a line
      for (const saidoku_entry *s = first_line_of(*head, list); s != nullptr; s = s->next) {
        if (b3_strlcmp(s->kanji, head->kanji) != 0) continue;
        int i = a;
        kan_entry *second = sa.sentence.kan_at(a + 1);
        if (characters_in(s->kanji) > 1 && second != nullptr && b3_strrcmp(s->kanji, second->kanji) == 0)
          i = a + 1;
        kan_entry &last = *sa.sentence.kan_at(i);
        // The pair's head is marked only once the line fits, so a line that
        // does not fit leaves both characters as they were.
        if (!okuri_fits(last, *s)) continue;
        park(last);
        if (i != a) park(*head);
        last.yomi_entry = s->readings;
        next = i + 1;
        break;
      }
    }
    a = next;
  }
}

void refine_saidoku(SentenceAnalysis &sa) {
  for (int i = 0; kan_entry *e = sa.sentence.kan_at(i); ++i) {
    if (e->saidoku != 1) continue;
    swap_kana(*e, e->yomi, sizeof e->yomi, nullptr, e->yomi2, sizeof e->yomi2, nullptr);
    swap_kana(*e, e->okuri, sizeof e->okuri, &e->okuri_len, e->okuri2, sizeof e->okuri2, &e->okuri2_len);
  }
}

}  // namespace ribaso
