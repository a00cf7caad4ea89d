// Loaders of the long-form and short-form tables (okikana, hendoku, daisi,
// okuri, fukusi, kaisi, nonhendoku ...). Each line after the first is
// "key[?letters]!reading|reading…"; the loaders read them into a list of
// lex_entry, last line first, each with its readings last written first.
//
// The two forms differ in "%" (long: the whole line is a comment; short: the
// line's data ends there), in the letters (long: each multiplies or sets the
// attribute; short: one letter sets it), and in placeholders (long only).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lexicon/kana_abbrev.h"
#include "lexicon/lexicon.h"
#include "lexicon/table_file.h"

namespace ribaso {

namespace {

struct LetterValue {
  char letter;
  bool sets;  // the letter sets the attribute instead of multiplying it
  std::int32_t value;
};

// Letters are applied in the order written: "NM" gives 1 × 23 × 2 = 46 and "AG" gives 26 × 1771 =
// 46046, but "GA" gives 26, because a setting letter drops what came before it.
constexpr LetterValue kLongLetters[] = {
    {'A', true, 26},  {'C', false, 77}, {'D', true, -1},  {'E', false, 6630}, {'G', false, 1771},
    {'H', false, 41}, {'M', false, 2},  {'N', false, 23}, {'R', false, 3},    {'S', false, 15},
    {'T', false, 29}, {'W', false, 37}, {'Y', false, 31},
};

// A letter can act differently here than in the long form: M sets 713, while there it doubles the
// value.
constexpr LetterValue kShortLetters[] = {
    {'N', true, 23},   {'T', true, 29},   {'Y', true, 31},   {'M', true, 713},   {'O', true, 37},
    {'W', true, 1537}, {'F', true, 1643}, {'G', true, 1829}, {'Q', true, 47647},
};

struct OkuriTable {
  const char *description;
  const char *letters;  // the attribute letters this table allows
  bool long_form;
};

// Only no_memory stops the reading of a table; a skipped line costs just itself.
enum class LineResult { kept, skipped, no_memory };

// A letter counts only when the table allows it and the value list holds it. Callers must not pass
// an empty string, since strchr would find the NUL that ends the allowed letters.
template <std::size_t N>
const LetterValue *letter_value(const LetterValue (&values)[N], const OkuriTable &table, const char *letter,
                                int len) {
  if (len != 1 || std::strchr(table.letters, letter[0]) == nullptr) return nullptr;
  for (const LetterValue &v : values) {
    if (v.letter == letter[0]) return &v;
  }
  return nullptr;
}

void report_letter(const OkuriTable &table, const char *letter, int len) {
  if (len == 1) {
    std::printf("%sの属性設定に%cはありません\n", table.description, letter[0]);
  } else {
    std::printf("%sの属性設定に%.*sはありません\n", table.description, len, letter);
  }
}

// A letter that is unknown or not allowed is reported and passed over, and the others still count.
// With nothing after the "?" the attribute is 1.
bool long_attribute(const TableFile *t, const OkuriTable &table, const char *letters, std::int32_t *attr) {
  std::int64_t value = 1;
  for (const char *p = letters; *p != '\0';) {
    const int len = table_char_len(p);
    const LetterValue *v = letter_value(kLongLetters, table, p, len);
    if (v == nullptr) {
      report_letter(table, p, len);
    } else {
      value = v->sets ? v->value : value * v->value;
      // Checked after each letter, so the 64-bit product cannot overflow: it goes into each step
      // within 32 bits and grows at most 6630 times. "EEE" reaches 291434247000 at its third
      // letter and the line is refused.
      if (value > INT32_MAX || value < -INT32_MAX) {
        report_table_line(t, "属性「%s」の値が%dを超えるので読み飛ばします。", letters, INT32_MAX);
        return false;
      }
    }
    p += len;
  }
  *attr = static_cast<std::int32_t>(value);
  return true;
}

bool short_attribute(const TableFile *t, const OkuriTable &table, const char *letters, std::int32_t *attr) {
  const int len = letters[0] == '\0' ? 0 : table_char_len(letters);
  // No character or several lose the whole line, whereas a single unknown letter is only reported
  // and the entry keeps the attribute 1 set by read_okuri_line.
  if (len == 0 || letters[len] != '\0') {
    report_table_line(t, "「?」の後に属性の文字が一つだけではないので読み飛ばします。");
    return false;
  }
  const LetterValue *v = letter_value(kShortLetters, table, letters, len);
  if (v == nullptr) {
    report_letter(table, letters, len);
  } else {
    *attr = v->value;
  }
  return true;
}

// Whether a reading of this table may be stored, reporting why not.
bool reading_fits(const TableFile *t, const OkuriTable &table, const char *piece, char *letter,
                  int *placeholder) {
  if (piece[0] == '\0') {
    report_table_line(t, "空の読みを読み飛ばします。");
    return false;
  }
  if (!fits_field(piece, kLexReadingSize)) {
    report_table_line(t, "読み「%s」が%dバイトを超えるので読み飛ばします。", piece, kLexReadingSize - 1);
    return false;
  }
  *placeholder = table.long_form ? scan_placeholders(piece, letter) : 0;
  if (*placeholder < 0) {
    report_table_line(t, "読み「%s」の「$」が「$行$」の形でないので読み飛ばします。", piece);
    return false;
  }
  // This also keeps expand_kana_abb out of its rowless case, where it would release a record that
  // add_readings still holds.
  if (*placeholder > 0 && kana_row_length(*letter) == 0) {
    report_table_line(t, "読み「%s」の略号の行「%c」がないので読み飛ばします。", piece, *letter);
    return false;
  }
  // The limit is tighter than for plain readings: "$a$" with three kana is 12 bytes and passes,
  // while with four it is 15, which the first size test lets through and this one refuses.
  if (*placeholder > 0 && !fits_field(piece, kAbbTemplateSize)) {
    report_table_line(t, "略号を含む読み「%s」が%dバイトを超えるので読み飛ばします。", piece,
                      kAbbTemplateSize - 1);
    return false;
  }
  return true;
}

// Pushes the readings of `text` onto `chain`; false when memory ran out.
bool add_readings(const TableFile *t, const OkuriTable &table, char *text, lex_reading **chain) {
  // Nothing after the "!" gives an entry without readings and no message; an empty piece beside a
  // "|" is reported instead.
  if (text[0] == '\0') return true;
  for (char *piece = text; piece != nullptr;) {
    char *rest = split_at(piece, '|');
    char letter = '\0';
    int placeholder = 0;
    if (reading_fits(t, table, piece, &letter, &placeholder)) {
      auto *r = static_cast<lex_reading *>(std::malloc(sizeof(lex_reading)));
      if (r == nullptr) return false;
      std::strcpy(r->text, piece);
      r->len = static_cast<std::int32_t>(std::strlen(piece));
      // Linked to the earlier readings before the expansion, so that the expanded records lead on
      // to them.
      r->next = *chain;
      if (placeholder > 0) {
        lex_reading *head = expand_kana_abb(r, letter, r->len);
        // The row is known to have kana, so NULL means that memory ran out. r is not on the chain
        // yet and is released by hand; the earlier readings stay there for the caller to release.
        if (head == nullptr) {
          std::free(r);
          return false;
        }
        *chain = head;
      } else {
        *chain = r;
      }
    }
    piece = rest;
  }
  return true;
}

LineResult read_okuri_line(TableFile *t, const OkuriTable &table, lex_entry **list) {
  char *line = t->line;
  if (table.long_form) {
    if (std::strchr(line, '%') != nullptr) return LineResult::skipped;
    trim_blanks(line);
  } else {
    // Tested before cut_comment, which would leave an empty line and bring up the blank-line
    // message.
    if (line[0] == '%') return LineResult::skipped;
    cut_comment(line);
  }
  if (line[0] == '\0') {
    report_table_line(t, "空行なので読み飛ばします。");
    return LineResult::skipped;
  }
  char *readings = split_at(line, '!');
  if (readings == nullptr) {
    report_table_line(t, "「!」がないので読み飛ばします。");
    return LineResult::skipped;
  }
  // Split off after the "!", so a "?" among the readings is not taken for the start of the
  // attribute letters.
  const char *letters = split_at(line, '?');
  const char *key = line;
  if (key[0] == '\0') {
    report_table_line(t, "見出しがないので読み飛ばします。");
    return LineResult::skipped;
  }
  if (!fits_field(key, kLexKeySize)) {
    report_table_line(t, "見出し「%s」が%dバイトを超えるので読み飛ばします。", key, kLexKeySize - 1);
    return LineResult::skipped;
  }
  std::int32_t attr = 1;
  if (letters != nullptr) {
    const bool ok = table.long_form ? long_attribute(t, table, letters, &attr)
                                    : short_attribute(t, table, letters, &attr);
    if (!ok) return LineResult::skipped;
  }
  lex_reading *chain = nullptr;
  if (!add_readings(t, table, readings, &chain)) {
    // Readings stored before the failure belong to no entry yet, so free_lex_entries would not
    // reach them.
    free_lex_readings(chain);
    std::printf("%s送り仮名データのメモリが足りません。\n", table.description);
    return LineResult::no_memory;
  }
  auto *entry = static_cast<lex_entry *>(std::malloc(sizeof(lex_entry)));
  if (entry == nullptr) {
    free_lex_readings(chain);
    std::printf("%sデータのメモリが足りません。\n", table.description);
    return LineResult::no_memory;
  }
  std::strcpy(entry->key, key);
  entry->attr = attr;
  entry->readings = chain;
  // Of two lines with the same key, the later one is therefore met first by a walk and by the
  // index.
  entry->next = *list;
  *list = entry;
  return LineResult::kept;
}

lex_entry *read_okuri_table(const char *file, const OkuriTable &table) {
  TableFile t;
  if (!open_table(&t, file)) {
    std::printf("%sのデータファイルが開けません。\n", table.description);
    return nullptr;
  }
  lex_entry *list = nullptr;
  while (next_table_line(&t)) {
    if (t.line_no == 1) continue;  // the first line is the table's title, never data
    if (read_okuri_line(&t, table, &list) == LineResult::no_memory) {
      // A list cut short by lack of memory is given up whole, not returned in part. The break
      // still leads to close_table.
      free_lex_entries(list);
      list = nullptr;
      break;
    }
  }
  close_table(&t);
  return list;
}

}  // namespace

lex_entry *readdata_long_okuri(const char *file, const char *description, const char *letters) {
  return read_okuri_table(file, OkuriTable{description, letters, true});
}

lex_entry *readdata_short_okuri(const char *file, const char *description, const char *letters) {
  return read_okuri_table(file, OkuriTable{description, letters, false});
}

}  // namespace ribaso
