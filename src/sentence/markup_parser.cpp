// The markup parser: reads one plain-text sentence byte by byte and appends
// one kan_entry and one kaeri_entry per kanji or punctuation mark to the
// sentence tables, applying the markup written between the characters to the
// entry created last (or, for a label, to the next one). It looks every
// kanji up in the lexicon lists, codes repeated kanji with prime powers, and
// writes kan_length and chofuku_n. Problems with the input are reported on
// standard output and in the log.
#include "sentence/markup_parser.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/format_text.h"
#include "base/prime_codes.h"
#include "base/run_state.h"
#include "base/sentence_problems.h"
#include "lexicon/lexicon_index.h"
#include "sentence/passage_mode.h"
#include "text/kana_string.h"
#include "text/utf_char.h"

namespace ribaso {

namespace {

constexpr char kModeLetters[] = "fpkon";
constexpr int kNoStretch = -1;
constexpr char kNoGroup = 'x';
constexpr char kBareGroup = 'b';

// The white space kinds that space_code multiplies in, with their caps.
struct space_kind {
  char byte;
  int factor;
  int cap;
  const char *name;
};
constexpr space_kind kSpaceKinds[] = {
    {' ', 2, kMaxSpacesAfterKanji, "空白"},
    {'\n', 3, kMaxLineEndsAfterKanji, "改行"},
    {'\t', 5, kMaxTabsAfterKanji, "タブ"},
};
constexpr int kSpaceKindCount = static_cast<int>(sizeof kSpaceKinds / sizeof kSpaceKinds[0]);

// The lexicon lists that set a property bit, with the field of kan_entry
// that keeps the lex_entry found (none for the last four).
struct lex_lookup {
  bool (*found)(const KanjiLexicon &);
  std::int32_t bit;
  const lex_entry *kan_entry::*node;
  const lex_entry *KanjiLexicon::*entry;
};
template <auto Slot>
bool has(const KanjiLexicon &l) {
  return l.*Slot != nullptr;
}
constexpr lex_lookup kLexLookups[] = {
    {has<&KanjiLexicon::fukusi>, kPropFukusi, &kan_entry::fukusi_node, &KanjiLexicon::fukusi},
    {has<&KanjiLexicon::hendoku>, kPropHendoku, &kan_entry::hendoku_node, &KanjiLexicon::hendoku},
    {has<&KanjiLexicon::hendoku2>, kPropHendoku2, &kan_entry::hendoku2_node, &KanjiLexicon::hendoku2},
    {has<&KanjiLexicon::hendoku3>, kPropHendoku3, &kan_entry::hendoku3_node, &KanjiLexicon::hendoku3},
    {has<&KanjiLexicon::hendoku4>, kPropHendoku4, &kan_entry::hendoku4_node, &KanjiLexicon::hendoku4},
    {has<&KanjiLexicon::hendoku5>, kPropHendoku5, &kan_entry::hendoku5_node, &KanjiLexicon::hendoku5},
    {has<&KanjiLexicon::daisi>, kPropDaisi, &kan_entry::daisi_node, &KanjiLexicon::daisi},
    {has<&KanjiLexicon::kaisi>, kPropKaisi, &kan_entry::kaisi_node, &KanjiLexicon::kaisi},
    {has<&KanjiLexicon::no_hendoku>, kPropNoHendoku, &kan_entry::no_hendoku_node, &KanjiLexicon::no_hendoku},
    {has<&KanjiLexicon::hitei_hukusi>, kPropHiteiHukusi, nullptr, nullptr},
    {has<&KanjiLexicon::kanakan>, kPropKanakan, nullptr, nullptr},
    {has<&KanjiLexicon::siyeki>, kPropSiyeki, nullptr, nullptr},
    {has<&KanjiLexicon::okikana>, kPropOkikana, nullptr, nullptr},
};

// Working state of one set_kanji call.
struct markup_state {
  const char *at;
  int count;
  char group;
  int stretch_mode;   // the mode of the open "{k…}" or "{bk…}", or kNoStretch
  bool stretch_only;  // the open brace is "{k…}", a stretch without a group
  label_record *pending;
  const char *where[kMaxEntries];  // where the character of each entry stands in the sentence
  // The bracketed answers after blanks: their kanji are no characters of the sentence.
  const char *answer_at[kMaxEntries];
  const char *answer_end[kMaxEntries];
  int answers;
  bool space_reported[kSpaceKindCount];
  bool wide_space_reported;
};

// Writes the sentence number (and where the reader stands) and then the
// message, on standard output and in the log.
__attribute__((format(printf, 1, 2))) void report(const char *format, ...) {
  const char *file = read_haku_file_name();
  std::string place = "第" + std::to_string(sentence_number()) + "文";
  if (file != nullptr && file[0] != '\0')
    place += std::string("（") + file + "、" + std::to_string(read_haku_line_no()) + "行目まで）";
  va_list args;
  va_start(args, format);
  const std::string body = format_text(format, args);
  va_end(args);
  say("%s%s", place.c_str(), body.c_str());
}

// Length of the character at s, or 0 when the sentence ends inside it.
int whole_char_length(const char *s) {
  int n = one_character(static_cast<unsigned char>(*s));
  for (int k = 1; k < n; ++k) {
    if (s[k] == '\0') return 0;
  }
  return n;
}

// Bytes of the longest run of whole characters of the first `length` bytes
// of text that fits `max` bytes.
std::size_t fitting_prefix(const char *text, std::size_t length, std::size_t max) {
  std::size_t used = 0;
  while (used < length) {
    auto n = static_cast<std::size_t>(one_character(static_cast<unsigned char>(text[used])));
    if (used + n > length || used + n > max) break;
    used += n;
  }
  return used;
}

bool in_range(char c, char low, char high) { return c >= low && c <= high; }

// The form a label's two letters name; a pair that names none is numbered.
LabelForm label_form_of(const char *letters) {
  for (int i = 0; i < kLabelFormCount; ++i) {
    if (std::strncmp(letters, kLabelFormCodes + 2 * i, 2) == 0) return static_cast<LabelForm>(i);
  }
  return LabelForm::number;
}

// The ')' that closes the label opened just before text: parentheses inside
// it pair up, so that "((ア))" holds "(ア)".
const char *label_close(const char *text) {
  int depth = 0;
  for (const char *p = text; *p != '\0'; ++p) {
    if (*p == '(') ++depth;
    if (*p == ')' && depth-- == 0) return p;
  }
  return nullptr;
}

bool is_digit(char c) { return in_range(c, '0', '9'); }

bool is_mode_letter(char c) { return c != '\0' && strchr(kModeLetters, c) != nullptr; }

// A label text written in brackets, "(ア)" or "[A]", is numbered in the
// bracketed form of what it holds, and keeps what is inside.
bool bracketed_form(const char *text, std::size_t length, LabelForm *form) {
  if (length < 3) return false;
  const char open = text[0];
  const char close = text[length - 1];
  const char first = text[1];
  if (open == '(' && close == ')') {
    if (is_digit(first))
      *form = LabelForm::bracketed_number;
    else if (in_range(first, 'a', 'z'))
      *form = LabelForm::bracketed_letter;
    else if (in_range(first, 'A', 'Z'))
      *form = LabelForm::bracketed_capital;
    else
      *form = LabelForm::bracketed_katakana;
    return true;
  }
  if (open == '[' && close == ']') {
    *form = is_digit(first) ? LabelForm::square_number : LabelForm::square_capital;
    return true;
  }
  return false;
}

// Reads the label text after '(' up to its ')' or the end of the sentence and
// makes it the pending label; the cursor stops on the ')'. Returns false when
// memory runs out.
bool read_label(markup_state &st) {
  const char *text = st.at + 1;
  const char *close = label_close(text);
  std::size_t length = close != nullptr ? static_cast<std::size_t>(close - text) : strlen(text);
  st.at = text + length;

  label_record *label = new_label_record();
  if (label == nullptr) {
    printf("メモリが足りません。\n");
    return false;
  }
  // "[" lies among the letters of a form code: a label in brackets is
  // recognised first.
  if (bracketed_form(text, length, &label->form)) {
    text += 1;
    length -= 2;
  } else if (length >= 2 && in_range(text[0], 'A', 'z') && in_range(text[1], 'A', 'w')) {
    label->form = label_form_of(text);
    text += 2;
    length -= 2;
  } else {
    label->form = read_default_label_form();
  }
  std::size_t fits = fitting_prefix(text, length, kLabelTextMax);
  memcpy(label->text, text, fits);
  label->text[fits] = '\0';
  int shown = static_cast<int>(length);
  if (close == nullptr) {
    report("のラベル「%.*s」に閉じ括弧)がありません。このラベルは付けません。\n", shown, text);
  } else if (fits < length) {
    report("のラベル「%.*s」は%dバイトを超えています。「%s」までを使います。\n", shown, text, kLabelTextMax,
           label->text);
  }
  free_label_record(st.pending);
  st.pending = label;
  return true;
}

// Reads the answer "[…]" that follows the blank created last; the cursor
// stops after the ']' (or at the end of the sentence when it is missing).
void read_answer(markup_state &st) {
  kan_entry *blank = get_kan_index(st.count - 1);
  const char *text = st.at + 1;
  const char *close = strchr(text, ']');
  const std::size_t length = close != nullptr ? static_cast<std::size_t>(close - text) : strlen(text);
  const std::size_t fits = fitting_prefix(text, length, kAnswerMax);
  memcpy(blank->answer, text, fits);
  blank->answer[fits] = '\0';
  const int shown = static_cast<int>(length);
  if (close == nullptr) {
    report("の空欄%sの答え「%.*s」に閉じ括弧]がありません。文の終わりまでを答えとします。\n", blank->kanji,
           shown, text);
  } else if (fits < length) {
    report("の空欄%sの答え「%.*s」は%dバイトを超えています。「%s」までを使います。\n", blank->kanji, shown,
           text, kAnswerMax, blank->answer);
  }
  st.answer_at[st.answers] = st.at;
  st.at = close != nullptr ? close + 1 : text + length;
  st.answer_end[st.answers++] = st.at;
}

void add_space(markup_state &st, kan_entry *last, int kind) {
  const space_kind &k = kSpaceKinds[kind];
  if (p_power(last->space_code, k.factor) < k.cap) {
    last->space_code *= k.factor;
    return;
  }
  if (!st.space_reported[kind]) {
    st.space_reported[kind] = true;
    report("の「%s」の後の%sは%d個までです。それを超える分は無視します。\n", last->kanji, k.name, k.cap);
  }
}

constexpr const char *kWideSpace = "　";

// A full-width space after the entry created last; false when the cursor
// stands on none.
bool apply_wide_space(markup_state &st) {
  const std::size_t n = strlen(kWideSpace);
  if (strncmp(st.at, kWideSpace, n) != 0) return false;
  st.at += n;
  kan_entry *last = get_kan_index(st.count - 1);
  if (last == nullptr) return true;
  if (last->wide_spaces < kMaxWideSpacesAfterKanji) {
    ++last->wide_spaces;
  } else if (!st.wide_space_reported) {
    st.wide_space_reported = true;
    report("の「%s」の後の全角空白は%d個までです。それを超える分は無視します。\n", last->kanji,
           kMaxWideSpacesAfterKanji);
  }
  return true;
}

// "*" and a number after a kanji: the number of its note in the 注 list,
// set beside it as a label of its own.
bool read_note_mark(markup_state &st, kan_entry *last) {
  const char *digits = st.at + 1;
  std::size_t length = 0;
  while (is_digit(digits[length]) && length < kLabelTextMax) ++length;
  st.at = digits + length;
  if (last == nullptr) {
    report("の注の番号「*%.*s」の前に漢字がありません。この番号は付けません。\n", static_cast<int>(length),
           digits);
    return true;
  }
  if (last->label != nullptr) {
    report("の「%s」にはラベルがあるので、注の番号「*%.*s」は付けません。\n", last->kanji,
           static_cast<int>(length), digits);
    return true;
  }
  label_record *label = new_label_record();
  if (label == nullptr) {
    printf("メモリが足りません。\n");
    return false;
  }
  label->form = LabelForm::note;
  memcpy(label->text, digits, length);
  label->text[length] = '\0';
  last->label = label;
  return true;
}

// Applies a markup byte to the entry created last; false when the byte is no markup.
bool apply_markup(markup_state &st) {
  char c = *st.at;
  kan_entry *last = get_kan_index(st.count - 1);
  if (c == '*') return read_note_mark(st, last);
  if (c == '{') {
    if (is_mode_letter(st.at[1])) {
      // "{k…}": a stretch in one mode, without a side line.
      st.stretch_only = true;
    } else if (in_range(st.at[1], 'A', 'z')) {
      st.group = st.at[1];
      ++st.at;
    } else {
      st.group = kBareGroup;
    }
    // "{bk…}": the group's kanji also take one mode.
    if (is_mode_letter(st.at[1])) {
      st.stretch_mode = static_cast<int>(strchr(kModeLetters, st.at[1]) - kModeLetters);
      ++st.at;
    }
  } else if (c == '}') {
    st.stretch_mode = kNoStretch;
    if (st.stretch_only) {
      st.stretch_only = false;
    } else {
      st.group = kNoGroup;
      if (last != nullptr) last->group_end = 1;
    }
  } else if (c == '-') {
    if (last != nullptr) get_kaeri_index(st.count - 1)->juku = 1;
  } else if (c == 'x' || c == 'X') {
    if (last != nullptr) last->tuduki = kTudukiExcluded;
  } else if (const char *mode = strchr(kModeLetters, c); mode != nullptr) {
    if (last != nullptr) last->moji_mode = static_cast<std::int32_t>(mode - kModeLetters);
  } else {
    int kind = 0;
    while (kind < kSpaceKindCount && kSpaceKinds[kind].byte != c) ++kind;
    if (kind == kSpaceKindCount) return false;
    if (last != nullptr) add_space(st, last, kind);
  }
  ++st.at;
  return true;
}

void look_up_lexicon(kan_entry *e) {
  std::int32_t bits = 0;
  if (const KanjiLexicon *entries = kanji_lexicon(e->kanji)) {
    for (const lex_lookup &list : kLexLookups) {
      if (!list.found(*entries)) continue;
      bits |= list.bit;
      if (list.node != nullptr) e->*list.node = entries->*list.entry;
    }
    e->saidoku_node = entries->saidoku;
  }
  e->property = bits == 0 ? -1 : -bits;
}

bool is_iteration_mark(const char *s) { return is_utf_odori(s) != 0 || std::strncmp(s, "々", 3) == 0; }

// The kanji an iteration mark at the cursor repeats: the character of the
// entry created last, when that is a kanji.
const kan_entry *repeated_kanji(const markup_state &st) {
  const kan_entry *last = get_kan_index(st.count - 1);
  return last != nullptr && last->kunjun == 0 ? last : nullptr;
}

// Creates the entry for the character at the cursor, of class `cls`, or for
// the kanji `repeated` that the iteration mark at the cursor stands for;
// false when memory runs out.
bool create_entry(markup_state &st, int cls, int length, const kan_entry *repeated) {
  kan_entry *kan = new_kan_entry();
  kaeri_entry *kaeri = new_kaeri_entry();
  if (kan == nullptr || kaeri == nullptr) {
    free_kan_entry(kan);
    free_kaeri_entry(kaeri);
    printf("メモリが足りません。\n");
    return false;
  }
  bool kanji = cls == kClassKanji3 || cls == kClassKanji4 || repeated != nullptr;
  if (repeated != nullptr) {
    memcpy(kan->kanji, repeated->kanji, sizeof kan->kanji);
    memcpy(kan->iteration_mark, st.at, static_cast<std::size_t>(length));
  } else {
    memcpy(kan->kanji, st.at, static_cast<std::size_t>(length));
  }
  kan->key = kanji_key(kan->kanji);
  kan->kunjun = kanji ? 0 : -1;
  kan->label = st.pending;
  st.pending = nullptr;
  kan->space_code = 1;
  kan->moji_mode = st.stretch_mode != kNoStretch ? st.stretch_mode : read_haku_moji_mode(1);
  kan->group = st.group;
  look_up_lexicon(kan);
  append_kan_index(kan, kaeri);
  st.where[st.count] = st.at;
  ++st.count;
  return true;
}

bool in_answer(const markup_state &st, const char *p) {
  for (int k = 0; k < st.answers; ++k) {
    if (p > st.answer_at[k] && p < st.answer_end[k]) return true;
  }
  return false;
}

// Minus the number of later occurrences of each kanji in the marked text,
// the iteration marks that stand for it included.
void count_repeats(const markup_state &st, const char *end) {
  for (int i = 0; i < st.count; ++i) {
    kan_entry *e = get_kan_index(i);
    if (e->kunjun != 0) continue;
    std::size_t length = strlen(e->kanji);
    const std::size_t written = e->iteration_mark[0] != '\0' ? strlen(e->iteration_mark) : length;
    int later = 0;
    for (const char *p = mb_strstr(st.where[i] + written, e->kanji); p != nullptr && p < end;
         p = mb_strstr(p + length, e->kanji)) {
      if (!in_answer(st, p)) ++later;
    }
    for (int j = i + 1; j < st.count; ++j) {
      const kan_entry *mark = get_kan_index(j);
      if (mark->iteration_mark[0] != '\0' && kanji_cmp(mark->kanji, e->kanji) == 0) ++later;
    }
    e->dup = -later;
  }
}

}  // namespace

kan_entry *set_kanji(char *sentence) {
  write_chofuku_n(0);
  write_kan_tail("");
  index_free();
  index_init();
  if (sentence == nullptr) return nullptr;

  markup_state st{};
  st.at = sentence;
  st.group = kNoGroup;
  st.stretch_mode = kNoStretch;
  bool sound = true;
  while (sound && *st.at != '\0') {
    if (*st.at == '(') {
      sound = read_label(st);
      continue;
    }
    if (apply_markup(st) || apply_wide_space(st)) continue;
    int length = whole_char_length(st.at);
    if (length == 0) break;
    const kan_entry *repeated = is_iteration_mark(st.at) ? repeated_kanji(st) : nullptr;
    int cls = length <= 2 ? 0 : is_utf_kan_or_yaku(st.at);
    if (cls == 0 && repeated == nullptr) {
      if (is_iteration_mark(st.at)) report("の「%.3s」の前に漢字がないので、この字を除きます。\n", st.at);
      st.at += length;
      continue;
    }
    if (st.count == kMaxEntries) {
      report("は%d字を超えています。%d字目からは訓点を付けず、字だけを組みます。\n", kMaxEntries,
             kMaxEntries + 1);
      write_kan_tail(st.at);
      note_sentence_problem(sentence_number(), SentenceProblem::partly_bare);
      break;
    }
    sound = create_entry(st, cls, length, repeated);
    if (!sound) break;
    st.at += length;
    if (*st.at == '[' && repeated == nullptr && is_utf_blank(st.at - length) != 0) read_answer(st);
  }
  free_label_record(st.pending);
  if (!sound) return nullptr;

  count_repeats(st, st.at);
  write_chofuku_n(choufuku());
  write_kan_length(length_kan_index());
  return get_kan_index(0);
}

int choufuku() {
  int a = 2;
  for (int i = 0; kan_entry *first = get_kan_index(i); ++i) {
    if (first->kunjun < 0 || first->dup >= 0) continue;
    ++a;
    int prime = prime_num(a, kDupPrimeLimit, 1);
    first->dup = prime;
    std::int64_t power = prime;
    int occurrence = 1;
    bool reported = false;
    for (int j = i + 1; kan_entry *e = get_kan_index(j); ++j) {
      if (kanji_cmp(first->kanji, e->kanji) != 0) continue;
      ++occurrence;
      power *= prime;
      if (power <= INT32_MAX) {
        e->dup = static_cast<std::int32_t>(power);
        continue;
      }
      // The powers only grow: this and every later occurrence get the code 1.
      power = INT32_MAX + std::int64_t{1};
      e->dup = 1;
      if (!reported) {
        reported = true;
        report("の「%s」は%d回目の出現から重複の符号が32ビットを超えます。それ以降には符号1を付けます。\n",
               first->kanji, occurrence);
      }
    }
  }
  return a - 1;
}

int length_kan_index() {
  int count = 0;
  while (get_kan_index(count) != nullptr) ++count;
  return count - 1;
}

}  // namespace ribaso
