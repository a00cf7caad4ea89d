// Loaders of the re-read table saidoku.tbl and the kana-written table
// kankun.tbl. Both skip blank lines and comment lines anywhere (the first line
// included); an entry line is
//   saidoku.tbl:  kanji?okurigana!reading|reading…
//   kankun.tbl:   kanji?mode!reading|reading…
// and each reading is [prefix "="] own-reading ["-" trailing kana], in
// kankun.tbl also closed by a second "-". Every reading becomes a
// yomi_record; placeholders before the "-" expand with kind 1, after it with
// kind 2. Lists run last line first, readings last written first.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lexicon/kana_abbrev.h"
#include "lexicon/lexicon.h"
#include "lexicon/table_file.h"

namespace ribaso {

namespace {

// Selects the format rules inside parse_yomi: a second "-" is an error for saidoku but closes the
// reading for kankun, and the -1 markers in pre_len and tail are set for kankun alone.
enum class YomiTable { saidoku, kankun };

// `middle` and `readings` point into the TableFile's line buffer, which split_yomi_line cuts up in
// place, so they hold only until next_table_line reads the next line. `key` is a copy as large as
// a whole line, so the copy loop cannot overrun it.
struct YomiLine {
  char key[kTableLineSize];  // the non-ASCII bytes before "?"
  char *middle;              // between "?" and "!": okurigana or mode letter
  char *readings;
};

struct Expansion {
  int kind;  // 0 none, 1 before the "-", 2 after it
  char letter;
};

// `skipped` loses one line and reading goes on; `no_memory` makes read_yomi_table throw away the
// whole list.
enum class LineResult { kept, skipped, no_memory };

bool only_blanks(const char *s) { return s[std::strspn(s, " \t")] == '\0'; }

// Splits an entry line; false when the line holds no entry (reported when it is outside the format).
bool split_yomi_line(const TableFile *t, char *line, YomiLine *out) {
  // The comment goes first, so that a "?" or "!" inside it is not taken for a separator and a pure
  // comment line ends up blank.
  cut_comment(line);
  if (only_blanks(line)) return false;
  char *after_q = split_at(line, '?');
  if (after_q == nullptr) {
    report_table_line(t, "「?」がないので読み飛ばします。");
    return false;
  }
  out->readings = split_at(after_q, '!');
  if (out->readings == nullptr) {
    report_table_line(t, "「!」がないので読み飛ばします。");
    return false;
  }
  out->middle = after_q;
  int n = 0;
  for (const char *p = line; *p != '\0'; ++p) {
    // In UTF-8 each byte of a multi-byte character is 0x80 or above, so kanji are copied whole
    // while ASCII letters, digits and spaces around them drop out.
    if (static_cast<unsigned char>(*p) >= 0x80) out->key[n++] = *p;
  }
  out->key[n] = '\0';
  if (n == 0) {
    report_table_line(t, "見出しがないので読み飛ばします。");
    return false;
  }
  // Catches only a wholly empty list. For "!|" the text is not empty, and parse_yomi reports each
  // empty piece instead.
  if (out->readings[0] == '\0') {
    report_table_line(t, "読みがないので読み飛ばします。");
    return false;
  }
  return true;
}

// The placeholder kind of one reading; false (reported) when it cannot expand.
bool find_expansion(const TableFile *t, const char *shown, const char *pre, const char *own,
                    const char *trail, bool own_is_yomi, Expansion *e) {
  char before = '\0';
  char after = '\0';
  const int in_pre = scan_placeholders(pre, &before);
  const int in_own = scan_placeholders(own, &before);
  const int in_trail = scan_placeholders(trail, &after);
  if (in_pre < 0 || in_own < 0 || in_trail < 0) {
    report_table_line(t, "読み「%s」の「$」が「$行$」の形でないので読み飛ばします。", shown);
    return false;
  }
  // Placeholders in the reading proper are accepted only when a second "-" closed it, because then
  // `yomi` stays empty and the text goes into the pattern alone.
  if (in_own > 0 && own_is_yomi) {
    report_table_line(t, "読み「%s」は読みそのものに略号があるので読み飛ばします。", shown);
    return false;
  }
  // One Expansion carries a single kind and letter, so a reading cannot expand on both sides of
  // the "-".
  if ((in_pre > 0 || in_own > 0) && in_trail > 0) {
    report_table_line(t, "読み「%s」は「-」の前と後に略号があるので読み飛ばします。", shown);
    return false;
  }
  *e = Expansion{0, '\0'};
  if (in_pre > 0 || in_own > 0) *e = Expansion{1, before};
  if (in_trail > 0) *e = Expansion{2, after};
  if (e->kind != 0 && kana_row_length(e->letter) == 0) {
    report_table_line(t, "読み「%s」の略号の行「%c」がないので読み飛ばします。", shown, e->letter);
    return false;
  }
  return true;
}

bool field_fits(const TableFile *t, const char *shown, const char *what, const char *text, int size) {
  if (fits_field(text, size)) return true;
  report_table_line(t, "読み「%s」の%s「%s」が%dバイトを超えるので読み飛ばします。", shown, what, text,
                    size - 1);
  return false;
}

// Fills `r` from one reading; false (reported) when it is outside the format.
bool parse_yomi(const TableFile *t, YomiTable table, char *piece, yomi_record *r, Expansion *e) {
  if (piece[0] == '\0') {
    report_table_line(t, "空の読みを読み飛ばします。");
    return false;
  }
  // The cuts at "=" and "-" below write NULs into `piece`; this copy lets the messages still show
  // the reading as it was written.
  char shown[kTableLineSize];
  std::strcpy(shown, piece);
  const char *pre = "";
  char *own = piece;
  char *eq = std::strchr(piece, '=');
  if (eq != nullptr) {
    if (std::strchr(eq + 1, '=') != nullptr) {
      report_table_line(t, "読み「%s」に「=」が二つあるので読み飛ばします。", shown);
      return false;
    }
    *eq = '\0';
    // The "=" is already a NUL here, so this search sees the prefix only and a "-" in the rest
    // does not trigger it.
    if (std::strchr(piece, '-') != nullptr) {
      report_table_line(t, "読み「%s」は「=」の前に「-」があるので読み飛ばします。", shown);
      return false;
    }
    pre = piece;
    own = eq + 1;
  }
  char *dash = split_at(own, '-');
  bool closed = false;  // a second "-" ended the reading: it has no kana of its own
  if (dash != nullptr) {
    const char *beyond = split_at(dash, '-');
    if (beyond != nullptr && table == YomiTable::saidoku) {
      report_table_line(t, "読み「%s」に「-」が二つあるので読み飛ばします。", shown);
      return false;
    }
    if (beyond != nullptr && beyond[0] != '\0') {
      report_table_line(t, "読み「%s」は二つ目の「-」の後に文字があるので読み飛ばします。", shown);
      return false;
    }
    closed = beyond != nullptr;
  }
  // A closed reading keeps its text in the pattern but has no `yomi`. In kankun.tbl "か=きく-け" gives
  // pre "か", yomi "きく", pattern "かきくけ"; "きく-け-" gives an empty yomi and pattern "きくけ".
  const char *yomi = closed ? "" : own;
  const char *trail = dash != nullptr ? dash : "";
  if (!field_fits(t, shown, "前の仮名", pre, kYomiRecordPreSize) ||
      !field_fits(t, shown, "読みそのもの", yomi, kYomiRecordYomiSize)) {
    return false;
  }
  // Counts `own`, not `yomi`, because the pattern takes `own` even when the reading is closed. The
  // >= below leaves room for the NUL, so snprintf does not truncate and pattern_len matches the
  // stored text.
  const std::size_t pattern_len = std::strlen(pre) + std::strlen(own) + std::strlen(trail);
  if (pattern_len >= static_cast<std::size_t>(kYomiRecordPatternSize)) {
    report_table_line(t, "読み「%s」が%dバイトを超えるので読み飛ばします。", shown,
                      kYomiRecordPatternSize - 1);
    return false;
  }
  if (pattern_len == 0) {
    report_table_line(t, "読み「%s」に仮名がないので読み飛ばします。", shown);
    return false;
  }
  if (!find_expansion(t, shown, pre, own, trail, !closed, e)) return false;
  *r = yomi_record{};
  std::strcpy(r->yomi, yomi);
  std::snprintf(r->pattern, sizeof r->pattern, "%s%s%s", pre, own, trail);
  std::strcpy(r->pre, pre);
  r->pre_len = static_cast<std::int32_t>(std::strlen(pre));
  // Tells a leading "=" (empty prefix written out, -1) from a reading with no "=" at all (0).
  if (table == YomiTable::kankun && eq == piece) r->pre_len = -1;
  r->yomi_len = static_cast<std::int32_t>(std::strlen(yomi));
  r->pattern_len = static_cast<std::int32_t>(pattern_len);
  const bool nothing_after_dash = dash != nullptr && dash[0] == '\0';
  // For kankun, "きく-" and "きく-け-" get -1, while "きく" and "きく-け" get 0.
  r->tail = table == YomiTable::kankun && (closed || nothing_after_dash) ? -1 : 0;
  return true;
}

// Pushes the readings of `text` onto `chain`; false when memory ran out.
bool add_yomi_readings(const TableFile *t, YomiTable table, char *text, yomi_record **chain) {
  for (char *piece = text; piece != nullptr;) {
    // The rest must be split off before parse_yomi cuts `piece` further; it is null after the last
    // reading, which ends the loop.
    char *rest = split_at(piece, '|');
    yomi_record parsed;
    Expansion e{};
    if (parse_yomi(t, table, piece, &parsed, &e)) {
      auto *r = static_cast<yomi_record *>(std::malloc(sizeof(yomi_record)));
      if (r == nullptr) return false;
      *r = parsed;
      r->next = *chain;
      // `r` is linked to the old chain first, so the head returned here can simply replace *chain.
      // On a null head `r` is not yet in *chain and is freed here; the readings already chained
      // are left to the caller.
      yomi_record *head = e.kind == 0 ? r : expand_kana(r, e.letter, e.letter, e.kind);
      if (head == nullptr) {
        std::free(r);
        return false;
      }
      *chain = head;
    }
    piece = rest;
  }
  return true;
}

// Works for any entry type with `readings` and `next`. The entry is linked before its key is
// filled in, so callers check the field widths beforehand; `made` is set only when the result is
// `kept`.
template <typename Entry>
LineResult push_entry(const TableFile *t, YomiTable table, const char *description, YomiLine *line,
                      Entry **list, Entry **made) {
  yomi_record *chain = nullptr;
  if (!add_yomi_readings(t, table, line->readings, &chain)) {
    // Readings parsed before the failure are still on the chain and would leak without this.
    free_yomi_records(chain);
    std::printf("%sデータのメモリが足りません。\n", description);
    return LineResult::no_memory;
  }
  if (chain == nullptr) return LineResult::skipped;  // every reading was reported
  auto *entry = static_cast<Entry *>(std::malloc(sizeof(Entry)));
  if (entry == nullptr) {
    free_yomi_records(chain);
    std::printf("%sデータのメモリが足りません。\n", description);
    return LineResult::no_memory;
  }
  *entry = Entry{};
  entry->readings = chain;
  entry->next = *list;
  *list = entry;
  *made = entry;
  return LineResult::kept;
}

LineResult read_saidoku_line(TableFile *t, saidoku_entry **list) {
  YomiLine line;
  if (!split_yomi_line(t, t->line, &line)) return LineResult::skipped;
  if (!fits_field(line.key, kSaidokuKanjiSize)) {
    report_table_line(t, "見出し「%s」が%dバイトを超えるので読み飛ばします。", line.key,
                      kSaidokuKanjiSize - 1);
    return LineResult::skipped;
  }
  // An empty okurigana passes and is stored with okuri_len 0.
  if (!fits_field(line.middle, kSaidokuOkuriSize)) {
    report_table_line(t, "送り仮名「%s」が%dバイトを超えるので読み飛ばします。", line.middle,
                      kSaidokuOkuriSize - 1);
    return LineResult::skipped;
  }
  saidoku_entry *e = nullptr;
  const LineResult result = push_entry(t, YomiTable::saidoku, "再読文字", &line, list, &e);
  if (result != LineResult::kept) return result;
  std::strcpy(e->kanji, line.key);
  std::strcpy(e->okuri, line.middle);
  e->okuri_len = static_cast<std::int32_t>(std::strlen(line.middle));
  return result;
}

// Any other letter counts as mode 0 without a message. Only the first byte is passed in, so a
// multi-byte character also ends up there.
std::int32_t kankun_mode(char letter) {
  switch (letter) {
    case 'E':
      return 1;
    case 'L':
      return -1;
    case 'R':
      return -2;
    default:
      return 0;
  }
}

LineResult read_kankun_line(TableFile *t, kankun_entry **list) {
  YomiLine line;
  if (!split_yomi_line(t, t->line, &line)) return LineResult::skipped;
  if (!fits_field(line.key, kKankunKanjiSize)) {
    report_table_line(t, "見出し「%s」が%dバイトを超えるので読み飛ばします。", line.key,
                      kKankunKanjiSize - 1);
    return LineResult::skipped;
  }
  // Exactly one character must stand here, counted in characters rather than bytes: "E" passes
  // because the byte after it is the NUL, "EL" or an empty field does not.
  if (line.middle[0] == '\0' || line.middle[table_char_len(line.middle)] != '\0') {
    report_table_line(t, "「?」の後に検索方向の文字が一つだけではないので読み飛ばします。");
    return LineResult::skipped;
  }
  kankun_entry *e = nullptr;
  const LineResult result = push_entry(t, YomiTable::kankun, "ひらがなにすべき漢字", &line, list, &e);
  if (result != LineResult::kept) return result;
  std::strcpy(e->kanji, line.key);
  e->mode = kankun_mode(line.middle[0]);
  return result;
}

// Shared loop of both loaders; expects an opened table and closes it on either way out. Running
// out of memory releases every entry read so far, so no half-loaded list is returned.
template <typename Entry>
Entry *read_yomi_table(TableFile *t, LineResult (*read_line)(TableFile *, Entry **),
                       void (*release)(Entry *)) {
  Entry *list = nullptr;
  while (next_table_line(t)) {
    if (read_line(t, &list) == LineResult::no_memory) {
      release(list);
      list = nullptr;
      break;
    }
  }
  close_table(t);
  return list;
}

}  // namespace

// A null result can mean a failed open, a table without usable entries or exhausted memory; only
// the printed messages tell them apart.
saidoku_entry *readdata_sai() {
  TableFile t;
  if (!open_table(&t, "saidoku.tbl")) {
    std::printf("再読文字のデータファイルが開けません!\n");
    return nullptr;
  }
  return read_yomi_table(&t, read_saidoku_line, free_saidoku_entries);
}

kankun_entry *readdata_kanakan() {
  TableFile t;
  if (!open_table(&t, "kankun.tbl")) {
    // Saved before the first printf, which may change errno. t.path can be shown below because
    // open_table fills it before it tries to open the file.
    const int error = errno;
    std::printf("ひらがなにすべき漢字のデータファイルが開けません!\n");
    std::printf("データファイル%sが開けません!\n", t.path.c_str());
    std::printf("print error string by strerror: %s\n", std::strerror(error));
    std::printf("print error code: %d\n", error);
    return nullptr;
  }
  return read_yomi_table(&t, read_kankun_line, free_kankun_entries);
}

}  // namespace ribaso
