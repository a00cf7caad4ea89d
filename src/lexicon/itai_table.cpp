// The variant table itaiji.tbl: after the first line, each line is one group
// of characters that count as the same, written K?V1?V2…. Every character
// becomes an itai_node; the nodes of a group form a ring (key → last variant
// → … → first variant → key), and all nodes are threaded on one chain, last
// group first. The lookups compare a character with its whole group, found
// through the kanji index.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lexicon/lexicon.h"
#include "lexicon/lexicon_index.h"
#include "lexicon/table_file.h"
#include "text/kana_string.h"

namespace ribaso {

namespace {

inline constexpr int kItaiGroupSize =
    64;  // characters of one group; a line of single characters and "?" holds fewer

enum class GroupResult { kept, skipped, no_memory };

// Splits the group at "?" into `members`; false (reported) when the line is outside the format.
bool split_group(const TableFile *t, char *line, bool percent_follows, char **members, int *count) {
  *count = 0;
  for (char *piece = line; piece != nullptr;) {
    char *rest = split_at(piece, '?');
    if (piece[0] == '\0') {
      if (rest == nullptr && percent_follows) {
        report_table_line(t, "「?」の直後に「%%」があるので読み飛ばします。");
      } else {
        report_table_line(t, "「?」の前後に文字がないので読み飛ばします。");
      }
      return false;
    }
    if (table_char_len(piece) != static_cast<int>(std::strlen(piece)) || !fits_field(piece, kItaiTextSize)) {
      report_table_line(t, "「%s」は一文字ではないので読み飛ばします。", piece);
      return false;
    }
    if (*count == kItaiGroupSize) {
      report_table_line(t, "一つの組が%d文字を超えるので読み飛ばします。", kItaiGroupSize);
      return false;
    }
    members[(*count)++] = piece;
    piece = rest;
  }
  if (*count < 2) {
    report_table_line(t, "「?」がないので読み飛ばします。");
    return false;
  }
  return true;
}

GroupResult read_itai_line(TableFile *t, itai_node **chain) {
  char *line = t->line;
  if (line[0] == '%') return GroupResult::skipped;
  const bool percent_follows = cut_comment(line);
  if (line[0] == '\0') {
    report_table_line(t, "空行なので読み飛ばします。");
    return GroupResult::skipped;
  }
  char *members[kItaiGroupSize];
  int count = 0;
  if (!split_group(t, line, percent_follows, members, &count)) return GroupResult::skipped;
  itai_node *key = nullptr;
  itai_node *previous = nullptr;
  for (int i = 0; i < count; ++i) {
    auto *node = static_cast<itai_node *>(std::malloc(sizeof(itai_node)));
    if (node == nullptr) return GroupResult::no_memory;
    std::strcpy(node->text, members[i]);
    node->ring = previous;
    node->next = *chain;
    *chain = node;
    if (key == nullptr) key = node;
    previous = node;
  }
  key->ring = previous;
  return GroupResult::kept;
}

}  // namespace

itai_node *readdata_itai() {
  TableFile t;
  if (!open_table(&t, "itaiji.tbl")) {
    std::printf("異体字のデータファイルが開けません！\n");
    return nullptr;
  }
  itai_node *chain = nullptr;
  while (next_table_line(&t)) {
    if (t.line_no == 1) continue;  // the first line is the table's title, never data
    if (read_itai_line(&t, &chain) == GroupResult::no_memory) {
      std::printf("異体字用のメモリが足りません！\n");
      free_itai_nodes(chain);
      chain = nullptr;
      break;
    }
  }
  close_table(&t);
  return chain;
}

const itai_node *find_itai(const char *s) {
  const KanjiLexicon *entries = kanji_lexicon(s);
  return entries != nullptr ? entries->itai : nullptr;
}

int itai_kanji_comp(const char *a, const char *b) {
  if (kanji_cmp(a, b) == 0) return 0;
  const itai_node *start = find_itai(a);
  if (start == nullptr) return 1;
  for (const itai_node *n = start->ring; n != nullptr && n != start; n = n->ring) {
    if (kanji_cmp(n->text, b) == 0) return 0;
  }
  return 1;
}

}  // namespace ribaso
