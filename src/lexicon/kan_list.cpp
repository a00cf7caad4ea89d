// Loader of the kanji-list tables (siyeki.tbl, hiteihukusi.tbl): after the
// first line, each line is one key of one or two kanji, and "%" ends a
// line's data. The list runs last line first.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lexicon/lexicon.h"
#include "lexicon/table_file.h"

namespace ribaso {

kan_list_entry *read_kan_list(const char *file, const char *description) {
  TableFile t;
  if (!open_table(&t, file)) {
    std::printf("%sのデータファイルが開けません。\n", description);
    return nullptr;
  }
  kan_list_entry *list = nullptr;
  while (next_table_line(&t)) {
    char *key = t.line;
    if (t.line_no == 1 || key[0] == '%') continue;
    cut_comment(key);
    if (key[0] == '\0') {
      report_table_line(&t, "空行なので読み飛ばします。");
      continue;
    }
    if (!fits_field(key, kLexKeySize)) {
      report_table_line(&t, "見出し「%s」が%dバイトを超えるので読み飛ばします。", key, kLexKeySize - 1);
      continue;
    }
    auto *entry = static_cast<kan_list_entry *>(std::malloc(sizeof(kan_list_entry)));
    if (entry == nullptr) {
      std::printf("%sデータのメモリが足りません。\n", description);
      free_kan_list(list);
      list = nullptr;
      break;
    }
    std::strcpy(entry->key, key);
    entry->next = list;
    list = entry;
  }
  close_table(&t);
  return list;
}

}  // namespace ribaso
