// The ten kana rows behind the placeholders "$x$" of the lexicon tables, and
// the operations on them: handing out one kana, writing a kana over the
// placeholders of a text, expanding a placeholder reading into one record per
// kana, and matching a text against prefix + row kana + suffix.
#include "lexicon/kana_abbrev.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lexicon/lexicon.h"
#include "lexicon/lexicon_state.h"
#include "text/kana_string.h"

namespace ribaso {

namespace {

using KanaSlot = char[kKanaSlotSize];

// Each row ends with an empty slot, because kana_row_length counts up to it and the loops over a
// row take their bound from that count. A kana added here must be exactly three bytes long, or
// dl_replace refuses it and abb_included_cmp builds a wrong candidate. The order within a row is
// the order of expansion.
constexpr KanaSlot a_dan_s[] = {"カ", "ガ", "サ", "タ", "ナ", "ハ", "バ", "マ", "ラ", ""};
constexpr KanaSlot e_dan_s[] = {"ケ", "ゲ", "セ", "ゼ", "テ", "デ", "ネ", "メ",
                                "カ", "ヱ", "ベ", "エ", "レ", "ヘ", ""};
constexpr KanaSlot ka_gyo[] = {"キ", "ク", "ケ", "カ", ""};
constexpr KanaSlot i_dan_s[] = {"シ", "キ", "チ", "ヂ", "ヒ", "ミ", "リ", "イ", "ジ", "ギ", "ビ", "ニ", ""};
constexpr KanaSlot keiyo[] = {"シ", "ク", "キ", "ケ", ""};
constexpr KanaSlot rentai[] = {"ル", "ク", "グ", "ス", "ズ", "ツ", "ヅ", "ヌ",
                               "フ", "ブ", "ム", "ウ", "キ", "シ", ""};
constexpr KanaSlot jodo[] = {"ン", "ム", "ズ", "ル", "シ", ""};
constexpr KanaSlot ra_gyo_s[] = {"ラ", "リ", "ル", "レ", ""};
constexpr KanaSlot sahen[] = {"セ", "シ", "ス", "ゼ", "ジ", "ズ", ""};
constexpr KanaSlot u_dan_s[] = {"ク", "グ", "ス", "ズ", "ツ", "ヅ", "ヌ",
                                "フ", "ブ", "ム", "ユ", "ル", "ウ", ""};

const KanaSlot *kana_row(char letter) {
  switch (letter) {
    case 'a':
      return a_dan_s;
    case 'e':
      return e_dan_s;
    case 'g':
      return ka_gyo;
    case 'i':
      return i_dan_s;
    case 'k':
      return keiyo;
    case 'm':
      return rentai;
    case 'q':
      return jodo;
    case 'r':
      return ra_gyo_s;
    case 's':
      return sahen;
    case 'u':
      return u_dan_s;
    default:
      return nullptr;
  }
}

// An unknown test number matches nothing, so abb_included_cmp then answers 1.
bool matches(const char *text, const char *candidate, int test) {
  switch (test) {
    case 1:
      return kana_cmp(text, candidate) == 0;
    case 2:
      return b3_strlcmp(text, candidate) == 0;
    case 3:
      return b3_strrcmp(text, candidate) == 0;
    case 4:
      return b3_strstr(text, candidate) == 0;
    default:
      return false;
  }
}

}  // namespace

int kana_row_length(char letter) {
  const KanaSlot *row = kana_row(letter);
  int n = 0;
  while (row != nullptr && row[n][0] != '\0') ++n;
  return n;
}

// The answer lives in the one shared buffer and the next call overwrites it, so callers write it
// into their text before asking again. Taking the buffer through lexicon_state also marks the
// kanji index stale and raises lexicon_changes, although no list head changes.
const char *hojo(char letter, int index) {
  char *out = lexicon_state().kana_temp_char;
  out[0] = '\0';
  if (index >= 0 && index < kana_row_length(letter)) std::strcpy(out, kana_row(letter)[index]);
  return out;
}

// Overwrites in place, three bytes for three, so the text keeps its length: "$a$ル" with カ becomes
// "カル", six bytes both times. A kana of another length, such as the empty answer of hojo, leaves
// the text as it is.
char *dl_replace(char *text, const char *kana) {
  if (text == nullptr || kana == nullptr || std::strlen(kana) != kPlaceholderSize) return text;
  char *p = text;
  while (*p != '\0') {
    if (*p == '$' && p[1] != '\0' && p[2] != '\0') {
      std::memcpy(p, kana, kPlaceholderSize);
      p += kPlaceholderSize;
    } else {
      ++p;
    }
  }
  return text;
}

int scan_placeholders(const char *text, char *letter) {
  int found = 0;
  const char *p = text;
  while (*p != '\0') {
    if (*p != '$') {
      ++p;
      continue;
    }
    const auto row = static_cast<unsigned char>(p[1]);
    // The tests run left to right, so p[2] is read only once p[1] is known not to be the NUL.
    // "$$$" and a multi-byte character after the "$" are refused.
    if (row == '\0' || row == '$' || row >= 0x80 || p[2] != '$') return -1;
    *letter = p[1];
    found = 1;
    p += kPlaceholderSize;
  }
  return found;
}

// For row k (シ, ク, キ, ケ) the chain becomes ケ, キ, ク, シ and then whatever followed r. All share one
// len, since a kana is as long as its placeholder.
lex_reading *expand_kana_abb(lex_reading *r, char letter, int len) {
  const int count = kana_row_length(letter);
  if (count == 0) {
    lex_reading *rest = r->next;
    std::free(r);
    return rest;
  }
  char templ[kLexReadingSize];
  std::memcpy(templ, r->text, sizeof templ);
  lex_reading *head = r;
  for (int i = 1; i < count; ++i) {
    auto *copy = static_cast<lex_reading *>(std::malloc(sizeof(lex_reading)));
    if (copy == nullptr) {
      std::printf("メモリが確保できません");
      // Only the copies are released. The kana of r is written last, so r still holds its
      // placeholder here.
      while (head != r) {
        lex_reading *next = head->next;
        std::free(head);
        head = next;
      }
      return nullptr;
    }
    std::memcpy(copy->text, templ, sizeof templ);
    dl_replace(copy->text, hojo(letter, i));
    copy->len = len;
    copy->next = head;
    head = copy;
  }
  dl_replace(r->text, hojo(letter, 0));
  return head;
}

// The copy is taken before the kana is written, so it carries the placeholder on to the next call
// while cur becomes a finished record.
yomi_record *redup_kanaindex(yomi_record *cur, const char *kana, int kind) {
  auto *copy = static_cast<yomi_record *>(std::malloc(sizeof(yomi_record)));
  if (copy == nullptr) {
    std::printf("メモリが確保できません。\n");
    return nullptr;
  }
  *copy = *cur;
  copy->next = cur;
  if (kind == 1) dl_replace(cur->pre, kana);
  dl_replace(cur->pattern, kana);
  return copy;
}

// Row k makes four copies: シ goes into r, ク, キ and ケ into the first three copies, and the fourth
// keeps the placeholder and is dropped. For a row without kana the loop does not run, and the same
// ending releases r itself.
yomi_record *expand_kana(yomi_record *r, char a, char b, int kind) {
  const char letter = kind == 1 ? a : b;
  const int count = kana_row_length(letter);
  yomi_record *cur = r;
  for (int i = 0; i < count; ++i) {
    yomi_record *copy = redup_kanaindex(cur, hojo(letter, i), kind);
    if (copy == nullptr) {
      while (cur != r) {
        yomi_record *next = cur->next;
        std::free(cur);
        cur = next;
      }
      return nullptr;
    }
    cur = copy;
  }
  // The newest copy still holds the placeholder: it only carried the template.
  yomi_record *head = cur->next;
  std::free(cur);
  return head;
}

int abb_included_cmp(const char *text, const char *prefix, char letter, const char *suffix, int test) {
  const std::size_t prefix_len = std::strlen(prefix);
  const std::size_t suffix_len = std::strlen(suffix);
  // A combination that is too long counts as no match: two kana before and one after make 12 bytes
  // and fit, one kana more makes 15 and is reported.
  if (prefix_len + kPlaceholderSize + suffix_len >= kAbbPatternSize) {
    std::printf("略号の照合文字列「%s…%s」が%dバイトを超えるので照合しません。\n", prefix, suffix,
                kAbbPatternSize - 1);
    return 1;
  }
  char candidate[kAbbPatternSize];
  const int count = kana_row_length(letter);
  for (int i = 0; i < count; ++i) {
    std::memcpy(candidate, prefix, prefix_len);
    // Reading the row directly instead of through hojo leaves the shared buffer and the index mark
    // alone.
    std::memcpy(candidate + prefix_len, kana_row(letter)[i], kPlaceholderSize);
    std::memcpy(candidate + prefix_len + kPlaceholderSize, suffix, suffix_len + 1);
    if (matches(text, candidate, test)) return 0;
  }
  return 1;
}

}  // namespace ribaso
