// The particle code of an okurigana and the predicate tests behind it: which
// particle an okurigana ends with, in the family that the acceptance product
// of the kanji read next asks for, and whether it is a verb form before a
// conjunctive particle. Reads the kana tables below, `is_dosi` and the retry
// course of the sentence.
#include "analysis/particle_code.h"

#include <cstring>
#include <string_view>

#include "analysis/analysis_state.h"
#include "analysis/sentence_analysis.h"
#include "analysis/word_class.h"
#include "lexicon/kana_abbrev.h"
#include "sentence/sentence_model.h"
#include "text/kana_string.h"

namespace ribaso {
namespace {

// Kana strings as views: each judgement compares one okurigana with dozens of
// endings, so its length is taken once and the endings' at compile time.
using Kana = std::string_view;

constexpr Kana hogo_josi[] = {"ヲ", "ニ", "ヘ", "ト", "ヨリ"};
constexpr Kana te_odan_josi[] = {"テモ", "テゾ"};
constexpr Kana odan_josi_rentai[] = {"コトヲ", "モノヲ", "コト", "モノ", "トモ",
                                     "ト",     "ゾ",     "モ",   "ヲ",   "ノ"};
constexpr Kana odan_josi_izen[] = {"ドモ", "ド", "ト"};
constexpr Kana u_dan_ss[] = {"ル", "ク", "グ", "ス", "ズ", "ツ", "シ", "ヅ", "ヌ", "フ", "ブ",
                             "ム", "キ", "リ", "ン", "ユ", "ウ", "ヨ", "ヤ", "カ", "ナ"};
constexpr Kana e_dan_s[] = {"ケ", "ゲ", "セ", "ゼ", "テ", "デ", "ネ",
                            "メ", "カ", "ヱ", "ベ", "エ", "レ", "ヘ"};
constexpr Kana rentai[] = {"ル", "ク", "グ", "ス", "ズ", "ツ", "ヅ",
                           "ヌ", "フ", "ブ", "ム", "ウ", "キ", "シ"};
constexpr Kana to_sahen[] = {"トセ", "トシ", "トス"};
constexpr Kana non_hendoku_suffix[] = {"ア", "オ", "コ", "ゴ", "ソ", "ゾ", "ト",
                                       "ド", "ノ", "ホ", "モ", "ロ", "ヲ"};
constexpr Kana bare_particles[] = {"ガ", "ノ", "ハ", "ヲ", "ニ", "ト", "ヘ", "ヨリ"};
// kind 2 compares with as many u-row endings as there are attributive ones.
constexpr int kUdanForKind2 = sizeof rentai / sizeof rentai[0];

bool ends_in_row(const char *s, char row, const char *then) {
  return abb_included_cmp(s, "", row, then, 3) == 0;
}

template <std::size_t N>
bool in_table(Kana kana, const Kana (&table)[N], std::size_t count = N) {
  for (std::size_t i = 0; i < count && i < N; ++i) {
    if (kana == table[i]) return true;
  }
  return false;
}

// The three-byte kana that stands just before the last `tail_len` bytes of
// `s`, or an empty view when there is none.
Kana kana_before(Kana s, std::size_t tail_len) {
  if (s.size() < tail_len + 3) return {};
  return s.substr(s.size() - tail_len - 3, 3);
}

int entry_is_dosi(SentenceAnalysis &sa, int pos) {
  const kan_entry *e = sa.sentence.kan_at(pos);
  return e == nullptr ? 0 : e->is_dosi;
}

int case_particle_code(SentenceAnalysis &sa, int pos, const char *str) {
  const Kana s(str);
  const int course = sa.state.non_done;
  for (const Kana josi : hogo_josi) {
    if (!s.ends_with(josi)) continue;
    const char *particle = josi.data();  // the table's literals end in a NUL
    if (josi == "ヲ")
      return course == 2 && is_conj_josi(sa, pos, particle, str, 1) == 0 ? kCodeAdverbial : kCodeWo;
    if (josi == "ニ")
      return course == 1 && is_conj_josi(sa, pos, particle, str, 1) == 0 ? kCodeAdverbial : kCodeNi;
    if (josi == "ヘ") return entry_is_dosi(sa, pos) > 0 ? kCodeAdverbial : kCodeHe;
    if (josi == "ト")
      return course == 3 && is_conj_josi(sa, pos, particle, str, 2) == 0 ? kCodeAdverbial : kCodeTo;
    return kCodeYori;
  }
  return 0;
}

int ie_row_code(const char *str) {
  return ends_in_row(str, 'i', "") || ends_in_row(str, 'e', "") ? kCodeIERow : kCodeNone;
}

int attributive_code(const char *str, accept_t a) {
  const Kana s(str);
  if (s.empty()) return kCodeNone;
  if (ends_in_row(str, 'm', "")) return kCodeRentai;
  if (s.ends_with("コト") || s.ends_with("モノ")) return kCodeKoto;
  if (s == "クノ" || s == "ノ" || s == "ガ") return kCodeNo;
  if (ends_in_row(str, 'm', "ガ") || ends_in_row(str, 'q', "ガ")) return kCodeRentaiGa;
  if (ends_in_row(str, 'm', "ハ") || ends_in_row(str, 'm', "モ")) return kCodeRentaiHa;
  if (a % 5 != 0) return kCodeNone;
  return ie_row_code(str);
}

int case_particles_code(SentenceAnalysis &sa, int pos, const char *str, accept_t a) {
  if (pos >= 0 && hukusi_property_identify(sa, pos, str) > 0) return kCodeAdverbial;
  if (Kana(str).ends_with("コト")) return kCodeKoto;
  if (const int code = case_particle_code(sa, pos, str); code != 0) return code;
  if (a % 3 != 0 && a % 5 != 0) return kCodeNone;
  return attributive_code(str, a);
}

}  // namespace

int mode_judge(accept_t a) {
  if (a <= 5) return static_cast<int>(a);
  if (a == kAcceptNothing) return static_cast<int>(ParticleMode::none);
  if (a % 13 == 0) return static_cast<int>(ParticleMode::ie_row);
  // Case particles when the largest prime factor below 42 is a case
  // particle's code, i.e. when any of those codes divides the product.
  for (const int code : {kCodeNi, kCodeTo, kCodeYori, kCodeWo, kCodeHe}) {
    if (a % code == 0) return static_cast<int>(ParticleMode::case_particles);
  }
  return static_cast<int>(ParticleMode::attributive);
}

int hogo_property(SentenceAnalysis &sa, int pos, const char *str, accept_t a) {
  if (str == nullptr) return kCodeNone;
  switch (static_cast<ParticleMode>(mode_judge(a))) {
    case ParticleMode::case_particles:
      return case_particles_code(sa, pos, str, a);
    case ParticleMode::attributive:
      return attributive_code(str, a);
    case ParticleMode::ie_row:
      return ie_row_code(str);
    default:
      return kCodeNone;
  }
}

int is_dosi_conj(const char *str) {
  if (str == nullptr) return 1;
  const Kana s(str);
  for (const Kana te : te_odan_josi) {
    if (s.ends_with(te)) return 0;
  }
  for (const Kana josi : odan_josi_rentai) {
    if (!s.ends_with(josi)) continue;
    const Kana before = kana_before(s, josi.size());
    if (!before.empty() && in_table(before, u_dan_ss)) return 0;
  }
  for (const Kana josi : odan_josi_izen) {
    if (!s.ends_with(josi)) continue;
    const Kana before = kana_before(s, josi.size());
    if (!before.empty() && in_table(before, e_dan_s)) return 0;
  }
  return 1;
}

int is_non_hendoku(int /*pos*/, const char *str) {
  if (str == nullptr) return 1;
  const Kana s(str);
  if (in_table(s, bare_particles)) return 0;
  if (s.ends_with("ヲシテ")) return 0;
  for (const Kana sahen : to_sahen) {
    if (s.starts_with(sahen)) return 1;
  }
  if (is_dosi_conj(str) == 0) return 1;
  for (const Kana suffix : non_hendoku_suffix) {
    if (s.ends_with(suffix)) return 0;
  }
  return 1;
}

int is_conj_josi(SentenceAnalysis &sa, int pos, const char *particle, const char *str, int kind) {
  const Kana s(str);
  const std::size_t p_len = std::strlen(particle);
  if (s.size() == p_len) return 1;
  if (entry_is_dosi(sa, pos) >= 1) return 0;
  const Kana before = kana_before(s, p_len);
  if (before.empty()) return 1;
  const bool found = kind == 2 ? in_table(before, u_dan_ss, kUdanForKind2) : in_table(before, rentai);
  return found ? 0 : 1;
}

}  // namespace ribaso
